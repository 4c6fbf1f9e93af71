#pragma once

#include "core/model/HeldFigure.h"
#include "core/model/PickedName.h"
#include "core/model/RecordStore.h"

#include <QList>
#include <QString>
#include <optional>

// One product (tbl_AR_Products) as its editor shows and saves it: the quantities, money and
// rates as figures (money stored "#,##0.00", quantities and rates as plain numbers), every
// other column a text. Cleared belongs to the product manager and is neither read nor written
// here.
struct ProductRecord {
    int pk = 0;
    QString sName, productNameCode, category, width, pRepeat;
    HeldFigure qtyInStock, qtyOnOrder, suppliersPrice, sellingPrice, stockAmount;
    QString bookName;
    HeldFigure profit;
    QString yourCode, vatTaxCode, repeatInfo, productReference, accountNumber, hRepeat, compostion;
    HeldFigure suppliersDiscountRate;
    QString inStoreOnline, randomNumberID, data2;
    HeldFigure discountPercentage, onlinePrice;
    QString storeImage, storeImagePath, storeMultiple, storeSingleMultiple, storeHtmlDescription,
        storeLineDescription, storeAvailable, storeDateAvailable, storeDetailsPage, completedLine,
        storeCombo3, storeTxtPriceDes, fullPhotoPath, description;
};

// A figure column of the product, the member holding it, its kind and the form it is stored in.
struct ProductFigure {
    const char* column;
    HeldFigure ProductRecord::*member;
    FigureKind kind;
    FigureForm form;
};

// The product catalogue's data, without widgets: the product editor's row, its two number
// sequences, the defaults of new and old rows, and the prices and store line kept with it.
class ProductStore : public EditedRecordStore<ProductRecord> {
public:
    ProductStore() : EditedRecordStore(QStringLiteral("tbl_AR_Products")) {}

    // The product's figure columns, in table order.
    static const QList<ProductFigure>& Figures();

    // The open product, columns as stored (a figure that cannot be read kept as stored);
    // nothing when there is no row.
    std::optional<ProductRecord> Read() const;
    // The product a row of the table read with all its columns holds, as Read gives it.
    static ProductRecord RecordOfRow(const db::Recordset& row);
    // Writes every column but the key, and no figure kept as stored; a new product also gets its
    // key. An empty supplier discount rate is stored as "0". The audit columns name `userPK`.
    SaveResult Save(const ProductRecord& record, bool isNew, int userPK) override;
    SaveResult SaveMerged(const ProductRecord& typed, int userPK) override;
    // The names picked from lists that the next saves write (PickedName): each save checks them
    // inside its write transaction, and is refused (Failed, kPickedNameGone) when one no longer
    // names a record.
    void SetPicked(const QList<PickedName>& picked) { m_picked = picked; }

    // A new product under key `pk`: not in the store, sold "Each", a single item on advance
    // order, the business VAT rate and a fresh store identifier.
    static ProductRecord NewRecord(int pk, const QString& vatRate);
    // What an old row lacks on loading: online discount 15, supplier rate 50, the business VAT
    // rate, advance order, a store identifier; then the prices.
    static void ApplyLoadDefaults(ProductRecord& record, const QString& vatRate, const QString& recordNumber);
    // The prices recalculated from the selling price and the two rates.
    static void Recalculate(ProductRecord& record);
    // Rebuilds the store line from the record; `recordNumber` as the editor shows it.
    static void RebuildStoreLine(ProductRecord& record, const QString& recordNumber);

    // The workroom's own product number, four digits or more; nothing when none could be taken.
    static std::optional<QString> NextYourCode(NumberingFailure* failure = nullptr);

    // The product's columns the editor shows, by the captions of their boxes.
    QList<ShownColumn> ShownColumns() const override;

protected:
    // Writes every column but the key, and no figure kept as stored.
    RowWriter Writer(const ProductRecord& record) const override;

private:
    SaveResult checkingPicked(const std::function<SaveResult()>& save);
    QList<PickedName> m_picked;
    // The prices worked from the selling price and the two rates (Recalculate), and the store
    // line built from the fields (RebuildStoreLine)...
    QStringList workedColumns() const override;
    // ...worked again from the merged row: the prices when the editor changed a price or a rate,
    // the store line always.
    std::optional<RowWriter> reworker(const QStringList& changedHere, rt::ErrorInfo* error) override;
};
