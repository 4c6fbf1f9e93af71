#pragma once

#include "suppliers/SupplierStore.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The supplier editor ("Suppliers Account"): creates a supplier (State 0) or edits one
// (State 1). The opener sets State, PK and TxtInfo, then shows it with ShowModal. A save
// of a changed supplier closes the editor; a save of a new one asks whether to add
// another, which starts the next new supplier in the same window. A save that fails
// leaves the editor open with what the user typed. The account summary boxes change
// only through the account history ("Account History/Payments") and reach the table
// with the next save. The data side is a SupplierStore.
class frmSupplierAE : public QDialog {
    Q_OBJECT
public:
    explicit frmSupplierAE(QWidget* parent = nullptr);
    ~frmSupplierAE() override;

    int State = 0; // 0 new, 1 edit the supplier PK
    int PK = 0;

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
    // The price-book and online-discount pages are not reachable; their boxes are kept
    // (hidden) so that a save writes back what was loaded.
    QLineEdit* TxtDatabasePath;
    QLineEdit* TxtSuppliersDiscountRate;
    std::array<QLineEdit*, 3> TxtIntDiscount{};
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
    QList<BoxMember> textBoxes() const;
    bool GenerateSupplierID();
    void LoadSupplierRecord();
    SupplierRecord typedRecord() const;
    void clearBoxes();

    SupplierStore m_store;
    bool m_loaded = false;
    bool m_numbered = true;
    bool m_saved = false;
    bool m_unloaded = false;
};
