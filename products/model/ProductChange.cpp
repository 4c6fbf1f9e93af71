#include "products/model/ProductChange.h"

#include "core/model/Session.h"
#include "core/model/Values.h"
#include "core/model/modADO.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/db/Variant.h"
#include "platform/runtime/TextFile.h"
#include "platform/runtime/VbFormat.h"
#include "products/model/ProductStore.h"
#include "products/model/ProductStoreLine.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kTable = QStringLiteral("tbl_AR_Products");

// A number as plain text: its shortest decimal form, no thousands separator.
QString plain(double value) {
    return db::Variant(value).ToString();
}

QString twoDecimals(double value) {
    return rt::Format(value, QStringLiteral("0.00"));
}

// The discount percentage of the row, written as "0" when it has none, and the online
// price after it.
void onlinePriceAfterDiscount(QList<ColumnValue>& out, const ChangeRow& row, double selling) {
    double discount = MoneyVal(row.value(QStringLiteral("DiscountPercentage")));
    if (row.value(QStringLiteral("DiscountPercentage")).isEmpty()) {
        discount = 0;
        out.append({QStringLiteral("DiscountPercentage"), QStringLiteral("0")});
    }
    out.append({QStringLiteral("OnlinePrice"), twoDecimals(selling - selling * discount / 100)});
}

// Profit and supplier price of a selling price at a supplier discount rate.
void profitAndSupplierPrice(QList<ColumnValue>& out, double selling, double rate) {
    const QString profit = FormatMoney(selling * rate / 100);
    out.append({QStringLiteral("SuppliersPrice"), FormatMoney(selling - MoneyVal(profit))});
    out.append({QStringLiteral("Profit"), profit});
}

void update(const QString& column, const QString& value, int key) {
    // The column is always one of this file's own names, never typed text.
    CN.Update(QStringLiteral("tbl_AR_Products"), {{column, value}}, QStringLiteral("WHERE PK = ?"), {key});
}

bool productExists(int key) {
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT PK FROM tbl_AR_Products WHERE PK = ?"), CN, {key});
    return !rs.IsEOF();
}

bool isInStore(const QString& flag) {
    return flag.trimmed().compare(QLatin1String("YES"), Qt::CaseInsensitive) == 0;
}

// Fills the empty store fields of a ticked in-store product with their defaults (written
// to the product) and returns its store line, also kept in CompletedLine.
QString compileRow(const PageRow& row, int rowNumber) {
    ChangeRow v = row.values;
    struct Default {
        const char* column;
        QString value;
    };
    const Default defaults[] = {
        {"Category", QStringLiteral("OFFERS")},
        {"StoreSingleMultiple", QStringLiteral("single")},
        {"RandomNumberID", StoreIdentifier(QString::number(rowNumber))},
        {"StoreAvailable", QStringLiteral("advance")},
        {"StoreTxtPriceDes", QStringLiteral("Each")},
    };
    for (const Default& d : defaults) {
        const QString column = QString::fromLatin1(d.column);
        if (v.value(column).isEmpty()) {
            v[column] = d.value;
            update(column, d.value, row.key);
        }
    }
    StoreLineFields f;
    f.category = v.value(QStringLiteral("Category"));
    f.supplier = v.value(QStringLiteral("SName"));
    f.nameCode = v.value(QStringLiteral("ProductNameCode"));
    f.recordNumber = QString::number(row.key);
    f.singleMultiple = v.value(QStringLiteral("StoreSingleMultiple"));
    f.identifier = v.value(QStringLiteral("RandomNumberID"));
    // The options keep their line breaks only in the table, not in the list.
    db::Recordset options;
    options.Open(QStringLiteral("SELECT IFNULL(StoreMultiple, '') FROM tbl_AR_Products WHERE PK = ?"), CN,
                 {row.key});
    f.options = options.IsEOF() ? QString() : options.Fields(0).Value().ToString();
    f.onlinePrice = v.value(QStringLiteral("OnlinePrice"));
    const QString selling = v.value(QStringLiteral("SellingPrice"));
    f.rrp = selling == f.onlinePrice ? QString() : selling;
    f.image = v.value(QStringLiteral("StoreImage"));
    f.availability = v.value(QStringLiteral("StoreAvailable"));
    f.dateAvailable = v.value(QStringLiteral("StoreDateAvailable"));
    f.detailsPage = v.value(QStringLiteral("StoreDetailsPage"));
    f.lineDescription = v.value(QStringLiteral("StoreLineDescription"));
    f.priceDescription = v.value(QStringLiteral("StoreTxtPriceDes"));
    const QString line = CompiledStoreLine(f);
    update(QStringLiteral("CompletedLine"), line, row.key);
    return line;
}

} // namespace

const QStringList& ChangeOptionTexts() {
    static const QStringList texts = {
        QStringLiteral("Select Option"),
        QStringLiteral("Add to the Price"),
        QStringLiteral("Add Your Code"),
        QStringLiteral("Change Supliers Discount Rate"),
        QStringLiteral("Change complete prices"),
        QStringLiteral("Change Prices by a Percentage"),
        QStringLiteral("Change Category"),
        QStringLiteral("Change SName"),
        QStringLiteral("Mass Delete Products"),
        QStringLiteral("Update Book Name"),
        QStringLiteral("Update Account Ref"),
        QStringLiteral("Compile Online Store"),
        QStringLiteral("Change Discount Percentage (Online)"),
        QStringLiteral("Change In Store YES/NO"),
        QStringLiteral("Change Qty Description"),
    };
    return texts;
}

ChangeOption ChangeOptionFromText(const QString& text) {
    const qsizetype i = ChangeOptionTexts().indexOf(text);
    return i < 0 ? ChangeOption::None : ChangeOption(i);
}

QList<ColumnValue> RowUpdates(ChangeOption option, const ChangeInputs& in, const ChangeRow& row) {
    QList<ColumnValue> out;
    const double selling = MoneyVal(row.value(QStringLiteral("SellingPrice")));
    switch (option) {
    case ChangeOption::AddToPrice: {
        out.append(
            {QStringLiteral("SuppliersPrice"),
             plain(MoneyVal(row.value(QStringLiteral("SuppliersPrice"))) + MoneyVal(in.addSuppliersPrice))});
        const double s = selling + MoneyVal(in.addSellingPrice);
        out.append({QStringLiteral("SellingPrice"), plain(s)});
        onlinePriceAfterDiscount(out, row, s);
        break;
    }
    case ChangeOption::SupplierDiscountRate:
        profitAndSupplierPrice(out, selling, MoneyVal(in.discountRate));
        out.append({QStringLiteral("SuppliersDiscountRate"), in.discountRate});
        break;
    case ChangeOption::CompletePrices:
        if (!in.supPrice.isEmpty())
            out.append({QStringLiteral("SuppliersPrice"), in.supPrice});
        out.append({QStringLiteral("SellingPrice"), in.sellingPrice});
        out.append({QStringLiteral("SuppliersDiscountRate"), in.sDiscount});
        out.append({QStringLiteral("Profit"), in.profit});
        onlinePriceAfterDiscount(out, row, MoneyVal(in.sellingPrice));
        break;
    case ChangeOption::PercentagePrice: {
        // Rounded to cents, so that a price never gains a third decimal.
        const double n = rt::RoundTo(selling + selling * MoneyVal(in.percentage) / 100, 2);
        out.append({QStringLiteral("SellingPrice"), plain(n)});
        profitAndSupplierPrice(out, n, MoneyVal(row.value(QStringLiteral("SuppliersDiscountRate"))));
        break;
    }
    case ChangeOption::Category:
        out.append({QStringLiteral("Category"), in.category});
        break;
    case ChangeOption::SName:
        out.append({QStringLiteral("SName"), in.sName});
        break;
    case ChangeOption::BookName:
        out.append({QStringLiteral("BookName"), in.bookName});
        break;
    case ChangeOption::AccountRef:
        out.append({QStringLiteral("AccountNumber"), in.accountNumber});
        break;
    case ChangeOption::OnlineDiscount:
        out.append({QStringLiteral("DiscountPercentage"), in.onlineDiscount});
        out.append({QStringLiteral("OnlinePrice"),
                    twoDecimals(selling - selling * MoneyVal(in.onlineDiscount) / 100)});
        break;
    case ChangeOption::InStore:
        out.append({QStringLiteral("InStoreOnline"), in.inStore});
        break;
    case ChangeOption::QtyDescription:
        out.append({QStringLiteral("StoreTxtPriceDes"), in.qtyDescription});
        break;
    case ChangeOption::None:
    case ChangeOption::AddYourCode:
    case ChangeOption::MassDelete:
    case ChangeOption::CompileStore:
        break;
    }
    return out;
}

void CalChangePrices(CompletePriceBoxes& boxes, const QString& discount) {
    boxes.sellingPrice = FormatMoney(boxes.sellingPrice);
    const double selling = MoneyVal(boxes.sellingPrice);
    const QString profit = FormatMoney(selling * MoneyVal(discount) / 100);
    if (!boxes.sellingPrice.isEmpty())
        boxes.supPrice = FormatMoney(selling - MoneyVal(profit));
    boxes.profit = rt::Format(MoneyVal(profit), QStringLiteral("#,##0.00"));
}

QString StoreFilePath(const QString& programFolder) {
    return QDir(programFolder).filePath(QStringLiteral("store/dbase.txt"));
}

ChangeResult ApplyProductChange(ChangeOption option, const ChangeInputs& in, const QList<PageRow>& rows,
                                const QString& storeFile, const std::function<void(int)>& progress) {
    ChangeResult result;
    // The rows are changed by the statements of this file, which throw; the one catch is here.
    const std::optional<bool> finished = db::Try(&result.error, [&] {
        db::Transaction tx(CN);
        QStringList storeLines{QString::fromLatin1(kStoreFileHeader)};
        for (int r = 1; r <= rows.size(); ++r) {
            const PageRow& row = rows[r - 1];
            if (!productExists(row.key)) {
                // Removed by someone else since the list was read.
            } else if (!row.ticked) {
                if (option == ChangeOption::CompileStore)
                    update(QStringLiteral("InStoreOnline"), QStringLiteral("No"), row.key);
            } else if (option == ChangeOption::AddYourCode) {
                if (row.values.value(QStringLiteral("YourCode")).isEmpty()) {
                    NumberingFailure failure;
                    const std::optional<QString> code = ProductStore::NextYourCode(&failure);
                    if (!code) {
                        result.error = failure.error;
                        return false;
                    }
                    update(QStringLiteral("YourCode"), *code, row.key);
                }
            } else if (option == ChangeOption::MassDelete) {
                CN.Execute(QStringLiteral("DELETE FROM %1 WHERE PK = ?").arg(kTable), {row.key});
            } else if (option == ChangeOption::CompileStore) {
                // Only a product in the store gets a line; any other ticked row adds nothing.
                if (isInStore(row.values.value(QStringLiteral("InStoreOnline"))))
                    storeLines << compileRow(row, r);
            } else {
                for (const ColumnValue& change : RowUpdates(option, in, row.values))
                    update(change.column, change.value, row.key);
            }
            if (progress)
                progress(r);
        }
        if (option == ChangeOption::CompileStore) {
            const QString folder = QFileInfo(storeFile).absolutePath();
            // the store file replaces the old one only once the changes it reflects are committed
            if (!QDir().mkpath(folder))
                rt::Fail(
                    &result.error,
                    QStringLiteral("The folder %1 cannot be made.").arg(QDir::toNativeSeparators(folder)));
            else if (rt::WriteUtf8Lines(storeFile, storeLines, &result.error, [&tx] { tx.Commit(); }))
                return true;
            result.status = ChangeStatus::StoreFileFailed;
            return true;
        }
        tx.Commit();
        return true;
    });
    if (!finished.value_or(false))
        result.status = ChangeStatus::DatabaseFailed;
    return result;
}
