#pragma once

#include "platform/runtime/ErrorInfo.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The mass product changer's bulk changes, without widgets: which columns each option
// writes for a ticked product, the apply over a page in one transaction, and the compile
// of the online-store file.

enum class ChangeOption {
    None, // "Select Option"
    AddToPrice,
    AddYourCode,
    SupplierDiscountRate,
    CompletePrices,
    PercentagePrice,
    Category,
    SName,
    MassDelete,
    BookName,
    AccountRef,
    CompileStore,
    OnlineDiscount,
    InStore,
    QtyDescription,
};

// The option texts in the order the option list offers them, "Select Option" first.
const QStringList& ChangeOptionTexts();
// None for a text that is no option.
ChangeOption ChangeOptionFromText(const QString& text);

// What the option frames hold, each as typed.
struct ChangeInputs {
    QString addSuppliersPrice{}; // Text1
    QString addSellingPrice{};   // Text2
    QString discountRate{};      // Text5
    QString sellingPrice{};      // TxtSellingPrice
    QString sDiscount{};         // TxtSDiscount
    QString supPrice{};          // TxtSupPrice
    QString profit{};            // TxtProfit
    QString percentage{};        // TxtAddPencentage
    QString category{};          // DataCombo2
    QString sName{};             // Text4
    QString bookName{};          // TxtBookName
    QString accountNumber{};     // TxtUpdateAccountNumber
    QString onlineDiscount{};    // txtAddPercentage
    QString inStore{};           // Combo3
    QString qtyDescription{};    // Combo4
};

// A product's row as the list shows it: field name → text ("1,234.50" for money).
using ChangeRow = QHash<QString, QString>;

struct ColumnValue {
    QString column;
    QString value;
    bool operator==(const ColumnValue&) const = default;
};

// The columns an option writes for one ticked row, in order. Options that write no plain
// column (Your Code, delete, compile) give none.
QList<ColumnValue> RowUpdates(ChangeOption option, const ChangeInputs& in, const ChangeRow& row);

// The "Change complete prices" boxes recalculated: the selling price formatted, the profit
// the discount rate of it, the supplier price the rest (left alone with no selling price).
struct CompletePriceBoxes {
    QString sellingPrice, supPrice, profit;
};
void CalChangePrices(CompletePriceBoxes& boxes, const QString& discount);

// One row of the page: its product key, its tick and its shown values.
struct PageRow {
    int key = 0;
    bool ticked = false;
    ChangeRow values;
};

// The store file below the program folder, and its first line.
QString StoreFilePath(const QString& programFolder);
inline constexpr const char* kStoreFileHeader = "<Veltora V8 From TarnOak Software>";

// Applies the option to the ticked rows of the page, first to last, all in one
// transaction: every change or none. Rows whose product is gone are passed over. The
// compile also takes the unticked rows out of the store and writes the store file
// (folder made when missing, one atomic UTF-8 write) before the changes are committed.
// A failure changes nothing: one of the database (DatabaseFailed) or a store file that
// cannot be written (StoreFileFailed), its reason in the result's error.
// `progress` hears each row number as it is done.
enum class ChangeStatus { Done, DatabaseFailed, StoreFileFailed };
struct ChangeResult {
    ChangeStatus status = ChangeStatus::Done;
    rt::ErrorInfo error; // what went wrong, unless Done
};
ChangeResult ApplyProductChange(ChangeOption option, const ChangeInputs& in, const QList<PageRow>& rows,
                                const QString& storeFile, const std::function<void(int)>& progress = {});
