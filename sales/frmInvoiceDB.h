#pragma once

#include "core/data/ProductLineTarget.h"
#include "core/data/RecordFigureBoxes.h"
#include "core/data/modFunction.h"
#include "jobs/CustomerEditorOpening.h"
#include "sales/InvoicePrintout.h"
#include "sales/model/InvoiceStore.h"

#include <QDialog>
#include <QList>
#include <QPointer>

class ListWindow;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
namespace ui {
class FlexGrid;
class NSDataCombo;
class UnsavedWorkGuard;
} // namespace ui

// The sales document editor: a new document (State 0), numbered as it opens, or the
// stored document PK (State 1). It makes the lines from the customer's jobs, the product
// catalogue or free text, posts an "INVOICE" to the customer's account and saves the
// document with its job marks. A posted document is locked: only its remarks and printing
// remain. The opener sets State and PK and calls ShowModal (or opens it by name).
//
// Posting goes through the customer transaction dialog: only when that dialog saved the
// debt is the document posted, and it is stored at once, so a document is never posted
// twice nor locked without its account entry.
class frmInvoiceDB : public QDialog, public IProductLineTarget, public INewCustomerTarget {
    Q_OBJECT
    Q_PROPERTY(int State MEMBER State)
    Q_PROPERTY(int PK MEMBER PK)
public:
    explicit frmInvoiceDB(QWidget* parent = nullptr);
    ~frmInvoiceDB() override;

    int State = 0; // 0 new, 1 edit
    int PK = 0;
    // The list refreshed after a save; the open sales document list when not set.
    QPointer<ListWindow> srcList;

    // Loads the window for State and PK (once) and shows it modally; a new document that
    // cannot be numbered is not shown (Rejected).
    int ShowModal();
    // False when no number could be taken for a new document (the user has been told).
    bool Form_Load();

    // The line entry: total = quantity × price, the price and total "0.00".
    void Cal();
    // The grid from the line text, then the sums.
    void LoadSingles();

    // --- Controls -----------------------------------------------------------------------
    QTabWidget* SSTab1;
    QComboBox* cboType; // "Document Type"
    QLineEdit* Text2;   // shows the posted flag
    QLineEdit* Text1;   // shows the printed flag
    // " Customer Details"
    QLineEdit* txtInvoiceNo;
    QDateEdit* dtpDate;
    QLineEdit* txtDate; // the stored date of a loaded document
    ui::NSDataCombo* nsdCustomer;
    QLabel* lblGetCustomer;        // "Get Customers details"
    QPushButton* cmdNewCustomer;   // "Create New"
    QPushButton* cmdResetCustomer; // "Reset and Change Customers Details"
    QLineEdit* InvoiceTo;          // the name
    QLineEdit* ContactName;
    QLineEdit* Address;
    QLineEdit* Address1;
    QLineEdit* Address2;
    QLineEdit* PostCode;
    QLineEdit* OrderNumber;
    QLineEdit* CustomersID;
    QLineEdit* TxtCusPK;  // hidden: the customer's key
    QLineEdit* txtCusAdd; // hidden: the full address
    QLineEdit* txtNCus;   // hidden: a new customer's key (its Tag)
    QLineEdit* txtCusCP;  // hidden
    // "Invoice Details"
    QFrame* fraEntry;              // the line-entry panel
    ui::NSDataCombo* NSDataCombo1; // jobs
    QPushButton* cmdResetJob;      // "Reset Selection"
    ui::NSDataCombo* nsdProduct;
    QPushButton* cmdResetProduct; // "Reset Selection"
    QPushButton* cmdNewProduct;   // "Create New"
    QPushButton* cmdClear;        // "Clear>"
    QLineEdit* TxtProDes;
    QLineEdit* TxtTQty;
    QLineEdit* TxtSP;
    QLineEdit* txtAmount;
    QLabel* lblAmount;
    QLineEdit* TxtPK;  // "PK No": the job of the line
    QCheckBox* ckFree; // "Free or Message"
    QPushButton* cmdAdd;
    ui::FlexGrid* MSFlexGrid1;
    QPushButton* cmdUpdateItem;
    QPushButton* cmdDeleteItem;
    QString TxtList; // the line text, as stored
    QLineEdit* TxtSubTotal;
    QComboBox* cbDisc;
    QLineEdit* TxtDisc;
    QLineEdit* TxtTotal;
    // " Printing Options"
    QCheckBox* chkPrePrinted;
    QCheckBox* chkLineUp;
    QCheckBox* chkBusinessHeader;
    QCheckBox* chkNumbers;
    QCheckBox* chkTelephone;
    QCheckBox* chkMobile;
    QCheckBox* chkBothNumbers;
    QCheckBox* chkBusinessFooter; // "Print Business details to the bottom of the printout"
    QCheckBox* chkFootNote;
    QLineEdit* TxtFootNote;
    QPushButton* cmdPrint; // "Print Document"
    QPushButton* cmdCheckPrintout;
    QLabel* lblPrinting; // "Printing... Please wait"
    // "Remarks"
    QPlainTextEdit* txtRemarks;
    // Outside the tabs
    QPushButton* cmdPost; // "Post Payment to Customers Account"
    QPushButton* cmdVatSummary;
    QPushButton* cmdCheckAccount; // "Check Cus Account"
    QPushButton* cmdHistory;
    QPushButton* cmdSave;
    QPushButton* cmdCancel;

    // --- Handlers -----------------------------------------------------------------------
    void cboType_Click();
    void nsdCustomer_Chosen();
    void cmdNewCustomer_Click();
    void cmdResetCustomer_Click();
    void cmdPost_Click();
    void cmdCheckAccount_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdHistory_Click();
    void NSDataCombo1_Chosen();
    void nsdProduct_Chosen();
    void cmdResetJob_Click(); // also "Clear>"
    void cmdResetProduct_Click();
    void cmdNewProduct_Click();
    void ckFree_Click();
    void TxtTQty_Change();
    void cmdAdd_Click();
    void MSFlexGrid1_Click();
    void cmdUpdateItem_Click();
    void cmdDeleteItem_Click();
    // The discount and total for the rate box (on a click, on leaving it, after a pick).
    void cbDisc_LostFocus();
    void chkPrePrinted_Click();
    void chkBusinessHeader_Click();
    void chkNumbers_Click();
    void chkTelephone_Click();
    void chkMobile_Click();
    void chkBothNumbers_Click();
    void chkFootNote_Click();
    // "Print Document": marks the document printed, then the preview and, when asked
    // there, the printer.
    void PrintInvoice();
    void cmdVatSummary_Click();
    void cmdCheckPrintout_Click();
    // The document as it prints, with the options of the tab and the session's business.
    InvoicePrintout Printout() const;

    void TakeProductLine(const QString& description, const QString& price, const QString& quantity) override;
    // INewCustomerTarget: the key into txtNCus's tag, the rest into the hidden boxes and
    // the rate.
    void TakeNewCustomerKey(int key) override;
    void TakeNewCustomerDefaults(const QString& displayAddr, const QString& contactPerson,
                                 const QString& discount) override;
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    QWidget* customerPage();
    QWidget* linesPage();
    QWidget* printingPage();
    void setUpPickers();
    void GenerateInvoiceNo();
    void LoadInvoiceRecord();
    void lockPosted();
    // The flags of the document, each shown "Y" or "N" in its box.
    void setPosted(bool posted);
    void setPrinted(bool printed);
    void applyKindRules();
    void afterCustomerPick();
    void showJobPicker(bool shown);
    QString customerRate() const;
    void takeRate();
    bool requiredFilled();
    // The figure boxes of the line entry and the rate, by the captions they are refused by.
    FigureBox qtyFigure() const;
    FigureBox priceFigure() const;
    FigureBox rateFigure() const;
    // False, with the user told why, when the rate cannot be used or the lines add up past the
    // largest amount: such a document is neither saved nor posted.
    bool sumsUsable();
    QList<InvoiceLine> gridLines() const;
    // The line the entry boxes make, its figures read as typed.
    InvoiceLine enteredLine() const;
    void rebuildLineText();
    QSet<int> heldJobs() const;
    // The boxes that show a column of the document as the record holds it; the date, the
    // kind, the rate, the remarks and the lines have controls of their own.
    QList<std::pair<QLineEdit*, QString InvoiceRecord::*>> recordBoxes() const;
    // The sums and the rate, each with the box (and its caption) that shows it and the figure
    // the document held when loaded.
    QList<std::pair<RecordFigureBox, HeldFigure InvoiceRecord::*>> figureBoxes() const;
    RecordFigureBox rateBox() const;
    InvoiceRecord typedRecord() const;
    // False, with the user told why, when the document could not be stored: a new
    // document's number is taken, or one of its jobs went onto another document.
    bool storable();
    // Tells the user of a failed database step: the database busy with another copy's save
    // past the wait, or the error report.
    void reportFailure(const rt::ErrorInfo& error);
    // Tells the user how a save or a post ended; true when it was stored. A conflict
    // closes the window.
    bool reportStore(const SaveResult& result);
    // Stores the document as it stands; false when it was refused or failed (the user has
    // been told). A conflict closes the window, as a stale document cannot be saved.
    bool store();
    // After an update conflict: a stale document cannot be saved, so the window closes.
    void closeAfterConflict();
    void refreshList();

    InvoiceStore m_store;
    InvoiceRecord m_loadedRecord;
    bool m_loaded = false;
    bool m_numbered = true;
    bool m_isNew = true;
    bool m_posted = false;
    bool m_printed = false;
    bool m_changed = false;
    ui::UnsavedWorkGuard* m_closeGuard = nullptr;
    // The "&Cancel" question: true on Yes.
    bool askToCancel();
    bool m_saved = false;
    QString m_customerRate; // the chosen customer's discount; "" when none was chosen
    int m_pickedJob = 0;    // the job picked into the entry; it holds only its own line
    int m_newCustomer = 0;  // the key of the customer the open "Create New" saved
    QString m_pickedOrder;  // that job's order number
    QList<int> m_rowJobs;   // the job of each grid line (0 for none), in line order
};
