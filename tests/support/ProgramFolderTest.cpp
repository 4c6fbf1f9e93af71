/*
 * Gives each test its own temporary folder with "home" and "tmp" subfolders, points the program's
 * app path and the TMP variable at them, installs scripted prompts and a strict modal runner, and
 * turns an end of the program into a thrown ProgramEnded. TearDown fails the test on unexpected
 * prompts or modals and on unused answers or handlers, then undoes each setting.
 */
#include "tests/support/ProgramFolderTest.h"

#include "platform/runtime/AppPath.h"
#include "platform/runtime/EndProgram.h"
#include "platform/ui/ModalRunner.h"

#include <QDir>

namespace test {

void ProgramFolderTest::SetUp() {
    m_dir = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(m_dir->isValid());
    QDir(m_dir->path()).mkpath(QStringLiteral("home"));
    QDir(m_dir->path()).mkpath(QStringLiteral("tmp"));
    rt::SetAppPath(m_dir->filePath(QStringLiteral("home")));
    // Saved so TearDown can put TMP back, or unset it when qgetenv returned a null array because
    // it was absent.
    m_oldTmp = qgetenv("TMP");
    qputenv("TMP", m_dir->filePath(QStringLiteral("tmp")).toLocal8Bit());
    auto prompts = std::make_unique<ScriptedPrompts>();
    m_prompts = prompts.get();
    ui::SetPromptBackend(std::move(prompts));
    ui::ResetModalRunner();
    ui::SetModalStrict(true);
    // The test can catch the throw instead of the process exiting.
    rt::SetEndProgramHook([] { throw ProgramEnded{}; });
}

void ProgramFolderTest::TearDown() {
    EXPECT_TRUE(m_prompts->unexpected().isEmpty())
        << "unexpected prompts: " << m_prompts->unexpected().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(m_prompts->pendingAnswers(), 0) << "scripted answers left unused";
    const QStringList modals = ui::TakeUnexpectedModals();
    EXPECT_TRUE(modals.isEmpty()) << "unexpected modal windows: " << modals.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(ui::PendingModalHandlers(), 0) << "modal handlers left unused";
    ui::ResetModalRunner();
    ui::SetPromptBackend(nullptr);
    m_prompts = nullptr;
    rt::SetEndProgramHook(nullptr);
    // A null saved value means TMP did not exist before SetUp.
    if (m_oldTmp.isNull())
        qunsetenv("TMP");
    else
        qputenv("TMP", m_oldTmp);
    rt::SetAppPath(QString());
    m_dir.reset();
}

QString ProgramFolderTest::home() const { return rt::AppPath(); }

QString ProgramFolderTest::path(const QString& relative) const { return QDir(rt::AppPath()).filePath(relative); }

void ProgramFolderTest::seedResources() { rt::SeedProgramFolder(rt::AppPath(), QStringLiteral(VELTORA_RESOURCES_DIR)); }

} // namespace test
