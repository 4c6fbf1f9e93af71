// The template editor: its tag list, customer, fill, save and open rules, and printing.
#include "jobs/Form1.h"
#include "platform/runtime/AppPath.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/NSDataCombo.h"
#include "platform/ui/RichTextBox.h"
#include "tests/jobs/LettersFixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The template: four tags in an RTF body, one of them inside a bold group. Only #FullName# and
// #MyCompanyName# are named in the fixture's tag file. The fill test shows the other two,
// #FirstName# and #MyCompanyAddress1#, come through a fill unchanged. Text() returns the words
// without the RTF markup.
const QByteArray kTemplate = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Dear #FullName#, "
                             "{\\b #MyCompanyName#} #FirstName# #MyCompanyAddress1#\\par}";

class Form1Test : public test::LettersFixture {
protected:
    // Every test starts from these two files in the fixture's home folder. The tag file's
    // CRLF-separated lines become the extra entries of Combo1, and the editor loads the template
    // when it opens.
    void SetUp() override {
        LettersFixture::SetUp();
        writeFile(QStringLiteral("TagFeildsData.dat"), "#FullName#\r\n#MyCompanyName#\r\n");
        writeFile(QStringLiteral("DefaultGettingStarted.rtf"), kTemplate);
    }
    // A new editor for each call, so each one reads the tag file and the template as they are at
    // that moment.
    std::unique_ptr<Form1> editor() { return std::make_unique<Form1>(); }
    // Finds the toolbar action by its object name (for example "Save" or "Open") and triggers it,
    // as a toolbar click would.
    void click(Form1& f, const char* key) {
        f.tbToolBar->findChild<QAction*>(QString::fromLatin1(key))->trigger();
    }
    // The captions in column 0 of the main window's "Opened Forms" list, top-level rows only.
    QStringList openedForms() const {
        QStringList out;
        for (int i = 0; i < main->lvWin->topLevelItemCount(); ++i)
            out << main->lvWin->topLevelItem(i)->text(0);
        return out;
    }
};

TEST_F(Form1Test, OpeningListsTheTagsAndLoadsTheGettingStartedTemplate) {
    auto f = editor();
    QStringList tags;
    for (int i = 0; i < f->Combo1->count(); ++i)
        tags << f->Combo1->itemText(i);
    // The two built-in tags come first, then the tag file's lines in file order. Without the file
    // the combo holds only the two built-in tags, as the second half of this test checks.
    EXPECT_EQ(tags, QStringList({"#FirstName#", "#LastName#", "#FullName#", "#MyCompanyName#"}));
    // Nothing is selected when the editor opens, so the combo shows its placeholder text instead
    // of a tag.
    EXPECT_EQ(f->Combo1->currentText(), QString());
    EXPECT_EQ(f->Combo1->placeholderText(), QStringLiteral("Insert Tag Feilds"));
    // Text2 holds the full path of the file now loaded, and Save writes to that path.
    EXPECT_EQ(f->Text2->text(), path(QStringLiteral("DefaultGettingStarted.rtf")));
    EXPECT_TRUE(f->RichTextBox1->Text().startsWith(QStringLiteral("Dear #FullName#")));
    EXPECT_EQ(f->RichTextBox1->lineWrapMode(), QTextEdit::FixedPixelWidth);
    EXPECT_TRUE(openedForms().contains(QStringLiteral("Printing Editing Module")));
    EXPECT_EQ(f->nsdCustomer->Title(), QStringLiteral("Customer Records"));
    // The customer picker is set up with its title and 16 columns.
    EXPECT_EQ(f->nsdCustomer->ColumnCount(), 16);

    // Without its tag file the window opens all the same, with the two built-in tags.
    QFile::remove(path(QStringLiteral("TagFeildsData.dat")));
    auto bare = editor();
    EXPECT_EQ(bare->Combo1->count(), 2);
    EXPECT_TRUE(bare->RichTextBox1->Text().startsWith(QStringLiteral("Dear")));
    EXPECT_EQ(bare->RichTextBox1->lineWrapMode(), QTextEdit::FixedPixelWidth);
}

TEST_F(Form1Test, APickedCustomerFillsTheBoxesAndResetEmptiesThem) {
    // Customer PK 7 with a blank house number and a blank second address line. The expected code
    // "C00007" is the PK padded to five digits after a "C".
    addCustomer(7, QStringLiteral("Smith"));
    CN.Execute(
        QStringLiteral("UPDATE tbl_AR_Customer SET HouseNo = '', Address1 = '1 High St', Address2 = '', "
                       "Address3 = 'Town', ContactNo = '0123' WHERE PK = 7"));
    auto f = editor();
    f->show();
    // Typing "Smi" leaves exactly one matching row in the drop-down; choosing it fills the boxes.
    f->nsdCustomer->SetText(QStringLiteral("Smi"));
    ASSERT_EQ(f->nsdCustomer->DropDown(), 1);
    f->nsdCustomer->ChooseRow(0);
    EXPECT_EQ(f->CusID->text(), QStringLiteral("C00007"));
    EXPECT_EQ(f->txtEntry[1]->text(), QStringLiteral("Smith"));
    // The address box expected after the pick is the name and Address1 joined by a comma.
    EXPECT_EQ(f->txtCusAdd->text(), QStringLiteral("Smith,1 High St"));
    EXPECT_EQ(f->TxtCusTN->text(), QStringLiteral("0123"));
    EXPECT_FALSE(f->nsdCustomer->isVisible());

    // The reset asks first. Answering No leaves every box as it was.
    prompts().answerMsg(vb::vbNo);
    f->cmdReset->click();
    EXPECT_EQ(prompts().shown().back().title, QStringLiteral("Delete Item..."));
    EXPECT_EQ(f->CusID->text(), QStringLiteral("C00007"));
    prompts().answerMsg(vb::vbYes);
    f->cmdReset->click();
    // On Yes the customer ID, name and address are cleared. The phone box keeps "0123", and the
    // picker and the New button come back with no choice made.
    EXPECT_EQ(lastPrompt(), QStringLiteral("Changing Customers Details  Are You Sure? "));
    for (QLineEdit* e : {f->CusID, f->txtEntry[1], f->txtCusAdd})
        EXPECT_EQ(e->text(), QString()) << e->objectName().toStdString();
    EXPECT_EQ(f->TxtCusTN->text(), QStringLiteral("0123"));
    EXPECT_TRUE(f->nsdCustomer->isVisible());
    EXPECT_TRUE(f->cmdNew->isVisible());
    EXPECT_FALSE(f->nsdCustomer->IsChosen());
}

TEST_F(Form1Test, FillFormAndTagInsertion) {
    auto f = editor();
    // Command6 fills the form. With no customer picked, #FullName# becomes empty and
    // #MyCompanyName# becomes the fixture's company name, "Drapes Ltd". The two tags not in the
    // tag file are left as they were.
    f->Command6->click();
    EXPECT_EQ(f->RichTextBox1->Text(), QStringLiteral("Dear , Drapes Ltd #FirstName# #MyCompanyAddress1#"));
    EXPECT_TRUE(f->Filled());

    // Start 4 and length 1 select the "X". Activating index 2 (#FullName#) replaces the selection
    // with the tag.
    f->RichTextBox1->SetText(QStringLiteral("To: X"));
    f->RichTextBox1->SetSelStart(4);
    f->RichTextBox1->SetSelLength(1);
    f->Combo1->setCurrentIndex(2);
    Q_EMIT f->Combo1->activated(2);
    EXPECT_EQ(f->RichTextBox1->Text(), QStringLiteral("To: #FullName#"));
    // Return in the combo also inserts the current tag, at the caret left just after the last
    // insertion.
    f->Combo1->setCurrentIndex(0);
    QTest::keyClick(f->Combo1, Qt::Key_Return);
    EXPECT_EQ(f->RichTextBox1->Text(), QStringLiteral("To: #FullName##FirstName#"));
}

// A filled form is never saved over its template; a reloaded one is, after the question,
// and saving what was read writes the same bytes each time.
TEST_F(Form1Test, SavingRefusesAFilledFormAndOverwritesATemplateOnlyOnYes) {
    auto f = editor();
    const QString file = f->Text2->text();
    // A filled form cannot be saved: after one OK the file on disk still holds the original
    // template bytes.
    f->Command6->click();
    prompts().answerMsg(vb::vbOK);
    click(*f, "Save");
    EXPECT_EQ(lastPrompt(),
              QStringLiteral("You cannot save a filled form or you will change the template for "
                             "this form. Reload the form as a template to edit and save it."));
    EXPECT_EQ(readFile(file), kTemplate);

    // Command7 reloads the file as a template, which clears Filled and puts the tags back.
    f->Command7->click();
    EXPECT_FALSE(f->Filled());
    EXPECT_TRUE(f->RichTextBox1->Text().contains(QStringLiteral("#FullName#")));
    prompts().answerMsg(vb::vbNo);
    click(*f, "Save");
    EXPECT_EQ(prompts().shown().back().title, QStringLiteral("Saving Template..."));
    EXPECT_EQ(readFile(file), kTemplate);

    // Two answers are queued, in the order they are asked: Yes to the overwrite question, then OK
    // to the "has been saved!" message.
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    click(*f, "Save");
    EXPECT_EQ(lastPrompt(), QStringLiteral("File ") + file + QStringLiteral(" has been saved!"));
    // The bytes just written are kept. Reloading and saving them again must give the same bytes,
    // so a load and save round trip does not change the file.
    const QByteArray saved = readFile(file);
    f->Command7->click();
    EXPECT_EQ(f->RichTextBox1->Text(),
              QStringLiteral("Dear #FullName#, #MyCompanyName# #FirstName# #MyCompanyAddress1#"));
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    click(*f, "Save");
    EXPECT_EQ(readFile(file), saved);

    // A write that fails (here a folder has the file's name) is reported as such.
    ASSERT_TRUE(QDir(home()).mkpath(QStringLiteral("busy.rtf")));
    f->Text2->setText(path(QStringLiteral("busy.rtf")));
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    click(*f, "Save");
    EXPECT_TRUE(lastPrompt().startsWith(QStringLiteral("Error:  "))) << lastPrompt().toStdString();
    // The failed write leaves the folder named busy.rtf in place.
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("busy.rtf"))).isDir());
}

TEST_F(Form1Test, NewSaveAsAndOpen) {
    auto f = editor();
    // New clears both the text and the file name, so the next Save must ask for a name.
    click(*f, "New");
    EXPECT_EQ(f->RichTextBox1->Text(), QString());
    EXPECT_EQ(f->Text2->text(), QString());
    f->RichTextBox1->SetText(QStringLiteral("Hello #FullName#"));

    // Without a file Save saves under a new name; Cancel changes nothing.
    prompts().answerFile(QString());
    // An empty file answer stands for Cancel in the "Save As..." dialog: no name is taken and
    // Text2 stays empty.
    click(*f, "Save");
    EXPECT_EQ(prompts().shown().back().prompt, QStringLiteral("Save As..."));
    EXPECT_EQ(f->Text2->text(), QString());
    ASSERT_TRUE(QDir(home()).mkpath(QStringLiteral("busy.rtf")));
    // Saving to a path that is a folder fails with an "Error:  " message, and the name is still
    // not taken.
    prompts().answerFile(path(QStringLiteral("busy.rtf")));
    prompts().answerMsg(vb::vbOK);
    click(*f, "Save");
    EXPECT_TRUE(lastPrompt().startsWith(QStringLiteral("Error:  ")));
    EXPECT_EQ(f->Text2->text(), QString());
    const QString saved = path(QStringLiteral("Hello.rtf"));
    prompts().answerFile(saved);
    prompts().answerMsg(vb::vbOK);
    click(*f, "Save");
    // A first save under a new name reports "File Saved! " plus the path. An overwrite uses "File
    // ... has been saved!" instead. After this save, Text2 is the new path.
    EXPECT_EQ(lastPrompt(), QStringLiteral("File Saved! ") + saved);
    EXPECT_EQ(f->Text2->text(), saved);
    click(*f, "Save As"); // no action

    // Open: Cancel and a file that cannot be read change nothing; a good one is current.
    prompts().answerFile(QString());
    click(*f, "Open");
    EXPECT_EQ(prompts().shown().back().prompt, QStringLiteral("Open File..."));
    // A file that cannot be read gives an error, and both the current path and the text stay as
    // they were.
    prompts().answerFile(path(QStringLiteral("missing.rtf")));
    prompts().answerMsg(vb::vbOK);
    click(*f, "Open");
    EXPECT_TRUE(lastPrompt().startsWith(QStringLiteral("Error:  ")));
    EXPECT_EQ(f->Text2->text(), saved);
    EXPECT_EQ(f->RichTextBox1->Text(), QStringLiteral("Hello #FullName#"));
    // The form is filled first so the next step can show that opening a file clears Filled.
    f->Command6->click();
    prompts().answerFile(path(QStringLiteral("DefaultGettingStarted.rtf")));
    click(*f, "Open");
    EXPECT_EQ(f->Text2->text(), path(QStringLiteral("DefaultGettingStarted.rtf")));
    EXPECT_FALSE(f->Filled());
    EXPECT_TRUE(f->RichTextBox1->Text().startsWith(QStringLiteral("Dear #FullName#")));
}

// A template or letter holds customers' names and addresses: whatever the mode of the file it
// replaces, the saved file is its owner's alone, and so is a folder made for it.
TEST_F(Form1Test, ASavedTemplateOrLetterIsTheOwnersAlone) {
    // The user's bits alone (0600), as `ls` shows them.
    const auto mode = [](const QString& p) { return int(QFile::permissions(p)) & 0x0777; };
    auto f = editor();
    const QString file = f->Text2->text();
    // The template is first given group and other read bits (a 0644-style mode), so the check
    // below shows the save narrows it.
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadGroup | QFileDevice::ReadOther));
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    click(*f, "Save");
    EXPECT_EQ(lastPrompt(), QStringLiteral("File ") + file + QStringLiteral(" has been saved!"));
    // The mask keeps Qt's user, group and other digits. 0x0600 is read and write for the user
    // only.
    EXPECT_EQ(mode(file), 0x0600);

    click(*f, "New");
    f->RichTextBox1->SetText(QStringLiteral("Dear Ann Smith, 7 Heather Lane"));
    // The Letters folder does not exist yet, so the save must create it. The expected mode 0x0700
    // is read, write and search for the user only.
    const QString letter = path(QStringLiteral("Letters/Ann Smith.rtf"));
    prompts().answerFile(letter);
    prompts().answerMsg(vb::vbOK);
    click(*f, "Save");
    EXPECT_EQ(lastPrompt(), QStringLiteral("File Saved! ") + letter);
    EXPECT_EQ(mode(letter), 0x0600);
    EXPECT_EQ(mode(path(QStringLiteral("Letters"))), 0x0700);
}

// "Print" previews the editor's own document at 1400-twip margins; its print button
// prints that document at 1440.
TEST_F(Form1Test, PrintPreviewsAndPrintsTheEditorsDocument) {
    auto f = editor();
    f->Command6->click();
    // The PDF is written under the temporary folder, not the home folder, so it cannot be confused
    // with a template.
    const QString pdf = tmp(QStringLiteral("letter.pdf"));
    // The callback runs when the preview window opens. It checks the first button's caption and
    // where ink starts on page 0 (about 1400 twips, within 25 across and 40 down), then prints to
    // the PDF.
    expectPreview([&](frmPreview& p) {
        EXPECT_EQ(p.btnPreview[0]->text(), QStringLiteral("Prints"));
        const QPoint origin = InkOrigin(p.PageImage(0));
        EXPECT_NEAR(origin.x(), 1400, 25);
        EXPECT_NEAR(origin.y(), 1400, 40);
        printFrom(p, pdf);
    });
    f->CommandPass(QStringLiteral("Print"));
    // The file name offered for the PDF is "Letter.pdf", whatever the template's file is called.
    EXPECT_EQ(prompts().savedFileNames(), QStringList{"Letter.pdf"})
        << "a name of its own, not the template's";
    EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("Dear , Drapes Ltd"))) << PdfText(pdf).toStdString();
    const QPoint printed = InkOrigin(PdfPage(pdf));
    // On paper the ink starts near 1440 twips, not the preview's 1400.
    EXPECT_NEAR(printed.x(), 1440, 25);
    EXPECT_NEAR(printed.y(), 1440, 40);

    // CommandPass runs the same commands by name. "Close" takes the editor's entry out of "Opened
    // Forms".
    f->CommandPass(QStringLiteral("New"));
    EXPECT_EQ(f->RichTextBox1->Text(), QString());
    f->show();
    f->CommandPass(QStringLiteral("Close"));
    EXPECT_FALSE(openedForms().contains(QStringLiteral("Printing Editing Module")));
}

// A letter filled for a customer picked by typing in the picker is offered under the
// customer's code, never under the template's file name.
TEST_F(Form1Test, ALetterFilledForACustomerIsNamedAfterThem) {
    addCustomer(7, QStringLiteral("Smith"));
    auto f = editor();
    f->show();
    QApplication::setActiveWindow(f.get());
    f->nsdCustomer->setFocus();
    // Real key presses go to whichever widget has focus. Return then chooses the single match, the
    // same way a mouse pick does.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Smi"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(f->CusID->text(), QStringLiteral("C00007"));
    f->Command6->click();
    const QString pdf = tmp(QStringLiteral("smith.pdf"));
    expectPreview([&](frmPreview& p) { printFrom(p, pdf); });
    f->CommandPass(QStringLiteral("Print"));
    // The letter's PDF name carries the picked customer's code, "C00007".
    EXPECT_EQ(prompts().savedFileNames(), QStringList{"Letter C00007.pdf"});
    // #FullName# is filled from the picked customer's name.
    EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("Dear Smith"))) << PdfText(pdf).toStdString();
}

} // namespace
