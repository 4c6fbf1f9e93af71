// The date picker, on its own and as the job editor opens it: by name through the main
// window, told which date it picks; it hands back the day picked.
#include "tests/support/Keyboard.h"
#include "tests/support/MainFixture.h"

#include "core/FrmDate.h"
#include "platform/ui/FormFactory.h"

#include <QCalendarWidget>
#include <QPushButton>

namespace {

// Fixture for the date picker. picker() sets the date being picked and whether it replaces one
// before the picker is shown.
class FrmDateTest : public test::MainFixture {
protected:
    // A shown picker for `which`; `replacing`: the caller has that date already.
    static std::unique_ptr<FrmDate> picker(DateFor which, bool replacing) {
        auto p = std::make_unique<FrmDate>();
        p->OpenFor(which, replacing);
        p->show();
        return p;
    }
};

const QDate kDay(2026, 3, 14);

// Each mode is paired with the question asked before replacing a date already set.
const struct {
    DateFor which;
    const char* question;
} kDates[] = {
    {DateFor::Completion, "Are you sure you wish to change the Competion date?"},
    {DateFor::Fitting, "Are you sure you wish to change the Fitting date?"},
    {DateFor::Document, "Are you sure you wish to change the Document date?"},
};

} // namespace

// With no date set, a click picks the day at once, closes the picker as Accepted, and asks
// nothing.
TEST_F(FrmDateTest, ANewDateIsPickedAtOnce) {
    for (const auto& d : kDates) {
        SCOPED_TRACE(d.question);
        auto p = picker(d.which, false);
        EXPECT_EQ(p->Mode(), d.which);
        p->MonthView1_DateClick(kDay);
        EXPECT_EQ(p->Picked(), kDay);
        EXPECT_FALSE(p->isVisible());
        EXPECT_EQ(p->result(), QDialog::Accepted);
    }
    EXPECT_TRUE(prompts().shown().empty());
}

// When a date is already set, No picks nothing, keeps the picker open and moves focus to Command1.
// Yes then picks the day and closes the picker.
TEST_F(FrmDateTest, ADateAlreadySetIsReplacedOnlyAfterYes) {
    for (const auto& d : kDates) {
        SCOPED_TRACE(d.question);
        auto p = picker(d.which, true);

        prompts().clear();
        prompts().answerMsg(vb::vbNo);
        p->MonthView1_DateClick(kDay);
        ASSERT_EQ(prompts().shown().size(), 1u);
        EXPECT_EQ(prompts().shown()[0].prompt, QString::fromLatin1(d.question));
        EXPECT_EQ(prompts().shown()[0].title, QStringLiteral("Get a Date"));
        EXPECT_EQ(prompts().shown()[0].style, vb::vbExclamation | vb::vbYesNo | vb::vbDefaultButton2);
        EXPECT_EQ(p->Picked(), std::nullopt);
        EXPECT_TRUE(p->isVisible());
        EXPECT_EQ(p->focusWidget(), p->Command1);

        prompts().answerMsg(vb::vbYes);
        p->MonthView1_DateClick(kDay);
        EXPECT_EQ(p->Picked(), kDay);
        EXPECT_FALSE(p->isVisible());
    }
}

// Opened without OpenFor, the picker shows today in Completion mode, and Command1 is Cancel.
// Cancel rejects and leaves Picked empty.
TEST_F(FrmDateTest, OpensOnTodayForTheCompletionDateAndCancelPicksNothing) {
    FrmDate p;
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Get a Date"));
    EXPECT_EQ(p.MonthView1->selectedDate(), QDate::currentDate());
    EXPECT_EQ(p.Mode(), DateFor::Completion);
    EXPECT_EQ(p.Command1->text(), QStringLiteral("Cancel"));
    p.show();
    p.Command1->click();
    EXPECT_EQ(p.result(), QDialog::Rejected);
    EXPECT_EQ(p.Picked(), std::nullopt);
}

// A double click emits clicked and then activated. Only the click is acted on, so the day stays
// kDay even though activated carries the next day, and only one question is asked.
TEST_F(FrmDateTest, TheClickOfADoubleClickPicksOnceAndAsksNothingMore) {
    auto p = picker(DateFor::Fitting, true);
    prompts().answerMsg(vb::vbYes);
    Q_EMIT p->MonthView1->clicked(kDay);
    Q_EMIT p->MonthView1->activated(kDay.addDays(1));
    EXPECT_EQ(p->Picked(), kDay);
    EXPECT_EQ(prompts().shown().size(), 1u);
}

// The form can be created by name. ShowModalForm's setup sets Fitting mode and reads Picked on
// accepted, while the form still exists. Inside the modal, selecting kDay and pressing Return
// picks it.
TEST_F(FrmDateTest, OpenedByNameEnterOnTheCalendarPicksTheDay) {
    start();
    ASSERT_NE(qobject_cast<FrmDate*>(std::unique_ptr<QWidget>(ui::CreateForm("FrmDate")).get()), nullptr);
    ui::PushModalHandler([](QDialog& d) {
        test::WhenModal([](QWidget& w) {
            auto* calendar = w.findChild<QCalendarWidget*>(QStringLiteral("MonthView1"));
            ASSERT_NE(calendar, nullptr);
            calendar->setSelectedDate(kDay);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        return d.exec();
    });
    std::optional<QDate> picked;
    const int result = main->ShowModalForm(QStringLiteral("FrmDate"), [&picked](QWidget& f) {
        auto* date = qobject_cast<FrmDate*>(&f);
        date->OpenFor(DateFor::Fitting, false);
        QObject::connect(date, &QDialog::accepted, [&picked, date] { picked = date->Picked(); });
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(picked, kDay);
}
