#pragma once

#include "platform/db/Connection.h"
#include "platform/runtime/ErrorInfo.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// Where the two administrator locks keep their formulas, without widgets.

// The key-code lock's file Dat\Vsecurity.mdb, table Security (Code1 to Code6, one row).
class SecurityLockFile {
public:
    // Opens the existing lock file; a missing or unreadable file is an error (nothing is
    // created in its place).
    bool Open(rt::ErrorInfo* error = nullptr);
    void Close();
    // The stored formula as six boxes; nothing when no row is stored or it cannot be read.
    std::optional<QStringList> Formula(rt::ErrorInfo* error = nullptr);
    // Stores the six boxes, adding the row when there is none.
    bool SetFormula(const QStringList& boxes, rt::ErrorInfo* error = nullptr);

private:
    db::Connection m_db;
};

// The access lock's row of REG in the main database (PK 1): the formula in Ext1 to Ext6,
// a question in Ext10 and the hash of its answer in Ext11.
struct AccessLockRow {
    bool exists = false;
    QStringList formula; // six boxes
    QString question;
    QByteArray answerHash; // empty when no answer is stored
};

class AccessLockStore {
public:
    // The row as stored; a row that cannot be read counts as none.
    static AccessLockRow Read();
    // Writes the formula, the question and the hash of `answer`, making row 1 when there is none.
    static bool Save(const QStringList& boxes, const QString& question, const QString& answer,
                     rt::ErrorInfo* error = nullptr);
    // Writes `formula` over the stored one; the question and the answer stay.
    static bool ResetFormula(const QString& formula, rt::ErrorInfo* error = nullptr);
};
