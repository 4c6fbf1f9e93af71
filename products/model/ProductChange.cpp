#include "products/model/ProductChange.h"

#include "core/model/RecordStore.h"
#include "core/model/Session.h"
#include "core/model/UserStore.h"
#include "core/model/Values.h"
#include "core/model/modADO.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/db/Variant.h"
#include "platform/runtime/OwnerOnly.h"
#include "platform/runtime/TextFile.h"
#include "platform/runtime/VbFormat.h"
#include "products/model/ProductStore.h"
#include "products/model/ProductStoreLine.h"

#include <QDateTime>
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

// An empty box that must hold a figure, refused as the editors refuse an empty required field.
QString RequiredRefusal(const QString& caption) {
    return QStringLiteral("The field '%1' is required.Please check it!").arg(caption);
}

// The figures one row's change reads, each by the one reader: the first that cannot be used
// is the refusal of the change, and reads as 0 so that nothing is worked from it.
class Figures {
public:
    explicit Figures(const ChangeInputs& in) : m_in(in) {}

    // A box's figure; a required box left empty is refused by its caption.
    FigureValue typed(const ChangeFigureBox& box) {
        QString text = m_in.*box.input;
        if (box.required && text.trimmed().isEmpty())
            return refuse(RequiredRefusal(box.caption));
        if (box.percentSign && text.trimmed().endsWith(QLatin1Char('%')))
            text = text.trimmed().chopped(1);
        return take(MakeFigure(box.caption, text, box.kind));
    }
    // A value of the row as listed, read as its column holds it (empty is 0).
    FigureValue listed(const ChangeRow& row, const QString& column) {
        const FigureKind kind = FigureKindOf(kTable, column).value_or(FigureKind::SignedAmount);
        return take(MakeFigure(column, row.value(column), kind));
    }
    // A price worked out for `column`: 0 or more, and no further than the largest figure.
    double price(const QString& column, double value) {
        if (m_refusal.isEmpty())
            m_refusal = FigureRefusal(column, value, FigureKind::Amount);
        return value;
    }
    const QString& refusal() const { return m_refusal; }

private:
    FigureValue take(const MadeFigure& made) {
        if (made.value)
            return *made.value;
        return refuse(made.refusal);
    }
    FigureValue refuse(const QString& refusal) {
        if (m_refusal.isEmpty())
            m_refusal = refusal;
        return FigureValue();
    }

    const ChangeInputs& m_in;
    QString m_refusal;
};

// The discount percentage of the row, written as "0" when it has none, and the online
// price after it.
void onlinePriceAfterDiscount(QList<ColumnValue>& out, Figures& figures, const ChangeRow& row,
                              double selling) {
    const double discount = figures.listed(row, QStringLiteral("DiscountPercentage")).Number();
    if (row.value(QStringLiteral("DiscountPercentage")).trimmed().isEmpty())
        out.append({QStringLiteral("DiscountPercentage"), QStringLiteral("0")});
    const double online = figures.price(QStringLiteral("OnlinePrice"), selling - selling * discount / 100);
    out.append({QStringLiteral("OnlinePrice"), twoDecimals(online)});
}

// Profit and supplier price of a selling price at a supplier discount rate.
void profitAndSupplierPrice(QList<ColumnValue>& out, Figures& figures, double selling, double rate) {
    const QString profit = FormatMoney(figures.price(QStringLiteral("Profit"), selling * rate / 100));
    const double supplier = figures.price(QStringLiteral("SuppliersPrice"), selling - MoneyVal(profit));
    out.append({QStringLiteral("SuppliersPrice"), FormatMoney(supplier)});
    out.append({QStringLiteral("Profit"), profit});
}

// The boxes the options read as figures.
const ChangeFigureBox kAddSuppliersPrice{&ChangeInputs::addSuppliersPrice,
                                         QStringLiteral("Add to Suppliers Price"), FigureKind::SignedAmount,
                                         false};
const ChangeFigureBox kAddSellingPrice{&ChangeInputs::addSellingPrice, QStringLiteral("Add to Selling Price"),
                                       FigureKind::SignedAmount, false};
const ChangeFigureBox kDiscountRate{&ChangeInputs::discountRate,
                                    QStringLiteral("Change Suppliers Discount Rate"), FigureKind::Rate, true};
const ChangeFigureBox kSellingPrice{&ChangeInputs::sellingPrice, QStringLiteral("Selling Price RRP"),
                                    FigureKind::Amount, true};
const ChangeFigureBox kSDiscount{&ChangeInputs::sDiscount, QStringLiteral("Sups Discount %"),
                                 FigureKind::Rate, true};
// An empty supplier price leaves the stored one as it is.
const ChangeFigureBox kSupPrice{&ChangeInputs::supPrice, QStringLiteral("S/Price Trade"), FigureKind::Amount,
                                false};
const ChangeFigureBox kProfit{&ChangeInputs::profit, QStringLiteral("Profit"), FigureKind::Amount, true};
const ChangeFigureBox kPercentage{&ChangeInputs::percentage, QStringLiteral("Enter Percentage Value"),
                                  FigureKind::SignedAmount, true, true};
const ChangeFigureBox kOnlineDiscount{&ChangeInputs::onlineDiscount,
                                      QStringLiteral("Change Discount Percentage (Online)"), FigureKind::Rate,
                                      true};

// Whether two texts of a column hold the same value: the same text, or the same figure.
// An empty text reads as 0 but holds no figure, so a worked "0" in its place is written.
bool sameValue(const QString& a, const QString& b) {
    if (a == b)
        return true;
    if (a.trimmed().isEmpty() || b.trimmed().isEmpty())
        return false;
    const Figure x = ReadFigure(a, FigureKind::SignedAmount);
    const Figure y = ReadFigure(b, FigureKind::SignedAmount);
    return x.usable() && y.usable() && x.value == y.value;
}

// Sets one column of a product, recording when and by whom as every save does.
void update(const QString& column, const QString& value, int key, int userPK) {
    // The column is always one of this file's own names, never typed text.
    CN.Update(QStringLiteral("tbl_AR_Products"),
              {{column, value},
               {QStringLiteral("DateModified"), QDateTime::currentDateTime()},
               {QStringLiteral("LastUserFK"), userPK}},
              QStringLiteral("WHERE PK = ?"), {key});
}

bool productExists(int key) {
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT PK FROM tbl_AR_Products WHERE PK = ?"), CN, {key});
    return !rs.IsEOF();
}

// A stored value as the list shows it: Null as "", a line break as a blank.
QString asListed(const db::Variant& value) {
    if (value.IsNull())
        return QString();
    QString text = value.Text();
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    return text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// The values of `columns` the row listed that are stored otherwise now. A column the row does
// not list is not compared; a product gone meanwhile has nothing to compare.
QList<ChangedValue> changedSinceListed(const PageRow& row, const QStringList& columns) {
    QStringList listed;
    for (const QString& column : columns)
        if (row.values.contains(column))
            listed << column;
    QList<ChangedValue> changed;
    if (listed.isEmpty())
        return changed;
    db::Recordset rs;
    // The columns are this file's own names, never typed text.
    rs.Open(
        QStringLiteral("SELECT %1 FROM tbl_AR_Products WHERE PK = ?").arg(listed.join(QStringLiteral(", "))),
        CN, {row.key});
    if (rs.IsEOF())
        return changed;
    for (int i = 0; i < listed.size(); ++i) {
        const QString now = asListed(rs.Fields(i).Value());
        if (now != row.values.value(listed[i]))
            changed.append({row.key, listed[i], row.values.value(listed[i]), now});
    }
    return changed;
}

// The store line of the product at `rowid` of `connection` worked again from the row as it is now
// (WorkStoreLines).
void workStoreLine(db::Connection& connection, long long rowid) {
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM tbl_AR_Products WHERE rowid = ?"), connection, {rowid});
    if (rs.IsEOF())
        return;
    ProductRecord product = ProductStore::RecordOfRow(rs);
    const QString stored = product.completedLine;
    const QString number = QString::number(product.pk);
    switch (FormOfStoreLine(stored)) {
    case StoreLineForm::None:
        return;
    case StoreLineForm::Editor:
        ProductStore::RebuildStoreLine(product, number);
        break;
    case StoreLineForm::Compiled: {
        ChangeRow listed;
        for (int i = 0; i < rs.FieldCount(); ++i)
            listed.insert(rs.Fields(i).Name(), asListed(rs.Fields(i).Value()));
        product.completedLine = CompiledStoreLine(CompiledLineFields(listed, number, product.storeMultiple));
        break;
    }
    }
    if (product.completedLine != stored)
        connection.Update(kTable, {{QStringLiteral("CompletedLine"), product.completedLine}},
                          QStringLiteral("WHERE rowid = ?"), {rowid});
}

bool isInStore(const QString& flag) {
    return flag.trimmed().compare(QLatin1String("YES"), Qt::CaseInsensitive) == 0;
}

// Fills the empty store fields of a ticked in-store product with their defaults (written
// to the product) and returns its store line, also kept in CompletedLine.
QString compileRow(const PageRow& row, int rowNumber, int userPK) {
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
            update(column, d.value, row.key, userPK);
        }
    }
    // The options keep their line breaks only in the table, not in the list.
    db::Recordset options;
    options.Open(QStringLiteral("SELECT IFNULL(StoreMultiple, '') FROM tbl_AR_Products WHERE PK = ?"), CN,
                 {row.key});
    const StoreLineFields f = CompiledLineFields(
        v, QString::number(row.key), options.IsEOF() ? QString() : options.Fields(0).Value().ToString());
    const QString line = CompiledStoreLine(f);
    update(QStringLiteral("CompletedLine"), line, row.key, userPK);
    return line;
}

// Runs `work` in one write transaction, begun at once so that what it checks still holds when
// it writes. The rows are changed by the statements of this file, which throw; the one catch is
// here: a failure of the database is DatabaseFailed, with nothing written. `written` counts only
// a change that is Done.
ChangeResult inOneWrite(const std::function<bool(db::Transaction&, ChangeResult&)>& work) {
    ChangeResult result;
    const std::optional<bool> finished = db::Try(&result.error, [&] {
        db::Transaction tx(CN, db::Transaction::Immediate);
        return work(tx, result);
    });
    if (!finished.value_or(false)) {
        result.status = ChangeStatus::DatabaseFailed;
        result.changed.clear();
    }
    if (result.status != ChangeStatus::Done)
        result.written = 0;
    return result;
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

QList<ChangeFigureBox> FigureBoxes(ChangeOption option) {
    switch (option) {
    case ChangeOption::AddToPrice:
        return {kAddSuppliersPrice, kAddSellingPrice};
    case ChangeOption::SupplierDiscountRate:
        return {kDiscountRate};
    case ChangeOption::CompletePrices:
        return {kSellingPrice, kSDiscount, kSupPrice, kProfit};
    case ChangeOption::PercentagePrice:
        return {kPercentage};
    case ChangeOption::OnlineDiscount:
        return {kOnlineDiscount};
    default:
        return {};
    }
}

std::optional<InputRefusal> RefusedInput(ChangeOption option, const ChangeInputs& in) {
    for (const ChangeFigureBox& box : FigureBoxes(option)) {
        Figures figures(in);
        figures.typed(box);
        if (!figures.refusal().isEmpty())
            return InputRefusal{box.input, figures.refusal()};
    }
    return std::nullopt;
}

QStringList ColumnsUsed(ChangeOption option) {
    QStringList columns;
    switch (option) {
    case ChangeOption::AddToPrice:
        return {QStringLiteral("SuppliersPrice"), QStringLiteral("SellingPrice"),
                QStringLiteral("DiscountPercentage"), QStringLiteral("OnlinePrice")};
    case ChangeOption::AddYourCode:
        return {QStringLiteral("YourCode")};
    case ChangeOption::SupplierDiscountRate:
    case ChangeOption::PercentagePrice:
        return {QStringLiteral("SellingPrice"), QStringLiteral("SuppliersDiscountRate"),
                QStringLiteral("SuppliersPrice"), QStringLiteral("Profit")};
    case ChangeOption::CompletePrices:
        return {QStringLiteral("SuppliersPrice"),        QStringLiteral("SellingPrice"),
                QStringLiteral("SuppliersDiscountRate"), QStringLiteral("Profit"),
                QStringLiteral("DiscountPercentage"),    QStringLiteral("OnlinePrice")};
    case ChangeOption::OnlineDiscount:
        return {QStringLiteral("SellingPrice"), QStringLiteral("DiscountPercentage"),
                QStringLiteral("OnlinePrice")};
    case ChangeOption::Category:
    case ChangeOption::SName:
    case ChangeOption::BookName:
    case ChangeOption::AccountRef:
    case ChangeOption::InStore:
    case ChangeOption::QtyDescription:
        // the one column each writes
        for (const ColumnValue& c : RowUpdates(option, {}, {}).updates)
            columns << c.column;
        return columns;
    case ChangeOption::CompileStore:
        // what the store line is built from, and the defaults written where these are empty
        return {QStringLiteral("InStoreOnline"),
                QStringLiteral("Category"),
                QStringLiteral("SName"),
                QStringLiteral("ProductNameCode"),
                QStringLiteral("StoreSingleMultiple"),
                QStringLiteral("RandomNumberID"),
                QStringLiteral("OnlinePrice"),
                QStringLiteral("SellingPrice"),
                QStringLiteral("StoreImage"),
                QStringLiteral("StoreAvailable"),
                QStringLiteral("StoreDateAvailable"),
                QStringLiteral("StoreDetailsPage"),
                QStringLiteral("StoreLineDescription"),
                QStringLiteral("StoreTxtPriceDes")};
    case ChangeOption::None:
    case ChangeOption::MassDelete:
        break;
    }
    return columns;
}

QStringList ColumnsChecked(ChangeOption option, const PageRow& row) {
    if (!row.ticked)
        // an unticked row is changed only by the compile, which takes it out of the store
        return option == ChangeOption::CompileStore ? QStringList{QStringLiteral("InStoreOnline")}
                                                    : QStringList();
    if (option != ChangeOption::MassDelete)
        return ColumnsUsed(option);
    // A product is deleted only as the user saw it: every value the row lists.
    QStringList columns = row.values.keys();
    columns.removeAll(QStringLiteral("PK"));
    columns.sort();
    return columns;
}

RowChange RowUpdates(ChangeOption option, const ChangeInputs& in, const ChangeRow& row) {
    QList<ColumnValue> out;
    Figures figures(in);
    // The boxes first, so that a box that cannot be used is what the refusal names.
    QList<std::pair<QString ChangeInputs::*, FigureValue>> boxes;
    for (const ChangeFigureBox& box : FigureBoxes(option))
        boxes.append({box.input, figures.typed(box)});
    const auto typed = [&boxes](QString ChangeInputs::*input) {
        for (const auto& [box, figure] : boxes)
            if (box == input)
                return figure;
        return FigureValue();
    };
    const auto selling = [&] { return figures.listed(row, QStringLiteral("SellingPrice")).Number(); };
    switch (option) {
    case ChangeOption::AddToPrice: {
        const double supplier = rt::RoundTo(figures.listed(row, QStringLiteral("SuppliersPrice")).Number() +
                                                typed(&ChangeInputs::addSuppliersPrice).Number(),
                                            2);
        const double s = rt::RoundTo(selling() + typed(&ChangeInputs::addSellingPrice).Number(), 2);
        out.append({QStringLiteral("SuppliersPrice"),
                    plain(figures.price(QStringLiteral("SuppliersPrice"), supplier))});
        out.append({QStringLiteral("SellingPrice"), plain(figures.price(QStringLiteral("SellingPrice"), s))});
        onlinePriceAfterDiscount(out, figures, row, s);
        break;
    }
    case ChangeOption::SupplierDiscountRate: {
        const FigureValue rate = typed(&ChangeInputs::discountRate);
        profitAndSupplierPrice(out, figures, selling(), rate.Number());
        out.append({QStringLiteral("SuppliersDiscountRate"), rate.Text()});
        break;
    }
    case ChangeOption::CompletePrices: {
        const FigureValue s = typed(&ChangeInputs::sellingPrice);
        if (!in.supPrice.trimmed().isEmpty())
            out.append({QStringLiteral("SuppliersPrice"), typed(&ChangeInputs::supPrice).Text()});
        out.append({QStringLiteral("SellingPrice"), s.Text()});
        out.append({QStringLiteral("SuppliersDiscountRate"), typed(&ChangeInputs::sDiscount).Text()});
        out.append({QStringLiteral("Profit"), typed(&ChangeInputs::profit).Text()});
        onlinePriceAfterDiscount(out, figures, row, s.Number());
        break;
    }
    case ChangeOption::PercentagePrice: {
        // Rounded to cents, so that a price never gains a third decimal.
        const double was = selling();
        const double n =
            figures.price(QStringLiteral("SellingPrice"),
                          rt::RoundTo(was + was * typed(&ChangeInputs::percentage).Number() / 100, 2));
        out.append({QStringLiteral("SellingPrice"), plain(n)});
        profitAndSupplierPrice(out, figures, n,
                               figures.listed(row, QStringLiteral("SuppliersDiscountRate")).Number());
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
    case ChangeOption::OnlineDiscount: {
        const FigureValue discount = typed(&ChangeInputs::onlineDiscount);
        const double s = selling();
        out.append({QStringLiteral("DiscountPercentage"), discount.Text()});
        out.append(
            {QStringLiteral("OnlinePrice"),
             twoDecimals(figures.price(QStringLiteral("OnlinePrice"), s - s * discount.Number() / 100))});
        break;
    }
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
    if (!figures.refusal().isEmpty())
        return {{}, figures.refusal()};
    return {out, QString()};
}

void CalChangePrices(CompletePriceBoxes& boxes, const QString& discount) {
    const MadeFigure selling = MakeFigure(kSellingPrice.caption, boxes.sellingPrice, kSellingPrice.kind);
    const MadeFigure rate = MakeFigure(kSDiscount.caption, discount, kSDiscount.kind);
    if (!selling.value || !rate.value)
        return;
    const bool noPrice = boxes.sellingPrice.trimmed().isEmpty();
    if (!noPrice)
        boxes.sellingPrice = selling.value->Text();
    const double price = selling.value->Number();
    const QString profit = FormatMoney(price * rate.value->Number() / 100);
    if (!noPrice)
        boxes.supPrice = FormatMoney(price - MoneyVal(profit));
    boxes.profit = profit;
}

QString StoreFilePath(const QString& programFolder) {
    return QDir(programFolder).filePath(QStringLiteral("store/dbase.txt"));
}

ChangeResult ApplyProductChange(ChangeOption option, const ChangeInputs& in, const QList<PageRow>& rows,
                                const QString& storeFile, int userPK,
                                const std::function<void(int)>& progress) {
    if (const std::optional<InputRefusal> refused = RefusedInput(option, in)) {
        ChangeResult refusal;
        refusal.status = ChangeStatus::Refused;
        refusal.error = {kFigureRefused, refused->refusal, QString()};
        return refusal;
    }
    return inOneWrite([&](db::Transaction& tx, ChangeResult& result) {
        if (const std::optional<rt::ErrorInfo> lost = UserStore::LostRightsRefusal()) {
            result.error = *lost;
            return false;
        }
        rt::ErrorInfo unread;
        if (const std::optional<rt::ErrorInfo> gone = PickedNameRefusal(in.picked, &unread)) {
            result.status = ChangeStatus::Refused;
            result.error = *gone;
            return true;
        }
        if (!unread.description.isEmpty()) {
            result.error = unread;
            return false;
        }
        // Every product the change touches as it is stored now, inside the write: a change is
        // worked, a product deleted or published only from the values the user saw, and another
        // copy's change in between is asked about.
        for (const PageRow& row : rows)
            result.changed += changedSinceListed(row, ColumnsChecked(option, row));
        if (!result.changed.isEmpty()) {
            result.status = ChangeStatus::Changed;
            return true;
        }
        QStringList storeLines{QString::fromLatin1(kStoreFileHeader)};
        for (int r = 1; r <= rows.size(); ++r) {
            const PageRow& row = rows[r - 1];
            if (!productExists(row.key)) {
                // Removed by someone else since the list was read.
            } else if (!row.ticked) {
                if (option == ChangeOption::CompileStore)
                    update(QStringLiteral("InStoreOnline"), QStringLiteral("No"), row.key, userPK);
            } else if (option == ChangeOption::AddYourCode) {
                if (row.values.value(QStringLiteral("YourCode")).isEmpty()) {
                    NumberingFailure failure;
                    const std::optional<QString> code = ProductStore::NextYourCode(&failure);
                    if (!code) {
                        result.error = failure.error;
                        return false;
                    }
                    update(QStringLiteral("YourCode"), *code, row.key, userPK);
                    ++result.written;
                }
            } else if (option == ChangeOption::MassDelete) {
                CN.Delete(kTable, QStringLiteral("WHERE PK = ?"), {row.key});
                ++result.written;
            } else if (option == ChangeOption::CompileStore) {
                // Only a product in the store gets a line; any other ticked row adds nothing.
                if (isInStore(row.values.value(QStringLiteral("InStoreOnline"))))
                    storeLines << compileRow(row, r, userPK);
            } else {
                const RowChange change = RowUpdates(option, in, row.values);
                if (!change.refusal.isEmpty()) {
                    result.status = ChangeStatus::Refused;
                    result.error = {kFigureRefused,
                                    QStringLiteral("Product %1 cannot be changed.\r\n").arg(row.key) +
                                        change.refusal,
                                    QString()};
                    return true;
                }
                // A product counts as changed only when a figure of it does: "+ 0" changes none.
                bool changed = false;
                for (const ColumnValue& value : change.updates)
                    if (!sameValue(value.value, row.values.value(value.column))) {
                        update(value.column, value.value, row.key, userPK);
                        changed = true;
                    }
                if (changed) {
                    // A price or a name the product's store line shows changes the line with it.
                    workStoreLine(CN, row.key);
                    ++result.written;
                }
            }
            if (progress)
                progress(r);
        }
        if (option == ChangeOption::CompileStore) {
            const QString folder = QFileInfo(storeFile).absolutePath();
            // the store file replaces the old one only once the changes it reflects are committed
            if (!rt::MakeOwnerOnlyPath(folder))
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
}

bool WorkStoreLines(db::Connection& connection, const QList<long long>& rowids, rt::ErrorInfo* error) {
    return db::Try(error,
                   [&] {
                       for (const long long rowid : rowids)
                           workStoreLine(connection, rowid);
                       return true;
                   })
        .value_or(false);
}

ChangeResult SetProductFlag(const QString& column, const QString& value, const QList<PageRow>& rows,
                            int userPK) {
    QStringList checked{column, QStringLiteral("InStoreOnline")};
    checked.removeDuplicates();
    return inOneWrite([&](db::Transaction& tx, ChangeResult& result) {
        for (const PageRow& row : rows)
            if (row.ticked)
                result.changed += changedSinceListed(row, checked);
        if (!result.changed.isEmpty()) {
            result.status = ChangeStatus::Changed;
            return true;
        }
        for (const PageRow& row : rows)
            if (row.ticked && productExists(row.key)) {
                update(column, value, row.key, userPK);
                ++result.written;
            }
        tx.Commit();
        return true;
    });
}

void TakeStoredValues(QList<PageRow>& rows, const QList<ChangedValue>& changed) {
    for (const ChangedValue& value : changed)
        for (PageRow& row : rows)
            if (row.key == value.key)
                row.values[value.column] = value.stored;
}
