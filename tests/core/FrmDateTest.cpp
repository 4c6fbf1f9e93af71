// The date picker, on its own and as the job editor will open it: by name through the main
// window, handing over its date boxes.
#include "tests/support/Keyboard.h"
#include "tests/support/MainFixture.h"

#include "core/FrmDate.h"
#include "core/PickerTargets.h"
#include "platform/ui/FormFactory.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The job editor's date boxes and its Cancel button.
class FrmDateTest : public test::MainFixture {
protected:
    QLineEdit completion, fitting, document;
    QPushButton cancel;
    DateBoxes boxes{&completion, &fitting, &document, &cancel};
    QLineEdit* box(int mode) { return boxes.DateBox(mode); }

    // A shown picker in `mode` writing into the boxes.
    std::unique_ptr<FrmDate> picker(int mode) {
        auto p = std::make_unique<FrmDate>();
        p->Text1->setText(QString::number(mode));
        p->srcTarget = &boxes;
        p->show();
        return p;
    }
};

const QDate kDay(2026, 3, 14);

const char* const kQuestions[] = {
    "Are you sure you wish to change the Competion date?",
    "Are you sure you wish to change the Fitting date?",
    "Are you sure you wish to change the Document date?",
};

} // namespace

TEST_F(FrmDateTest, AnEmptyBoxTakesTheDayAtOnceAndTheJobCannotBeCancelled) {
    for (int mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(mode);
        for (int m = 0; m < 3; ++m)
            box(m)->clear();
        cancel.setEnabled(true);
        auto p = picker(mode);
        p->MonthView1_DateClick(kDay);
        EXPECT_EQ(box(mode)->text(), QStringLiteral("14-Mar-2026"));
        for (int other = 0; other < 3; ++other) {
            if (other != mode) {
                EXPECT_EQ(box(other)->text(), QString()) << other;
            }
        }
        EXPECT_FALSE(cancel.isEnabled());
        EXPECT_FALSE(p->isVisible());
        EXPECT_EQ(p->result(), QDialog::Accepted);
    }
    EXPECT_TRUE(prompts().shown().empty());
}

TEST_F(FrmDateTest, ABoxWithADateChangesOnlyAfterYes) {
    for (int mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(mode);
        box(mode)->setText(QStringLiteral("01-Jan-2026"));
        cancel.setEnabled(true);
        auto p = picker(mode);

        prompts().clear();
        prompts().answerMsg(vb::vbNo);
        p->MonthView1_DateClick(kDay);
        ASSERT_EQ(prompts().shown().size(), 1u);
        EXPECT_EQ(prompts().shown()[0].prompt, QString::fromLatin1(kQuestions[mode]));
        EXPECT_EQ(prompts().shown()[0].title, QStringLiteral("Get a Date"));
        EXPECT_EQ(prompts().shown()[0].style, vb::vbExclamation | vb::vbYesNo | vb::vbDefaultButton2);
        EXPECT_EQ(box(mode)->text(), QStringLiteral("01-Jan-2026"));
        EXPECT_TRUE(cancel.isEnabled());
        EXPECT_TRUE(p->isVisible());
        EXPECT_EQ(p->focusWidget(), p->Command1);

        prompts().answerMsg(vb::vbYes);
        p->MonthView1_DateClick(kDay);
        EXPECT_EQ(box(mode)->text(), QStringLiteral("14-Mar-2026"));
        EXPECT_FALSE(cancel.isEnabled());
        EXPECT_FALSE(p->isVisible());
    }
}

TEST_F(FrmDateTest, OpensOnTodayInCompletionModeAndCancelOrNoTargetWritesNothing) {
    FrmDate p;
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Get a Date"));
    EXPECT_EQ(p.MonthView1->selectedDate(), QDate::currentDate());
    EXPECT_EQ(p.Text1->text(), QStringLiteral("0"));
    EXPECT_TRUE(p.Text1->isHidden());
    EXPECT_EQ(p.Command1->text(), QStringLiteral("Cancel"));

    p.srcTarget = &boxes;
    p.show();
    p.Command1->click();
    EXPECT_EQ(p.result(), QDialog::Rejected);

    // Without a target, or in a mode with no box, a pick closes the picker and writes nowhere.
    for (const char* mode : {"0", "7", "x"}) {
        FrmDate lone;
        lone.Text1->setText(QString::fromLatin1(mode));
        lone.srcTarget = QString::fromLatin1(mode) == QLatin1String("0") ? nullptr : &boxes;
        lone.show();
        lone.MonthView1_DateClick(kDay);
        EXPECT_FALSE(lone.isVisible()) << mode;
    }
    for (int m = 0; m < 3; ++m)
        EXPECT_EQ(box(m)->text(), QString());
    EXPECT_TRUE(cancel.isEnabled());
}

TEST_F(FrmDateTest, TheClickOfADoubleClickWritesOnceAndAsksNothingMore) {
    auto p = picker(1);
    Q_EMIT p->MonthView1->clicked(kDay);
    Q_EMIT p->MonthView1->activated(kDay);
    EXPECT_EQ(fitting.text(), QStringLiteral("14-Mar-2026"));
    EXPECT_TRUE(prompts().shown().empty());
}

TEST_F(FrmDateTest, TheJobEditorOpensItByNameAndEnterOnTheCalendarPicksTheDay) {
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
    const int result = main->ShowModalForm(QStringLiteral("FrmDate"), [this](QWidget& f) {
        qobject_cast<FrmDate*>(&f)->OpenFor(&boxes, QStringLiteral("1"));
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(fitting.text(), QStringLiteral("14-Mar-2026"));
    EXPECT_FALSE(cancel.isEnabled());
}
