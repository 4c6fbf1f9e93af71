#include "jobs/JobLetterViews.h"

#include "core/data/EditorControls.h"
#include "platform/ui/RichTextBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

ui::RichTextBox* letterBox(QWidget* parent, const char* name) {
    auto* box = new ui::RichTextBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QPushButton* printButton(QWidget* parent, int index, const QString& caption) {
    QPushButton* b = NewButton(parent, QStringLiteral("Command13"), caption);
    b->setProperty("Index", index);
    return b;
}

} // namespace

JobEstimateLetterView::JobEstimateLetterView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Frame7"));
    cbDisc = new QComboBox(this);
    cbDisc->setObjectName(QStringLiteral("cbDisc"));
    cbDisc->setEditable(true);
    cbDisc->setInsertPolicy(QComboBox::NoInsert);
    TxtDeposit = NewTextBox(this, QStringLiteral("TxtDeposit"));
    TxtDeposit->setText(QStringLiteral("0.00"));
    RichTextBox1 = letterBox(this, "RichTextBox1");
    Command13 = printButton(this, 0, QStringLiteral("Print Estimate Letter"));
    auto* letter = new QGridLayout(this);
    letter->addWidget(new QLabel(QStringLiteral("Deposit  % Setting"), this), 0, 0);
    letter->addWidget(cbDisc, 0, 1);
    letter->addWidget(TxtDeposit, 0, 2);
    // Column 3 holds "Change Default % Amount".
    letter->addWidget(Command13, 0, 4);
    letter->addWidget(RichTextBox1, 1, 0, 1, 5);
    letter->setRowStretch(1, 1);
}

void JobEstimateLetterView::AddDepositButton() {
    Command14 = NewButton(this, QStringLiteral("Command14"), QStringLiteral("Change Default % Amount"));
    static_cast<QGridLayout*>(layout())->addWidget(Command14, 0, 3);
}

JobTermsLetterView::JobTermsLetterView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Frame8"));
    RichTextBox2 = letterBox(this, "RichTextBox2");
    Command13 = printButton(this, 1, QStringLiteral("Print Terms Letter"));
    auto* column = new QVBoxLayout(this);
    column->addWidget(Command13, 0, Qt::AlignLeft);
    column->addWidget(RichTextBox2, 1);
}
