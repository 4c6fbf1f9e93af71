#pragma once

#include "core/model/RecordStore.h"

#include <QString>
#include <optional>

// A row of a short pick-list table: a name and a description (job statuses, product
// categories), as its editor shows and saves it.
struct NameDescriptionRecord {
    int pk = 0;
    QString name;
    QString description; // lines end with CR LF, as the program's texts do
};

// The data side of such a table: its editor's row and its numbers.
class NameDescriptionStore : public RecordStore {
public:
    NameDescriptionStore(const QString& table, const char* nameColumn, const char* descriptionColumn)
        : RecordStore(table), m_name(nameColumn), m_description(descriptionColumn) {}

    // The open row; nothing when there is no row. A Null column reads as empty.
    std::optional<NameDescriptionRecord> Read() const;
    // Writes the name and the description; a new row also gets its key. The audit
    // columns name `userPK`.
    SaveResult Save(const NameDescriptionRecord& record, bool isNew, int userPK);

private:
    const char* m_name;
    const char* m_description;
};
