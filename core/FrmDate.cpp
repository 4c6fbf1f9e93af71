#include "core/FrmDate.h"

#include "core/PickerTargets.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Twips.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

const QString kTitle = QStringLiteral("Get a Date");

// The question asked before a mode's box is changed; the completion date's keeps its old spelling.
QString changeQuestion(int mode) {
    switch (mode) {
    case 0:
        return QStringLiteral("Are you sure you wish to change the Competion date?");
    case 1:
        return QStringLiteral("Are you sure you wish to change the Fitting date?");
    case 2:
        return QStringLiteral("Are you sure you wish to change the Document date?");
    default:
        return QString();
    }
}

} // namespace

FrmDate::FrmDate(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmDate"));
    setWindowTitle(kTitle);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(ui::TwipsToPixels(3300), ui::TwipsToPixels(3450));

    MonthView1 = new QCalendarWidget(this);
    MonthView1->setObjectName(QStringLiteral("MonthView1"));
    MonthView1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    MonthView1->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames); // fits the small window
    MonthView1->setSelectedDate(QDate::currentDate());
    Command1 = new QPushButton(QStringLiteral("Cancel"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);
    Text1 = new QLineEdit(QStringLiteral("0"), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setVisible(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MonthView1, 1);
    layout->addWidget(Command1, 0, Qt::AlignRight);

    // A click picks the day; Enter (or a double-click) on the day the keys moved to does too.
    connect(MonthView1, &QCalendarWidget::clicked, this, &FrmDate::MonthView1_DateClick);
    connect(MonthView1, &QCalendarWidget::activated, this, &FrmDate::MonthView1_DateClick);
    connect(Command1, &QPushButton::clicked, this, &FrmDate::Command1_Click);
}

void FrmDate::MonthView1_DateClick(const QDate& DateClicked) {
    // The click of a double-click has written and closed already.
    if (m_written)
        return;
    bool known = false;
    const int mode = Text1->text().toInt(&known);
    const QString question = known ? changeQuestion(mode) : QString();
    QLineEdit* box = question.isEmpty() || !srcTarget ? nullptr : srcTarget->DateBox(mode);
    if (!box) {
        // Nothing to write into: the pick ends the window all the same.
        reject();
        return;
    }
    if (!box->text().isEmpty() &&
        MsgBox(question, vb::vbExclamation | vb::vbYesNo | vb::vbDefaultButton2, kTitle) != vb::vbYes) {
        Command1->setFocus();
        return;
    }
    box->setText(rt::FormatDate(DateClicked, QStringLiteral("dd-MMM-yyyy")));
    m_written = true;
    if (QAbstractButton* cancel = srcTarget->CancelButton())
        cancel->setEnabled(false);
    accept();
}

void FrmDate::OpenFor(IDateTarget* target, const QString& mode) {
    srcTarget = target;
    Text1->setText(mode);
}

void FrmDate::Command1_Click() {
    reject();
}

void FrmDate::showEvent(QShowEvent* event) {
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}
