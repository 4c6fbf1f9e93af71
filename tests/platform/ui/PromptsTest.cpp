/*
 * Prompt functions (MsgBox, InputBox, file and folder boxes, ShowModal) go through a replaceable
 * PromptBackend, and SetPromptBackend hands back the one it replaces so each test can put it back.
 * A recording backend checks default titles and that a cancelled input box gives empty text. An
 * open write transaction on a connection makes every question refused with its Esc answer, logged
 * and heard by the fixture. With the backend set to null, real dialogs are driven by key presses
 * to check their answers and which window they are parented to.
 */
#include "platform/ui/Prompts.h"
#include "platform/db/Connection.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/RefusedQuestion.h"
#include "tests/support/Keyboard.h"
#include "tests/support/ProgramFolderTest.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>

namespace {

class PromptsTest : public test::ProgramFolderTest {};

// Records the titles it is given and answers every input box with Cancel while
// leaving text behind, as a dialog may.
class RecordingBackend final : public ui::PromptBackend {
public:
    QStringList titles;
    int msgBox(const QString&, int, const QString& title) override {
        titles.append(title);
        return vb::vbOK;
    }
    // Returning false reports Cancel, and the text left in answer checks that InputBox still
    // returns empty text.
    bool inputBox(const QString&, const QString& title, const QString&, QString& answer) override {
        titles.append(title);
        answer = QStringLiteral("half typed");
        return false;
    }
    QString openFileName(const QString&, const QString&, const QString&) override { return QString(); }
    QString saveFileName(const QString&, const QString&, const QString&) override { return QString(); }
    QString folderName(const QString&, const QString&) override { return QString(); }
};

} // namespace

TEST_F(PromptsTest, BoxesWithoutTitleCarryTheProductNameAndCancelGivesEmptyText) {
    // The backend is handed over by unique_ptr, so a raw pointer is kept to read its titles
    // afterwards.
    auto owned = std::make_unique<RecordingBackend>();
    RecordingBackend* backend = owned.get();
    auto scripted = ui::SetPromptBackend(std::move(owned));

    EXPECT_EQ(MsgBox(QStringLiteral("Saved")), vb::vbOK);
    // A given title is passed through unchanged, so it is the second title recorded.
    MsgBox(QStringLiteral("Saved"), vb::vbInformation, QStringLiteral("Veltora Lists"));
    EXPECT_EQ(InputBox(QStringLiteral("Name?")), QString());
    EXPECT_EQ(backend->titles, QStringList({QStringLiteral("Veltora Orvil"), QStringLiteral("Veltora Lists"),
                                            QStringLiteral("Veltora Orvil")}));

    // Without this the later tests would keep the recording backend instead of the fixture's
    // scripted one.
    ui::SetPromptBackend(std::move(scripted));
}

// While a connection of the program holds a write transaction, no question is shown: a message
// box answers as Esc would, an input, file or folder box as cancelled, a modal window is rejected,
// and each refusal is logged and heard, naming the question. Once the transaction has ended, or
// while one has only read, every question is shown.
TEST_F(PromptsTest, NoQuestionIsShownWhileAWriteTransactionIsOpen) {
    db::Connection conn;
    conn.OpenOrCreate(path(QStringLiteral("Db.mdb")));
    // The table gives the later read-only transaction something to read.
    conn.Execute(QStringLiteral("CREATE TABLE Notes (Note TEXT)"));
    QStringList logged;
    ui::SetRefusedQuestionLog([&logged](const QString& procedure, const QString& question) {
        logged << procedure + ": " + question;
    });
    // Puts the log back to empty on any exit from the test, so later tests do not write into the
    // local list.
    struct LogBack {
        ~LogBack() { ui::SetRefusedQuestionLog({}); }
    } logBack;
    QDialog picker;
    picker.setObjectName(QStringLiteral("frmPicker"));
    bool pickerRan = false;
    // Queued ahead so pickerRan would show if ShowModal ran the picker during the transaction; the
    // handler stays queued for the allowed call after the commit.
    ui::PushModalHandler([&pickerRan](QDialog&) {
        pickerRan = true;
        return int(QDialog::Accepted);
    });

    // BEGIN IMMEDIATE takes SQLite's write lock at once, so the transaction counts as writing
    // before any row changes.
    conn.Execute(QStringLiteral("BEGIN IMMEDIATE"));
    struct Box {
        int style;
        int escAnswer;
    };
    // The Esc answer of each button set: Cancel where there is one, else No for Yes/No, Abort for
    // Abort/Retry/Ignore, OK for OK alone; a default button does not change it.
    const Box boxes[] = {
        {vb::vbOKOnly | vb::vbInformation, vb::vbOK},
        {vb::vbOKCancel, vb::vbCancel},
        {vb::vbYesNoCancel | vb::vbQuestion, vb::vbCancel},
        {vb::vbYesNo | vb::vbCritical, vb::vbNo},
        {vb::vbYesNo | vb::vbDefaultButton2, vb::vbNo},
        {vb::vbRetryCancel, vb::vbCancel},
        {vb::vbAbortRetryIgnore, vb::vbAbort},
    };
    QStringList refused;
    for (const Box& b : boxes) {
        EXPECT_EQ(MsgBox(QStringLiteral("Sure?"), b.style), b.escAnswer) << "style " << b.style;
        // Each logged line is the procedure, then the kind of box, then the message.
        refused << QStringLiteral("MsgBox: message box: Sure?");
    }
    EXPECT_EQ(InputBox(QStringLiteral("Name?"), QString(), QStringLiteral("Brown")), QString());
    EXPECT_EQ(GetOpenFileName(QStringLiteral("Open")), QString());
    EXPECT_EQ(GetSaveFileName(QStringLiteral("Save As")), QString());
    EXPECT_EQ(BrowseForFolder(QStringLiteral("Pick a folder")), QString());
    EXPECT_EQ(ui::ShowModal(picker), int(QDialog::Rejected));
    EXPECT_FALSE(pickerRan);
    refused << QStringLiteral("InputBox: input box: Name?")
            << QStringLiteral("GetOpenFileName: file dialog: Open")
            << QStringLiteral("GetSaveFileName: file dialog: Save As")
            << QStringLiteral("BrowseForFolder: folder dialog: Pick a folder")
            << QStringLiteral("ShowModal: modal window: frmPicker");
    EXPECT_EQ(logged, refused);
    QStringList questions;
    // Drops the procedure prefix, so "MsgBox: message box: Sure?" becomes "message box: Sure?",
    // which is all the fixture hears.
    for (const QString& line : std::as_const(refused))
        questions << line.section(QStringLiteral(": "), 1);
    EXPECT_EQ(prompts().takeRefused(), questions); // the test's fixture hears them
    EXPECT_TRUE(prompts().shown().empty());

    conn.Execute(QStringLiteral("ROLLBACK"));
    // A deferred BEGIN followed only by a SELECT holds just a read transaction, so questions are
    // shown again.
    conn.Execute(QStringLiteral("BEGIN"));
    conn.Execute(QStringLiteral("SELECT COUNT(*) FROM Notes"));
    prompts().answerMsg(vb::vbYes);
    EXPECT_EQ(MsgBox(QStringLiteral("Sure?"), vb::vbYesNo), vb::vbYes);
    conn.Execute(QStringLiteral("COMMIT"));
    // After the commit the queued handler finally runs and accepts.
    EXPECT_EQ(ui::ShowModal(picker), int(QDialog::Accepted));
    EXPECT_TRUE(pickerRan);
    // No new log entries: nothing after the rollback was refused.
    EXPECT_EQ(logged.size(), refused.size());
    EXPECT_TRUE(prompts().takeRefused().isEmpty());
}

// The real prompts, each through its own exec() with the keys a user presses.
class RealPromptsTest : public test::ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        // A null backend selects the real dialogs; the scripted one is kept for TearDown to
        // restore.
        m_scripted = ui::SetPromptBackend(nullptr);
    }
    void TearDown() override {
        ui::SetPromptBackend(std::move(m_scripted));
        ProgramFolderTest::TearDown();
    }
    // A modal editor that is up, as the user sees it while a prompt comes.
    void openEditor() {
        editor.setObjectName(QStringLiteral("editor"));
        editor.setModal(true);
        editor.show();
        // Lets the show take effect so activeModalWidget reports the editor before any prompt
        // comes.
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeModalWidget(), &editor);
    }
    // The prompt that comes next: its parent is noted, then `key` is pressed on it.
    void pressOnPrompt(Qt::Key key, const QString& typed = QString()) {
        // Armed before the prompt call, since the prompt function blocks in its own exec() until
        // the key closes it.
        test::WhenModal(
            [this, key, typed](QWidget& prompt) {
                promptParent = prompt.parentWidget();
                // Only an input box gets text typed into its line edit; other prompts get just the
                // key.
                if (!typed.isEmpty())
                    QTest::keyClicks(prompt.findChild<QLineEdit*>(), typed);
                QTest::keyClick(&prompt, key);
            },
            &editor);
    }

    QDialog editor;
    QWidget* promptParent = nullptr;

private:
    std::unique_ptr<ui::PromptBackend> m_scripted;
};

TEST_F(RealPromptsTest, MessageBoxBelongsToTheModalWindowAndKeysGiveTheVbAnswers) {
    openEditor();
    struct Case {
        int style;
        Qt::Key key;
        int answer;
    };
    // Return and keypad Enter press the default button, the first unless vbDefaultButton2 or 3
    // moves it; Escape gives Cancel, or No where there is no Cancel.
    const Case cases[] = {
        {vb::vbOKOnly, Qt::Key_Return, vb::vbOK},
        {vb::vbYesNo | vb::vbQuestion, Qt::Key_Return, vb::vbYes},
        {vb::vbYesNo | vb::vbDefaultButton2, Qt::Key_Return, vb::vbNo},
        {vb::vbYesNoCancel | vb::vbDefaultButton3, Qt::Key_Enter, vb::vbCancel},
        {vb::vbOKCancel, Qt::Key_Escape, vb::vbCancel},
        {vb::vbYesNo, Qt::Key_Escape, vb::vbNo},
    };
    for (const Case& c : cases) {
        // Reset so each case proves its own prompt was parented to the editor.
        promptParent = nullptr;
        pressOnPrompt(c.key);
        EXPECT_EQ(MsgBox(QStringLiteral("Sure?"), c.style), c.answer) << "style " << c.style;
        EXPECT_EQ(promptParent, &editor) << "style " << c.style;
    }
}

TEST_F(RealPromptsTest, InputBoxTakesTheTypedTextOnEnterAndNothingOnEscape) {
    openEditor();
    pressOnPrompt(Qt::Key_Return, QStringLiteral("Smith"));
    EXPECT_EQ(InputBox(QStringLiteral("Name?")), QStringLiteral("Smith"));
    EXPECT_EQ(promptParent, &editor);
    pressOnPrompt(Qt::Key_Escape, QStringLiteral("Jones"));
    // Escape returns empty text despite the default "Brown" and the typed "Jones".
    EXPECT_EQ(InputBox(QStringLiteral("Name?"), QString(), QStringLiteral("Brown")), QString());
}

TEST_F(RealPromptsTest, FolderDialogBelongsToTheModalWindow) {
    openEditor();
    pressOnPrompt(Qt::Key_Escape);
    EXPECT_EQ(BrowseForFolder(QStringLiteral("Pick a folder"), home()), QString());
    EXPECT_EQ(promptParent, &editor);
}

TEST_F(RealPromptsTest, WithoutAModalWindowAPromptBelongsToTheActiveWindow) {
    QWidget window;
    window.show();
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
    // No editor is open here, so the prompt's parent must come from the active window.
    test::WhenModal([this](QWidget& prompt) {
        promptParent = prompt.parentWidget();
        QTest::keyClick(&prompt, Qt::Key_Return);
    });
    EXPECT_EQ(MsgBox(QStringLiteral("Done")), vb::vbOK);
    EXPECT_EQ(promptParent, &window);
}
