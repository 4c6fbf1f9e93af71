/*
 * Builds the job editor's product entry panel: visible boxes for description, quantity, unit
 * price, amount and supplier, plus fire-treatment controls that are created but hidden. Changing
 * the quantity or leaving the price box runs Cal, which recomputes the amount. An event filter on
 * the five visible boxes turns Enter into "Add" and selects the text of the quantity and price
 * boxes on focus. "Add" checks the line, hands Line() to LineAdded and clears the boxes. The two
 * reset buttons report to the editor through PickerCleared.
 */
#include "jobs/JobProductEntryView.h"

#include "core/data/modFunction.h"
#include "core/data/modProcedure.h"
#include "jobs/model/JobDocument.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/Prompts.h"

namespace {

// Each box gets its Qt object name, the same as the member that stores it.
QLineEdit* entryBox(QWidget* parent, const char* name, const char* text = "") {
    auto* e = new QLineEdit(QString::fromLatin1(text), parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

// With auto-default off, a focused button does not take Enter as a default-button press, so Enter
// reaches the event filter instead.
QPushButton* entryButton(QWidget* parent, const char* name, const char* caption) {
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

// The grid has five rows: the caption, the description across four columns, the field captions,
// the boxes, then the check box and buttons.
JobProductEntryView::JobProductEntryView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrameProductEntry"));
    TxtProDes = entryBox(this, "TxtProDes");
    txtTQty = entryBox(this, "txtTQty", "0");
    txtSP = entryBox(this, "txtSP", "0.00");
    txtAmount = entryBox(this, "txtAmount", "0.00");
    TxtSuppliersName = entryBox(this, "TxtSuppliersName");
    ckFree = new QCheckBox(QStringLiteral("Free/Massage"), this);
    ckFree->setObjectName(QStringLiteral("ckFree"));
    btnSold = entryButton(this, "btnSold", "&Add");
    // "Add" starts unusable. A quantity change, focus on the quantity box or ticking
    // "Free/Massage" makes it usable.
    btnSold->setEnabled(false);
    Command5 = entryButton(this, "Command5", "&Reset");
    Command5->setToolTip(QStringLiteral("Reset Selection"));
    CmdAddToStockOrderList = entryButton(this, "CmdAddToStockOrderList", "Add To P&urchase Order List");
    CmdAddToStockOrderList->setEnabled(false);
    LabelAmount = new QLabel(QStringLiteral("Amount"), this);
    auto* g = new QGridLayout(this);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Description for Product item in this order"), this), 0, 0);
    g->addWidget(TxtProDes, 1, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Qty"), this), 2, 0);
    g->addWidget(new QLabel(QStringLiteral("Unit Price"), this), 2, 1);
    g->addWidget(LabelAmount, 2, 2);
    g->addWidget(new QLabel(QStringLiteral("Suppliers Name"), this), 2, 3);
    g->addWidget(txtTQty, 3, 0);
    g->addWidget(txtSP, 3, 1);
    g->addWidget(txtAmount, 3, 2);
    g->addWidget(TxtSuppliersName, 3, 3);
    g->addWidget(ckFree, 4, 0);
    g->addWidget(btnSold, 4, 1);
    g->addWidget(Command5, 4, 2);
    g->addWidget(CmdAddToStockOrderList, 4, 3);

    Check15 = new QCheckBox(QStringLiteral("This Item is FR Treated"), this);
    Check15->setObjectName(QStringLiteral("Check15"));
    // Text10's figure is the third input to TreatAgainstFire in Check15_Click. Text11 and Text12
    // receive its results.
    Text10 = entryBox(this, "Text10", "5.00");
    Text11 = entryBox(this, "Text11", "0");
    Text12 = entryBox(this, "Text12", "0.00");
    TxtMoreInfo = entryBox(this, "TxtMoreInfo", "Item to be FR Treated");
    Command29 = entryButton(this, "Command29", "Reset All");
    Command29->setEnabled(false);
    Command4 = entryButton(this, "Command4", "");
    Command4->setToolTip(QStringLiteral("Create New"));
    Command19 = entryButton(this, "Command19", "Add To Estimating Pages");
    // These widgets are hidden but still used: btnSold_Click, Check15_Click and Command29_Click
    // read and reset them.
    for (QWidget* unseen : std::initializer_list<QWidget*>{Check15, Text10, Text11, Text12, TxtMoreInfo,
                                                           Command29, Command4, Command19})
        unseen->setVisible(false);

    // textChanged also fires on setText, so ShowProduct, TakeLine and Clear run txtTQty_Change
    // whenever they change the quantity text.
    connect(txtTQty, &QLineEdit::textChanged, this, &JobProductEntryView::txtTQty_Change);
    connect(ckFree, &QCheckBox::clicked, this, &JobProductEntryView::ckFree_Click);
    connect(btnSold, &QPushButton::clicked, this, &JobProductEntryView::btnSold_Click);
    connect(Command5, &QPushButton::clicked, this, &JobProductEntryView::Command5_Click);
    connect(Check15, &QCheckBox::clicked, this, &JobProductEntryView::Check15_Click);
    connect(Command29, &QPushButton::clicked, this, &JobProductEntryView::Command29_Click);
    // Only these five boxes are filtered; the hidden boxes never turn Enter into "Add".
    for (QLineEdit* e : {TxtProDes, txtTQty, txtSP, txtAmount, TxtSuppliersName})
        e->installEventFilter(this);
}

// The order matches what LineAdded expects: description, quantity, unit price, amount, supplier.
QStringList JobProductEntryView::Line() const {
    return {TxtProDes->text(), txtTQty->text(), txtSP->text(), txtAmount->text(), TxtSuppliersName->text()};
}

bool JobProductEntryView::HasTypedLine() const {
    return !TxtProDes->text().isEmpty();
}

// A price the check refuses is left as typed, so that "Add" quotes it as it was.
void JobProductEntryView::Cal() {
    // The price is rewritten first, so the amount is worked out from the rewritten price text.
    txtSP->setText(jobmoney::PriceText(txtSP->text()));
    txtAmount->setText(jobmoney::LineAmount(txtTQty->text(), txtSP->text()));
}

// An empty description leaves the typed one in place. Setting the quantity to "1" already runs Cal
// through txtTQty_Change when the text changes; the final Cal covers a quantity that was already
// "1".
void JobProductEntryView::ShowProduct(const QString& description, const QString& price,
                                      const QString& supplier) {
    txtSP->setText(price);
    TxtSuppliersName->setText(supplier);
    if (!description.isEmpty())
        TxtProDes->setText(description);
    txtTQty->setText(QStringLiteral("1"));
    txtTQty->setFocus();
    Cal();
}

// No explicit Cal: the amount is recomputed only if the new quantity differs from the old one and
// fires textChanged.
void JobProductEntryView::TakeLine(const QString& description, const QString& price,
                                   const QString& quantity) {
    TxtProDes->setText(description);
    txtSP->setText(price);
    txtTQty->setText(quantity);
}

void JobProductEntryView::txtTQty_Change() {
    btnSold->setEnabled(true);
    Cal();
}

// Unticking makes "Add" unusable and shows the amount box again, still reading "0.00" until the
// next Cal.
void JobProductEntryView::ckFree_Click() {
    const bool free = ckFree->isChecked();
    btnSold->setEnabled(free);
    if (free)
        txtAmount->setText(QStringLiteral("0.00"));
    txtAmount->setVisible(!free);
    LabelAmount->setVisible(!free);
}

void JobProductEntryView::Clear() {
    TxtProDes->clear();
    txtTQty->setText(QStringLiteral("0"));
    txtSP->setText(QStringLiteral("0.00"));
    txtAmount->setText(QStringLiteral("0.00"));
    TxtSuppliersName->clear();
}

// The checks run in order: description, quantity and price, then amount. Any failure returns with
// the boxes untouched.
void JobProductEntryView::btnSold_Click() {
    if (TxtProDes->text().isEmpty()) {
        MsgBox(QStringLiteral("Nothing to Add!! Need Description."), vb::vbExclamation);
        return;
    }
    if (!FiguresUsable(
            {{txtTQty, QStringLiteral("Qty"), FigureKind::Quantity}, {txtSP, QStringLiteral("Unit Price")}}))
        return;
    // The price as the line keeps it; the amount as worked out, within the largest figure.
    txtSP->setText(jobmoney::PriceText(txtSP->text()));
    if (!FiguresUsable({{txtAmount, QStringLiteral("Amount")}}))
        return;
    // With no LineAdded set, the line is dropped but the boxes are still cleared.
    if (LineAdded)
        LineAdded(Line());
    Clear();
    // Check15 is unticked but stays disabled until "Reset All" re-enables it.
    Check15->setChecked(false);
    Text11->setText(QStringLiteral("0"));
    Text12->setText(QStringLiteral("0.00"));
}

void JobProductEntryView::Command5_Click() {
    if (PickerCleared)
        PickerCleared(false);
    Clear();
    // This must come after Clear, because Clear's quantity reset can fire txtTQty_Change, which
    // makes "Add" usable again.
    btnSold->setEnabled(false);
}

// Only ticking acts; unticking does nothing. Treatment locks the check box and note until
// Command29_Click releases them.
void JobProductEntryView::Check15_Click() {
    if (!Check15->isChecked())
        return;
    if (TxtProDes->text().isEmpty()) {
        MsgBox(QStringLiteral("Enter in the item description first!"), vb::vbInformation);
        Check15->setChecked(false);
        return;
    }
    const jobmoney::FireTreatment treated = jobmoney::TreatAgainstFire(
        joblines::ReadLineFigure(txtTQty->text(), FigureKind::Quantity),
        joblines::ReadLineFigure(txtSP->text()), joblines::ReadLineFigure(Text10->text()));
    Text11->setText(treated.extraQuantity);
    Text12->setText(treated.added);
    txtSP->setText(treated.unitPrice);
    // Writing the quantity can already run Cal through textChanged. The Cal at the end makes sure
    // the amount uses the new price even if the quantity text did not change.
    txtTQty->setText(treated.quantity);
    // With the default note, "Curtain" becomes "Curtain - Item to be FR Treated".
    TxtProDes->setText(TxtProDes->text() + QStringLiteral(" - ") + TxtMoreInfo->text());
    Check15->setEnabled(false);
    TxtMoreInfo->setEnabled(false);
    Command29->setEnabled(true);
    Cal();
}

// This undoes Check15_Click's locks. The picker keeps its choice (true), unlike "Reset", which
// passes false.
void JobProductEntryView::Command29_Click() {
    Text11->setText(QStringLiteral("0"));
    Text12->setText(QStringLiteral("0.00"));
    Clear();
    if (PickerCleared)
        PickerCleared(true);
    Check15->setEnabled(true);
    TxtMoreInfo->setEnabled(true);
    Check15->setChecked(false);
    Command29->setEnabled(false);
}

void JobProductEntryView::AddTypedProductLine() {
    // The price is worked into the amount when its box is left; Enter leaves it in place.
    if (txtSP->hasFocus())
        Cal();
    // click() goes through the clicked signal, so btnSold_Click runs only when "Add" is usable.
    if (btnSold->isEnabled())
        btnSold->click();
}

// Returning true for Enter consumes it, so neither the box nor the window sees it. All other
// events go on to QWidget's filter.
bool JobProductEntryView::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Enter adds the line here instead of pressing the window's default button.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            AddTypedProductLine();
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
        if (watched == txtTQty || watched == txtSP)
            SelectAllText(static_cast<QWidget*>(watched));
        // Focusing the quantity box makes "Add" usable even before anything is typed.
        if (watched == txtTQty)
            btnSold->setEnabled(true);
        break;
    case QEvent::FocusOut:
        // Leaving the price box is what works a typed price into the amount.
        if (watched == txtSP)
            Cal();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
