/*
 * A modal dialog for one product line of the job editor, with boxes for description, quantity,
 * selling price, total and supplier. The total is worked out again from quantity and price as
 * either is typed. Opened as built, Process checks the figures and appends the line through
 * AppendProductText. After OpenOnLine has set a row, the same button replaces that row through
 * SetProductLine. The editor is held by a QPointer, which becomes null once the editor is
 * destroyed, so a closed editor is never called.
 */
#include "jobs/FrmCurtainsAEUpdate.h"

#include "core/data/modFunction.h"
#include "jobs/FrmCurtainsAE.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

FrmCurtainsAEUpdate::FrmCurtainsAEUpdate(FrmCurtainsAE* job, QWidget* parent) : QDialog(parent), m_job(job) {
    setObjectName(QStringLiteral("FrmCurtainsAEUpdate"));
    setWindowTitle(QStringLiteral("Update"));
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Change Qty And Process Changes"), this), 0, 0, 1, 2);
    // Each labelled box takes the grid row it is given, with its caption in column 0 and the box
    // in column 1. This puts the five boxes between the heading at row 0 and the buttons at row 6.
    auto box = [this, g](const char* name, const char* caption, int row) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        g->addWidget(new QLabel(QString::fromLatin1(caption), this), row, 0);
        g->addWidget(e, row, 1);
        return e;
    };
    Text1 = box("Text1", "Description", 1);
    Text2 = box("Text2", "Qty", 2);
    Text3 = box("Text3", "Selling Price", 3);
    Text4 = box("Text4", "Total", 4);
    TxtSuppliersName = box("TxtSuppliersName", "Suppliers Name", 5);
    // Text5 is never added to the layout and stays hidden; it only mirrors the row that OpenOnLine
    // takes.
    Text5 = new QLineEdit(this);
    Text5->setObjectName(QStringLiteral("Text5"));
    Text5->setVisible(false);
    CmdProcess = new QPushButton(QStringLiteral("&Process"), this);
    CmdProcess->setObjectName(QStringLiteral("CmdProcess"));
    CmdClose = new QPushButton(QStringLiteral("&Close"), this);
    CmdClose->setObjectName(QStringLiteral("CmdClose"));
    g->addWidget(CmdProcess, 6, 0);
    g->addWidget(CmdClose, 6, 1);
    connect(CmdProcess, &QPushButton::clicked, this, &FrmCurtainsAEUpdate::CmdProcess_Click);
    connect(CmdClose, &QPushButton::clicked, this, &FrmCurtainsAEUpdate::CmdClose_Click);
    // Typing recalculates the total; the price is shown "0.00" once its box is left, so
    // that it is not reformatted under the cursor.
    for (QLineEdit* e : {Text2, Text3}) {
        connect(e, &QLineEdit::textChanged, this, &FrmCurtainsAEUpdate::Text_Change);
        // The filter lets eventFilter see these two boxes lose focus.
        e->installEventFilter(this);
    }
}

void FrmCurtainsAEUpdate::Text_Change() {
    // Runs on every edit of Qty or Selling Price, and from Cal, so Total always follows the two
    // boxes as they read now.
    Text4->setText(jobmoney::LineAmount(Text2->text(), Text3->text()));
}

void FrmCurtainsAEUpdate::Cal() {
    // The price is rewritten in the line's price form, and the total is then worked out again from
    // the rewritten text.
    Text3->setText(jobmoney::PriceText(Text3->text()));
    Text_Change();
}

QStringList FrmCurtainsAEUpdate::fields() const {
    // The order matches the boxes that OpenOnLine fills: description, quantity, price, total,
    // supplier.
    return {Text1->text(), Text2->text(), Text3->text(), Text4->text(), TxtSuppliersName->text()};
}

void FrmCurtainsAEUpdate::OpenOnLine(int row, const QStringList& line) {
    m_row = row;
    Text5->setText(QString::number(row));
    QLineEdit* const boxes[] = {Text1, Text2, Text3, Text4, TxtSuppliersName};
    for (int c = 0; c < 5; ++c)
        boxes[c]->setText(line.value(c));
    CmdProcess->setText(QStringLiteral("&Update"));
}

void FrmCurtainsAEUpdate::Update() {
    // Called without a row, 0 is passed on and named in any refusal.
    const int row = m_row.value_or(0);
    // Both a missing editor and a row the editor refuses keep the dialog open with a message.
    if (!m_job || !m_job->SetProductLine(row, fields())) {
        MsgBox(QStringLiteral("There is no product line ") + QString::number(row) +
                   QStringLiteral(" to update."),
               vb::vbExclamation);
        return;
    }
    accept();
}

// The figures as typed first, then the price as the line keeps it, then the total.
bool FrmCurtainsAEUpdate::figuresUsable() {
    if (!FiguresUsable(
            {{Text2, QStringLiteral("Qty"), FigureKind::Quantity}, {Text3, QStringLiteral("Selling Price")}}))
        return false;
    const QString price = jobmoney::PriceText(Text3->text());
    if (price != Text3->text())
        Text3->setText(price); // the total follows, as when the box is left
    // The total is checked only after the price rewrite, so it is checked as the rewritten price
    // makes it.
    return FiguresUsable({{Text4, QStringLiteral("Total")}});
}

void FrmCurtainsAEUpdate::CmdProcess_Click() {
    if (!figuresUsable())
        return;
    // A row set by OpenOnLine means the line is changed, not added.
    if (m_row) {
        Update();
        return;
    }
    // With the editor gone, nothing is appended, yet the dialog still closes as accepted.
    if (m_job)
        m_job->AppendProductText(fields());
    accept();
}

void FrmCurtainsAEUpdate::CmdClose_Click() {
    reject();
}

bool FrmCurtainsAEUpdate::eventFilter(QObject* watched, QEvent* event) {
    // Leaving either box reformats the price. The event is then passed on, so focus handling is
    // unchanged.
    if (event->type() == QEvent::FocusOut && (watched == Text2 || watched == Text3))
        Cal();
    return QDialog::eventFilter(watched, event);
}
