#pragma once

#include "core/model/modADO.h"
#include "tests/support/FullDisk.h"
#include "tests/support/HeldWriteLock.h"
#include "tests/support/WhileAsked.h"

#include <QString>
#include <functional>
#include <optional>

namespace test {

// What refuses the save that "keep both" makes: a name another record holds (typed by the test
// itself), another copy holding the database's write lock, or a disk with no room, found by the
// save's statements or only by its commit.
enum class Refusal { NameTaken, Busy, FullDisk, FullDiskAtCommit };
struct RefusalCase {
    const char* name;
    Refusal refusal;
};
inline constexpr RefusalCase kRefusals[] = {{"a name taken", Refusal::NameTaken},
                                            {"a busy database", Refusal::Busy},
                                            {"a full disk", Refusal::FullDisk},
                                            {"a disk found full at the commit", Refusal::FullDiskAtCommit}};

// `act` run while the busy database or the full disk of `table` (nothing for a taken name) stands
// in the way of writing.
inline void WhileRefusing(Refusal refusal, const QString& table, const std::function<void()>& act) {
    std::optional<HeldWriteLock> lock;
    std::optional<FullDisk> disk;
    if (refusal == Refusal::Busy)
        lock.emplace(DbPath);
    else if (refusal == Refusal::FullDisk)
        disk.emplace(table);
    act();
}

// From the "Record Changed" question on, the busy database or the full disk of `table` (none for
// a taken name) stand in the way of the save, until Release.
class RefusedWhileAsked {
public:
    RefusedWhileAsked(Refusal refusal, const QString& table)
        : m_asked(QStringLiteral("This record has been changed"), [this, refusal, table] {
              if (refusal == Refusal::Busy)
                  m_lock.emplace(DbPath);
              else if (refusal == Refusal::FullDisk)
                  m_disk.emplace(table);
              else if (refusal == Refusal::FullDiskAtCommit)
                  m_fullAtCommit.emplace();
          }) {}
    void Release() {
        m_lock.reset();
        m_disk.reset();
        m_fullAtCommit.reset();
    }

private:
    std::optional<HeldWriteLock> m_lock;
    std::optional<FullDisk> m_disk;
    std::optional<FullDiskAtCommit> m_fullAtCommit;
    WhileAsked m_asked;
};

} // namespace test
