#pragma once

#include "core/ICurtainPreferences.h"
#include "core/data/WindowOpenings.h"
#include "jobs/model/IJobItemSink.h"
#include "wizards/CurtainSteps.h"
#include "wizards/ICurtainPleats.h"
#include "wizards/model/CostingSheet.h"
#include "wizards/model/CurtainCosting.h"
#include "wizards/model/CurtainFile.h"
#include "wizards/model/CurtainRecord.h"

#include <QDate>
#include <QDialog>
#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabBar;
class QTabWidget;

namespace ui {
class FlexGrid;
class NSDataCombo;
} // namespace ui

// "Veltora Curtain Wizard": prices one pair of curtains or a valance in seven steps
// (measurements, fabric, tape and tie-backs, lining, trims, labour, summary) and hands it to
// the job as an item line, or reopens such a line to change or view it. The arithmetic is
// costing:: and curtainsummary::; the record is curtainrecord::; the hand-over goes through
// the job's IJobItemSink, so the wizard never knows the job editor's class. Each step is a
// class of its own (CurtainSteps.h) that makes its boxes, handles them and does its entry work;
// the window keeps the boxes under their names and runs the wizard-wide flow.
class MainWizard : public QDialog,
                   public IJobItemWizard,
                   public IWizardWithoutJob,
                   public ICurtainPleats,
                   public ICurtainPreferences {
    Q_OBJECT
    // Each step makes its boxes into the members below and reads the window's state.
    friend class RoomStep;
    friend class MeasureStep;
    friend class TapeStep;
    friend class LiningStep;
    friend class TrimStep;
    friend class LabourStep;
    friend class SummaryStep;

public:
    explicit MainWizard(QWidget* parent = nullptr);

    // --- Mode (set by the opener before the window shows) ------------------------------------
    int State = 0; // 0 new item, 1 the existing row TxtRow
    QLineEdit* Txtinfo;
    QLineEdit* TxtRow;
    QLineEdit* TxtViewOnly;
    QLineEdit* Text26; // "1": opened without a job
    void OpenForJob(const ItemWizardOpening& opening) override;
    void OpenWithoutJob() override;
    // The preferences dialog's new defaults, in the boxes at once.
    void ApplyCurtainPreferences(const CurtainPreferences& preferences) override;

    // --- Window and steps ---------------------------------------------------------------------
    QWidget* wizard1;
    QWidget* options1;
    QStackedWidget* m_steps;
    std::array<QGroupBox*, 7> Frame{}; // Frame1 ... Frame7 at 0 ... 6
    QLabel* HelpLabel;
    QPushButton* PreviousStep;
    QPushButton* NextStep;
    QPushButton* CmdFinishTwo;
    QPushButton* CmdUpdateAndClose;
    QPushButton* CmdClose;
    QPushButton* CmdCalculator;
    QPushButton* CmdConverter;
    QPushButton* Command5; // "Goblet Wizard", in the hidden "Auto Measure" frame
    QPushButton* CmdCurOptions;
    QPushButton* CmdOptions;
    QPushButton* Cmdwizard;
    QTabBar* TabStrip1;

    // Step 0: room and fabric.
    QLineEdit* TxtRoom;
    QLineEdit* TxtDescription;
    QComboBox* CboCurtainStyle;
    QLineEdit* Text16;
    QComboBox* Combo1;
    std::array<QLineEdit*, 2> HPtxtFields{}; // [1] the item number
    QPushButton* cmdGenerate;
    // Pickers: a pricing group fills the make-up prices and defaults, a fabric product the
    // fabric boxes (ResetFabric clears the picker), a trim product the trim boxes.
    ui::NSDataCombo* nsdCustomer;
    ui::NSDataCombo* nsdProduct;
    ui::NSDataCombo* NSDataCombo1;
    QPushButton* ResetFabric;
    QLabel *Label30, *Label31, *Label11; // what a fabric pick filled in

    // Step 1: measurements (inches, metric), results and fabric cost.
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text9;
    QLineEdit *Text11, *Text12, *Text20, *Text13, *Text14, *Text19;
    QLineEdit *Text7, *Text6, *Text40, *Text41, *Text8, *Text10, *TxtMTrack, *TxtAutoTrack;
    QGroupBox* FrameAutoMeasure; // "Auto Measure": hidden, a stored record still selects its options
    QRadioButton *Option3, *Option4, *OptionCancel;
    QGroupBox* FrameConvert;                 // "Convert to:": hidden, as is its help button
    std::array<QRadioButton*, 2> Option11{}; // "Cms", "mm"
    QPushButton* Command12;
    QLabel *Label60, *Label62; // the metric unit's captions
    QCheckBox* Check1;         // input in inches
    QCheckBox* Check13;        // "Auto Roundup"
    QPushButton* Command1;
    QPushButton* CmdRoundUp;
    QLineEdit *Text17, *Text18;
    QLabel* Label14;
    QCheckBox* Check4; // fabric price includes VAT
    QComboBox* cboVAT;
    QLineEdit* TxtAdminVat;

    // Step 2: tape and tie-backs.
    QLineEdit *TxtTape, *Text21;
    QComboBox* Combo2;
    QRadioButton *Option1, *Option2;
    QComboBox *CboTieBacks, *Combo9;
    QLineEdit *TxtNoOfTieBacks, *TxtTieBacksUnitPrice, *TieBackTotal;

    // Step 3: lining and interlining.
    QCheckBox *Check11, *Check12, *Check3;
    QComboBox *Combo4, *Combo12;
    QLineEdit *Text22, *Text23, *Text42, *Text43;

    // Step 4: borders and trimmings.
    QGroupBox *Frame8, *Frame9, *Frame10, *Frame11;
    QComboBox *Combo11, *CboTrims, *Combo7;
    QLineEdit* FText46;
    QCheckBox *Check5, *Check6, *Check7, *Check8, *Check9, *Check2, *Check10;
    QLineEdit *TxtCurtainWidths, *TxtBorderCutSize, *TxtFabricWidth, *TxtDropCuts;
    QLineEdit *TxtAmountInches, *TxtAmountMetres, *Text28, *Text29;
    QPushButton *Command9, *Command10;

    // Step 5: labour.
    QLineEdit *Text34, *Text30, *Text31, *Text32, *Text35, *Text33;
    QComboBox* Combo3;

    // Step 6: summary and totals.
    QTabWidget* SSTab1;
    ui::FlexGrid* MSFlexGrid2;
    QPlainTextEdit *Text24, *Text25, *Text36;
    QPushButton *CmdGetInfo, *CmdPrint, *Cmdprintwithoutprices, *CopyTo;
    QLineEdit* GrandTotal;
    QGroupBox* Frame13;
    QLineEdit *totalCostingWiz, *TxtVatRate;
    QLineEdit *TxtVat, *TotalCostingVat, *TxtTotal;

    // The pick-list page (options1): one option a list file.
    QRadioButton *Option10, *Option9, *Option8, *Option7, *Option5, *Option6;
    QListWidget* lstData;
    QLineEdit* txtLog;
    QPushButton *CMDLOAD, *CMDADD, *CMDDELETE, *CMDSAVE, *CMDNEW;

    // --- Procedures ---------------------------------------------------------------------------
    void LoadWizardDefaults();
    void PrepareWizardMode();
    void ShowStep();
    void NextStep_Click();
    void PreviousStep_Click();
    void CmdClose_Click();
    void CmdCalculator_Click();
    void CmdConverter_Click();
    void Command5_Click();
    void CmdCurOptions_Click();
    void Cmdwizard_Click();
    bool NewItemNumber();
    void SaveWizardItem();
    void UpdateWizardItem();
    void CompileTxtInfo();

    // The three pickers' lists; the room and trims steps handle what is chosen.
    void SetUpPickers();

    // The pick-list page.
    void CmdOptions_Click();
    void ListOption_Click(QRadioButton* option);
    void CMDLOAD_Click();
    void CMDADD_Click();
    void CMDDELETE_Click();
    void CMDSAVE_Click();
    void CMDNEW_Click();
    bool ListChanged() const { return m_listChanged; }

    // Curtain files (".vex"): the 40 values of the file and the commands. The boxes are
    // bound to the file's values by name (fileBoxes); the file alone knows their lines.
    QStringList CurtainFileValues() const;
    // Sets the boxes from checked values, in line order.
    void ApplyCurtainFile(const QStringList& values);
    void OpenCurtainFile();
    void SaveCurtainFile();
    void SaveCurtainFileAs();
    QString CurtainFilePath() const { return m_curtainFile; }

    // Refuses a negative or non-finite measurement or price of the step (or of every step
    // when `step` is -1): a message names the box, and the user stays where they are.
    bool CheckInputs(int step);

    // The steps, each with its boxes' handlers.
    RoomStep& roomStep() { return m_roomStep; }
    MeasureStep& measureStep() { return m_measureStep; }
    TapeStep& tapeStep() { return m_tapeStep; }
    LiningStep& liningStep() { return m_liningStep; }
    TrimStep& trimStep() { return m_trimStep; }
    LabourStep& labourStep() { return m_labourStep; }
    SummaryStep& summaryStep() { return m_summaryStep; }

    // The record of the current boxes (62 fields), and the curtain's item row.
    CurtainRecord CurtainRecordOfBoxes() const;
    QString Record() const;
    QStringList ItemColumns() const;
    QString Description() const;

    // ICurtainPleats: what the pleat calculator writes back.
    void SetCurtainStyle(const QString& text) override;
    void SetTrackInches(const QString& text) override;
    void SelectTrackTimesTwoAndHalf(const QString& caption) override;

    // The day item numbers are dated (tests fix it).
    std::function<QDate()> m_today = [] { return QDate::currentDate(); };

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // "Closing wizard. Are you sure?.": true on Yes.
    bool askToClose();
    CurtainStep& stepWork(int step);
    void buildControls();
    void connectHandlers();
    void LoadWizardRecord();
    void applyRecord(const CurtainRecord& record);
    std::vector<std::pair<CurtainRecord::Field, QWidget*>> recordBoxes() const;
    void showMessage(const QString& text, int icon, const QString& title = QString());
    void userChanged();
    void enableBoxes(std::initializer_list<QWidget*> boxes, bool enabled);
    void closeAfterHandOver();
    void buildOptionsPage();
    bool writeCurtainFile(const QString& path, bool beepOnError);
    std::vector<std::pair<QString curtainfile::Values::*, QWidget*>> fileBoxes() const;

    int m_step = 0;
    bool m_editing = false;
    bool m_prepared = false;
    bool m_loadingRecord = false; // no message boxes while a stored record is read back
    // A reopened item shows its stored figures until the user changes a measurement or price.
    bool m_keepStored = false;
    costing::MetricUnit m_unit = costing::MetricUnit::Centimetres; // the unit the boxes hold
    bool m_listChanged = false;
    IJobItemSink* m_sink = nullptr;
    costingsheet::Job m_job; // the job's customer, handed over when the job opens the wizard
    QString m_curtainFile;   // the curtain file last opened or saved
    RoomStep m_roomStep{*this};
    MeasureStep m_measureStep{*this};
    TapeStep m_tapeStep{*this};
    LiningStep m_liningStep{*this};
    TrimStep m_trimStep{*this};
    LabourStep m_labourStep{*this};
    SummaryStep m_summaryStep{*this};
};
