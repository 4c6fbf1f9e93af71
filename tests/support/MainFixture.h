#pragma once

#include "core/Main.h"
#include "core/MainData.h"
#include "core/model/BusinessInfo.h"
#include "core/model/CurrentUser.h"
#include "platform/files/Ini.h"
#include "platform/shell/Shell.h"
#include "platform/ui/FormFactory.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/ModalRunner.h"
#include "tests/support/FakeShell.h"
#include "tests/support/ProgramFolderTest.h"
#include "tests/support/QtPrinters.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QKeySequence>
#include <QMap>
#include <QUrl>
#include <functional>
#include <memory>
#include <ostream>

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

// An offscreen main window in its own program folder, with a fake database and desktop.
class MainFixture : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        auto fake = std::make_unique<FakeShell>();
        shellFake = fake.get();
        shell::SetShellBackend(std::move(fake));
        CurrentSession().Reset();
    }

    void TearDown() override {
        main.reset();
        ui::SetFormFactory(QStringLiteral("FrmSReg"), {});
        shell::SetShellBackend(nullptr);
        CurrentSession().Reset();
        ProgramFolderTest::TearDown();
    }

    // Builds the main window without starting it. The company chooser is a plain dialog
    // here: the real one opens the database files, which these tests do not have.
    Main& build() {
        ui::SetFormFactory(QStringLiteral("FrmSReg"), [] {
            auto* chooser = new QDialog;
            chooser->setObjectName(QStringLiteral("FrmSReg"));
            return chooser;
        });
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
};

} // namespace test
