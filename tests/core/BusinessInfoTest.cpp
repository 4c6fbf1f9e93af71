// The business-details window against a real main database: loading, the VAT box, the
// required boxes, saving (and failing to save) and the printout footer.
#include "core/model/BusinessInfo.h"
#include "core/MainData.h"
#include "core/frmBusinessInfo.h"
#include "tests/support/AltLetters.h"
#include "tests/support/Keyboard.h"
#include "tests/support/MainDatabaseTest.h"
#include "tests/support/TextFits.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Expected texts are compared verbatim with what the window shows; the %1 in kNoRate and
// kRateOutOfRange is filled with the typed or stored rate through arg in each case.
const QString kSaved = QStringLiteral("Changes has been successfully saved.");
const QString kNoRate =
    QStringLiteral("The rate in \"Vat Tax Rate\" must be a number: \"%1\" cannot be used.");
const QString kRateOutOfRange =
    QStringLiteral("The rate in \"Vat Tax Rate\" must be a number from 0 to 100: \"%1\" cannot be used.");
const QString kRequired = QStringLiteral("The field is required.Please check it!");
const QString kSaveFailed =
    QStringLiteral("This record cannot be saved, some values may have been changed and saved\n"
                   "by another user since it was last read. Please re-load to read the new information.");

// The fixture supplies CN, column() and prompts(); the tests rely on its main database starting
// with CompanyName and VatTaxRate empty and Ext2 holding the pound sign.
class BusinessInfoTest : public test::MainDatabaseTest {
protected:
    // Every box filled, as a user would before saving.
    static void fill(frmBusinessInfo& w) {
        // These are the fifteen boxes the window has, which the layout test counts. Each gets its
        // object name plus " value", so Text1 reads "Text1 value", the value later tests expect to
        // find in CompanyName.
        const QList<QLineEdit*> boxes = {w.Text1,  w.Text2,  w.Text3,  w.Text4,  w.Text5,
                                         w.Text6,  w.Text7,  w.Text8,  w.Text9,  w.Text10,
                                         w.Text11, w.Text12, w.Text13, w.Text16, w.Text17};
        for (QLineEdit* box : boxes)
            box->setText(box->objectName() + QStringLiteral(" value"));
        // The VAT box is overwritten after the loop, since "Text11 value" is no rate and the save
        // would refuse it; the later save stores this as "20".
        w.Text11->setText(QStringLiteral("20.0"));
    }
    // Reads the first row of the one-row business table; the name is put into the SQL as is, so it
    // must be a real column name.
    static QString stored(const char* name) {
        return column(QStringLiteral("SELECT %1 FROM TBL_BUSINESS_INFO").arg(QLatin1String(name))).value(0);
    }
};

} // namespace

TEST_F(BusinessInfoTest, LoadsEveryColumnIntoItsBox) {
    CN.Execute(QStringLiteral("UPDATE TBL_BUSINESS_INFO SET CompanyName = ?, Address = ?, Address1 = ?, "
                              "VatTaxRate = ?, VeltoraMasterKeyCode1 = ?, Ext1 = ?, Ext2 = ?"),
               {QStringLiteral("Tarn Drapes"), QStringLiteral("1 Mill Lane"), QStringLiteral("Upton"),
                QStringLiteral("17.5"), QStringLiteral("07700 900123"), QStringLiteral("VAT"),
                QStringLiteral("€")});
    // The window reads the row in its constructor, so the boxes hold the stored values without
    // show().
    frmBusinessInfo w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Business Information"));
    EXPECT_EQ(w.Text1->text(), QStringLiteral("Tarn Drapes"));
    // The column Address shows as "Address1", Address1 as "Address2".
    EXPECT_EQ(w.Text2->text(), QStringLiteral("1 Mill Lane"));
    EXPECT_EQ(w.Text3->text(), QStringLiteral("Upton"));
    EXPECT_EQ(w.Text11->text(), QStringLiteral("17.5"));
    EXPECT_EQ(w.Text13->text(), QStringLiteral("07700 900123"));
    EXPECT_EQ(w.Text16->text(), QStringLiteral("VAT"));
    EXPECT_EQ(w.Text17->text(), QStringLiteral("€"));
    // Command3 is the footer check, present but hidden. The title bar carries no close button.
    EXPECT_FALSE(w.Command3->isVisibleTo(&w));
    EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
}

// The window opens wide enough to show every caption and every stored value whole, long
// ones included.
TEST_F(BusinessInfoTest, OpensShowingEveryCaptionAndValueWhole) {
    CN.Execute(QStringLiteral("UPDATE TBL_BUSINESS_INFO SET CompanyName = ?, Address = ?, WebAddress = ?, "
                              "EmailAddress = ?, AllCurrency = ?"),
               {QStringLiteral("Tarn Valley Curtains, Blinds and Soft Furnishings Ltd"),
                QStringLiteral("Unit 14, Riverside Industrial Estate, Mill Lane"),
                QStringLiteral("www.tarnvalleycurtainsandblinds.co.uk"),
                QStringLiteral("enquiries@tarnvalleycurtainsandblinds.co.uk"),
                QStringLiteral("All prices are in pounds sterling and include VAT where shown")});
    frmBusinessInfo w;
    w.show();
    // Widths are settled only once the window is exposed; measuring before that would test widgets
    // that have not been laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QList<QLineEdit*> boxes = w.findChildren<QLineEdit*>();
    // Fifteen is the count fill() lists; a new box breaks this check until it is added there too.
    ASSERT_EQ(boxes.size(), 15);
    for (const QLineEdit* box : boxes)
        EXPECT_TRUE(test::ShowsWholeText(*box)) << box->text().toStdString() << " in " << box->width();
    for (const QLabel* label : w.findChildren<QLabel*>()) {
        // Labels that are not shown are skipped, so only text the user sees must fit.
        if (label->isVisible()) {
            EXPECT_TRUE(test::ShowsWholeText(*label)) << label->text().toStdString();
        }
    }
}

TEST_F(BusinessInfoTest, ACurrencySymbolThatCannotBeReadShowsThePoundSign) {
    // With Ext2 gone, the read of the symbol fails. The window still opens and shows the pound
    // sign rather than failing.
    CN.Execute(QStringLiteral("ALTER TABLE TBL_BUSINESS_INFO DROP COLUMN Ext2"));
    frmBusinessInfo w;
    EXPECT_EQ(w.Text17->text(), QStringLiteral("£"));
}

TEST_F(BusinessInfoTest, AFreshDatabaseAndAnEmptyOrNullSymbolShowThePoundSign) {
    // The starting value is checked before any case writes, because the "fresh" case writes
    // nothing and relies on it.
    EXPECT_EQ(stored("Ext2"), QStringLiteral("£")); // as a new database starts
    const struct {
        const char* name;
        std::optional<QString> stored; // nothing: the fresh database's own
        QString shown;
    } cases[] = {{"fresh", std::nullopt, QStringLiteral("£")},
                 {"empty", QString(""), QStringLiteral("£")},
                 {"null", QString(), QStringLiteral("£")},
                 {"euro", QStringLiteral("€"), QStringLiteral("€")}};
    // The cases share one database, and each UPDATE persists into the next case, so "fresh" must
    // come first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stored)
            CN.Execute(QStringLiteral("UPDATE TBL_BUSINESS_INFO SET Ext2 = ?"),
                       {c.stored->isNull() ? db::Variant() : db::Variant(*c.stored)});
        frmBusinessInfo w;
        EXPECT_EQ(w.Text17->text(), c.shown);
        BusinessInfoRecord info;
        // The loader the rest of the program uses must agree with the window, mapping both empty
        // and NULL to the pound sign.
        ASSERT_TRUE(DefaultMainData()->LoadBusinessInfo(info));
        EXPECT_EQ(info.Ext2, c.shown);
    }
    // A box left empty saves the pound sign.
    frmBusinessInfo w;
    fill(w);
    // Clearing Text17 after fill() leaves every required box filled, so the save goes through with
    // only the symbol empty.
    w.Text17->clear();
    prompts().answerMsg(vb::vbOK);
    // The single queued vbOK answers the "saved" message.
    w.Command1_Click();
    EXPECT_EQ(stored("Ext2"), QStringLiteral("£"));
    // BusinessInfo is the session copy, updated by the save along with the row.
    EXPECT_EQ(BusinessInfo.Ext2, QStringLiteral("£"));
}

TEST_F(BusinessInfoTest, TheVatRateIsFormattedWithOneDecimalAndAtMostFourCharacters) {
    struct Case {
        const char* typed;
        const char* shown;
        bool warned;
    };
    // Worked numbers: "17.55" rounds to "17.6"; "100" would read "100.0", five characters, so the
    // user is warned and the box is cleared; "99.96" rounds to "100.0" as well, so it is warned
    // too.
    const Case cases[] = {
        {"20", "20.0", false},
        {"17.55", "17.6", false},
        {"5", "5.0", false},
        {"17.5%", "17.5", false},
        {"100", "", true},
        {"99.96", "", true},
        {"", "", false},
        {"abc", "abc", false},
        // What is no rate stays as typed, for the save to refuse.
        {"-5", "-5", false},
        {"inf", "inf", false},
        {"17,5", "17,5", false},
        {"0x10", "0x10", false},
    };
    // One window serves every case. The focus-loss handler is called directly, so no real change
    // of focus is needed.
    frmBusinessInfo w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Cleared so that shown() holds only this case's prompts; only a warning case queues an
        // answer.
        prompts().clear();
        if (c.warned)
            prompts().answerMsg(vb::vbOK);
        w.Text11->setText(QString::fromUtf8(c.typed));
        w.Text11_LostFocus();
        EXPECT_EQ(w.Text11->text(), QString::fromUtf8(c.shown));
        if (c.warned) {
            ASSERT_EQ(prompts().shown().size(), 1u);
            EXPECT_EQ(
                prompts().shown()[0].prompt,
                QStringLiteral("Vat/Tax Input error... No more then 4 digits long please Eg 17.5 - 5.0 etc"));
            EXPECT_EQ(prompts().shown()[0].style, vb::vbExclamation);
        } else {
            EXPECT_TRUE(prompts().shown().empty());
        }
    }
}

// A VAT rate typed with real keys and saved with a click on "Save Changes": what is no rate
// from 0 to 100 is refused by the box's label, quoting what was typed, and nothing is written;
// "17.5%" is the rate 17.5.
TEST_F(BusinessInfoTest, SaveRefusesAVatRateThatIsNoRate) {
    // An empty stored value means refused: the column starts empty and stays so. "-1.0" and "1e3"
    // (1000) parse but fall outside 0 to 100, so they get the out-of-range text instead.
    const struct {
        QString typed;
        QString message;
        QString stored;
    } cases[] = {{"inf", kNoRate.arg("inf"), ""},           {"nan", kNoRate.arg("nan"), ""},
                 {"abc", kNoRate.arg("abc"), ""},           {"0x10", kNoRate.arg("0x10"), ""},
                 {"-1.0", kRateOutOfRange.arg("-1.0"), ""}, {"17,5", kNoRate.arg("17,5"), ""},
                 {"1e3", kRateOutOfRange.arg("1e3"), ""},   {"17.5%", kSaved, "17.5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // A fresh window per case, since the last case saves and accepts its window.
        frmBusinessInfo w;
        fill(w);
        w.show();
        // Key clicks reach the box only while the window is active and the box has focus;
        // selectAll makes the typing replace the 20.0 that fill() left.
        QApplication::setActiveWindow(&w);
        w.Text11->setFocus();
        w.Text11->selectAll();
        QTest::keyClicks(w.Text11, c.typed);
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        EXPECT_EQ(prompts().messages(), QStringList{c.message});
        EXPECT_EQ(stored("VatTaxRate"), c.stored);
        if (c.stored.isEmpty()) {
            EXPECT_TRUE(w.isVisible());
            // After a refusal the VAT box has focus again, ready for a correction.
            EXPECT_EQ(w.focusWidget(), w.Text11);
        }
    }
}

TEST_F(BusinessInfoTest, RequiredBoxesAreCheckedInOrderAndNothingIsWritten) {
    frmBusinessInfo w;
    w.show();
    // The required boxes in the order they are checked; Text7 to Text10, Text13, Text16 and Text17
    // may be left empty.
    const QList<QLineEdit*> required = {w.Text1, w.Text2, w.Text3,  w.Text4,
                                        w.Text5, w.Text6, w.Text11, w.Text12};
    for (QLineEdit* box : required) {
        SCOPED_TRACE(box->objectName().toStdString());
        fill(w);
        box->clear();
        // A later empty box is not reached: the first one stops the save.
        w.Text12->setText(box == w.Text12 ? QString() : QStringLiteral("later"));
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        w.Command1_Click();
        EXPECT_EQ(prompts().messages(), QStringList{kRequired});
        EXPECT_EQ(w.focusWidget(), box);
        EXPECT_TRUE(w.isVisible());
        // Text1 is filled in every case but the first, so a CompanyName still empty shows that no
        // write took place.
        EXPECT_EQ(stored("CompanyName"), QString());
    }
}

TEST_F(BusinessInfoTest, SaveWritesTheRowAndTheSessionAndBlanksPass) {
    frmBusinessInfo w;
    fill(w);
    w.Text1->setText(QStringLiteral("Tarn Drapes"));
    // Only truly empty text counts as missing, so three spaces pass the required check and are
    // stored as they are.
    w.Text4->setText(QStringLiteral("   ")); // blanks are not empty
    w.Text16->setText(QStringLiteral("GST"));
    prompts().answerMsg(vb::vbOK);
    w.Command1_Click();

    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_EQ(prompts().shown()[0].prompt, kSaved);
    EXPECT_EQ(prompts().shown()[0].style, vb::vbInformation);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(stored("CompanyName"), QStringLiteral("Tarn Drapes"));
    EXPECT_EQ(stored("Address2"), QStringLiteral("   "));
    EXPECT_EQ(stored("Ext1"), QStringLiteral("GST"));
    // The 20.0 from fill() is stored without the trailing ".0".
    EXPECT_EQ(stored("VatTaxRate"), QStringLiteral("20")); // a rate as few places as it needs
    EXPECT_EQ(BusinessInfo.CompanyName, QStringLiteral("Tarn Drapes"));
    EXPECT_EQ(BusinessInfo.Address2, QStringLiteral("   "));
    // Text17 was not empty, so the session copy takes it as typed instead of the pound sign.
    EXPECT_EQ(BusinessInfo.Ext2, QStringLiteral("Text17 value"));
    // The rate as stored, as every new job's box and every printout shows it from now on.
    EXPECT_EQ(BusinessInfo.VatRateText(), QStringLiteral("20"));

    // The next opening reads what was saved.
    frmBusinessInfo again;
    EXPECT_EQ(again.Text1->text(), QStringLiteral("Tarn Drapes"));
}

// A conflict is said as such; any other failure names its reason (the error report) rather
// than the conflict.
TEST_F(BusinessInfoTest, AFailedSaveKeepsTheWindowOpenWithWhatWasTyped) {
    struct Case {
        const char* name;
        const char* change; // what happens to the table after the window read it
        bool conflict;
    };
    // The conflict case changes a value under the open window. The write-error case drops a column
    // the save writes, so the statement fails for a reason other than a conflict.
    const Case cases[] = {
        {"conflict", "UPDATE TBL_BUSINESS_INFO SET CompanyName = 'Changed elsewhere'", true},
        {"write error", "ALTER TABLE TBL_BUSINESS_INFO DROP COLUMN Ext1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A known session value, so the test can see that a failed save leaves the session copy
        // alone.
        BusinessInfo.Clear();
        BusinessInfo.CompanyName = QStringLiteral("Before");
        auto w = std::make_unique<frmBusinessInfo>();
        w->OpenForFirstRun(); // a save is the only way out
        w->show();
        fill(*w);
        CN.Execute(QString::fromLatin1(c.change));
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        w->Command1_Click();

        ASSERT_EQ(prompts().shown().size(), 1u);
        if (c.conflict) {
            EXPECT_EQ(prompts().shown()[0].prompt, kSaveFailed);
            EXPECT_EQ(prompts().shown()[0].style, vb::vbOKOnly);
        } else {
            // The text comes from the database's own error, so only the title is fixed.
            EXPECT_EQ(prompts().shown()[0].title, "Application Error");
        }
        EXPECT_TRUE(w->isVisible());
        // What was typed survives the failure, so the user can try again.
        EXPECT_EQ(w->Text1->text(), QStringLiteral("Text1 value"));
        EXPECT_EQ(BusinessInfo.CompanyName, QStringLiteral("Before"));
        // Escape does not leave it either while Cancel is disabled.
        w->reject();
        EXPECT_TRUE(w->isVisible());
    }
}

TEST_F(BusinessInfoTest, AfterAConflictTheNextSaveWritesOverTheRowReadAgain) {
    frmBusinessInfo w;
    fill(w);
    CN.Execute(QStringLiteral("UPDATE TBL_BUSINESS_INFO SET CompanyName = 'Changed elsewhere'"));
    prompts().answerMsg(vb::vbOK);
    // The first save meets the conflict and writes nothing, as the next line shows; the window
    // then holds the row as read again.
    w.Command1_Click();
    EXPECT_EQ(stored("CompanyName"), QStringLiteral("Changed elsewhere"));
    prompts().answerMsg(vb::vbOK);
    // The same typed values are now saved against the row read again, so the save succeeds and
    // overwrites the other change.
    w.Command1_Click();
    EXPECT_EQ(prompts().messages().last(), kSaved);
    EXPECT_EQ(stored("CompanyName"), QStringLiteral("Text1 value"));
}

TEST_F(BusinessInfoTest, CancelClosesWithoutWriting) {
    frmBusinessInfo w;
    w.show();
    fill(w);
    // Command2 is Cancel; click() goes through the button's signal as a user's click would.
    w.Command2->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_EQ(stored("CompanyName"), QString());
    EXPECT_EQ(BusinessInfo.CompanyName, QString());
}

// Alt and a letter press "Save Changes" and "Cancel" as a click does.
TEST_F(BusinessInfoTest, AltAndALetterSaveOrCancel) {
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "save" : "cancel");
        frmBusinessInfo w;
        fill(w);
        // Alt shortcuts reach only a window that is shown and active.
        test::ShowActive(w);
        test::ExpectOwnLetters(w);
        prompts().clear();
        if (save)
            prompts().answerMsg(vb::vbOK);
        test::PressAltLetterOf(save ? *w.Command1 : *w.Command2);
        // Both buttons close the window; Save does so after its message.
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(prompts().messages(), save ? QStringList{kSaved} : QStringList());
        EXPECT_EQ(stored("CompanyName"), save ? QStringLiteral("Text1 value") : QString());
    }
}

TEST_F(BusinessInfoTest, TheFooterIsReportedWithItsLengthAndCutTo115) {
    frmBusinessInfo w;
    // " Tele: ", " Fax: ", " Web: ", " Email: " and four digits make 31 characters.
    for (const int length : {115, 116}) {
        SCOPED_TRACE(length);
        w.Text6->setText(QStringLiteral("1"));
        w.Text7->setText(QStringLiteral("2"));
        w.Text8->setText(QStringLiteral("3"));
        w.Text9->setText(QStringLiteral("4"));
        w.Text1->setText(QString(length - 31, QLatin1Char('N')));
        // FooterLine is the line before any cut; the message quotes its full length but shows only
        // its first 115 characters, so the 116 case loses one N.
        const QString line = w.FooterLine();
        ASSERT_EQ(line.size(), length);
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        w.Command3_Click();
        EXPECT_EQ(prompts().messages(),
                  QStringList{QStringLiteral("Length of string = %1 you are aloud 115 characters in length.\n"
                                             "This is what the printout will look like.\n\n")
                                  .arg(length) +
                              line.left(115)});
        EXPECT_EQ(prompts().shown()[0].style, vb::vbOKOnly);
    }
}

// A rate stored before the window checked it: shown as it is, refused by the box's label when
// the details are saved untouched, and left as stored.
TEST_F(BusinessInfoTest, AStoredRateThatIsNoRateIsShownRefusedAndKept) {
    const struct {
        QString stored;
        QString message;
        double rate;
    } cases[] = {
        {"abc", kNoRate.arg("abc"), 0}, {"17.5%", kSaved, 17.5}, {"1e400", kRateOutOfRange.arg("1e400"), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        CN.Execute(QStringLiteral("UPDATE TBL_BUSINESS_INFO SET VatTaxRate = ?"), {c.stored});
        BusinessInfoRecord loaded;
        ASSERT_TRUE(DefaultMainData()->LoadBusinessInfo(loaded));
        EXPECT_EQ(loaded.VatRateText(), c.stored);
        EXPECT_EQ(loaded.VatRate(), c.rate);

        frmBusinessInfo w;
        EXPECT_EQ(w.Text11->text(), c.stored);
        // Text11 is left alone, so the stored rate reaches the save as loaded, without the
        // focus-loss formatting.
        for (QLineEdit* box : {w.Text1, w.Text2, w.Text3, w.Text4, w.Text5, w.Text6, w.Text12})
            box->setText(QStringLiteral("filled"));
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        w.Command1_Click();
        EXPECT_EQ(prompts().messages(), QStringList{c.message});
        // Neither a refusal nor a successful save changes the stored text.
        EXPECT_EQ(stored("VatTaxRate"), c.stored);
    }
}
