/*
 * Edits one line of the sales document grid in a modal dialog: description, quantity, price and a
 * read-only total. OpenOnLine fills the boxes and keeps the document's other lines. Leaving the
 * quantity or price box reports a figure that cannot be used and recomputes through Cal. Update
 * checks both figures, then the line's amount and the subtotal it makes with the other lines. Only
 * after that does it store the four cells in m_updated and accept; Close rejects and leaves
 * m_updated empty.
 */
#include "sales/frmInvoiceAEUpdate.h"

#include "core/data/EditorControls.h"
#include "core/data/modFunction.h"
#include "platform/ui/TextLimit.h"
#include "sales/model/InvoiceLines.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmInvoiceAEUpdate::frmInvoiceAEUpdate(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmInvoiceAEUpdate"));
    setWindowTitle(QStringLiteral("Edit Invoice Item"));
    Label1 = new QLabel(QStringLiteral("Change Qty And Process Changes"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1 = NewTextBox(this, QStringLiteral("Text1"));
    // Typing is limited; the line's longer picked text is kept whole.
    ui::LimitLength(Text1, 65);
    Text1->setMinimumWidth(360);
    Text2 = NewTextBox(this, QStringLiteral("Text2"));
    Text3 = NewTextBox(this, QStringLiteral("Text3"));
    Text4 = NewTextBox(this, QStringLiteral("Text4"));
    Text4->setReadOnly(true);
    CmdProcess = NewButton(this, QStringLiteral("CmdProcess"), QStringLiteral("&Update"));
    cmdClose = NewButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    // Only the quantity and price boxes are watched, and both eventFilter's cast and figure() rely
    // on that.
    for (QLineEdit* box : {Text2, Text3})
        box->installEventFilter(this);

    auto* boxes = new QGridLayout;
    const char* captions[] = {"Description", "Qty", "Price", "Total"};
    QLineEdit* const fields[] = {Text1, Text2, Text3, Text4};
    for (int i = 0; i < 4; ++i) {
        boxes->addWidget(new QLabel(QString::fromLatin1(captions[i]), this), 0, i);
        boxes->addWidget(fields[i], 1, i);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdProcess);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(boxes);
    layout->addLayout(buttons);

    connect(CmdProcess, &QPushButton::clicked, this, [this] { Update(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

void frmInvoiceAEUpdate::OpenOnLine(const QStringList& cells, const QList<InvoiceLine>& others) {
    m_others = others;
    QLineEdit* const boxes[] = {Text1, Text2, Text3, Text4};
    for (int c = 0; c < 4; ++c)
        boxes[c]->setText(cells.value(c));
    CmdProcess->setText(QStringLiteral("&Update"));
}

void frmInvoiceAEUpdate::Cal() {
    // Only the price and total boxes are rewritten from the computed cells; the description and
    // quantity stay as typed.
    const QStringList cells = invoice::CellsOf(line());
    Text4->setText(cells[3]);
    Text3->setText(cells[2]);
}

InvoiceLine frmInvoiceAEUpdate::line() const {
    return invoice::EnteredLine(Text1->text(), Text2->text(), Text3->text());
}

FigureBox frmInvoiceAEUpdate::figure(QLineEdit* box) const {
    // Any box other than Text2 is taken as the price.
    if (box == Text2)
        return {box, QStringLiteral("Qty"), FigureKind::Quantity};
    return {box, QStringLiteral("Price")};
}

void frmInvoiceAEUpdate::Update() {
    if (!FiguresUsable({figure(Text2), figure(Text3)}))
        return;
    // The subtotal counts m_others together with this line as now typed. A change can therefore be
    // refused for the document's subtotal even when the line's own total fits.
    const invoice::LineSums sums = invoice::SumsWith(m_others, line());
    if (!WorkedFiguresUsable(
            {{QStringLiteral("Total"), sums.amount}, {invoice::kSubTotalCaption, sums.subTotal}}, Text2))
        return;
    // Cal runs after the checks so that the stored cells carry the formatted price and total.
    Cal();
    // m_updated is set only here, just before accept, so Updated stays empty after Close or Esc.
    m_updated = QStringList{Text1->text(), Text2->text(), Text3->text(), Text4->text()};
    accept();
}

void frmInvoiceAEUpdate::cmdClose_Click() {
    reject();
}

bool frmInvoiceAEUpdate::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        // Checked as typed; Cal formats only a price that can be used.
        TellRefusalOnLeaving(figure(static_cast<QLineEdit*>(watched)), *event);
        Cal();
    }
    return QDialog::eventFilter(watched, event);
}
