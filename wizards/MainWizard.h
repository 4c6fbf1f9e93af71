#pragma once

#include "core/ICurtainPreferences.h"
#include "core/data/WindowOpenings.h"
#include "core/model/OpenMode.h"
#include "jobs/model/IJobItemSink.h"
#include "wizards/CurtainSteps.h"
#include "wizards/ICurtainPleats.h"
#include "wizards/model/CostingSheet.h"
#include "wizards/model/CurtainCosting.h"
#include "wizards/model/CurtainDocument.h"
#include "wizards/model/CurtainFile.h"
#include "wizards/model/CurtainRecord.h"

#include <QDate>
#include <QDialog>
#include <QList>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabBar;

// "Veltora Curtain Wizard": prices one pair of curtains or a valance in seven steps
// (measurements, fabric, tape and tie-backs, lining, trims, labour, summary) and hands it to
// the job as an item line, or reopens such a line to change or view it. The curtain itself is
// a CurtainDocument read from the boxes: it prices the item, writes its record, summary and
// description; the hand-over goes through the job's IJobItemSink, so the wizard never knows the
// job editor's class. Each step is a class of its own (CurtainSteps.h) that makes and owns its
// boxes, binds them to the record's fields, handles them and does its entry work, seeing the
// window only as an ICurtainWizard; the window runs the wizard-wide flow.
class MainWizard : public QDialog,
                   public IJobItemWizard,
                   public IWizardWithoutJob,
                   public ICurtainPleats,
                   public ICurtainPreferences,
                   public ICurtainWizard {
    Q_OBJECT

public:
    explicit MainWizard(QWidget* parent = nullptr);
    ~MainWizard() override;

    // --- Mode (set by the opening before the window shows) -----------------------------------
    // A new item, the job's row Row() to change, or that row to look at only.
    OpenMode Mode() const { return m_mode; }
    int Row() const { return m_row; }
    // Opened from the main menu, with no job to hand the item to or name on the sheet.
    bool WithoutJob() const { return m_withoutJob; }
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
    QPushButton* CmdCurOptions;
    QPushButton* CmdOptions;
    QPushButton* Cmdwizard;
    QTabBar* TabStrip1;
    QLineEdit* TxtAdminVat; // hidden: the business VAT rate a ticked fabric price loses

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
    void Command5_Click() override;
    void CmdCurOptions_Click();
    void Cmdwizard_Click();
    bool NewItemNumber() override;
    void SaveWizardItem();
    void UpdateWizardItem();

    // The pick-list page.
    void CmdOptions_Click();
    void ListOption_Click(QRadioButton* option);
    void CMDLOAD_Click();
    void CMDADD_Click();
    void CMDDELETE_Click();
    void CMDSAVE_Click();
    void CMDNEW_Click();
    bool ListChanged() const { return m_listChanged; }

    // Curtain files (".vex"): the 40 values of the file and the commands. Each value is the
    // record field of its name, set through the box its step binds to it; the file alone
    // knows their lines.
    QStringList CurtainFileValues() const;
    // Sets the boxes from checked values, in line order.
    void ApplyCurtainFile(const QStringList& values);
    void OpenCurtainFile();
    void SaveCurtainFile();
    void SaveCurtainFileAs();
    QString CurtainFilePath() const { return m_curtainFile; }

    // Refuses a figure of the step (or of every step when `step` is -1) that the one figure
    // reader refuses: below 0, no number, or past the largest; it is refused as every window
    // refuses a figure, naming the box by its label, and the user stays where they are. Every
    // box whose figure enters the price is checked.
    bool CheckInputs(int step) override;

    // The steps, each owning its boxes and their handlers (no step sees another: the window
    // alone holds them all).
    RoomStep& roomStep() { return m_roomStep; }
    MeasureStep& measureStep() { return m_measureStep; }
    TapeStep& tapeStep() { return m_tapeStep; }
    LiningStep& liningStep() { return m_liningStep; }
    TrimStep& trimStep() { return m_trimStep; }
    LabourStep& labourStep() { return m_labourStep; }
    SummaryStep& summaryStep() { return m_summaryStep; }
    std::array<CurtainStep*, 7> Steps();
    std::array<const CurtainStep*, 7> Steps() const;

    // The record of the current boxes (62 fields), the curtain they show, and its item row.
    CurtainRecord CurtainRecordOfBoxes() const;
    CurtainDocument Document() const override;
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
    // ICurtainWizard: what the steps see of the window.
    CurtainState& Shared() override { return m_state; }
    QWidget& Window() override { return *this; }
    QString Text(CurtainRecord::Field field) const override;
    void Set(CurtainRecord::Field field, const QString& text) override;
    void FieldChanged(CurtainRecord::Field field) override;
    void FabricPicked(const FabricPick& pick) override;
    void HandOverReady(bool ready) override;
    void FocusStep() override;
    costingsheet::Inputs CostingSheetHeading() override;

    // "Closing wizard. Are you sure?.": true on Yes.
    bool askToClose();
    CurtainStep& stepWork(int step);
    void buildControls();
    void orderTabsAsTheScreen();
    void connectHandlers();
    void LoadWizardRecord();
    void applyRecord(const CurtainRecord& record);
    std::vector<CurtainStep::Binding> recordBoxes() const;
    QWidget* boxOf(CurtainRecord::Field field) const;
    void userChanged();
    void closeAfterHandOver();
    void buildOptionsPage();
    bool writeCurtainFile(const QString& path, bool beepOnError);

    OpenMode m_mode = OpenMode::New;
    int m_row = 0;
    bool m_withoutJob = false;
    QString m_storedRecord; // the record of the item reopened
    int m_step = 0;
    bool m_prepared = false;
    CurtainState m_state;
    bool m_listChanged = false;
    // The list as it was loaded, so that a save writes only what was changed here.
    QStringList m_listRead;
    std::array<QList<QWidget*>, 7> m_stepControls; // each step's controls in Tab order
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
