// The converter and the pleat calculator as windows: their controls, handlers and what they
// hand over; the converter also as the main menu opens it.
#include "platform/ui/FormFactory.h"
#include "platform/ui/ModalRunner.h"
#include "tests/support/MainFixture.h"
#include "wizards/FrmConvert.h"
#include "wizards/FrmGoblet.h"
#include "wizards/ICurtainPleats.h"
#include "wizards/WizardsForms.h"
#include "wizards/model/CurtainCosting.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The curtain wizard as the pleat calculator sees it, keeping the fabric boxes the way the
// wizard will: selecting the option anew works the fabric out with the multiplied track.
class FakeCurtainWizard final : public ICurtainPleats {
public:
    // Records the style text so the tests can check what OK handed over; it stays empty when
    // nothing was handed.
    void SetCurtainStyle(const QString& text) override { style = text; }
    // The track figure lands in the fabric box Text1, where the test reads it back.
    void SetTrackInches(const QString& text) override { boxes.Text1 = text; }
    // Like choosing an option that is already chosen, a second call with the option already
    // TimesTwoAndHalf only updates the caption. Only a real switch works the fabric out again,
    // from the track just set: 84 inches times 2.5 gives the "= 210" message.
    void SelectTrackTimesTwoAndHalf(const QString& caption) override {
        boxes.Option3Caption = caption;
        if (boxes.autoMeasure != costing::AutoMeasure::TimesTwoAndHalf) {
            boxes.autoMeasure = costing::AutoMeasure::TimesTwoAndHalf;
            message = costing::CalculateFabric(boxes);
        }
    }

    QString style;
    // Holds CalculateFabric's result; it stays empty unless the option was switched.
    QString message;
    // autoMeasure starts as Cancel, which CancelLeavesTheWizardAlone relies on to show that no
    // option was selected.
    costing::FabricBoxes boxes;
};

class CalculatorWindows : public test::ProgramFolderTest {};

TEST_F(CalculatorWindows, ConverterHasItsControlsAndDefaults) {
    FrmConvert f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Imperial to Metric"));
    // Each control is looked up by object name, so renaming one in the window fails here with its
    // name.
    for (const char* name :
         {"Frame1", "TxtEntry", "CboFromTo", "CmdConvert", "TxtAnswer", "CmdReset", "CmdCancel", "Command1"})
        EXPECT_NE(f.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    // The list holds 21 conversions, with "cm > inch" chosen at start.
    EXPECT_EQ(f.CboFromTo->count(), 21);
    EXPECT_EQ(f.CboFromTo->currentText(), QStringLiteral("cm > inch"));
    EXPECT_FALSE(f.CboFromTo->isEditable());
    EXPECT_TRUE(f.CboFromTo->font().bold());
    EXPECT_TRUE(f.TxtAnswer->isReadOnly());
    EXPECT_TRUE(f.TxtAnswer->alignment() & Qt::AlignRight);
    EXPECT_TRUE(f.Command1->isHidden());
}

TEST_F(CalculatorWindows, ConverterConvertsAndResets) {
    FrmConvert f;
    // Converting with an empty entry fills the entry with 0 and answers "0.00" rather than leaving
    // both blank.
    f.CmdConvert_Click();
    EXPECT_EQ(f.TxtEntry->text(), QStringLiteral("0"));
    EXPECT_EQ(f.TxtAnswer->text(), QStringLiteral("0.00"));
    f.CboFromTo->setCurrentText(QStringLiteral("stone > kg"));
    f.TxtEntry->setText(QStringLiteral("12"));
    // Clicking the button, not calling the handler, also checks that the button is wired to
    // CmdConvert_Click.
    f.CmdConvert->click();
    // 12 stone gives 76.272 kg, three decimals, unlike the two of the default answer.
    EXPECT_EQ(f.TxtAnswer->text(), QStringLiteral("76.272"));
    f.TxtEntry->setText(QStringLiteral("abc"));
    f.CmdConvert_Click();
    // Text that is not a number blanks the answer instead of showing 0.
    EXPECT_EQ(f.TxtAnswer->text(), QString());
    f.TxtEntry->setText(QStringLiteral("10"));
    // A figure is converted first so that Reset has an answer and a chosen pair to clear.
    f.CmdConvert_Click();
    f.CmdReset->click();
    EXPECT_EQ(f.CboFromTo->currentText(), QStringLiteral("cm > inch"));
    EXPECT_EQ(f.TxtEntry->text(), QString());
    EXPECT_EQ(f.TxtAnswer->text(), QString());
    f.Command1_Click(); // the hidden "Help" does nothing
    f.CmdCancel->click();
    EXPECT_EQ(f.result(), int(QDialog::Rejected));
}

TEST_F(CalculatorWindows, PleatCalculatorStartsEmptyWithOkDisabled) {
    // No wizard is given, so OK has nowhere to hand its result; the test only checks the starting
    // state.
    FrmGoblet f(nullptr);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Working out Goblet and Box Pleats etc"));
    for (const char* name : {"Text1", "Text2", "Frame1", "Option1", "Option2", "Option3", "Command3", "Text3",
                             "Command2", "Command1"})
        EXPECT_NE(f.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(f.Text1->text(), QStringLiteral("0"));
    EXPECT_EQ(f.Text2->text(), QStringLiteral("0"));
    EXPECT_TRUE(f.Text1->alignment() & Qt::AlignRight);
    EXPECT_FALSE(f.Option1->isChecked() || f.Option2->isChecked() || f.Option3->isChecked());
    EXPECT_TRUE(f.Text3->isReadOnly());
    EXPECT_FALSE(f.Command2->isEnabled());
}

TEST_F(CalculatorWindows, PleatCalculatorAsksForAKindAndRefusesAShortTrack) {
    FrmGoblet f(nullptr);
    // One answer is queued for each of the two messages below, so that neither waits on a user.
    prompts().answerMsg(vb::vbOK);
    prompts().answerMsg(vb::vbOK);
    f.Text1->setText(QStringLiteral("100"));
    f.Text2->setText(QStringLiteral("5"));
    // No pleat kind is chosen yet, so this click brings the "Please select a Curtain Pleat"
    // message.
    f.Command3->click();
    f.Option1->click();
    // A 4-inch track is too short for 5 pleats, giving the second message. The answer box stays
    // empty and OK stays off.
    f.Text1->setText(QStringLiteral("4"));
    f.Command3->click();
    ASSERT_EQ(prompts().shown().size(), 2u);
    EXPECT_EQ(prompts().shown()[0].prompt, QStringLiteral("Please select a Curtain Pleat"));
    EXPECT_EQ(prompts().shown()[0].style, int(vb::vbInformation));
    EXPECT_EQ(prompts().shown()[1].prompt, QString::fromLatin1(costing::kTrackTooShort));
    EXPECT_EQ(f.Text3->text(), QString());
    EXPECT_FALSE(f.Command2->isEnabled());
}

TEST_F(CalculatorWindows, AnotherKindAfterACalculationDisablesOk) {
    FrmGoblet f(nullptr);
    f.Text1->setText(QStringLiteral("100"));
    f.Text2->setText(QStringLiteral("5"));
    f.Option1->click();
    f.Command3->click();
    EXPECT_EQ(f.Text3->text(),
              QStringLiteral("Goblets = 5 @ 9.6 ins - Spaces = 4 @ 9.6 ins - with 2 ins at each side."));
    EXPECT_TRUE(f.Command2->isEnabled());
    // Choosing another kind disables OK again until Command3 works the pleats out for that kind.
    f.Option3->click();
    EXPECT_FALSE(f.Command2->isEnabled());
    f.Command3->click();
    // Option3 is pinch pleats, worked out with the same spacing as the goblets.
    EXPECT_TRUE(f.Text3->text().startsWith(QLatin1String("Pinch = 5 @ 9.6")));
    EXPECT_TRUE(f.Command2->isEnabled());
}

TEST_F(CalculatorWindows, OkHandsTheLineTrackAndOptionToTheWizard) {
    FakeCurtainWizard wizard;
    wizard.boxes.Text11 = QStringLiteral("150");
    wizard.boxes.Text4 = QStringLiteral("90");
    FrmGoblet f(&wizard);
    // The wizard's Text11 is set to 150 before this, and the assertions below check that OK leaves
    // it untouched.
    f.Text1->setText(QStringLiteral("84"));
    f.Text2->setText(QStringLiteral("4"));
    f.Option2->click();
    f.Command3->click();
    // OK hands over the style line, the track, the ×2.5 option and the pleat count (into Text7).
    f.Command2->click();
    EXPECT_EQ(f.result(), int(QDialog::Accepted));
    EXPECT_EQ(wizard.style,
              QStringLiteral("French = 4 @ 10 ins - Spaces = 3 @ 10 ins - with 2 ins at each side."));
    EXPECT_EQ(wizard.boxes.Text1, QStringLiteral("84"));
    EXPECT_EQ(wizard.boxes.Text11, QStringLiteral("150"));
    EXPECT_EQ(wizard.boxes.Option3Caption, QStringLiteral("French - Track X by 2.5"));
    EXPECT_EQ(wizard.message, QStringLiteral("French - Track X by 2.5 = 210"));
    EXPECT_EQ(wizard.boxes.Text7, QStringLiteral("4"));
}

TEST_F(CalculatorWindows, CancelLeavesTheWizardAlone) {
    FakeCurtainWizard wizard;
    FrmGoblet f(&wizard);
    f.Text1->setText(QStringLiteral("84"));
    f.Text2->setText(QStringLiteral("4"));
    f.Option1->click();
    f.Command3->click();
    // Cancel comes after a full calculation, so what is checked is the hand-over, not an empty
    // form.
    f.Command1->click();
    EXPECT_EQ(f.result(), int(QDialog::Rejected));
    EXPECT_EQ(wizard.style, QString());
    EXPECT_EQ(wizard.boxes.Text1, QString());
    EXPECT_EQ(wizard.boxes.autoMeasure, costing::AutoMeasure::Cancel);
}

TEST_F(CalculatorWindows, PleatBoxesSelectTheirTextOnFocus) {
    FrmGoblet f(nullptr);
    // Text2 is given 12, so the selection check compares a real figure; Text1 keeps its starting
    // 0.
    f.Text2->setText(QStringLiteral("12"));
    for (QLineEdit* box : {f.Text1, f.Text2}) {
        // A FocusIn is sent straight to the box, so the check does not depend on the window being
        // shown or active.
        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box, &focusIn);
        EXPECT_EQ(box->selectedText(), box->text()) << box->objectName().toStdString();
    }
}

// The converter as the main menu opens it: the real window, modal, then unloaded.
class ConverterFromMenu : public test::MainFixture {
protected:
    void SetUp() override {
        MainFixture::SetUp();
        // Registers the wizard forms so that the menu can create FrmConvert through the form
        // factory.
        RegisterWizardsForms();
    }
    void TearDown() override {
        // Clears the FrmConvert factory so the registration does not reach later fixtures.
        ui::SetFormFactory(QStringLiteral("FrmConvert"), {});
        MainFixture::TearDown();
    }
};

TEST_F(ConverterFromMenu, OpensTheConverterModally) {
    start();
    QString answer;
    // The handler runs in place of the modal loop. It converts 100 mm and cancels, returning the
    // dialog's result as the loop would.
    ui::PushModalHandler([&answer](QDialog& d) {
        auto* f = qobject_cast<FrmConvert*>(&d);
        EXPECT_NE(f, nullptr);
        if (!f)
            return int(QDialog::Rejected);
        f->TxtEntry->setText(QStringLiteral("100"));
        f->CboFromTo->setCurrentText(QStringLiteral("mm > inch"));
        f->CmdConvert_Click();
        answer = f->TxtAnswer->text();
        f->CmdCancel_Click();
        return f->result();
    });
    main->mnuConverter_Click();
    // 100 mm is 3.94 inches at the two decimals this pair answers with.
    EXPECT_EQ(answer, QStringLiteral("3.94"));
    // The handler was taken exactly once, so the menu opened the window modally a single time.
    EXPECT_EQ(ui::PendingModalHandlers(), 0);
}

} // namespace
