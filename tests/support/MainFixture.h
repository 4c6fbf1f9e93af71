#pragma once

#include "core/AdminRights.h"
#include "core/Main.h"
#include "core/MainData.h"
#include "core/model/BusinessInfo.h"
#include "core/model/CurrentUser.h"
#include "platform/files/Ini.h"
#include "platform/shell/Shell.h"
#include "platform/ui/FormFactory.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/StatusBar.h"
#include "tests/support/FakeShell.h"
#include "tests/support/MainDatabase.h"
#include "tests/support/ProgramFolderTest.h"
#include "tests/support/PromptQueue.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/RegisteredForms.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QKeySequence>
#include <QMap>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

// Delivers a key press through Qt's shortcut map, as a real key press would (QtTest's
// own key clicks use the same entry point).
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace test {

// The main database as the main window sees it; every call goes into the shared log.
class FakeMainData final : public MainData {
public:
    explicit FakeMainData(QStringList& log) : m_log(log) {}

    void SetDbPath(const QString& path) override {
        m_path = path;
        m_log << QStringLiteral("SetDbPath");
    }
    QString DbPath() const override { return m_path; }
    bool OpenMainConnection() override {
        m_log << QStringLiteral("OpenMainConnection");
        return opens;
    }
    void CloseMainConnection() override { m_log << QStringLiteral("CloseMainConnection"); }
    long CountRecords(const QString& table, const QString& condition) override {
        m_log << QStringLiteral("CountRecords(%1|%2)").arg(table, condition);
        return counts.value(table + QLatin1Char('|') + condition);
    }
    bool LoadBusinessInfo(BusinessInfoRecord& info) override {
        m_log << QStringLiteral("LoadBusinessInfo");
        info.CompanyName = companyName;
        return true;
    }

    bool opens = true;
    QString companyName = QStringLiteral("Drapes Ltd");
    QMap<QString, long> counts; // "table|condition" -> count

private:
    QStringList& m_log;
    QString m_path;
};

// An offscreen main window in its own program folder, with scripted prompts, a fake
// database and desktop. A fixture on it may open the real main database and register a
// subsystem's windows; they go at the end, after the main window.
class MainFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(m_folder.emplace());
        m_prompts.emplace();
        m_desktop.emplace();
        shellFake = &m_desktop->shell();
        CurrentSession().Reset();
    }

    void TearDown() override {
        main.reset();
        if (m_database || !m_forms.empty())
            settle(); // the closed windows go before their database and forms
        while (!m_forms.empty())
            m_forms.pop_back();
        m_database.reset();
        ui::SetFormFactory(QStringLiteral("FrmSReg"), {});
        m_desktop.reset();
        shellFake = nullptr;
        CurrentSession().Reset();
        m_prompts.reset();
        m_folder.reset();
    }

    // Every database file and CN open on the main one, until the end of the test.
    void openMainDatabase() { ASSERT_NO_FATAL_FAILURE(m_database.emplace()); }
    // A subsystem's windows registered in place of their placeholders, until the end of the test.
    void registerForms(void (*registerAll)(), const char* const* names) {
        m_forms.push_back(std::make_unique<RegisteredForms>(registerAll, names));
    }
    void registerForms(void (*registerAll)(), std::initializer_list<const char*> names) {
        m_forms.push_back(std::make_unique<RegisteredForms>(registerAll, names));
    }

    QString home() const { return m_folder->home(); }
    QString path(const QString& relative) const { return m_folder->path(relative); }
    void seedResources() { m_folder->seedResources(); }
    ScriptedPrompts& prompts() { return m_prompts->prompts(); }
    // The text of the last prompt shown; "" when none was.
    QString lastPrompt() { return prompts().shown().empty() ? QString() : prompts().shown().back().prompt; }

    // Builds the main window without starting it. The company chooser is a plain dialog
    // here (the program's own start is tested in tests/app). Without the database the main
    // window's data layer is a fake.
    Main& build() {
        ui::SetFormFactory(QStringLiteral("FrmSReg"), [] {
            auto* chooser = new QDialog;
            chooser->setObjectName(QStringLiteral("FrmSReg"));
            return chooser;
        });
        if (m_database) {
            // On the database the main window opens it through its own data layer, as the
            // program does.
            main = std::make_unique<Main>();
            return *main;
        }
        auto fake = std::make_unique<FakeMainData>(log);
        data = fake.get();
        main = std::make_unique<Main>(std::move(fake));
        return *main;
    }

    // Runs the load sequence: the splash and the company chooser are closed at once, the
    // name question answered with `name`. Unless `firstRun`, the first-run marker exists.
    Main& start(const QString& name = QStringLiteral("Tester"), bool firstRun = false) {
        if (!firstRun)
            writeMarker();
        if (!main)
            build();
        closeModal(QStringLiteral("frmSplash"));
        closeModal(QStringLiteral("FrmSReg"));
        prompts().answerInput(name);
        main->Form_Load();
        return *main;
    }

    // The next modal window is logged and closed; `check` looks at it first.
    void closeModal(const QString& expected, std::function<void(QDialog&)> check = {}) {
        ui::PushModalHandler([this, expected, check](QDialog& d) {
            log << d.objectName();
            EXPECT_EQ(d.objectName(), expected);
            if (check)
                check(d);
            return int(QDialog::Rejected);
        });
    }

    void writeMarker() {
        QDir(home()).mkpath(QStringLiteral("Dat"));
        QFile f(path(QStringLiteral("Dat/first.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    QString ini(const QString& key) const {
        return ReadINI(QStringLiteral("General"), key, QStringLiteral("veltora.ini"));
    }

    void press(const QKeySequence& keys) {
        main->activateWindow();
        QApplication::processEvents();
        const QKeyCombination combination = keys[0];
        qt_sendShortcutOverrideEvent(main.get(), 0, int(combination.key()), combination.keyboardModifiers(),
                                     QString(), false, 1);
        QApplication::processEvents();
    }

    // The caption set by the program, without the " - [child]" Qt adds while a child is maximised.
    // The user level the status bar shows.
    void setLevel(const QString& level) { SetUserLevel(level); }

    QString caption() const { return main->windowTitle().section(QStringLiteral(" - ["), 0, 0); }

    // The toolbar's New, Edit and Delete buttons as "caption/picture" and the matching
    // "&Action" items, as tick lists turn them into tick commands.
    QString verbFaces() const {
        QStringList out;
        for (int b : {3, 4, 6})
            out << main->tbMenu->Button(b)->text() + QLatin1Char('/') +
                       QString::number(main->tbMenu->Image(b));
        for (const char* item : {"mnuRACN", "mnuRAES", "mnuRADS"})
            out << main->MenuItem(QString::fromLatin1(item))->text();
        return out.join(QLatin1Char(','));
    }

    // Lets closed windows go (they are deleted later).
    static void settle() {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QStringList log;
    FakeMainData* data = nullptr;
    FakeShell* shellFake = nullptr;
    std::unique_ptr<Main> main;

private:
    std::optional<ProgramFolder> m_folder;
    std::optional<PromptQueue> m_prompts;
    std::optional<FakeDesktop> m_desktop;
    std::optional<MainDatabase> m_database;
    std::vector<std::unique_ptr<RegisteredForms>> m_forms;
};

} // namespace test
