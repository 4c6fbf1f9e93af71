/*
 * A calendar dialog that returns the day picked for a completion, fitting or document date.
 * OpenFor, called before showing, sets which date and whether one already exists. When replacing
 * an existing date, each pick must be confirmed first. m_picked both holds the result and stops a
 * second pick.
 */
#include "core/FrmDate.h"

#include "platform/ui/MonthView.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Twips.h"

#include <QCalendarWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

const QString kTitle = QStringLiteral("Get a Date");

// The question asked before a date is replaced; the completion date's keeps its old spelling.
QString changeQuestion(DateFor which) {
    switch (which) {
    case DateFor::Completion:
        return QStringLiteral("Are you sure you wish to change the Competion date?");
    case DateFor::Fitting:
        return QStringLiteral("Are you sure you wish to change the Fitting date?");
    case DateFor::Document:
        return QStringLiteral("Are you sure you wish to change the Document date?");
    }
    return QString();
}

} // namespace

FrmDate::FrmDate(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmDate"));
    setWindowTitle(kTitle);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(ui::TwipsToPixels(3300), ui::TwipsToPixels(3450));

    MonthView1 = ui::NewMonthView(this, QStringLiteral("MonthView1"));
    MonthView1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    MonthView1->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames); // fits the small window
    MonthView1->setSelectedDate(QDate::currentDate());
    Command1 = new QPushButton(QStringLiteral("Cancel"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MonthView1, 1);
    layout->addWidget(Command1, 0, Qt::AlignRight);

    // A click picks the day; Enter (or a double-click) on the day the keys moved to does too.
    connect(MonthView1, &QCalendarWidget::clicked, this, &FrmDate::MonthView1_DateClick);
    connect(MonthView1, &QCalendarWidget::activated, this, &FrmDate::MonthView1_DateClick);
    connect(Command1, &QPushButton::clicked, this, &FrmDate::Command1_Click);
}

// A double-click sends clicked and then activated. The first call stores the day and accepts, and
// the second returns here. When the user declines the change, m_picked stays empty, so a later
// click asks again.
void FrmDate::MonthView1_DateClick(const QDate& DateClicked) {
    // The click of a double-click has picked and closed already.
    if (m_picked)
        return;
    if (m_replacing && MsgBox(changeQuestion(m_which), vb::vbExclamation | vb::vbYesNo | vb::vbDefaultButton2,
                              kTitle) != vb::vbYes) {
        // Focus moves to Cancel after a refused change.
        Command1->setFocus();
        return;
    }
    m_picked = DateClicked;
    accept();
}

// The defaults are Completion and not replacing.
void FrmDate::OpenFor(DateFor which, bool replacing) {
    m_which = which;
    m_replacing = replacing;
}

void FrmDate::Command1_Click() {
    reject();
}

// Centres the dialog on its screen's available area each time it is shown.
void FrmDate::showEvent(QShowEvent* event) {
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}
