#pragma once

#include "platform/db/Connection.h"
#include "platform/files/HeldFileLock.h"
#include "platform/runtime/ErrorInfo.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

// Rows of another table that are written under a record's code before the record is first
// saved: a new job's payments, a new supplier's ledger entries.
struct HeldRowsKind {
    QString table, column;  // the rows of `table` whose `column` holds the code
    QString label;          // the column that names a row to the user
    QString amount;         // the column of its amount; "" for rows without one
    QString noun, nouns;    // "payment", "payments"
    QString condition = {}; // what sets these rows apart from others of the table ("" none)
};

// A kind of record that is numbered as soon as its editor opens, and the rows that may be
// written under its code before its first save.
struct NewRecordKind {
    QString table, codeColumn; // "tbl_AR_Curtains", "OrderID"
    QString prefix;            // its codes are the prefix and digits ("OR-00012")
    QString noun;              // "job"
    QList<HeldRowsKind> held;
    // What else goes with a record never saved, once its rows went (a job's marker file).
    std::function<void(const QString& code)> discarded = {};
};

// The rows of one kind that a new record holds.
struct HeldRows {
    const HeldRowsKind* kind = nullptr;
    QStringList labels; // in the order they were written
    double amount = 0;  // their amounts added up (one that is no figure counts 0)
};

// A new record's claim on its code while its editor has it open: from before anything is
// written under the code until the editor closes. While it lives, rows may be written for the
// record before it is stored (db::AwaitedRecord), and the copy of the program holding it keeps
// the lock <program folder>/inuse/<code>.lock, which the system gives up when that copy ends,
// however it ends. A record never saved takes what was written under its code with it: when
// the editor closes (Close), or at the next start when its copy ended first
// (DiscardAbandoned).
class NewRecordClaim {
public:
    NewRecordClaim(const NewRecordKind& kind, const QString& code);
    ~NewRecordClaim();
    NewRecordClaim(const NewRecordClaim&) = delete;
    NewRecordClaim& operator=(const NewRecordClaim&) = delete;

    const QString& Code() const { return m_code; }
    // What is written under the code while the record is not saved, each kind that has rows;
    // nothing held once it is saved. Nothing, with the reason in `error`, when the database
    // fails.
    std::optional<QList<HeldRows>> Held(rt::ErrorInfo* error = nullptr) const;
    // The question before the new record closes unsaved, naming what it holds: "This new job
    // holds 1 payment of 50.00 (TRA20261216-3). Save the job, discard it with its payment, or go
    // back?". "" when it holds nothing (or that cannot be read).
    QString Question() const;
    // The editor closes: a record never saved takes what was written under its code with it
    // (DiscardUnsaved, then the kind's `discarded`), and the claim ends. False, with the reason
    // in `error`, when the database fails: the lock file then stays for the next start.
    bool Close(rt::ErrorInfo* error = nullptr);

    // <program folder>/inuse, and <program folder>/inuse/<code><suffix> in it: "" for a code
    // that would name another folder.
    static QString InUseFolder();
    static QString InUsePath(const QString& code, const QString& suffix);
    // Removes, in one transaction, the rows written under `code` while no record of the kind
    // has it: nothing would ever show, count or order by them. A code some record has keeps
    // them. False, with the reason in `error`, when the database fails.
    static bool DiscardUnsaved(const NewRecordKind& kind, const QString& code,
                               rt::ErrorInfo* error = nullptr);
    // At start-up: every code of the kind whose lock file no running copy holds (and each of
    // `more`, codes left by other means) was left by a copy that ended with its editor open.
    // Unless a record has the code, what was written under it goes, the lock file too. A code
    // another copy has open keeps all; a failure leaves it for the next start.
    static void DiscardAbandoned(const NewRecordKind& kind, const QStringList& more = {});

private:
    const NewRecordKind& m_kind;
    QString m_code;
    db::AwaitedRecord m_awaited;
    std::unique_ptr<HeldFileLock> m_lock;
};
