// The shared connection, record numbering and the report data-source file.
#include "tests/support/FileSizeLimit.h"
#include "tests/support/MainDatabaseTest.h"

#include "tests/support/HeldWriteLock.h"

#include "platform/files/Ini.h"
#include "platform/runtime/TextFile.h"
#include "tests/support/FileSnapshot.h"

#include <QFile>
#include <set>

using test::MainDatabaseTest;

namespace {

// Runs `act` after each message box is answered, so a test can mend things between
// a failure and the Retry.
class ActAfterBox final : public ui::PromptBackend {
public:
    // Forwards every prompt to the wrapped backend. After each message box is answered, it runs
    // the action. inner is public so a test can take the wrapped backend back out when it is done.
    ActAfterBox(std::unique_ptr<ui::PromptBackend> wrapped, std::function<void()> act)
        : inner(std::move(wrapped)), m_act(std::move(act)) {}
    int msgBox(const QString& prompt, int style, const QString& title) override {
        const int answer = inner->msgBox(prompt, style, title);
        m_act();
        return answer;
    }
    bool inputBox(const QString& p, const QString& t, const QString& d, QString& a) override {
        return inner->inputBox(p, t, d, a);
    }
    QString openFileName(const QString& t, const QString& d, const QString& f) override {
        return inner->openFileName(t, d, f);
    }
    QString saveFileName(const QString& t, const QString& d, const QString& f) override {
        return inner->saveFileName(t, d, f);
    }
    QString folderName(const QString& t, const QString& d) override { return inner->folderName(t, d); }

    std::unique_ptr<ui::PromptBackend> inner;

private:
    std::function<void()> m_act;
};

const QString kLoadError =
    QStringLiteral("There has been an error in loading in a database file. Please try again");

} // namespace

// The file is moved away, so the first attempt fails and shows box 1 (Retry). The second attempt
// fails and shows box 2; once box 2 is answered the action moves the file back, so the third
// attempt opens. That makes two boxes.
TEST_F(MainDatabaseTest, OpenMainConnectionRetriesUntilTheFileIsThere) {
    CloseMainConnection();
    const QString other = path(QStringLiteral("moved.mdb"));
    QFile::rename(mainFile(), other);
    DbPath = mainFile();
    prompts().answerMsg(vb::vbRetry);
    prompts().answerMsg(vb::vbRetry);
    int boxes = 0;
    // SetPromptBackend returns the backend it replaces. The scripted one is taken out, wrapped,
    // and unwrapped and reinstalled after the call, so its queued answers and record of shown
    // prompts carry through.
    auto scripted = ui::SetPromptBackend(nullptr);
    ui::SetPromptBackend(std::make_unique<ActAfterBox>(std::move(scripted), [&] {
        if (++boxes == 2)
            QFile::rename(other, mainFile()); // put in place before the second Retry
    }));
    const bool opened = OpenMainConnection(AskRetryOpen);
    auto wrapper = ui::SetPromptBackend(nullptr);
    ui::SetPromptBackend(std::move(static_cast<ActAfterBox&>(*wrapper).inner));

    EXPECT_TRUE(opened);
    EXPECT_EQ(CN.State(), db::adStateOpen);
    ASSERT_EQ(prompts().shown().size(), 2u);
    const test::ShownPrompt& box = prompts().shown()[0];
    EXPECT_EQ(box.prompt, QStringLiteral("Error # -2147467259\r\nDescription: Could not find file '") +
                              mainFile() + QStringLiteral("'.\n") + kLoadError);
    EXPECT_EQ(box.style, vb::vbCritical | vb::vbRetryCancel);
    EXPECT_EQ(box.title, QStringLiteral("Veltora Orvil"));
    // The message names the file but must not carry the database password.
    EXPECT_FALSE(box.prompt.contains(DatabasePassword()));
}

TEST_F(MainDatabaseTest, CancelEndsTheProgram) {
    CloseMainConnection();
    DbPath = path(QStringLiteral("none.mdb"));
    prompts().answerMsg(vb::vbCancel);
    // Cancel ends the program, which the test setup surfaces as a thrown ProgramEnded, and the
    // connection stays closed.
    EXPECT_THROW(OpenMainConnection(AskRetryOpen), test::ProgramEnded);
    EXPECT_EQ(CN.State(), db::adStateClosed);
}

TEST_F(MainDatabaseTest, OpenMainConnectionRefusesANewerFileAndLeavesItUntouched) {
    // Marks the file with a schema version one above the newest this program reads.
    CN.Execute(QStringLiteral("PRAGMA user_version = %1").arg(MainDatabaseSchema().Version() + 1));
    CloseMainConnection();
    // Taken after closing, so the comparison below proves that refusing the file changed none of
    // its contents.
    const test::FileSnapshot before = test::FileSnapshot::Of(mainFile());
    prompts().answerMsg(vb::vbCancel);
    EXPECT_THROW(OpenMainConnection(AskRetryOpen), test::ProgramEnded);
    EXPECT_EQ(CN.State(), db::adStateClosed);
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_EQ(prompts().shown()[0].prompt,
              QStringLiteral("Error # -2147467259\r\nDescription: The database file '") + mainFile() +
                  QStringLiteral("' was made by a newer version of the program (schema version %1; this "
                                 "version reads up to %2). It has been left unchanged.\n")
                      .arg(MainDatabaseSchema().Version() + 1)
                      .arg(MainDatabaseSchema().Version()) +
                  kLoadError);
    EXPECT_EQ(test::FileSnapshot::Of(mainFile()), before);
}
