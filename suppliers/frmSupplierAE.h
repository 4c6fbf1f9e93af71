#pragma once

#include "core/PickerTargets.h"
#include "core/data/AccountHolder.h"
#include "core/data/RecordFigureBoxes.h"
#include "core/data/clsPaging.h"
#include "suppliers/model/PriceBook.h"
#include "suppliers/model/SupplierStore.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabBar;
class QToolButton;
namespace ui {
class ListView;
}

// Which list opens the supplier editor; its hidden TxtInfo keeps the number.
enum class SupplierOpener { SupplierList = 0, BalanceList = 1 };

// How a list opens the supplier editor: new (State 0) or the supplier PK (State 1).
struct SupplierEditorOpening {
    int State = 0;
    int PK = 0;
    SupplierOpener opener = SupplierOpener::SupplierList;
};

// The supplier editor ("Suppliers Account"): creates a supplier (State 0) or edits one
// (State 1). The opener hands it its opening (OpenFor), then shows it with ShowModal. A save
// of a changed supplier closes the editor; a save of a new one asks whether to add
// another, which starts the next new supplier in the same window. A save that fails
// leaves the editor open with what the user typed. The account summary boxes change
// only through the account history ("Account History/Payments") and reach the table
// with the next save. The data side is a SupplierStore.
//
// Beside the details page the editor holds a price-book page (the supplier's own price
// book: its products, the trade price, online orders) and an online-discount page. No
// visible control leads to them: the page controls TabStrip1 and SSTab1 are hidden and
// only their handlers switch pages. The price book is read on a connection of its own,
// so the program's main connection keeps serving the main database throughout.
class frmSupplierAE : public QDialog, public IFileTarget, public IAccountHolder {
    Q_OBJECT
public:
    explicit frmSupplierAE(QWidget* parent = nullptr);
    ~frmSupplierAE() override;

    int State = 0; // 0 new, 1 edit the supplier PK
    int PK = 0;

    void OpenFor(const SupplierEditorOpening& opening);

    // Loads the window for State and PK (once) and shows it modally; a new supplier that
    // cannot be numbered is not shown (Rejected).
    int ShowModal();
    // False when no number could be taken for a new supplier: the user has been told.
    bool Form_Load();
    void Form_Activate();

    // --- Controls -----------------------------------------------------------------------
    // txtEntry(0) to (14); (8), "Remarks", is the several-line box txtEntry8.
    std::array<QLineEdit*, 15> txtEntry{};
    QPlainTextEdit* txtEntry8;
    QLineEdit* TxtInfo; // hidden: "0" opened by the supplier list, "1" by the balance list
    // Hidden boxes a save writes back as they were loaded.
    QLineEdit* TxtSuppliersDiscountRate;
    std::array<QLineEdit*, 3> TxtIntDiscount{}; // (0) is on the online-discount page
    std::array<QLineEdit*, 3> TxtIntAmount{};
    QGroupBox* fraSummary;                   // "Account Summary"
    QLineEdit* TxtBalance;                   // "Account OS Balance"
    QLineEdit* Text1;                        // "Total Debt"
    QLineEdit* Text2;                        // "Previously Paid"
    QCheckBox* Check1;                       // the lock toggle: hidden, always ticked
    QPushButton* cmdPH;                      // "Account History/Payments"
    QPushButton* Command1;                   // web page
    QPushButton* Command2;                   // e-mail
    QPushButton* Command12;                  // web search
    QPushButton* Command3;                   // "Online Map"
    QPushButton* cmdBrowser;                 // hidden: the post-code picker
    std::array<QPushButton*, 4> Command10{}; // hidden: letters
    QPushButton* cmdUsrHistory;              // hidden: "Modification History"
    QPushButton* cmdSave;
    QPushButton* cmdCancel;

    // The pages. TabStrip1 (tab "General" only) and SSTab1 ("General", "Setup Suppliers
    // Database", "Suppliers Database") are hidden.
    QTabBar* TabStrip1;
    QTabBar* SSTab1;
    QWidget* fraGeneral;          // the details page
    QGroupBox* fraPriceBook;      // the price-book page
    QGroupBox* fraOnlineDiscount; // the online-discount page: TxtIntDiscount(0)
    // The price-book page's two sub-pages: "Setup Suppliers online Database" and "Search
    // Suppliers Database".
    QTabBar* TabStrip2;
    QWidget* fraSetup;
    QWidget* fraProducts;
    QLineEdit* TxtDatabasePath;   // "Database Path:"
    QPushButton* cmdBrowse;       // "Browse "
    QPushButton* cmdConnect;      // "Connect to DB"
    QLabel* Label11;              // the price book's company line
    QPushButton* cmdOnline;       // "Check for suppliers Database online."
    QLineEdit* TxtZellCode;       // hidden: the workroom's identity on the ordering server
    QLineEdit* TxtZellServerPath; // hidden: the ordering server
    QLineEdit* TxtSearch;         // "Enter Suppliers Book Code:"
    QPushButton* cmdSearch;       // "&Search"; Enter in TxtSearch too
    ui::ListView* lvList;         // "Product List": one product a page
    QToolButton* btnFirst;
    QToolButton* btnPrev;
    QToolButton* btnNext;
    QToolButton* btnLast;
    QLabel* lblPageInfo;      // "Record 3 - 3 of 250"
    QLabel* lblCurrentRecord; // "Selected Record: 7"
    // The selected product: supplier name, product name, category, code, RRP, the trade
    // discount in percent, the trade price ("You Pay (Trade)"), design name, collection,
    // book name, discontinued, rub test, composition.
    std::array<QLineEdit*, 13> TxtProductMessage{};
    QComboBox* Combo2;          // "Qty Metres / Rolls": "0" to "100"
    QPushButton* cmdOrder;      // "Add To Online Ordering System"
    QPushButton* cmdBookSave;   // the price-book page's "&Save"
    QPushButton* cmdBookCancel; // its "&Cancel"

    // --- Handlers -----------------------------------------------------------------------
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdPH_Click();
    void Command1_Click();
    void Command2_Click();
    void Command12_Click();
    void Command3_Click();
    void cmdBrowser_Click();
    void Command10_Click(int index);
    void cmdUsrHistory_Click();
    void txtEntry_GotFocus(int index);
    void txtEntry_LostFocus(int index);

    // --- The account history's view -----------------------------------------------------
    AccountHolderDetails AccountDetails() const override;
    void SetAccountSummary(const QString& balance, const QString& credits, const QString& debts) override;

    // Page switching: TabStrip1 by tab 1 (details), 2 (price book), 3 (online discount);
    // SSTab1 by tab 0 ("General") or another; TabStrip2 by tab 1 (setup) or 2 (products).
    void TabStrip1_Click(int tab);
    void SSTab1_Click(int tab);
    void TabStrip2_Click(int tab);
    // Opens the price book of TxtDatabasePath unless one is open or the path is empty. A
    // book that cannot be opened is reported and the editor goes back to its details.
    void LoadSuppliersDatabase();
    // Closes the price book (the company line says so).
    void LoadMainDatbase();
    // "You Pay (Trade)" from the RRP and discount boxes.
    void CalTrade();
    // Saves the supplier as "Save" does, without asking for the name; an edited supplier
    // stays open.
    void Autosave();
    void cmdBrowse_Click();
    void cmdConnect_Click();
    void cmdOnline_Click();
    void cmdSearch_Click();
    void cmdOrder_Click();
    void btnFirst_Click();
    void btnPrev_Click();
    void btnNext_Click();
    void btnLast_Click();
    void lvList_Click();
    // The file browser's choice: the price book's path, saved at once.
    void TakeFile(const QString& path) override;

    // The web-search address for a supplier name, its parts percent-encoded.
    static QString SearchAddress(const QString& name);

    void done(int result) override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct BoxMember {
        QLineEdit* box;
        QString SupplierRecord::*member;
    };
    void buildControls();
    void makeBoxes();
    void makeAccountSummary();
    void makeButtons();
    void layOut();
    void connectHandlers();
    // The price-book and online-discount pages, and the page controls.
    void buildPages();
    void showPage(int tab);
    // The product list on page 1, all products or those of a book code. False when the
    // book rejected the reading (the list is then empty).
    bool loadProducts(const QString& bookCode);
    void showProductPage(int page);
    // Saves; an edited supplier closes when `closeEdited`. A failed save is reported.
    void saveSupplier(bool closeEdited);
    QList<BoxMember> textBoxes() const;
    QList<RecordFigureBox> figureBoxes() const;
    bool GenerateSupplierID();
    void LoadSupplierRecord();
    SupplierRecord typedRecord() const;
    void clearBoxes();

    SupplierStore m_store;
    SupplierRecord m_loadedRecord; // for the figures kept as stored
    PriceBook m_book;
    QString m_bookCode; // the book code the product list shows ("" all)
    clsPaging m_pager;
    bool m_loaded = false;
    bool m_numbered = true;
    bool m_saved = false;
    bool m_unloaded = false;
};
