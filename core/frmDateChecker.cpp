/*
 * Shows a date picker and a time picker that one-second timers keep in step with the system clock,
 * above a blinking warning and a name box. Ticking a picker's check box enables its frame and
 * stops that picker's timer, so what the user types is not overwritten; unticking re-syncs the
 * picker and restarts its timer. The button's caption follows the two boxes. Closing needs a
 * non-blank name, and the values in the pickers are never written anywhere.
 */
#include "core/frmDateChecker.h"

#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

const QString kTitle = QStringLiteral("Current Date and Time Checker");

} // namespace

frmDateChecker::frmDateChecker(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmDateChecker"));
    setWindowTitle(kTitle);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    dtpDate = new QDateEdit(this);
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    dtpDate->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    dtpDate->setCalendarPopup(true);
    dpTime = new QTimeEdit(this);
    dpTime->setObjectName(QStringLiteral("dpTime"));
    dpTime->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    Check1 = new QCheckBox(QStringLiteral("No,Let me adjust it!"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check2 = new QCheckBox(QStringLiteral("No,Let me adjust it!"), this);
    Check2->setObjectName(QStringLiteral("Check2"));

    auto* layout = new QVBoxLayout(this);
    lblWarning = new QLabel(
        QStringLiteral("Please make sure that the current time and date settings are correct!"), this);
    lblWarning->setObjectName(QStringLiteral("lblWarning"));
    lblWarning->setWordWrap(true);
    layout->addWidget(lblWarning);
    QWidget* pickers[] = {dtpDate, dpTime};
    QCheckBox* checks[] = {Check1, Check2};
    // Each pass builds one row: frame i holds pickers[i] beside checks[i], so index 0 is the date
    // and 1 the time, the pairing that Check1_Click and Check2_Click rely on through Frames[0] and
    // Frames[1].
    for (int i = 0; i < 2; ++i) {
        // The check box sits beside the frame, not in it: ticking it is what frees the frame.
        Frames[size_t(i)] = new QGroupBox(this);
        Frames[size_t(i)]->setObjectName(QStringLiteral("Frames"));
        Frames[size_t(i)]->setProperty("Index", i);
        // Frames start disabled, so neither picker can be edited until its box is ticked.
        Frames[size_t(i)]->setEnabled(false);
        auto* inFrame = new QVBoxLayout(Frames[size_t(i)]);
        inFrame->addWidget(pickers[i]);
        auto* row = new QHBoxLayout;
        row->addWidget(Frames[size_t(i)], 1);
        auto* question = new QVBoxLayout;
        question->addWidget(new QLabel(QStringLiteral("Is this correct?"), this));
        question->addWidget(checks[i]);
        row->addLayout(question);
        layout->addLayout(row);
    }
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    auto* nameLabel = new QLabel(QStringLiteral("Enter in Your Name"), this);
    nameLabel->setBuddy(Text1);
    layout->addWidget(nameLabel);
    layout->addWidget(Text1);
    btnOK = new QPushButton(QStringLiteral("Close"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    layout->addWidget(btnOK, 0, Qt::AlignRight);

    tmrCurrDate.setInterval(1000);
    tmrCurrTime.setInterval(1000);
    // Toggled every 500 ms, the warning is hidden for half a second and shown for half a second.
    tmrBlink.setInterval(500);
    connect(&tmrCurrDate, &QTimer::timeout, this, &frmDateChecker::tmrCurrDate_Timer);
    connect(&tmrCurrTime, &QTimer::timeout, this, &frmDateChecker::tmrCurrTime_Timer);
    connect(&tmrBlink, &QTimer::timeout, this, &frmDateChecker::tmrBlink_Timer);
    connect(Check1, &QCheckBox::clicked, this, &frmDateChecker::Check1_Click);
    connect(Check2, &QCheckBox::clicked, this, &frmDateChecker::Check2_Click);
    connect(btnOK, &QPushButton::clicked, this, &frmDateChecker::btnOK_Click);
    // Runs last, after the timers are connected, so their first ticks reach handlers whose widgets
    // already exist.
    Form_Load();
}

void frmDateChecker::Form_Load() {
    // Seeded here so the pickers show the clock at once rather than after the first one-second
    // tick.
    dtpDate->setDate(QDate::currentDate());
    dpTime->setTime(QTime::currentTime());
    tmrCurrDate.start();
    tmrCurrTime.start();
    tmrBlink.start();
}

void frmDateChecker::tmrCurrDate_Timer() {
    if (!Check1->isChecked())
        dtpDate->setDate(QDate::currentDate());
}

void frmDateChecker::tmrCurrTime_Timer() {
    if (!Check2->isChecked())
        dpTime->setTime(QTime::currentTime());
}

void frmDateChecker::tmrBlink_Timer() {
    lblWarning->setHidden(!lblWarning->isHidden());
}

void frmDateChecker::adjustOne(QCheckBox* box, QGroupBox* frame, QTimer& timer) {
    const bool adjusting = box->isChecked();
    frame->setEnabled(adjusting);
    if (adjusting) {
        timer.stop();
    } else {
        // Both refreshes run, but each skips a picker whose box is still ticked, so only released
        // pickers jump back to the clock, without waiting a second.
        tmrCurrDate_Timer();
        tmrCurrTime_Timer();
        timer.start();
    }
    // Reflects both boxes, not just the one clicked: ticking Check1 and then unticking Check2
    // still leaves "Adjust".
    btnOK->setText(Check1->isChecked() || Check2->isChecked() ? QStringLiteral("Adjust")
                                                              : QStringLiteral("Close"));
}

void frmDateChecker::Check1_Click() {
    adjustOne(Check1, Frames[0], tmrCurrDate);
}

void frmDateChecker::Check2_Click() {
    adjustOne(Check2, Frames[1], tmrCurrTime);
}

void frmDateChecker::btnOK_Click() {
    // The notice does not return; the name is still checked afterwards, and the dialog may then
    // close.
    if (Check1->isChecked() || Check2->isChecked())
        MsgBox(QStringLiteral("The date and time of this computer can only be set by its administrator, "
                              "in the system's own settings. Nothing has been changed."),
               vb::vbExclamation, kTitle);
    // Trimmed, so a name of only spaces counts as none and the dialog stays open.
    if (Text1->text().trimmed().isEmpty()) {
        MsgBox(QStringLiteral("Sorry no name was given? Try again"), vb::vbCritical);
        return;
    }
    accept();
}
