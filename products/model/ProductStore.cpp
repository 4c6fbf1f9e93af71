/*
 * Maps products to and from the rows of tbl_AR_Products: text columns through the kColumns table
 * of member pointers, figure columns through Figures(), whose kinds come from the table itself.
 * Read and RecordOfRow build a record from a row, and Writer hands back a closure that writes
 * every listed column from its own copy. For a merged save, reworker works the prices again when a
 * price input changed and always rebuilds CompletedLine from the merged row. NewRecord and
 * ApplyLoadDefaults fill the defaults, Recalculate runs the Cal pricing rules, and Save and
 * SaveMerged both run inside SaveCheckingPicked with m_picked.
 */
#include "products/model/ProductStore.h"

#include "core/model/Values.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "products/model/ProductPricing.h"
#include "products/model/ProductStoreLine.h"

#include <array>
#include <functional>

namespace {

// A column name paired with the record's text member; recordOf and Writer both walk kColumns, so a
// text column missing from this table is neither read nor written.
struct Column {
    const char* name;
    QString ProductRecord::*member;
};

using R = ProductRecord;

// Every text column the editor writes, in table order.
const std::array<Column, 30> kColumns{{
    {"SName", &R::sName},
    {"ProductNameCode", &R::productNameCode},
    {"Category", &R::category},
    {"Width", &R::width},
    {"PRepeat", &R::pRepeat},
    {"BookName", &R::bookName},
    {"YourCode", &R::yourCode},
    {"VatTaxCode", &R::vatTaxCode},
    {"RepeatInfo", &R::repeatInfo},
    {"ProductReference", &R::productReference},
    {"AccountNumber", &R::accountNumber},
    {"HRepeat", &R::hRepeat},
    {"Compostion", &R::compostion},
    {"InStoreOnline", &R::inStoreOnline},
    {"RandomNumberID", &R::randomNumberID},
    {"Data2", &R::data2},
    {"StoreImage", &R::storeImage},
    {"StoreImagePath", &R::storeImagePath},
    {"StoreMultiple", &R::storeMultiple},
    {"StoreSingleMultiple", &R::storeSingleMultiple},
    {"StoreHtmlDescription", &R::storeHtmlDescription},
    {"StoreLineDescription", &R::storeLineDescription},
    {"StoreAvailable", &R::storeAvailable},
    {"StoreDateAvailable", &R::storeDateAvailable},
    {"StoreDetailsPage", &R::storeDetailsPage},
    {"CompletedLine", &R::completedLine},
    {"StoreCombo3", &R::storeCombo3},
    {"StoreTxtPriceDes", &R::storeTxtPriceDes},
    {"FullPhotoPath", &R::fullPhotoPath},
    {"Description", &R::description},
}};

// The table whose column kinds Figures asks ColumnKind for.
const QString kTable = QStringLiteral("tbl_AR_Products");

// Only a truly empty text takes the fallback; a text of spaces is kept.
void setIfEmpty(QString& value, const QString& fallback) {
    if (value.isEmpty())
        value = fallback;
}

} // namespace

// Built once, on the first call, as a function-local static. Quantities and rates are written
// plain and the other figures as money, so SellingPrice is written as money and
// SuppliersDiscountRate plain when its column reads as a Rate.
const QList<ProductFigure>& ProductStore::Figures() {
    static const QList<ProductFigure> figures = [] {
        const std::pair<const char*, HeldFigure R::*> members[] = {
            {"QtyInStock", &R::qtyInStock},
            {"QtyOnOrder", &R::qtyOnOrder},
            {"SuppliersPrice", &R::suppliersPrice},
            {"SellingPrice", &R::sellingPrice},
            {"StockAmount", &R::stockAmount},
            {"Profit", &R::profit},
            {"SuppliersDiscountRate", &R::suppliersDiscountRate},
            {"DiscountPercentage", &R::discountPercentage},
            {"OnlinePrice", &R::onlinePrice}};
        QList<ProductFigure> out;
        for (const auto& [column, member] : members) {
            const FigureKind kind = ColumnKind(kTable, QString::fromLatin1(column));
            // The two quantities are plain whatever kind their columns have.
            const bool quantityOrRate =
                member == &R::qtyInStock || member == &R::qtyOnOrder || kind == FigureKind::Rate;
            out.append({column, member, kind, quantityOrRate ? FigureForm::Plain : FigureForm::Money});
        }
        return out;
    }();
    return figures;
}

namespace {

// A product from its columns' values (`value` gives Null for a column the row lacks).
ProductRecord recordOf(int pk, const std::function<db::Variant(const char*)>& value) {
    // A Null text column becomes an empty text; figures are read by their column's kind.
    ProductRecord r;
    r.pk = pk;
    for (const Column& c : kColumns) {
        const db::Variant v = value(c.name);
        r.*c.member = v.IsNull() ? QString() : v.Text();
    }
    for (const ProductFigure& f : ProductStore::Figures())
        r.*f.member = ReadHeldFigure(value(f.column), f.kind);
    return r;
}

} // namespace

std::optional<ProductRecord> ProductStore::Read() const {
    if (!hasRow())
        return std::nullopt;
    return recordOf(key(), [this](const char* column) { return value(column); });
}

// Field names are matched without regard to case, and the first match wins. A field the recordset
// lacks gives a null Variant, which recordOf reads as empty.
ProductRecord ProductStore::RecordOfRow(const db::Recordset& rs) {
    const auto value = [&rs](const char* column) {
        const QString name = QString::fromLatin1(column);
        for (int i = 0; i < rs.FieldCount(); ++i)
            if (rs.Fields(i).Name().compare(name, Qt::CaseInsensitive) == 0)
                return rs.Fields(i).Value();
        return db::Variant();
    };
    // The key is read as a long and narrowed to int.
    return recordOf(int(value("PK").ToLong()), value);
}

// The closure holds its own copy of the record, so it does not depend on the caller's record still
// existing when it runs.
RecordStore::RowWriter ProductStore::Writer(const ProductRecord& record) const {
    ProductRecord out = record;
    // An empty supplier discount rate is stored as 0 rather than left empty.
    if (out.suppliersDiscountRate.Empty())
        out.suppliersDiscountRate = HeldNumber(0, FigureKind::Rate);
    return [out](db::Recordset& rs) {
        for (const Column& c : kColumns)
            rs.Fields(QString::fromLatin1(c.name)) = out.*c.member;
        for (const ProductFigure& f : Figures())
            WriteHeldFigure(rs, QString::fromLatin1(f.column), out.*f.member, f.form);
    };
}

QList<ShownColumn> ProductStore::ShownColumns() const {
    // Only the selling price gets the money formatter; every other shown column is displayed as
    // stored.
    const auto money = [](const db::Variant& v) { return ShownMoney(v); };
    return {{QStringLiteral("SName"), QStringLiteral("Supplier")},
            {QStringLiteral("ProductNameCode"), QStringLiteral("Product Name Code")},
            {QStringLiteral("ProductReference"), QStringLiteral("Product Reference")},
            {QStringLiteral("Description"), QStringLiteral("Description")},
            {QStringLiteral("BookName"), QStringLiteral("Book Name")},
            {QStringLiteral("Category"), QStringLiteral("Product Category")},
            {QStringLiteral("Width"), QStringLiteral("Width (cm)")},
            {QStringLiteral("PRepeat"), QStringLiteral("PRepeat (cm)")},
            {QStringLiteral("RepeatInfo"), QStringLiteral("Repeat Info")},
            {QStringLiteral("SellingPrice"), QStringLiteral("Selling Price"), money},
            {QStringLiteral("Data2"), QStringLiteral("Remarks")},
            {QStringLiteral("StoreImage"), QStringLiteral("Image")},
            {QStringLiteral("StoreImagePath"), QStringLiteral("Image Path")}};
}

namespace {

const QStringList kPrices = {QStringLiteral("OnlinePrice"), QStringLiteral("Profit"),
                             QStringLiteral("SuppliersPrice")};
const QString kCompletedLine = QStringLiteral("CompletedLine");

} // namespace

// The columns worked from other columns rather than typed: the three prices and the store line.
QStringList ProductStore::workedColumns() const {
    return kPrices + QStringList{kCompletedLine};
}

// Always gives a writer; `error` is never set. The writer captures `this`, so this store must
// outlive it.
std::optional<RecordStore::RowWriter> ProductStore::reworker(const QStringList& changedHere,
                                                             rt::ErrorInfo* error) {
    Q_UNUSED(error);
    const QStringList inputs =
        kPrices + QStringList{QStringLiteral("SellingPrice"), QStringLiteral("DiscountPercentage"),
                              QStringLiteral("SuppliersDiscountRate")};
    bool changed = false;
    // `changed` turns true as soon as any price input or price appears in `changedHere`, and the
    // short-circuit then skips the remaining checks.
    for (const QString& column : inputs)
        changed = changed || changedHere.contains(column);
    return RowWriter([this, changed](db::Recordset& rs) {
        // With no current row, the writer leaves the recordset untouched.
        std::optional<ProductRecord> merged = Read();
        if (!merged)
            return;
        // The prices are rewritten only when one of their inputs changed here, so prices another
        // copy saved are not replaced needlessly.
        if (changed) {
            Recalculate(*merged);
            for (const ProductFigure& f : Figures())
                if (kPrices.contains(QString::fromLatin1(f.column)))
                    WriteHeldFigure(rs, QString::fromLatin1(f.column), (*merged).*f.member, f.form);
        }
        // The editor builds the store line at every save; the merged row gets it from its own
        // fields, another copy's prices and names among them.
        RebuildStoreLine(*merged, ProductRecordNumber(merged->pk, false));
        // Of the rebuilt record, only CompletedLine is written; its other fields stay as the
        // merged row holds them.
        rs.Fields(kCompletedLine) = merged->completedLine;
    });
}

SaveResult ProductStore::Save(const ProductRecord& record, bool isNew, int userPK) {
    return checkingPicked([&] { return saveRow(isNew, record.pk, userPK, Writer(record)); });
}

SaveResult ProductStore::SaveMerged(const ProductRecord& typed, int userPK) {
    return checkingPicked([&] { return EditedRecordStore::SaveMerged(typed, userPK); });
}

// Both saves pass through here, so the picked names are checked for both.
SaveResult ProductStore::checkingPicked(const std::function<SaveResult()>& save) {
    return SaveCheckingPicked(m_picked, save);
}

// The two discount rates and the online price stay empty here; ApplyLoadDefaults fills the rates
// with 15 and 50 when the record is loaded.
ProductRecord ProductStore::NewRecord(int pk, const QString& vatRate) {
    ProductRecord r;
    r.pk = pk;
    r.inStoreOnline = QStringLiteral("NO");
    r.storeTxtPriceDes = QStringLiteral("Each");
    r.data2 = QStringLiteral(" \r\n");
    r.storeSingleMultiple = QStringLiteral("single");
    r.storeCombo3 = QStringLiteral("Advance Order");
    // Worked from the caption, so the code matches it: "Advance Order" gives "advance".
    r.storeAvailable = AvailabilityCode(r.storeCombo3);
    r.vatTaxCode = vatRate;
    for (HeldFigure R::*zero :
         {&R::qtyInStock, &R::qtyOnOrder, &R::suppliersPrice, &R::sellingPrice, &R::stockAmount, &R::profit})
        r.*zero = HeldNumber(0, FigureKind::SignedAmount);
    // The identifier is taken from the padded record number, for example pk 7 gives "0007".
    r.randomNumberID = StoreIdentifier(ProductRecordNumber(pk, true));
    return r;
}

// Only empty values are filled. Recalculate then runs, so the prices follow the defaults: with
// selling 100.00, rate 15 and supplier rate 50, the online price is 85.00, the profit 50.00 and
// the supplier price 50.00.
void ProductStore::ApplyLoadDefaults(ProductRecord& r, const QString& vatRate, const QString& recordNumber) {
    if (r.discountPercentage.Empty())
        r.discountPercentage = HeldNumber(15, FigureKind::Rate);
    if (r.suppliersDiscountRate.Empty())
        r.suppliersDiscountRate = HeldNumber(50, FigureKind::Rate);
    setIfEmpty(r.vatTaxCode, vatRate);
    setIfEmpty(r.storeAvailable, QStringLiteral("advance"));
    if (r.randomNumberID.isEmpty())
        r.randomNumberID = StoreIdentifier(recordNumber);
    Recalculate(r);
}

void ProductStore::Recalculate(ProductRecord& r) {
    const auto shown = [](const HeldFigure& f, FigureForm form) { return ShownFigure(f, form); };
    // The rrp is left empty because Cal works it out from the selling price; it is never stored
    // back into the record.
    ProductPrices p{
        shown(r.sellingPrice, FigureForm::Money),          shown(r.discountPercentage, FigureForm::Plain),
        shown(r.suppliersDiscountRate, FigureForm::Plain), {},
        shown(r.onlinePrice, FigureForm::Money),           shown(r.profit, FigureForm::Money),
        shown(r.suppliersPrice, FigureForm::Money)};
    Cal(p);
    // The prices come back as money texts; one that was kept as stored and not worked out stays.
    for (const auto& [member, text] : {std::pair{&R::onlinePrice, p.onlinePrice},
                                       {&R::profit, p.profit},
                                       {&R::suppliersPrice, p.suppliersPrice}})
        r.*member = ReadHeldFigure(text, FigureKind::SignedAmount);
}

// The retail price is worked afresh from the selling price rather than taken from a stored value;
// CompletedLine is replaced entirely.
void ProductStore::RebuildStoreLine(ProductRecord& r, const QString& recordNumber) {
    StoreLineFields f;
    f.category = r.category;
    f.supplier = r.sName;
    f.nameCode = r.productNameCode;
    f.recordNumber = recordNumber;
    f.singleMultiple = r.storeSingleMultiple;
    f.identifier = r.randomNumberID;
    f.options = r.storeMultiple;
    f.onlinePrice = ShownFigure(r.onlinePrice, FigureForm::Money);
    f.rrp = RetailPrice(ShownFigure(r.sellingPrice, FigureForm::Money));
    f.image = r.storeImage;
    f.availability = r.storeAvailable;
    f.dateAvailable = r.storeDateAvailable;
    f.detailsPage = r.storeDetailsPage;
    f.lineDescription = r.storeLineDescription;
    f.priceDescription = r.storeTxtPriceDes;
    r.completedLine = StoreLine(f);
}

std::optional<QString> ProductStore::NextYourCode(NumberingFailure* failure) {
    // Nothing is returned when numbering fails, with `failure` passed through to the number
    // source. A number such as 12 comes back padded to "0012".
    const std::optional<int> next = TryGetNextNumber(QStringLiteral("YourCode"), failure);
    if (!next)
        return std::nullopt;
    return FormatCode(QString::number(*next), QString(), QStringLiteral("0000"));
}
