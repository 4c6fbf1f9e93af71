/*
 * Reads and saves purchase orders through one table of text columns plus the quantity, which is
 * read and written as a held amount. It also supplies the statuses on offer and turns a job's
 * order line into a new purchase order. It builds a dated note block and a display form of a
 * stored date.
 */
#include "suppliers/model/PurchaseOrderStore.h"

#include "platform/runtime/VbFormat.h"

#include <utility>

namespace {

using R = PurchaseOrderRecord;

const QString kQty = QStringLiteral("Qty");
const QString kDateFormat = QStringLiteral("dd-MMM-yyyy");

// The columns and the members that hold them, in the order the editor saves them.
const std::pair<QString R::*, const char*> kColumns[] = {
    {&R::reference, "Reference"},
    {&R::suppliersName, "SuppliersName"},
    {&R::customerIDName, "CustomerIDName"},
    {&R::product, "Product"},
    {&R::dateCreated, "DateCreated"},
    {&R::dateOrdered, "DateOrdered"},
    {&R::dateReceived, "DateReceived"},
    {&R::memo, "Memo"},
    {&R::status, "Status"},
};

} // namespace

const QString PurchaseOrderStore::kFromJob = QStringLiteral("New Order");
const QString PurchaseOrderStore::kOrdered = QStringLiteral("This has been ordered");
const QString PurchaseOrderStore::kReceived = QStringLiteral("Received");

const QStringList& PurchaseOrderStore::Statuses() {
    // Built once on first use and returned by reference, so every caller shares one list; kOrdered
    // is second and kReceived last.
    static const QStringList statuses = {QStringLiteral("New Purchase Order"),
                                         kOrdered,
                                         QStringLiteral("In Stock"),
                                         QStringLiteral("Out of Stock"),
                                         QStringLiteral("Advance Order"),
                                         QStringLiteral("Next Month"),
                                         QStringLiteral("Order Canceled"),
                                         QStringLiteral("Order Changed"),
                                         QStringLiteral("Order Amanded"),
                                         QStringLiteral("Part Order"),
                                         kReceived};
    return statuses;
}

std::optional<PurchaseOrderRecord> PurchaseOrderStore::Read() const {
    if (!hasRow())
        return std::nullopt;
    PurchaseOrderRecord r;
    r.pk = key();
    for (const auto& [member, column] : kColumns)
        r.*member = text(column);
    // Qty sits outside kColumns because it is a held figure, not text.
    r.qty = ReadHeldFigure(value("Qty"), FigureKind::Amount);
    return r;
}

SaveResult PurchaseOrderStore::Save(const PurchaseOrderRecord& record, bool isNew, int userPK) {
    return saveRow(isNew, record.pk, userPK, [&](db::Recordset& rs) {
        for (const auto& [member, column] : kColumns)
            rs.Fields(QString::fromLatin1(column)) = record.*member;
        // Written in plain form after the text columns, inside the same row write.
        WriteHeldFigure(rs, kQty, record.qty, FigureForm::Plain);
    });
}

PurchaseOrderRecord PurchaseOrderStore::FromJobLine(const JobOrderLine& line, const QDate& today) {
    PurchaseOrderRecord r;
    r.reference = line.reference;
    r.customerIDName = line.customer;
    // A catalogue product's line begins with the product's name, not its supplier's.
    r.suppliersName =
        line.supplier.trimmed().isEmpty() ? line.description.section(QLatin1Char(','), 0, 0) : line.supplier;
    r.product = line.description;
    r.qty = ReadHeldFigure(line.qty, FigureKind::Amount);
    // Only the creation date is set; the ordered and received dates and the memo stay empty.
    r.dateCreated = rt::FormatDate(today, kDateFormat);
    r.status = kFromJob;
    return r;
}

QString PurchaseOrderStore::NoteLines(bool received, const QDate& today) {
    // The message and today's date, then CR LF, 40 underscores and CR LF, so each note ends on a
    // fresh line.
    return (received ? QStringLiteral("> This product has been Received... ")
                     : QStringLiteral("> This product has been ordered... ")) +
           rt::FormatDate(today, kDateFormat) + QStringLiteral("\r\n") + QString(40, QLatin1Char('_')) +
           QStringLiteral("\r\n");
}

QString PurchaseOrderStore::ShownDate(const QString& stored) {
    // A stored text that does not parse as a date is returned unchanged; one that parses is
    // reformatted to dd-MMM-yyyy.
    const QDateTime date = rt::ParseDate(stored);
    return date.isValid() ? rt::FormatDate(date, kDateFormat) : stored;
}
