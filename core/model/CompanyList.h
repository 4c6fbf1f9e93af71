#pragma once

#include "platform/runtime/ErrorInfo.h"

#include "core/model/SingleRowStore.h"

#include <QList>
#include <QString>

// The list of company databases kept in Dat\Freg.mdb (TBL_BUSINESS_INFO.memo), one line
// a company: "name|\companies\name|" and CR LF; and the making of a company's folder with
// its empty database copied from the template veltoradata\Db.mdb. No widgets.
namespace companies {

struct Entry {
    QString name;
    QString folder;
};

// The lines of a list text, each up to a line feed, its last character (the carriage
// return) dropped and split at "|" into name and folder (further fields ignored). Text
// after the last line feed is no line.
QList<Entry> ParseList(const QString& text);
// The list text of the entries: name, "|", folder, "|", CR LF each.
QString BuildList(const QList<Entry>& entries);
// "\companies\" and the name: the folder as the list keeps it.
QString ListFolder(const QString& name);

// Why a typed name cannot name a company folder ("" when it can): after trimming it must
// not be empty, "." or "..", nor hold "/" or "\", so the folder always lies directly below
// `companies`; and the name as typed (which the list keeps) must hold no "|", which ends a
// field of the list line, nor a control character such as a line feed, which ends the line.
QString RefusalOf(const QString& name);

struct Created {
    enum Status { Made, FolderFailed, CopyFailed } status = Made;
    QString path;        // the company folder (native path)
    rt::ErrorInfo error; // the reason, unless Made
};
// Makes `companies\<trimmed name>` (the `companies` folder too when missing) and copies
// the template into it as Db.mdb. A folder that exists already is FolderFailed; when the
// copy fails the new folder is removed again, so nothing half made is left. The name
// must have passed RefusalOf.
Created CreateCompany(const QString& name);

} // namespace companies

// The list text kept in the row of Dat\Freg.mdb, on CN while the chooser is open.
class CompanyListStore {
public:
    bool Open(rt::ErrorInfo* error = nullptr) { return m_row.Open(error); }
    // The stored list text ("" when there is none or it cannot be read).
    QString Memo() const { return m_row.Text("memo").value_or(QString()); }
    SaveResult SaveMemo(const QString& text) {
        return m_row.Save([&text](db::Recordset& rs) { rs.Fields(QStringLiteral("memo")) = text; });
    }

private:
    SingleRowStore m_row{QStringLiteral("TBL_BUSINESS_INFO")};
};
