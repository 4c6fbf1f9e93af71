#pragma once

#include "wizards/WizardForBlinds.h"
#include "wizards/model/ItemCosting.h"

class QTabWidget;

// "Advanced Blinds Wizard": up to ten order lines (text, quantity, price of one) for one
// window or room, priced as the sum of the line totals. The single blind's costing boxes
// are kept, hidden, only so that the record keeps its layout.
class WizardNewBlinds : public WizardForBlinds {
    Q_OBJECT
public:
    explicit WizardNewBlinds(QWidget* parent = nullptr);

    QTabWidget* SSTab1;
    QGroupBox* Frame2; // the hidden single-blind costing
    std::array<QLineEdit*, costing::kBlindLines> txtItems{};
    std::array<QLineEdit*, costing::kBlindLines> TxtItemQty{};
    std::array<QLineEdit*, costing::kBlindLines> TxtSubTotalForItem{};
    std::array<QLineEdit*, costing::kBlindLines> TxtItemTotal{};

    // Prices the ten lines and the item.
    void Cal2();
    // The hidden costing never sets the item price, which is the sum of the lines.
    void Cal() override {}
    QString Description(bool updateForm) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void priceItem() override;
    QList<WorkedFigure> workedFigures() const override;
    QList<QWidget*> figureBoxes() const override;
    QStringList ownFields() const override;
    void applyOwnFields(const QStringList& fields) override;

private:
    // The ten lines as their boxes show them.
    costing::BlindLines lines() const;
};
