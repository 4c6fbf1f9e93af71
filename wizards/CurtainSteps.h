#pragma once

#include "core/model/Values.h"
#include "wizards/model/CostingSheet.h"
#include "wizards/model/CurtainCosting.h"
#include "wizards/model/CurtainDocument.h"
#include "wizards/model/CurtainQuote.h"
#include "wizards/model/CurtainSummary.h"

#include <QList>
#include <QString>
#include <array>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QEvent;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QObject;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QVBoxLayout;
class QWidget;

namespace ui {
class FlexGrid;
class NSDataCombo;
} // namespace ui

class CurtainStep;
class RoomStep;
class MeasureStep;
class TapeStep;
class LiningStep;
class TrimStep;
class LabourStep;
class SummaryStep;

// What one opening of the curtain wizard shares among its steps.
struct CurtainState {
    bool editing = false;       // opened to change an item of the job
    bool keepStored = false;    // a reopened item shows its stored figures until the user changes
                                // a measurement or price
    bool loadingRecord = false; // no message boxes while a stored record is read back
    costing::MetricUnit unit = costing::MetricUnit::Centimetres; // the unit the metric boxes hold
};

// A list box shows `text`: the item that reads so is made current, so that Tab leaving the box
// (which makes the matching item current) changes nothing; another text stands over the list.
void ShowListText(QComboBox* list, const QString& text);

// A fabric product picked in the room step's picker: its sizes in centimetres and its remark.
// A choice the picker held back fills nothing.
struct FabricPick {
    bool picked = false;
    QString widthCm, repeatCm, remark;
};

// What a step sees of the wizard around it: the curtain's fields through their bindings, the
// opening's shared state and the few services of the window. No step sees another step.
class ICurtainWizard {
public:
    // A record field's text as the box bound to it holds it, and that box set to `text` as
    // the user would set it (its own handlers run): how one step reads or fills what another
    // shows.
    virtual QString Text(CurtainRecord::Field field) const = 0;
    virtual void Set(CurtainRecord::Field field, const QString& text) = 0;
    // A figure of a step changed: every step that works from it is told (CurtainStep::Changed).
    virtual void FieldChanged(CurtainRecord::Field field) = 0;
    // The room step's fabric picker chose a product (or held its choice back).
    virtual void FabricPicked(const FabricPick& pick) = 0;
    virtual CurtainState& Shared() = 0;
    // The curtain the boxes show: its figures read once, its costs, quote and summary.
    virtual CurtainDocument Document() const = 0;
    // The window: the steps' boxes live in it and its handlers run in its name.
    virtual QWidget& Window() = 0;
    virtual bool NewItemNumber() = 0;
    // The pleat calculator.
    virtual void Command5_Click() = 0;
    virtual bool CheckInputs(int step) = 0;
    // The summary is built (or taken back): the item may (or may not) be saved into the job
    // or update its line there.
    virtual void HandOverReady(bool ready) = 0;
    // The focus to the current step's first box the user can change.
    virtual void FocusStep() = 0;
    // The costing sheet's heading: the job and customer, the day, the item and its room.
    virtual costingsheet::Inputs CostingSheetHeading() = 0;

protected:
    ~ICurtainWizard() = default;
};

// One step of the curtain wizard: it makes and owns its frame's boxes, binds them to the
// curtain's record fields, connects them to its own handlers, names the figures checked before
// the user leaves it and does its work when the user enters it.
class CurtainStep {
public:
    explicit CurtainStep(ICurtainWizard& wizard) : w(wizard) {}
    virtual ~CurtainStep() = default;
    CurtainStep(const CurtainStep&) = delete;
    CurtainStep& operator=(const CurtainStep&) = delete;

    // The step's boxes that the window keeps hidden, made into `hidden`.
    virtual void BuildHidden(QWidget* hidden) { (void)hidden; }
    virtual void Build(QGroupBox* frame, QFormLayout* form) = 0;
    virtual void Connect() {}
    // The lists and prompts a new curtain starts with; the prompts differ once the user's
    // preferences have been saved.
    virtual void TakeDefaults(bool preferencesSaved) { (void)preferencesSaved; }
    // The opening is known (a reopened record already shown): the pickers are filled and what
    // depends on the mode is set.
    virtual void Prepare() {}
    // A stored field is being set back: true when the step set it itself; otherwise the
    // window sets its bound box as the user would.
    virtual bool Restore(CurtainRecord::Field field, const QString& value) {
        (void)field;
        (void)value;
        return false;
    }
    // Every stored field is back: what the ticks and options set open up, as their clicks would.
    virtual void Restored() {}
    // The boxes the user changes a reopened curtain's figures by: a change ends keeping the
    // stored ones.
    virtual std::vector<QWidget*> Sources() const { return {}; }
    // An event of one of the window's watched boxes, before the box takes it.
    virtual void Filter(QObject* watched, QEvent* event) {
        (void)watched;
        (void)event;
    }
    // Next or Back is about to show step `step` (this step or another).
    virtual void Entering(int step) { (void)step; }
    // The step's work each time Next or Back brings the user to it.
    virtual void Enter() {}
    // A figure of another step changed.
    virtual void Changed(CurtainRecord::Field field) { (void)field; }
    // The help text shown while the step is current.
    virtual const char* Help() const = 0;
    // Each of the step's boxes bound once: the record field it shows (none for a figure the
    // record does not keep) and, for a figure checked before the user leaves the step, the
    // caption its refusal names it by, its kind and the box of the other measurement set
    // that mirrors it. Checked figures come in the order they are checked.
    struct Binding {
        CurtainRecord::Field field;
        QWidget* box;
        QString caption = {};
        FigureKind kind = FigureKind::Amount;
        QWidget* partner = nullptr;
    };
    virtual std::vector<Binding> Bindings() const = 0;

    // A box's text as the curtain record holds it, and the box set from it as the user would.
    static QString BoxText(const QWidget* box);
    static void SetBoxText(QWidget* box, const QString& text);

protected:
    // The box of a figure the curtain is priced from, checked by the caption and kind the
    // document refuses it by.
    static Binding priced(CurtainRecord::Field field, QWidget* box);
    // A figure as the one reader reads it: a refused one counts 0.
    static double figure(const QString& text, FigureKind kind = FigureKind::Amount);
    // Enabled boxes take the window colour, disabled ones the menu-bar colour.
    void enableBoxes(std::initializer_list<QWidget*> boxes, bool enabled);
    // A message, unless a stored record is being read back.
    void showMessage(const QString& text, int icon, const QString& title = QString());

    ICurtainWizard& w;
};

// Step 0: room, style, fabric and the item number.
class RoomStep : public CurtainStep {
public:
    using CurtainStep::CurtainStep;
    void Build(QGroupBox* frame, QFormLayout* form) override;
    void Connect() override;
    void TakeDefaults(bool preferencesSaved) override;
    void Prepare() override;
    bool Restore(CurtainRecord::Field field, const QString& value) override;
    std::vector<QWidget*> Sources() const override;
    const char* Help() const override;
    std::vector<Binding> Bindings() const override;

    QLineEdit* TxtRoom;
    QLineEdit* TxtDescription;
    QComboBox* CboCurtainStyle;
    QLineEdit* Text16;
    QComboBox* Combo1;
    std::array<QLineEdit*, 2> HPtxtFields{}; // [1] the item number
    QPushButton* cmdGenerate;
    // Pickers: a pricing group fills the make-up prices and defaults, a fabric product the
    // fabric boxes (ResetFabric clears the picker).
    ui::NSDataCombo* nsdCustomer;
    ui::NSDataCombo* nsdProduct;
    QPushButton* ResetFabric;

    // The item's number in the job.
    QString ItemNumber() const;
    void SetItemNumber(const QString& number);

    void ApplyPricingGroup();
    void nsdProduct_Click();
    void ResetFabric_Click();
};

// Step 1: the measurements in inches and the metric unit, and the fabric they need.
class MeasureStep : public CurtainStep {
public:
    using CurtainStep::CurtainStep;
    void BuildHidden(QWidget* hidden) override;
    void Build(QGroupBox* frame, QFormLayout* form) override;
    void Connect() override;
    void TakeDefaults(bool preferencesSaved) override;
    void Prepare() override;
    bool Restore(CurtainRecord::Field field, const QString& value) override;
    void Restored() override;
    std::vector<QWidget*> Sources() const override;
    void Filter(QObject* watched, QEvent* event) override;
    void Enter() override;
    void Entering(int step) override;
    void Changed(CurtainRecord::Field field) override;
    const char* Help() const override;
    std::vector<Binding> Bindings() const override;

    // Inches, metric, results and fabric cost.
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text9;
    QLineEdit *Text11, *Text12, *Text20, *Text13, *Text14, *Text19;
    QLineEdit *Text7, *Text6, *Text40, *Text41, *Text8, *Text10, *TxtAutoTrack;
    QLineEdit* TxtMTrack;        // hidden: the track multiplier mode
    QLineEdit* Text17;           // hidden: the metres the fabric cost reads
    QGroupBox* FrameAutoMeasure; // "Auto Measure": hidden, a stored record still selects its options
    QRadioButton *Option3, *Option4, *OptionCancel;
    QPushButton* Command5;                   // "Goblet Wizard"
    QGroupBox* FrameConvert;                 // "Convert to:": hidden, as is its help button
    std::array<QRadioButton*, 2> Option11{}; // "Cms", "mm"
    QPushButton* Command12;
    QLabel *Label60, *Label62; // the metric unit's captions
    QCheckBox* Check1;         // input in inches
    QCheckBox* Check13;        // "Auto Roundup"
    QPushButton* Command1;
    QPushButton* CmdRoundUp;
    QLineEdit* Text18;
    QLabel* Label14;
    QLabel *Label30, *Label31, *Label11; // what a fabric pick filled in
    QCheckBox* Check4;                   // fabric price includes VAT
    QComboBox* cboVAT;

    // Handlers.
    void CalculateFabric();
    void RoundUpCheck();
    void CmdRoundUp_Click();
    void AutoMeasure_Click(costing::AutoMeasure measure);
    void Option11_Click(int index);
    void Command12_Click();
    void Check1_Click();
    void InchBox_LostFocus(costing::Measure measure);
    void Text2_KeyPress();
    void MetricBox_LostFocus(costing::Measure measure);
    void Fullness_LostFocus(bool metricBox);
    void Text10_Change();
    void Fullness_Change(bool metricBox);
    void Text9_Change();
    void FabricCost();
    void PriceExVat();
    void Check4_Click(bool ticked);
    // A fabric product's sizes and remark, and the fabric worked out again with them; its
    // price, stored before VAT, stands unticked.
    void FabricPicked(const FabricPick& pick);
    // The VAT rate a price ticked as including VAT is taken off by.
    void TakeVatRate(const QString& rate);
    // The pleat calculator's choice: the track times 2.5, under the calculator's caption.
    void SelectTimesTwoAndHalf(const QString& caption);

private:
    costing::MetricUnit unit() const;
    costing::FabricBoxes fabricBoxes() const;
    void setFabricBoxes(const costing::FabricBoxes& b);
    void showFabricPrice();

    // The fabric price as typed with its VAT and without it, while the box shows the latter
    // under the tick.
    std::optional<std::pair<QString, QString>> m_withVat;
};

// Step 2: tape and tie-backs.
class TapeStep : public CurtainStep {
public:
    using CurtainStep::CurtainStep;
    void Build(QGroupBox* frame, QFormLayout* form) override;
    void Connect() override;
    void TakeDefaults(bool preferencesSaved) override;
    void Restored() override;
    std::vector<QWidget*> Sources() const override;
    void Enter() override;
    const char* Help() const override;
    std::vector<Binding> Bindings() const override;

    QLineEdit *TxtTape, *Text21;
    QComboBox* Combo2;
    QRadioButton *Option1, *Option2;
    QComboBox *CboTieBacks, *Combo9;
    QLineEdit *TxtNoOfTieBacks, *TxtTieBacksUnitPrice, *TieBackTotal;

    // Handlers.
    void TapeCost();
    void Option1_Click();
    void Option2_Click();
    void TieBacks_Change();
};

// Step 3: lining and interlining.
class LiningStep : public CurtainStep {
public:
    using CurtainStep::CurtainStep;
    void Build(QGroupBox* frame, QFormLayout* form) override;
    void Connect() override;
    void TakeDefaults(bool preferencesSaved) override;
    void Restored() override;
    std::vector<QWidget*> Sources() const override;
    void Enter() override;
    const char* Help() const override;
    std::vector<Binding> Bindings() const override;

    QCheckBox *Check11, *Check12, *Check3;
    QComboBox *Combo4, *Combo12;
    QLineEdit *Text22, *Text23, *Text42, *Text43;

    // Handlers.
    void Check11_Click();
    void Check12_Click();
    void LiningCost();
    void InterliningCost();
    void CalculateLining();
};

// Step 4: borders and trimmings.
class TrimStep : public CurtainStep {
public:
    using CurtainStep::CurtainStep;
    void BuildHidden(QWidget* hidden) override;
    void Build(QGroupBox* frame, QFormLayout* form) override;
    void Connect() override;
    void TakeDefaults(bool preferencesSaved) override;
    void Prepare() override;
    bool Restore(CurtainRecord::Field field, const QString& value) override;
    void Restored() override;
    std::vector<QWidget*> Sources() const override;
    void Filter(QObject* watched, QEvent* event) override;
    void Enter() override;
    void Entering(int step) override;
    const char* Help() const override;
    std::vector<Binding> Bindings() const override;

    QGroupBox *Frame8, *Frame9, *Frame10, *Frame11;
    QComboBox *Combo11, *CboTrims, *Combo7;
    QLineEdit* FText46;
    QCheckBox *Check5, *Check6, *Check7, *Check8, *Check9, *Check10;
    QCheckBox* Check2; // hidden: the trims always use the curtains' widths
    QLineEdit *TxtCurtainWidths, *TxtBorderCutSize, *TxtFabricWidth, *TxtDropCuts;
    QLineEdit *TxtAmountInches, *TxtAmountMetres, *Text28, *Text29;
    QPushButton *Command9, *Command10;
    ui::NSDataCombo* NSDataCombo1; // a trim product fills the trim boxes

    // Handlers.
    void Combo11_Click();
    void Placement_Click(QCheckBox* placement);
    void Combo7_Click();
    // "&Calcurlate": its figures checked, then the trim worked out (Command9_Click).
    void Calculate_Click();
    void Command9_Click();
    void Command10_Click();
    void Check2_Click();
    void Check10_Click();
    void NSDataCombo1_Click();
    // The placements ticked open the costing of the trim ("Command9").
    void PlacementsChanged();

private:
    void showTrimCost();
    costing::TrimBoxes trimBoxes() const;
    void setTrimBoxes(const costing::TrimBoxes& b);

    // The curtain's widths and cut drop as last copied into the trim's boxes.
    QString m_widthsCopied, m_cutDropCopied;
};

// Step 5: labour; entering it empties the summary until "Get Info" compiles it again.
class LabourStep : public CurtainStep {
public:
    using CurtainStep::CurtainStep;
    void Build(QGroupBox* frame, QFormLayout* form) override;
    void Connect() override;
    void TakeDefaults(bool preferencesSaved) override;
    std::vector<QWidget*> Sources() const override;
    void Enter() override;
    const char* Help() const override;
    std::vector<Binding> Bindings() const override;

    QLineEdit *Text34, *Text30, *Text31, *Text32, *Text35, *Text33;
    QComboBox* Combo3;

    // Handlers.
    void CurtainLabour();
    void LabourCosting();
};

// Step 6: the summary, its totals and the printouts.
class SummaryStep : public CurtainStep {
public:
    using CurtainStep::CurtainStep;
    void BuildHidden(QWidget* hidden) override;
    void Build(QGroupBox* frame, QFormLayout* form) override;
    // The VAT rate and the totals with VAT, in the window's column beside the steps.
    void BuildTotals(QWidget* page, QVBoxLayout* column);
    void Connect() override;
    void TakeDefaults(bool preferencesSaved) override;
    void Restored() override;
    void Entering(int step) override;
    const char* Help() const override;
    std::vector<Binding> Bindings() const override;

    QTabWidget* SSTab1;
    ui::FlexGrid* MSFlexGrid2;
    QPlainTextEdit *Text24, *Text25;
    QPlainTextEdit* Text36; // hidden: the item list the job keeps
    QPushButton *CmdGetInfo, *CmdPrint, *Cmdprintwithoutprices;
    QPushButton* CopyTo; // hidden
    QLineEdit* GrandTotal;
    QGroupBox* Frame13; // hidden
    QLineEdit *totalCostingWiz, *TxtVatRate;
    QLineEdit *TxtVat, *TotalCostingVat, *TxtTotal;

    // The quote of the last summary built: the price the job is handed, and the totals shown.
    const curtainquote::Quote& Quote() const { return m_quote; }
    // The summary's VAT rate as typed, and the item list the job keeps.
    QString VatRate() const;
    QString ItemList() const;
    // The totals beside the steps, in the order Tab reaches them.
    QList<QWidget*> TotalsInTabOrder() const;
    // The sub total's costing shows on its own tab only.
    void ShowSubTotalCosting(bool shown);
    // Entering the labour step empties the summary and its totals until it is built again.
    void Clear();

    // Handlers.
    void BuildCostingSummary();
    void ApplyVatRate();
    void TxtVat_Change();
    void TxtVatRate_LostFocus();
    void CopySummaryToClipboard();
    // The costing sheet for the print window, with the totals or without them.
    QString CostingSheet(bool withPrices) const;
    // What the printed sheet is called: "Costing Sheet " and the item number (none
    // without a job), " Without Prices" for the sheet without them.
    QString CostingSheetName(bool withPrices) const;
    void PrintCostingWithPrices();
    void PrintCostingWithoutPrices();

private:
    // The summary and its totals built from the boxes; false (told why) when a figure is refused.
    bool build();
    void printCosting(bool withPrices);
    void showQuote();
    void showTotals();

    curtainquote::Quote m_quote;
    bool m_heldByRate = false; // the summary was taken back only for a rate that cannot be read
};
