#pragma once

#include "core/PickerTargets.h"
#include "core/data/ProductLineTarget.h"
#include "core/data/RecordFigureBoxes.h"
#include "core/data/modFunction.h"
#include "core/model/JobOrderLine.h"
#include "jobs/IJobCustomerBoxes.h"
#include "jobs/IJobSettings.h"
#include "jobs/model/IJobItemSink.h"
#include "jobs/model/JobDocument.h"
#include "jobs/model/JobStore.h"

#include <QDialog>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>

class FrmCurtains;
class JobDetailsView;
class JobEstimateLetterView;
class JobExchangeView;
class JobInvoiceView;
class JobItemsView;
class JobNotesView;
class JobPaymentsView;
class JobProductsView;
class JobTermsLetterView;
class JobTotalsView;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabBar;
class QTabWidget;

namespace ui {
class DataCombo;
class FlexGrid;
} // namespace ui

// The job editor: creates a job (State 0) or changes one (State 1, PK). The job list sets
// State, PK and srcList, then calls ShowModal. The job's lines and money live in a
// JobDocument, which the wizards hand their items to; the pages are views of their own
// (JobDetailsView, JobItemsView, JobProductsView, JobPaymentsView, JobInvoiceView, the
// letter views, JobNotesView and the totals column JobTotalsView) that show the document
// and the job's boxes. The editor keeps the hidden boxes, the store (JobStore) and the save,
// which maps the views' boxes and the document to a JobRecord.
// A job posted to an invoice opens for viewing (its status, notes and printouts stay
// usable). "&Save and Close" writes the job and closes; a save that fails keeps the editor
// open with what was typed. The close box asks, as Cancel does, whether to save a changed
// job (Yes saves and closes, No closes without saving, Cancel keeps the editor open), naming
// the payments and purchase orders a new job would lose and the orders of lines never stored;
// an unchanged job closes at once.
//
// Its files: FrmCurtainsAE.cpp (record, status, save, closing), FrmCurtainsAELayout.cpp
// (controls, load, activation), FrmCurtainsAECustomer.cpp (customer, date picker, focus),
// FrmCurtainsAEItems.cpp and FrmCurtainsAEProducts.cpp (the lines and the wizards),
// FrmCurtainsAEPayments.cpp (payments, deposit, check list, exchange file),
// FrmCurtainsAESummary.cpp, FrmCurtainsAELetters.cpp and FrmCurtainsAEEstimating.cpp.
class FrmCurtainsAE : public QDialog,
                      public IJobCustomerBoxes,
                      public IProductLineTarget,
                      public IJobSettings {
    Q_OBJECT
public:
    explicit FrmCurtainsAE(QWidget* parent = nullptr);
    ~FrmCurtainsAE() override;

    // The job's lines and money; the grids and total boxes show it.
    const JobDocument& Document() const { return m_document; }
    // The document as the wizards get it, to hand their items to.
    IJobItemSink& ItemSink() { return m_document; }
    // New until the job is read; view only once it turns out posted.
    OpenMode Mode() const { return m_mode; }
    // Changes the document as reading a job does (not as a change of the user's) and shows
    // it again: its lines, their texts and the totals.
    void ChangeDocument(const std::function<void(JobDocument&)>& change);
    int State = 0; // 0 new job, 1 existing job
    int PK = 0;
    // The job list: its "Last order worked on" box and its refresh after a save.
    QPointer<FrmCurtains> srcList;

    // Loads the window (once) and shows it modally; a new job that cannot be numbered
    // is not shown (Rejected) and the user is told why.
    int ShowModal();
    // False when no number could be taken for a new job.
    bool Form_Load();
    // Run before the user works and again after every modal window the editor opened.
    void Form_Activate();
    void done(int result) override;
    // True when closing now would lose something: an item, product or payment line (also
    // one typed but not added), or a box or tick of the job changed since it was first shown.
    bool HasUnsavedChanges() const;
    // The box that shows a text or figure column of the job; nothing when no box does.
    QWidget* BoxFor(JobRecord::Text JobRecord::*member) const;
    QWidget* BoxFor(JobRecord::Figure JobRecord::*member) const;

    // --- Record, status, lines and totals ----------------------------------------------
    bool NewOrderID();
    void ShowRecord();
    void ReadCheckList();
    void WrightChecklist();
    // The ticks into TxtBookAccessData.
    void SaveCheckList();
    void TickFromBookAccessData();
    // "Compile Product list. " losing the focus: the ticks through TextCheckList and back.
    void Check7_LostFocus(int index);
    void loadINI();
    void CalGrandTotals();
    // The one check of the figures the job's total is worked from, which the save and every
    // printout and letter make alike: no line or payment stored as no figure (the first is
    // refused by its field and text), the VAT rate and the totals (TotalsUsable), and the figure
    // boxes. When `saving`, an unread figure refuses only a save whose lines or rate changed: one
    // that leaves them as read keeps the stored totals. The refusal is shown; false then.
    bool TotalFiguresUsable(bool saving);
    // The same before a printout or letter, with the deposit percentage it quotes.
    bool PrintableFigures();
    void CalPayments();
    // Write the item (product) text again from its grid.
    void RebuildTxtList2();
    void RebuildTxtList();
    // The product line `row` (1..last) from five fields; false for a row outside.
    bool SetProductLine(int row, const QStringList& fields);
    // A product line at the end of the product text (the grid follows at the next read).
    void AppendProductText(const QStringList& fields);
    void TakeProductLine(const QString& description, const QString& price, const QString& quantity) override;
    void TakeNewCustomer(const CustomerRecord& customer) override;
    // The deposit percentage is the estimate letter page's.
    QString DepositPercent() const override;
    void SetDepositPercent(const QString& percent) override;
    void SetCheckListCaptions(const QStringList& captions) override;

    // --- Views --------------------------------------------------------------------------
    JobDetailsView* Details;               // "Details" (Frame4), the status options and the check list
    JobItemsView* Items;                   // "Main W/Orders " (Frame2)
    JobProductsView* Products;             // "S/Product Items" (Frame10) and its product entry
    JobPaymentsView* Payments;             // "Payments" (Frame20) and the quick-payment slots
    JobInvoiceView* Invoice;               // "Invoice/Work" (Frame6), the summary and the printouts
    JobEstimateLetterView* EstimateLetter; // "Estimate Letter" (Frame7) and the deposit
    JobTermsLetterView* TermsLetter;       // " Print T/C Letter" (Frame8)
    JobNotesView* Notes;                   // "Notes" (Frame3)
    JobTotalsView* Totals;                 // the totals column and the save button
    JobExchangeView* Exchange;             // the exchange file frame (Frame14), never shown

    // --- The editor's own controls, most of them never shown ----------------------------
    QTabWidget* SSTab1;
    QTabBar* TabStrip1;         // in a frame that is never shown
    QPlainTextEdit* txtEntry10; // the second notes
    QLineEdit* txtNCus;
    QLineEdit* txtCusAdd;
    QLineEdit* txtCusCP;
    QLineEdit* txtBudget;
    QLineEdit* TxtVatRate;
    QLineEdit* TxtMoreInfoMemo8;
    QLineEdit* TextCheckList;
    QLineEdit* TxtBookAccessData;
    QPlainTextEdit* TxtList;
    QPlainTextEdit* TxtList2;
    QPlainTextEdit* TxtListEstPages;
    QLineEdit* TxtPosted;
    QLineEdit* StockOnOrderCancel;
    std::array<QLineEdit*, 15> Texts1{};
    QComboBox* Combo1; // wizard chooser
    ui::DataCombo* DataCombo1;
    QPushButton* cmdCancel;
    QPushButton* cmdReset;
    QPushButton* cmdUsrHistory;
    QPushButton* Command1;
    QPushButton* Command9;
    QPushButton* Command17;
    QPushButton* Command32;
    QPushButton* CmdGo;
    QPushButton* Command15;
    QPushButton* Command18;

    // --- Handlers -----------------------------------------------------------------------
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdReset_Click();
    void Command32_Click();
    void cmdUsrHistory_Click();
    void Command17_Click();
    void Command9_Click();
    void CmdGo_Click();
    void txtBudget_GotFocus();
    void txtBudget_LostFocus();
    void Command15_Click();
    void Command18_Click();
    // The wizard items as estimating-page lines at the insertion point of TxtListEstPages.
    void CmdCompileWizards_Click();
    // Tab 4 compiles the summary, tab 5 reads the deposit and the estimate letter, tab 6
    // the terms letter; the letters are read again from their templates every time.
    void SSTab1_Click(int tab);
    void TabStrip1_Click(int tab);
    void refillShownLetter();
    // The hidden status list: its name as the status of a live job.
    void DataCombo1_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    OpenMode m_mode = OpenMode::New;
    struct ColumnBox {
        JobRecord::Text JobRecord::*member;
        QWidget* box;
    };
    void buildControls();
    void buildDetails(QWidget* page);
    void buildItemsPage();
    void buildProductsPage(QWidget* hidden);
    void buildProductEntry(QWidget* hidden);
    void buildOtherPages();
    void buildLetters();
    void buildSummaryControls(); // the invoice page's and what it asks of the editor
    void buildEstimating(QWidget* hidden);
    void buildPaymentControls(QWidget* hidden);
    void setUpPickers();
    // "+" on the details page: the customer editor makes a customer for this job.
    void newCustomer();
    // A figure column typed into a box of its own, with the box's caption and kind and the
    // figure the job held when loaded.
    struct FigureColumnBox {
        JobRecord::Figure JobRecord::*member;
        RecordFigureBox box;
    };
    QList<ColumnBox> columnBoxes() const;
    QList<ColumnBox> documentBoxes() const;
    QList<FigureColumnBox> figureBoxes() const;
    JobRecord typedRecord() const;
    void applyStatusLock(bool includingVatRate);
    void showViewOnly();
    int showModalForm(const QString& name, const std::function<void(QWidget&)>& prepare = {});
    // A make-up wizard for a new item (the curtain wizard with its "save as new order"
    // button) or, with `prepare`, for the item it reopens; it gets the item sink.
    void openWizard(const QString& name, ItemWizardOpening opening = {});
    // The job's customer and order as the wizards and the estimating pages print them.
    JobHeader jobHeader() const;
    // Asks about the grid's selected data row, naming its first filled cell: true on Yes,
    // and at once for a row with no text at all.
    static bool askToRemove(const ui::FlexGrid& grid);
    // The document's lines and totals into the grids and boxes.
    void showDocument();
    // The job as stored now, in place of what was shown (m_reloaded).
    void reloadJob();
    // The orders of lines never stored go (JobStore::DiscardHeldOrders); a failure is reported.
    void discardHeldOrders();
    // An order raised from product line `row` (`line`) stored with the line's mark, from the
    // order's save (JobOrderLine::saveWithMark).
    OrderMarkResult orderWithMark(const JobProductLine& line, int row, int orderKey,
                                  const std::function<SaveResult()>& writeOrder);
    // The line ordered (at `index`, a hint) marked in the document; when the job stores it
    // (`stored`), in what the editor loaded and first showed too.
    void takeMark(const JobProductLine& line, qsizetype index, bool stored);
    void showItems();
    void showProducts();
    // The grid's selected row when it is a data row, else 0.
    static int dataRow(const ui::FlexGrid& grid);
    void itemsChanged();
    void openDatePicker(DateFor which);
    // "Add Payment...": the payment window for this job, then the job's paid-to-date and
    // balance as that window stored them.
    void TakePayment();
    void Form_Unload();
    // The job as it would be saved, for telling whether anything changed.
    QHash<QString, QString> shownJob() const;
    // Asks whether to save a changed job before it closes. Close: go on closing without
    // saving; Saved: the save closed the editor; Stay: keep it open (the question was
    // cancelled or the save failed).
    enum class CloseAnswer { Close, Saved, Stay };
    CloseAnswer askToSave();
    // Back to the job list without saving: its "Last order worked on" box gets this job.
    void leave();
    static bool isPlainEscape(const QKeyEvent& event);

    JobStore m_store;
    JobDocument m_document;
    bool m_loaded = false;
    bool m_numbered = true;
    bool m_saved = false;
    bool m_changed = false;
    bool m_reloaded = false; // set by reloadJob
    bool m_unloaded = false;
    std::optional<QHash<QString, QString>> m_shown; // the job as first shown
};
