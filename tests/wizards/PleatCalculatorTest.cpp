// The pleat calculator as the curtain wizard's "Goblet Wizard" opens it: the track and the number
// of pleats are figures read by the one reader, refused by their captions before anything is
// worked out, and the wizard takes only a line worked out from what the boxes hold.
#include "platform/ui/ModalRunner.h"
#include "tests/support/WindowKeys.h"
#include "tests/wizards/CurtainWizardTest.h"
#include "wizards/CurtainSteps.h"
#include "wizards/FrmGoblet.h"
#include "wizards/model/CurtainCosting.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

class PleatCalculatorTest : public test::CurtainWizardTest {
protected:
    // Opens the calculator from the wizard and runs `drive` on it, shown and active.
    static void throughTheWizard(MainWizard& w, const std::function<void(FrmGoblet&)>& drive) {
        ui::PushModalHandler([&drive](QDialog& d) {
            auto& f = dynamic_cast<FrmGoblet&>(d);
            test::ShowActive(f);
            drive(f);
            f.hide();
            return f.result();
        });
        w.measureStep().Command5->click();
        EXPECT_EQ(ui::PendingModalHandlers(), 0);
    }
    // The box's text replaced by `text`, typed.
    static void type(QLineEdit* box, const QString& text) {
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    }
    static QString style(MainWizard& w) { return w.roomStep().CboCurtainStyle->currentText(); }
};

TEST_F(PleatCalculatorTest, ABoxThatIsNoFigureIsRefusedByItsCaptionAndNothingIsHandedOver) {
    const QString track = QStringLiteral("Track Size between finials");
    const QString pleats = QStringLiteral("Number of Goblets or Pleats");
    // %1 the box's caption, %2 the text as typed.
    const QString noNumber = QStringLiteral("The amount in \"%1\" must be a number: \"%2\" cannot be used.");
    const QString belowZero =
        QStringLiteral("The amount in \"%1\" must be a number of 0 or more: \"%2\" cannot be used.");
    const QString pastLimit = QStringLiteral(
        "The amount in \"%1\" must be a number from 0 to 1,000,000,000,000.00: \"%2\" cannot be used.");
    struct Case {
        QString track;
        QString pleats;
        QString message;
    };
    const Case cases[] = {
        {"100", "-1", belowZero.arg(pleats, "-1")},
        {"100", "abc", noNumber.arg(pleats, "abc")},
        {"100", QStringLiteral("\u00bd"), noNumber.arg(pleats, QStringLiteral("\u00bd"))},
        {"100", "5 pleats", noNumber.arg(pleats, "5 pleats")},
        {"100", "1e300", pastLimit.arg(pleats, "1e300")},
        {"1e13", "5", pastLimit.arg(track, "1e13")},
        {"-100", "5", belowZero.arg(track, "-100")},
        {"inf", "5", noNumber.arg(track, "inf")},
        {"yesterday", "5", noNumber.arg(track, "yesterday")},
        {"100", "2.5", QString::fromLatin1(costing::kPleatsNotWhole)},
        {"100", "1000", QString::fromLatin1(costing::kPleatsTooMany)},
        {"4", "5", QString::fromLatin1(costing::kTrackTooShort)},
    };
    auto w = wizard();
    const QString styleBefore = style(*w);
    const QString trackBefore = w->measureStep().Text1->text();
    for (const Case& c : cases) {
        SCOPED_TRACE((c.track + " / " + c.pleats).toStdString());
        throughTheWizard(*w, [&](FrmGoblet& f) {
            QTest::mouseClick(f.Option1, Qt::LeftButton);
            type(f.Text1, c.track);
            type(f.Text2, c.pleats);
            prompts().clear();
            prompts().answerMsg(vb::vbOK);
            QTest::mouseClick(f.Command3, Qt::LeftButton);
            EXPECT_EQ(prompts().messages(), QStringList({c.message}));
            EXPECT_EQ(f.Text3->text(), QString());
            EXPECT_FALSE(f.Command2->isEnabled()) << "no line to hand over";
            QTest::mouseClick(f.Command1, Qt::LeftButton);
        });
    }
    EXPECT_EQ(style(*w), styleBefore);
    EXPECT_EQ(w->measureStep().Text1->text(), trackBefore);
}

// A box changed after "Calcurlate" holds back OK until the line is worked out again, so the
// wizard never takes a line worked out from another track than the one it is handed.
TEST_F(PleatCalculatorTest, TheWizardTakesTheLineAndTheTrackItWasWorkedOutFrom) {
    auto w = wizard();
    throughTheWizard(*w, [&](FrmGoblet& f) {
        QTest::mouseClick(f.Option1, Qt::LeftButton);
        type(f.Text1, " 100 ");
        type(f.Text2, "5");
        QTest::mouseClick(f.Command3, Qt::LeftButton);
        EXPECT_EQ(f.Text3->text(), "Goblets = 5 @ 9.6 ins - Spaces = 4 @ 9.6 ins - with 2 ins at each side.");
        EXPECT_TRUE(f.Command2->isEnabled());
        type(f.Text1, "1e13");
        EXPECT_FALSE(f.Command2->isEnabled()) << "the line is not the typed track's";
        prompts().answerMsg(vb::vbOK);
        QTest::mouseClick(f.Command3, Qt::LeftButton);
        EXPECT_FALSE(f.Command2->isEnabled());
        type(f.Text1, "120");
        QTest::mouseClick(f.Command3, Qt::LeftButton);
        EXPECT_TRUE(f.Command2->isEnabled());
        prompts().clear();
        prompts().answerMsg(vb::vbOK); // the wizard's auto-measure message
        QTest::mouseClick(f.Command2, Qt::LeftButton);
        EXPECT_EQ(f.result(), int(QDialog::Accepted));
    });
    EXPECT_EQ(style(*w), "Goblets = 5 @ 11.6 ins - Spaces = 4 @ 11.6 ins - with 2 ins at each side.");
    EXPECT_EQ(w->measureStep().Text1->text(), "120");
    EXPECT_TRUE(w->measureStep().Option3->isChecked());
    EXPECT_EQ(w->measureStep().Option3->text(), "Goblet - Track X by 2.5");
}

} // namespace
