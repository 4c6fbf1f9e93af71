/*
 * Extends the single blind wizard with a tab widget. Its first tab holds the base's Frame1, and
 * its second holds a grid of kBlindLines order lines and the grand total. The base's costing frame
 * stays hidden on that second page. Cal2 reads the lines, prices them through PriceBlindLines and
 * writes their texts and the grand total back. Cal2 runs when the tab bar is clicked and after the
 * base has priced the item. The line texts, quantities and prices are stored after the base's own
 * fields, starting at position 23, and are read back in the same order.
 */
#include "wizards/WizardNewBlinds.h"

#include "core/data/modProcedure.h"
#include "platform/ui/Named.h"
#include "wizards/model/CurtainCosting.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr ItemWizardTraits kTraits{"WizardNewBlinds",
                                   "Advanced Blinds Wizard",
                                   "Blinds",
                                   "1",
                                   "Blind",
                                   "Edit Advanced Blinds Entry",
                                   100,
                                   62,
                                   true};

} // namespace

WizardNewBlinds::WizardNewBlinds(QWidget* parent) : WizardForBlinds(kTraits, parent) {
    setCaption(HPtxtFields[2], QStringLiteral("Room:"));
    setCaption(HPtxtFields[8], QStringLiteral("Overall Width:"));
    setCaption(HPtxtFields[9], QStringLiteral("Overall Drop"));
    setBoxVisible(HPtxtFields[5], false);

    // The template's costing frame stays, hidden, inside the second tab.
    Frame2 = Frame3;
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setVisible(false);
    takeCostingBox(TxtGrandTotal);

    SSTab1 = ui::Named(new QTabWidget(this), QStringLiteral("SSTab1"));
    // Both frames come out of the body layout before they are put into the tabs. addTab and the
    // page layout give them their new parents.
    body()->removeWidget(Frame1);
    body()->removeWidget(Frame2);
    SSTab1->addTab(Frame1, QStringLiteral("Blind Information"));
    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    Frame3 = ui::Named(new QGroupBox(page), QStringLiteral("Frame3"));
    pageLayout->addWidget(Frame3);
    pageLayout->addWidget(Frame2);
    SSTab1->addTab(page, QStringLiteral("Blinds Listed Items"));
    body()->addWidget(SSTab1);

    // Row 0 holds the headings in columns 1 to 4, and column 0 holds each line's number.
    auto* grid = new QGridLayout(Frame3);
    const char* const headings[] = {"Item Information", "Qty ", "Sub Total", "Total"};
    for (int c = 0; c < 4; ++c)
        grid->addWidget(new QLabel(QString::fromLatin1(headings[c]), Frame3), 0, c + 1);
    // The "Index" property marks the line boxes, and eventFilter selects text only in boxes that
    // have it.
    auto line = [this](const QString& name, int k, const QString& text) {
        auto* b = ui::Named(new QLineEdit(text, Frame3), name);
        b->setProperty("Index", k);
        return b;
    };
    for (int k = 0; k < costing::kBlindLines; ++k) {
        const size_t i = size_t(k);
        grid->addWidget(new QLabel(QString::number(k + 1), Frame3), k + 1, 0);
        txtItems[i] = line(QStringLiteral("txtItems"), k, QString());
        TxtItemQty[i] = line(QStringLiteral("TxtItemQty"), k, QStringLiteral("0"));
        TxtSubTotalForItem[i] = line(QStringLiteral("TxtSubTotalForItem"), k, QStringLiteral("0.00"));
        TxtItemTotal[i] = line(QStringLiteral("TxtItemTotal"), k, QStringLiteral("0.00"));
        // Only Cal2 writes the line total, so the user cannot type in it.
        TxtItemTotal[i]->setReadOnly(true);
        grid->addWidget(txtItems[i], k + 1, 1);
        grid->addWidget(TxtItemQty[i], k + 1, 2);
        grid->addWidget(TxtSubTotalForItem[i], k + 1, 3);
        grid->addWidget(TxtItemTotal[i], k + 1, 4);
        TxtItemQty[i]->setAccessibleName(QStringLiteral("Line %1 Qty").arg(k + 1));
        TxtSubTotalForItem[i]->setAccessibleName(QStringLiteral("Line %1 Sub Total").arg(k + 1));
        TxtItemTotal[i]->setAccessibleName(QStringLiteral("Line %1 Total").arg(k + 1));
        // Leaving a quantity or price re-prices the item; leaving the line's text does not.
        for (QLineEdit* b : {TxtItemQty[i], TxtSubTotalForItem[i]})
            onLeft(b, [this, b] { CostBox_LostFocus(b); });
        for (QLineEdit* b : {txtItems[i], TxtItemQty[i], TxtSubTotalForItem[i]})
            b->installEventFilter(this);
    }
    // The grand total moves into the grid under the lines. Qt hides a widget whose parent is
    // changed, so it has to be shown again.
    TxtGrandTotal->setParent(Frame3);
    grid->addWidget(new QLabel(QStringLiteral("Grand Total Price:"), Frame3), costing::kBlindLines + 1, 3);
    grid->addWidget(TxtGrandTotal, costing::kBlindLines + 1, 4);
    TxtGrandTotal->show();
    // tabBarClicked fires for any tab, including the one already shown, before the tab changes.
    connect(SSTab1, &QTabWidget::tabBarClicked, this, [this] { Cal2(); });
    SSTab1->setCurrentIndex(0);
}

// A line box entered has its whole text selected, so typing replaces it.
bool WizardNewBlinds::eventFilter(QObject* watched, QEvent* event) {
    // Only line edits with an "Index" property have their text selected; every event still goes on
    // to the base's filter.
    if (event->type() == QEvent::FocusIn && watched->property("Index").isValid())
        if (auto* b = qobject_cast<QLineEdit*>(watched))
            SelectAllText(b);
    return WizardForBlinds::eventFilter(watched, event);
}

// Reads each line's quantity, price and total exactly as the boxes show them.
costing::BlindLines WizardNewBlinds::lines() const {
    costing::BlindLines lines;
    for (size_t k = 0; k < lines.size(); ++k)
        lines[k] = {TxtItemQty[k]->text(), TxtSubTotalForItem[k]->text(), TxtItemTotal[k]->text()};
    return lines;
}

void WizardNewBlinds::Cal2() {
    // PriceBlindLines returns the grand total and may rewrite the texts of each line, which the
    // loop below puts back into the boxes.
    costing::BlindLines lines = this->lines();
    TxtGrandTotal->setText(costing::Money(costing::PriceBlindLines(lines)));
    for (size_t k = 0; k < lines.size(); ++k) {
        TxtItemQty[k]->setText(lines[k].qty);
        TxtSubTotalForItem[k]->setText(lines[k].price);
        TxtItemTotal[k]->setText(lines[k].total);
    }
}

// The lines count whichever page is shown.
QList<QWidget*> WizardNewBlinds::figureBoxes() const {
    QList<QWidget*> boxes = WizardForBlinds::figureBoxes();
    for (size_t k = 0; k < TxtItemQty.size(); ++k)
        for (QWidget* b : {TxtItemQty[k], TxtSubTotalForItem[k]})
            if (!boxes.contains(b))
                boxes << b;
    return boxes;
}

void WizardNewBlinds::priceItem() {
    // The base prices the item first, and Cal2 then sets the lines and grand total, since Cal
    // itself does nothing here.
    WizardForBlinds::priceItem();
    Cal2();
}

// The lines are priced on a copy, so no box is changed. There is one figure per line, captioned by
// its accessible name, then the grand total.
QList<WorkedFigure> WizardNewBlinds::workedFigures() const {
    costing::BlindLines lines = this->lines();
    const double grand = costing::PriceBlindLines(lines);
    QList<WorkedFigure> figures;
    for (size_t k = 0; k < lines.size(); ++k)
        figures.append(
            {TxtItemTotal[k]->accessibleName(), lines[k].worth, FigureKind::Amount, TxtItemTotal[k]});
    figures.append({QStringLiteral("Grand Total Price"), grand, FigureKind::Amount, TxtGrandTotal});
    return figures;
}

// The layout is all line texts, then all quantities, then all prices. The totals are not stored;
// Cal2 rebuilds them.
QStringList WizardNewBlinds::ownFields() const {
    QStringList fields = WizardForBlinds::ownFields();
    for (const auto* boxes : {&txtItems, &TxtItemQty, &TxtSubTotalForItem})
        for (QLineEdit* b : *boxes)
            fields << b->text();
    return fields;
}

void WizardNewBlinds::applyOwnFields(const QStringList& f) {
    WizardForBlinds::applyOwnFields(f);
    // Position 23 follows the base's last own field, at 22, so f needs 23 plus three times
    // kBlindLines entries.
    int n = 23;
    for (auto* boxes : {&txtItems, &TxtItemQty, &TxtSubTotalForItem})
        for (QLineEdit* b : *boxes)
            b->setText(f[n++]);
}

// The updateForm flag is ignored. The items start empty and are then filled from each line's text.
QString WizardNewBlinds::Description(bool) const {
    costing::AdvancedBlindsDescriptionBoxes d{HPtxtFields[0]->text(),
                                              HPtxtFields[2]->text(),
                                              HPtxtFields[4]->text(),
                                              HPtxtFields[8]->text(),
                                              HPtxtFields[9]->text(),
                                              HPtxtFields[10]->text(),
                                              {}};
    for (size_t k = 0; k < d.items.size(); ++k)
        d.items[k] = txtItems[k]->text();
    return costing::AdvancedBlindsDescription(d);
}
