// The date and time checker.
#include "core/frmDateChecker.h"
#include "tests/support/ProgramFolderTest.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>

namespace {

class DateCheckerTest : public test::ProgramFolderTest {};

// The exact text of the critical message that Close shows when no name has been typed.
const QString kNoName = QStringLiteral("Sorry no name was given? Try again");

} // namespace

TEST_F(DateCheckerTest, OpensOnNowWithItsPickersFollowingTheClock) {
    const QDate before = QDate::currentDate();
    frmDateChecker w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Current Date and Time Checker"));
    // The day may roll over between reading `before` and building the window, so either day is
    // accepted.
    EXPECT_TRUE(w.dtpDate->date() == before || w.dtpDate->date() == QDate::currentDate());
    // Either clock may be read first, so the difference is taken as an absolute value and allowed
    // two seconds.
    EXPECT_LE(std::abs(w.dpTime->time().secsTo(QTime::currentTime())), 2);
    EXPECT_FALSE(w.Frames[0]->isEnabled());
    EXPECT_FALSE(w.Frames[1]->isEnabled());
    EXPECT_EQ(w.btnOK->text(), QStringLiteral("Close"));
    EXPECT_EQ(w.tmrCurrDate.interval(), 1000);
    EXPECT_EQ(w.tmrCurrTime.interval(), 1000);
    EXPECT_EQ(w.tmrBlink.interval(), 500);
    EXPECT_TRUE(w.tmrCurrDate.isActive() && w.tmrCurrTime.isActive() && w.tmrBlink.isActive());

    w.dtpDate->setDate(QDate(2001, 2, 3));
    w.dpTime->setTime(QTime(1, 2, 3));
    // The timer handlers are called directly rather than waited for; with no box ticked, both
    // pickers snap back to the current date and time.
    w.tmrCurrDate_Timer();
    w.tmrCurrTime_Timer();
    EXPECT_NE(w.dtpDate->date(), QDate(2001, 2, 3));
    EXPECT_NE(w.dpTime->time(), QTime(1, 2, 3));

    // Each blink call flips the warning's visibility, so two calls bring it back to where it
    // started, whichever state that was.
    const bool shown = !w.lblWarning->isHidden();
    w.tmrBlink_Timer();
    EXPECT_EQ(!w.lblWarning->isHidden(), !shown);
    w.tmrBlink_Timer();
    EXPECT_EQ(!w.lblWarning->isHidden(), shown);
}

TEST_F(DateCheckerTest, TickingABoxFreesItsPickerFromTheClockAndUntickingResetsIt) {
    // One row per checkbox: its member, the frame it frees, the timer it stops, and how to set and
    // check a picker value. This lets one loop test both the date and the time side.
    struct Side {
        QCheckBox* frmDateChecker::*check;
        int frame;
        QTimer frmDateChecker::*timer;
        std::function<void(frmDateChecker&)> set;
        std::function<bool(frmDateChecker&)> isSet;
    };
    const Side sides[] = {
        {&frmDateChecker::Check1, 0, &frmDateChecker::tmrCurrDate,
         [](frmDateChecker& w) { w.dtpDate->setDate(QDate(2001, 2, 3)); },
         [](frmDateChecker& w) { return w.dtpDate->date() == QDate(2001, 2, 3); }},
        {&frmDateChecker::Check2, 1, &frmDateChecker::tmrCurrTime,
         [](frmDateChecker& w) { w.dpTime->setTime(QTime(1, 2, 3)); },
         [](frmDateChecker& w) { return w.dpTime->time() == QTime(1, 2, 3); }},
    };
    for (const Side& side : sides) {
        SCOPED_TRACE(side.frame);
        frmDateChecker w;
        (w.*side.check)->click();
        EXPECT_TRUE(w.Frames[size_t(side.frame)]->isEnabled());
        // `1 - frame` picks the other side (0 gives 1, 1 gives 0), which must stay locked.
        EXPECT_FALSE(w.Frames[size_t(1 - side.frame)]->isEnabled());
        EXPECT_FALSE((w.*side.timer).isActive());
        EXPECT_EQ(w.btnOK->text(), QStringLiteral("Adjust"));
        side.set(w);
        // Both handlers are called directly, so the kept value shows that the ticked side's picker
        // is skipped by the handler itself, not only by its stopped timer.
        w.tmrCurrDate_Timer();
        w.tmrCurrTime_Timer();
        EXPECT_TRUE(side.isSet(w));

        (w.*side.check)->click();
        EXPECT_FALSE(w.Frames[size_t(side.frame)]->isEnabled());
        EXPECT_TRUE((w.*side.timer).isActive());
        EXPECT_FALSE(side.isSet(w));
        EXPECT_EQ(w.btnOK->text(), QStringLiteral("Close"));
    }
}

TEST_F(DateCheckerTest, CloseNeedsANameAndAdjustingSaysTheClockIsLeftAlone) {
    frmDateChecker w;
    w.show();
    prompts().answerMsg(vb::vbOK);
    w.btnOK->click();
    EXPECT_EQ(prompts().messages(), QStringList{kNoName});
    EXPECT_EQ(prompts().shown()[0].style, vb::vbCritical);
    EXPECT_TRUE(w.isVisible());

    // With a box ticked the set step says why nothing changes, then the name is still needed.
    prompts().clear();
    w.Check1->click();
    // Two answers are queued, one for the explanation and one for the missing-name message that
    // follows it.
    prompts().answerMsg(vb::vbOK);
    prompts().answerMsg(vb::vbOK);
    w.btnOK_Click();
    ASSERT_EQ(prompts().shown().size(), 2u);
    EXPECT_TRUE(prompts().shown()[0].prompt.contains(QStringLiteral("Nothing has been changed.")));
    EXPECT_EQ(prompts().shown()[1].prompt, kNoName);
    EXPECT_TRUE(w.isVisible());

    prompts().clear();
    // Unticking returns the button to Close, so with a name given the dialog is accepted without
    // any prompt.
    w.Check1->click();
    w.Text1->setText(QStringLiteral("Ann"));
    w.btnOK_Click();
    EXPECT_TRUE(prompts().shown().empty());
    EXPECT_EQ(w.result(), QDialog::Accepted);
}
