#pragma once

#include "core/model/PickedName.h"
#include "core/model/Values.h"
#include "platform/db/Connection.h"
#include "platform/runtime/ErrorInfo.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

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
    // The names of those picked from a list (the category, the pattern book), checked when the
    // change is applied.
    QList<PickedName> picked{};
};

// A product's row as the list shows it: field name → text ("1,234.50" for money).
using ChangeRow = QHash<QString, QString>;

struct ColumnValue {
    QString column;
    QString value;
    bool operator==(const ColumnValue&) const = default;
};

// A box an option reads as a figure, named by its caption in a refusal.
struct ChangeFigureBox {
    QString ChangeInputs::*input;
    QString caption;
    FigureKind kind;
    bool required;      // refused when empty, rather than read as 0
    bool percentSign{}; // may end in one "%", as its label writes it ("-10%")
};
// The figure boxes the option reads, in the order they are checked.
QList<ChangeFigureBox> FigureBoxes(ChangeOption option);

// The first figure box of the option whose text cannot be used, and why; nothing when every
// one can. An empty required box is refused as the editors refuse an empty required field.
struct InputRefusal {
    QString ChangeInputs::*input = nullptr;
    QString refusal;
};
std::optional<InputRefusal> RefusedInput(ChangeOption option, const ChangeInputs& in);

// The columns an option writes for one ticked row, in order, or the refusal of the change:
// a box or a listed value of the row that is no figure of its kind, or a price worked from
// them that would be below 0 or past the largest figure. Options that write no plain column
// (Your Code, delete, compile) give none.
struct RowChange {
    QList<ColumnValue> updates;
    QString refusal;
};
RowChange RowUpdates(ChangeOption option, const ChangeInputs& in, const ChangeRow& row);

// The columns of a ticked row the option reads or writes: the ones that must still hold
// what the list showed when the change is applied.
QStringList ColumnsUsed(ChangeOption option);

// The "Change complete prices" boxes recalculated: the selling price formatted, the profit
// the discount rate of it, the supplier price the rest (left alone with no selling price).
// A selling price or rate that is no figure leaves every box as typed, to be refused as typed.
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

// The columns of `row` that must still hold what the list showed: ColumnsUsed for a ticked
// row, every column it lists for one to be deleted, and for the compile the in-store flag of
// an unticked row, which it sets to "No".
QStringList ColumnsChecked(ChangeOption option, const PageRow& row);

// The store file below the program folder, and its first line.
QString StoreFilePath(const QString& programFolder);
inline constexpr const char* kStoreFileHeader = "<Veltora V8 From TarnOak Software>";

// A value of a listed product that is no longer what the list showed: another copy of the
// program changed it since the list was read.
struct ChangedValue {
    int key = 0;
    QString column;
    QString listed;
    QString stored; // as the list would show it now
    bool operator==(const ChangedValue&) const = default;
};

// Applies the option to the ticked rows of the page, first to last, all in one
// transaction, for an administrator whose stored rights still stand (else DatabaseFailed with
// UserStore::LostRightsRefusal's error), with every picked name still naming a record (else Refused with
// PickedNameRefusal's refusal): every change or none; each product changed records the date and `userPK`.
// Rows whose product is gone are passed over. The compile also takes the unticked rows out of the store and
// writes the store file (folder made when missing, one atomic UTF-8 write) before the changes are committed.
// Nothing is written when a figure box cannot be used or a row's change is refused (Refused, the refusal in
// the error's description), or when a value of a row that the change reads or writes, or of a product to be
// deleted (ColumnsChecked), is no longer as listed (Changed, each such value in `changed`), so that nothing
// is worked from, written over or deleted after a value another copy has replaced. The check is made inside
// the write transaction, so no other copy can save between it and the writes. A failure changes nothing: one
// of the database (DatabaseFailed) or a store file that cannot be written (StoreFileFailed), its reason in
// the result's error. `progress` hears each row number as it is done.
enum class ChangeStatus { Done, DatabaseFailed, StoreFileFailed, Refused, Changed };
struct ChangeResult {
    ChangeStatus status = ChangeStatus::Done;
    rt::ErrorInfo error;         // what went wrong, unless Done or Changed
    QList<ChangedValue> changed; // Changed: the values no longer as listed
    int written = 0;             // Done: the products changed, added to or deleted
};
ChangeResult ApplyProductChange(ChangeOption option, const ChangeInputs& in, const QList<PageRow>& rows,
                                const QString& storeFile, int userPK,
                                const std::function<void(int)>& progress = {});

// The store lines of the products at `rowids` (their keys) worked again from their rows as
// `connection` holds them now, inside the caller's write, each in the form it was made in: the
// editor's (ProductStore::RebuildStoreLine) or the compiled one (CompiledStoreLine). A product
// without a line, or with one typed in neither form, keeps it. Every write that changes what a
// line shows runs it: the mass change, and a supplier or category renamed into the products.
// False, with the reason in `error`, when the database fails.
bool WorkStoreLines(db::Connection& connection, const QList<long long>& rowids, rt::ErrorInfo* error);

// A flag list's apply: sets `column` to `value` in the ticked rows of the page, all in one
// transaction; rows whose product is gone are passed over. Nothing is written when the column,
// or the in-store flag the lists are read by, of a ticked row is no longer as listed (Changed,
// each such value in `changed`), checked inside the write transaction. A failure of the
// database changes nothing (DatabaseFailed). `written` counts the products set.
ChangeResult SetProductFlag(const QString& column, const QString& value, const QList<PageRow>& rows,
                            int userPK);

// The rows with the values another copy changed taken as they are stored now, so that the
// change can be worked from them.
void TakeStoredValues(QList<PageRow>& rows, const QList<ChangedValue>& changed);
