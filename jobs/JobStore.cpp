/*
 * Maps the tbl_AR_Curtains row to a JobRecord and back through RecordStore's hasRow, key, text,
 * value and saveRow. Read gathers every text and read-only column that is not Null, plus the three
 * flags. Save writes TextColumns and the flags, and writes OrderID and Created only for a new row.
 * WriteEstimatingPages and MarkOrderedLine each write one memo column at once. The static helpers
 * format order ids, decide whether a job may be deleted, keep per-order marker INI files under the
 * program folder and read the marketing sources.
 */
#include "jobs/JobStore.h"

#include "core/data/modFunction.h"
#include "jobs/JobLines.h"
#include "platform/db/DbError.h"
#include "platform/files/Ini.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/VbFormat.h"

#include <QDate>
#include <QDir>
#include <QFile>

namespace {

// This section name is used for the marker files and also for reading marketinglist.ini.
const QString kMarkerSection = QStringLiteral("CheckList");
const QString kMarkerKey = QStringLiteral("CheckList1");

// The three status flags and the members that hold them.
const std::pair<std::optional<bool> JobRecord::*, const char*> kFlags[] = {
    {&JobRecord::completed, "Ext19"},
    {&JobRecord::lost, "Ext18"},
    {&JobRecord::live, "Ext17"},
};

} // namespace

// The refusal text that CheckDelete returns for a posted job.
const QString JobStore::kPosted = QStringLiteral("The selected estimate record cannot be delete because it "
                                                 "has already been posted to a customers invoice.");

// A function-local static built on the first call; its order is both Read's reading order and
// Save's writing order.
const QStringList& JobStore::TextColumns() {
    static const QStringList columns = {
        QStringLiteral("Title"),       QStringLiteral("HouseNo"),      QStringLiteral("Address1"),
        QStringLiteral("Address2"),    QStringLiteral("Address3"),     QStringLiteral("PostCode"),
        QStringLiteral("DelHouseNo"),  QStringLiteral("DelAddress1"),  QStringLiteral("DelAddress2"),
        QStringLiteral("DelAddress3"), QStringLiteral("DelPostCode"),  QStringLiteral("Ext4"),
        QStringLiteral("Ext5"),        QStringLiteral("Ext6"),         QStringLiteral("Payments"),
        QStringLiteral("Balance"),     QStringLiteral("Marketing"),    QStringLiteral("FootNote"),
        QStringLiteral("DesQuick4"),   QStringLiteral("DesQuick5"),    QStringLiteral("DateQuick4"),
        QStringLiteral("DateQuick5"),  QStringLiteral("AmountQuick4"), QStringLiteral("AmountQuick5"),
        QStringLiteral("Ext7"),        QStringLiteral("Ext8"),         QStringLiteral("Ext9"),
        QStringLiteral("Ext10"),       QStringLiteral("Ext11"),        QStringLiteral("Ext12"),
        QStringLiteral("Ext13"),       QStringLiteral("Ext14"),        QStringLiteral("Memo7"),
        QStringLiteral("Ext3"),        QStringLiteral("Name"),         QStringLiteral("Room"),
        QStringLiteral("Style"),       QStringLiteral("Heading"),      QStringLiteral("Memo"),
        QStringLiteral("Memo1"),       QStringLiteral("Memo2"),        QStringLiteral("Memo3"),
        QStringLiteral("TotalPrice"),  QStringLiteral("FullAddress"),  QStringLiteral("CusID"),
        QStringLiteral("Description"), QStringLiteral("Ext16"),        QStringLiteral("Ext15"),
        QStringLiteral("Ext20"),       QStringLiteral("Status"),       QStringLiteral("Posted"),
        QStringLiteral("Lock"),        QStringLiteral("Memo8"),
    };
    return columns;
}

const QStringList& JobStore::ReadOnlyColumns() {
    // These are read into JobRecord::text like the text columns, but Save never writes them.
    static const QStringList columns = {QStringLiteral("TrackSize"), QStringLiteral("Drop")};
    return columns;
}

std::optional<JobRecord> JobStore::Read() const {
    // With no current row there is nothing to read, and the caller gets nullopt.
    if (!hasRow())
        return std::nullopt;
    JobRecord r;
    r.pk = key();
    r.orderID = text("OrderID");
    r.created = text("Created");
    // value() gives Null for a column that cannot be read, so each is skipped alone.
    for (const QStringList* list : {&TextColumns(), &ReadOnlyColumns()})
        for (const QString& column : *list) {
            // value() takes a C string, so each ASCII column name is converted to Latin-1 first.
            const db::Variant v = value(column.toLatin1().constData());
            // A Null column is left out of r.text altogether rather than stored as an empty
            // string.
            if (!v.IsNull())
                r.text.insert(column, v.Text());
        }
    for (const auto& [member, column] : kFlags) {
        // A Null flag leaves its optional empty, so "unknown" stays apart from false.
        const db::Variant v = value(column);
        if (!v.IsNull())
            r.*member = v.ToBool();
    }
    return r;
}

SaveResult JobStore::WriteEstimatingPages(const QString& text, int userPK) {
    // A job with no row, or text equal to what Memo3 already holds, returns a default SaveResult
    // without writing.
    if (!hasRow() || text == this->text("Memo3"))
        return {};
    // isNew false makes saveRow update the existing row under its current key.
    return saveRow(false, key(), userPK,
                   [&](db::Recordset& rs) { rs.Fields(QStringLiteral("Memo3")) = text; });
}

SaveResult JobStore::MarkOrderedLine(int index, const QString& description, int userPK) {
    // MarkOrdered edits the copy in place and returns false when it does not mark the line; in
    // that case nothing is saved.
    QString lines = text("Memo1");
    if (!hasRow() || !joblines::MarkOrdered(lines, index, description))
        return {};
    return saveRow(false, key(), userPK,
                   [&](db::Recordset& rs) { rs.Fields(QStringLiteral("Memo1")) = lines; });
}

SaveResult JobStore::Save(const JobRecord& record, bool isNew, int userPK) {
    // The lambda captures by reference and runs inside saveRow, while record is still alive.
    return saveRow(isNew, record.pk, userPK, [&](db::Recordset& rs) {
        if (isNew) {
            rs.Fields(QStringLiteral("OrderID")) = record.orderID;
            rs.Fields(QStringLiteral("Created")) = record.created;
        }
        for (const QString& column : TextColumns())
            rs.Fields(column) = record.text.value(column);
        for (const auto& [member, column] : kFlags)
            rs.Fields(QString::fromLatin1(column)) = (record.*member).value_or(false);
    });
}

QString JobStore::OrderID(int pk) {
    // The key is formatted with the "OR-" prefix and the pattern "00000".
    return FormatCode(QString::number(pk), QStringLiteral("OR-"), QStringLiteral("00000"));
}

DeleteVerdict JobStore::CheckDelete(int pk) {
    db::Recordset rs;
    // The key is bound as a query parameter, and the query runs on the shared CN connection.
    rs.Open(QStringLiteral("SELECT PK,Posted FROM tbl_AR_Curtains WHERE PK=?"), CN, {pk});
    // When no row is found, deletion is allowed.
    if (!rs.IsEOF()) {
        const db::Variant posted = rs.Fields(QStringLiteral("Posted")).Value();
        // Only the exact text "Y" counts as posted; Null or any other value allows deletion.
        if (!posted.IsNull() && posted.Text() == QLatin1String("Y"))
            return {false, kPosted, QString()};
    }
    // A default DeleteVerdict means the delete may go ahead.
    return {};
}

QString JobStore::MarkerPath(const QString& orderID) {
    // An order id is generated ("OR-00012"); anything that names another folder is refused.
    if (orderID.isEmpty() || orderID.contains(QLatin1Char('/')) || orderID.contains(QLatin1Char('\\')) ||
        orderID.startsWith(QLatin1Char('.')))
        return QString();
    // The marker always sits under <AppPath>/inuse.
    return QDir(rt::AppPath()).filePath(QStringLiteral("inuse/") + orderID + QStringLiteral(".ini"));
}

void JobStore::WriteMarker(const QString& orderID, const QString& value) {
    // A refused order id gives an empty path, and then nothing is written.
    const QString path = MarkerPath(orderID);
    if (path.isEmpty())
        return;
    // The folder is made before each write; the results of both steps are not checked.
    QDir(rt::AppPath()).mkpath(QStringLiteral("inuse"));
    WriteINI(kMarkerSection, kMarkerKey, value, path);
}

void JobStore::RemoveMarker(const QString& orderID) {
    const QString path = MarkerPath(orderID);
    // The result of the remove is not checked, so a missing file is not an error.
    if (!path.isEmpty())
        QFile::remove(path);
}

QStringList JobStore::MarketingSources() {
    QStringList sources;
    // Reads keys CheckList1 to CheckList12 in order. Empty entries are skipped, so the list may
    // have fewer than twelve items.
    for (int i = 1; i <= 12; ++i) {
        const QString source = ReadINI(kMarkerSection, QStringLiteral("CheckList%1").arg(i),
                                       QStringLiteral("marketinglist.ini"));
        if (!source.isEmpty())
            sources << source;
    }
    return sources;
}
