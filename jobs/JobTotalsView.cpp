/*
 * Builds the totals column of read-only money boxes plus one editable VAT rate box, and fills it
 * from a JobTotals in Show. Show then covers an amount with a note where the document could not
 * read a stored figure, and clears the VAT-based amounts when the rate is refused. Each edit of
 * the rate box sets the document's rate at once and calls rateChanged, so the owner can recompute
 * and call Show again. TotalsUsable checks the rate and the worked sums before a save, and the
 * event filter reports a refused rate when focus leaves the box.
 */
#include "jobs/JobTotalsView.h"

#include "core/data/modFunction.h"
#include "core/model/Values.h"
#include "platform/ui/Prompts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Every amount box is read-only and starts at "0.00" until Show fills it.
QLineEdit* amountBox(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(QStringLiteral("0.00"), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    return box;
}

} // namespace

JobTotalsView::JobTotalsView(QWidget* parent, JobDocument& document, std::function<void()> rateChanged)
    : QWidget(parent), m_document(document), m_rateChanged(std::move(rateChanged)) {
    setObjectName(QStringLiteral("TotalsColumn"));
    TxtTotal2 = amountBox(this, "TxtTotal2");
    TxtSubTotal = amountBox(this, "TxtSubTotal");
    // The rate box is the only editable box and starts empty.
    TxtFixedVatRate = new QLineEdit(this);
    TxtFixedVatRate->setObjectName(QStringLiteral("TxtFixedVatRate"));
    TxtVatAmount = amountBox(this, "TxtVatAmount");
    TxtGrandTotal = amountBox(this, "TxtGrandTotal");
    TxtPaidToDate = amountBox(this, "TxtPaidToDate");
    TxtBalanceOS = amountBox(this, "TxtBalanceOS");
    cmdSave = new QPushButton(QStringLiteral("&Save and Close"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdSave->setAutoDefault(false);
    // setDefault makes this the button Enter presses when the containing window is a QDialog.
    cmdSave->setDefault(true);

    auto* column = new QVBoxLayout(this);
    // Each caption label is added to the column just before the box it names.
    const auto caption = [this, column](const char* text) {
        column->addWidget(new QLabel(QString::fromLatin1(text), this));
    };
    caption("Sub Main Wizard orders:");
    column->addWidget(TxtTotal2);
    caption("Sub Accessory (single) item Orders:");
    column->addWidget(TxtSubTotal);
    // The VAT row reads: label, rate box, "%", then the VAT amount.
    auto* vat = new QHBoxLayout;
    vat->addWidget(new QLabel(QStringLiteral("VAT"), this));
    vat->addWidget(TxtFixedVatRate);
    vat->addWidget(new QLabel(QStringLiteral("%"), this));
    vat->addWidget(TxtVatAmount);
    column->addLayout(vat);
    caption("Grand Total Price includes Vat/Tax ");
    column->addWidget(TxtGrandTotal);
    caption("Amount Paid To Date:");
    column->addWidget(TxtPaidToDate);
    caption(" O/S BALANCE");
    column->addWidget(TxtBalanceOS);
    column->addStretch(1);
    column->addWidget(cmdSave);
    connect(TxtFixedVatRate, &QLineEdit::textChanged, this, &JobTotalsView::TxtFixedVatRate_Change);
    // The filter watches the rate box so that FocusOut can be caught in eventFilter.
    TxtFixedVatRate->installEventFilter(this);
}

void JobTotalsView::TxtFixedVatRate_Change() {
    // This runs on every keystroke; the raw text goes to the document, and checking it is left to
    // TotalsUsable and the focus-out check.
    m_document.SetVatRate(TxtFixedVatRate->text());
    if (m_rateChanged)
        m_rateChanged();
}

void JobTotalsView::Show(const JobTotals& totals) {
    // Every box first gets its formatted figure; the loop below may then replace the text with a
    // note.
    TxtTotal2->setText(FormatMoney(totals.items));
    TxtSubTotal->setText(FormatMoney(totals.products));
    TxtVatAmount->setText(FormatMoney(totals.vat));
    TxtGrandTotal->setText(FormatMoney(totals.grandTotal));
    TxtPaidToDate->setText(FormatMoney(totals.paidToDate));
    TxtBalanceOS->setText(FormatMoney(totals.balance));
    // A sum that would count a stored non-figure as 0 shows where that figure stands instead,
    // as do the sums worked from it; the whole refusal is the box's tip.
    const QList<UnreadFigure> items = m_document.UnreadItems();
    const QList<UnreadFigure> products = m_document.UnreadProducts();
    const QList<UnreadFigure>& payments = m_document.UnreadPayments();
    // VAT, grand total and balance are worked from both line sums, so an unread figure in either
    // list affects them.
    const QList<UnreadFigure> lines = items + products;
    const std::pair<QLineEdit*, const QList<UnreadFigure>*> shown[] = {
        {TxtTotal2, &items},     {TxtSubTotal, &products},   {TxtVatAmount, &lines},
        {TxtGrandTotal, &lines}, {TxtPaidToDate, &payments}, {TxtBalanceOS, &lines}};
    for (const auto& [box, unread] : shown) {
        // The balance falls back to the payments list when no line figure is unread; an unread
        // payment therefore shows in both "paid to date" and the balance.
        const QList<UnreadFigure>& first = box == TxtBalanceOS && lines.isEmpty() ? payments : *unread;
        if (!first.isEmpty())
            box->setText(first.first().Note());
        box->setToolTip(first.isEmpty() ? QString() : first.first().Refusal());
    }
    // A rate that is no rate counts no VAT: the sums worked from it would be wrong, so they are
    // cleared until it is put right, the refusal their tip.
    const QString refusal = m_document.RateRefusal();
    // A refused rate overrides any note on the three VAT-based boxes: their text is cleared and
    // the tip becomes the refusal.
    if (!refusal.isEmpty())
        for (QLineEdit* box : {TxtVatAmount, TxtGrandTotal, TxtBalanceOS}) {
            box->clear();
            box->setToolTip(refusal);
        }
}

bool JobTotalsView::eventFilter(QObject* watched, QEvent* event) {
    // Only FocusOut on the rate box is checked; every other event passes straight through.
    if (watched == TxtFixedVatRate && event->type() == QEvent::FocusOut)
        TellRefusalOnLeaving(rateFigure(), *event);
    // The base result is returned, so the box still handles its focus-out as usual.
    return QWidget::eventFilter(watched, event);
}

FigureBox JobTotalsView::rateFigure() const {
    return {TxtFixedVatRate, QStringLiteral("VAT"), FigureKind::Rate};
}

bool JobTotalsView::TotalsUsable() {
    // The rate is checked first; when it is refused, the sums are not examined.
    if (!FiguresUsable({rateFigure()}))
        return false;
    // The sums are worked out again by the document rather than read back from the boxes, whose
    // text may be a note.
    const JobTotals t = m_document.Totals();
    const FigureKind k = FigureKind::SignedAmount;
    return WorkedFiguresUsable(
        {{QStringLiteral("Sub Main Wizard orders"), t.items, k, TxtTotal2},
         {QStringLiteral("Sub Accessory (single) item Orders"), t.products, k, TxtSubTotal},
         {QStringLiteral("Grand Total Price includes Vat/Tax"), t.grandTotal, k, TxtGrandTotal},
         {QStringLiteral("Amount Paid To Date"), t.paidToDate, k, TxtPaidToDate},
         {QStringLiteral("O/S BALANCE"), t.balance, k, TxtBalanceOS}});
}
