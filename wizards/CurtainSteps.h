#pragma once

#include "wizards/model/CurtainCosting.h"
#include "wizards/model/CurtainQuote.h"
#include "wizards/model/CurtainSummary.h"

class MainWizard;
class QCheckBox;
class QFormLayout;
class QGroupBox;

// One step of the curtain wizard: it makes its frame's boxes (the window keeps them under
// their names, where the other steps and the record read them), connects them to its own
// handlers and does its work when the user enters it.
class CurtainStep {
public:
    explicit CurtainStep(MainWizard& window) : w(window) {}
    virtual ~CurtainStep() = default;
    CurtainStep(const CurtainStep&) = delete;
    CurtainStep& operator=(const CurtainStep&) = delete;

    virtual void Build(QGroupBox* frame, QFormLayout* form) = 0;
    virtual void Connect() {}
    // The step's work each time Next or Back brings the user to it.
    virtual void Enter() {}
    // The help text shown while the step is current.
    virtual const char* Help() const = 0;

protected:
    MainWizard& w;
};

// Step 0: room, style, fabric and the item number.
class RoomStep : public CurtainStep {
public:
    using CurtainStep::CurtainStep;
    void Build(QGroupBox* frame, QFormLayout* form) override;
    void Connect() override;
    const char* Help() const override;

    // Pickers: a pricing group fills the make-up prices and defaults, a fabric product the
    // fabric boxes (ResetFabric clears the picker).
    void ApplyPricingGroup();
    void nsdProduct_Click();
    void ResetFabric_Click();
};

// Step 1: the measurements in inches and the metric unit, and the fabric they need.
class MeasureStep : public CurtainStep {
public:
    using CurtainStep::CurtainStep;
    void Build(QGroupBox* frame, QFormLayout* form) override;
    void Connect() override;
    void Enter() override;
    const char* Help() const override;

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

private:
    costing::MetricUnit unit() const;
    costing::FabricBoxes fabricBoxes() const;
    void setFabricBoxes(const costing::FabricBoxes& b);
};

// Step 2: tape and tie-backs.
class TapeStep : public CurtainStep {
public:
    using CurtainStep::CurtainStep;
    void Build(QGroupBox* frame, QFormLayout* form) override;
    void Connect() override;
    void Enter() override;
    const char* Help() const override;

    // Handlers.
    void TapeCost();
    void Option1_Click();
    void Option2_Click();
    void TieBacks_Change();
    void TieBacks_LostFocus();
};

// Step 3: lining and interlining.
class LiningStep : public CurtainStep {
public:
    using CurtainStep::CurtainStep;
    void Build(QGroupBox* frame, QFormLayout* form) override;
    void Connect() override;
    void Enter() override;
    const char* Help() const override;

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
    void Build(QGroupBox* frame, QFormLayout* form) override;
    void Connect() override;
    void Enter() override;
    const char* Help() const override;

    // Handlers.
    void Combo11_Click();
    void Placement_Click(QCheckBox* placement);
    void Combo7_Click();
    void Command9_Click();
    void Command10_Click();
    void Check2_Click();
    void Check10_Click();
    // A trim product fills the trim boxes.
    void NSDataCombo1_Click();

private:
    costing::TrimBoxes trimBoxes() const;
    void setTrimBoxes(const costing::TrimBoxes& b);
};

// Step 5: labour; entering it empties the summary until "Get Info" compiles it again.
class LabourStep : public CurtainStep {
public:
    using CurtainStep::CurtainStep;
    void Build(QGroupBox* frame, QFormLayout* form) override;
    void Connect() override;
    void Enter() override;
    const char* Help() const override;

    // Handlers.
    void CurtainLabour();
    void LabourCosting();
};

// Step 6: the summary, its totals and the printouts.
class SummaryStep : public CurtainStep {
public:
    using CurtainStep::CurtainStep;
    void Build(QGroupBox* frame, QFormLayout* form) override;
    void Connect() override;
    const char* Help() const override;

    // The figures the curtain is priced from, each read once, and what its summary lists.
    curtainquote::Inputs QuoteInputs() const;
    curtainsummary::Item SummaryItem() const;
    // The quote of the last summary built: the price the job is handed, and the totals shown.
    const curtainquote::Quote& Quote() const { return m_quote; }
    // Entering the labour step empties the totals until the summary is built again.
    void ClearTotals();

    // Handlers.
    void BuildCostingSummary();
    void ApplyVatRate();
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
    void printCosting(bool withPrices);
    void showQuote();

    curtainquote::Quote m_quote;
};
