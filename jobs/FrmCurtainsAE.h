#pragma once

#include "core/data/IJobItemSink.h"
#include "jobs/IJobCustomerBoxes.h"
#include "jobs/JobStore.h"

#include <QDialog>
#include <QPointer>
#include <array>
#include <functional>

class FrmCurtains;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace ui {
class DataCombo;
class FlexGrid;
class ListView;
class NSDataCombo;
} // namespace ui

// The job editor: creates a job (State 0) or changes one (State 1, PK). The job list
// sets State, PK and srcList, then calls ShowModal. The window keeps the job in its
// boxes; the data side is a JobStore, and the save maps the boxes to a JobRecord.
// A job posted to an invoice opens for viewing (its status, notes and printouts stay
// usable). "&Save and Close" writes the job and closes; a save that fails keeps the
// editor open with what was typed. The close box discards without asking.
//
// The class is split by concern: FrmCurtainsAE.cpp (record, status, save, closing),
// FrmCurtainsAELayout.cpp (controls, load and activation), FrmCurtainsAECustomer.cpp
// (customer, dates, e-mail, focus rules), FrmCurtainsAEItems.cpp (item and product lines).
class FrmCurtainsAE : public QDialog, public IJobCustomerBoxes, public IJobItemSink {
    Q_OBJECT
public:
    explicit FrmCurtainsAE(QWidget* parent = nullptr);
    ~FrmCurtainsAE() override;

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

    // --- Record, status and totals ------------------------------------------------------
    bool NewOrderID();
    void ShowRecord();
    void ReadCheckList();
    void WrightChecklist();
    void loadINI();
    void CalGrandTotals();
    // Re-read the item (product) text into its grid, total it and work out the totals.
    void LoadTxtList2();
    void LoadSingles();
    // Write the item (product) text again from its grid.
    void RebuildTxtList2();
    // IJobItemSink: the make-up wizards write their rows into the item grid.
    int ItemRows() const override;
    int CurrentItemRow() const override;
    QString ItemCell(int row, int column) const override;
    void AppendItemRow(const QStringList& columns) override;
    void SetItemCells(int row, const QStringList& columns) override;
    void ItemsChanged() override;
    // Opens a make-up wizard modally on this job: for a new item, or for the row, record and
    // mode in `opening` (its sink is this editor).
    void OpenItemWizard(const QString& name, ItemWizardOpening opening = {});
    void RebuildTxtList();
    void CalPayments();
    // The payments of this job on the payments tab (`srcCondition` on the payment rows).
    void FilterRecord(const QString& srcCondition);
    void TakeNewCustomer(const CustomerRecord& customer) override;

    // --- Controls -------------------------------------------------------------------------
    // txtEntry(0) order id, (1) name, (2)..(6) room, style, heading, track size, drop,
    // (8) item no, (9) ref no; (7) notes and (10) the second notes are several lines.
    std::array<QLineEdit*, 11> txtEntry{};
    QPlainTextEdit* txtEntry7;
    QPlainTextEdit* txtEntry10;
    QLineEdit* CusID;
    QLineEdit* TxtTitle;
    QLineEdit* txtNCus;
    QLineEdit* txtCusAdd;
    QLineEdit* HouseNo;
    QLineEdit* Address1;
    QLineEdit* Address2;
    QLineEdit* Address3;
    QLineEdit* PostCode;
    QLineEdit* DelHouseNo;
    QLineEdit* DelAddress1;
    QLineEdit* DelAddress2;
    QLineEdit* DelAddress3;
    QLineEdit* DelPostCode;
    QLineEdit* txtCusCP;
    QLineEdit* TxtCusTN;
    QLineEdit* Text9;
    QLineEdit* Text15;
    QLineEdit* TxtDes;
    QLineEdit* TextStatus;
    QLineEdit* TxtSource;
    QLineEdit* TxtCompletionDate;
    QLineEdit* TxtFittingDate;
    QLineEdit* txtBudget;
    QLineEdit* TxtFixedVatRate;
    QLineEdit* TxtVatRate;
    QLineEdit* TxtMoreInfoMemo8;
    QLineEdit* TextCheckList;
    QLineEdit* TxtBookAccessData;
    QPlainTextEdit* TxtFootNote;
    QPlainTextEdit* TxtList;
    QPlainTextEdit* TxtList2;
    QPlainTextEdit* TxtListEstPages;
    QLineEdit* TxtTotal2;
    QLineEdit* TxtSubTotal;
    QLineEdit* TxtVatAmount;
    QLineEdit* TxtGrandTotal;
    QLineEdit* TxtPaidToDate;
    QLineEdit* TxtBalanceOS;
    QLineEdit* TxtPosted;
    QLineEdit* TxtStatus; // "NEW", "EDIT" or "VIEW ONLY"; other windows read it
    QLineEdit* txtDate;
    QLineEdit* TxtDeposit;
    QLineEdit* Text14;
    std::array<QLineEdit*, 5> TxtPaymentDate{};
    std::array<QLineEdit*, 5> TxtPaymentsAmount{};
    std::array<QLineEdit*, 5> TxtQuickPay{};
    std::array<QLineEdit*, 15> Texts1{};

    std::array<QRadioButton*, 4> Option1{};
    std::array<QCheckBox*, 12> CheckList1{};
    QCheckBox* Check3; // "Add Foot Note"
    QLabel* Label28;
    QLabel* Labels6; // "Customers database"

    QTabWidget* SSTab1;
    QTabWidget* SSTab3;
    QWidget* Frame4;
    QWidget* Frame2;
    QWidget* Frame10;
    QWidget* Frame20;
    QWidget* Frame6;
    QWidget* Frame7;
    QWidget* Frame8;
    QWidget* Frame3;
    QGroupBox* Frame12; // "Add Item Using Wizard"
    QGroupBox* Frame21; // quick-payment slots, never shown
    QWidget* picPurchase;

    QComboBox* Combo1; // wizard chooser, hidden
    QComboBox* Combo2; // "Document Type"
    QComboBox* Combo5; // "Marketing (Source)"
    QComboBox* cbDisc; // "Deposit  % Setting"
    ui::DataCombo* DataCombo1;
    ui::DataCombo* DataCombo2;
    ui::NSDataCombo* nsdCustomer;
    ui::NSDataCombo* nsdProduct;
    ui::FlexGrid* MSFlexGrid1;
    ui::FlexGrid* MSFlexGrid2;
    ui::FlexGrid* MSFlexGrid3;
    ui::ListView* lvList; // payments of the job

    QPushButton* cmdSave;
    QPushButton* cmdCancel;
    QPushButton* cmdNew;
    QPushButton* cmdReset;
    QPushButton* cmdUsrHistory;
    QPushButton* Command1;
    QPushButton* Command6;
    QPushButton* Command8;
    QPushButton* Command9;
    QPushButton* Command16;
    QPushButton* Command17;
    QPushButton* Command20;
    QPushButton* Command27;
    QPushButton* Command31;
    QPushButton* Command32;
    QPushButton* CmdFittingDate;
    QPushButton* CmdGo;
    std::array<QPushButton*, 7> CmdAddItem{};
    std::array<QPushButton*, 3> CmdRooms{};

    // --- Handlers -------------------------------------------------------------------------
    void Option1_Click(int index);
    void cmdSave_Click();
    void cmdCancel_Click();
    void nsdCustomer_Click();
    void cmdNew_Click();
    void cmdReset_Click();
    void Command27_Click();
    void Command16_Click();
    void Combo5_Click();
    void DataCombo2_Click();
    void cbDisc_Click();
    void Command20_Click();
    void CmdFittingDate_Click();
    void Command31_Click();
    void Command32_Click();
    void cmdUsrHistory_Click();
    void Command17_Click();
    void Command9_Click();
    void Check3_Click();
    void CmdAddItem_Click(int index);
    void CmdGo_Click();
    void txtBudget_GotFocus();
    void txtBudget_LostFocus();
    void txtEntry_GotFocus(int index);
    void txtEntry_LostFocus(int index);

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ColumnBox {
        const char* column;
        QWidget* box;
    };
    void buildControls();
    void buildDetails();
    void setUpPickers();
    QList<ColumnBox> columnBoxes() const;
    JobRecord typedRecord() const;
    void applyStatusLock(bool includingVatRate);
    void showViewOnly();
    void hideCustomerPicker();
    void showModalForm(const QString& name, const std::function<void(QWidget&)>& prepare = {});
    void openDatePicker(const QString& mode);
    void Form_Unload();

    JobStore m_store;
    bool m_loaded = false;
    bool m_numbered = true;
    bool m_saved = false;
    bool m_changed = false;
    bool m_unloaded = false;
};
