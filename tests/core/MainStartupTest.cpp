// The main window's load sequence, window settings, first run, exit and log-out.
#include "tests/support/MainFixture.h"

#include "core/frmBusinessInfo.h"
#include "core/frmShortcuts.h"
#include "platform/runtime/AppInfo.h"
#include "platform/runtime/TextFile.h"
#include "platform/ui/FormFactory.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/StatusBar.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>

using test::MainFixture;

namespace {

// Looks the shortcut window up by form name and casts it, so the result is null when no form of
// that name is loaded; the callers assert on null before they use it.
frmShortcuts* shortcutWindow() {
    return qobject_cast<frmShortcuts*>(ui::FindForm(QStringLiteral("frmShortcuts")));
}

} // namespace

// Builds the main window without loading it, queues replies for the splash, the registration
// window and the name box, and then runs Form_Load by hand. It checks the data calls the fixture
// logged, the prompt that was shown, and the state left in the status bar, the caption,
// CurrentUser and the Opened Forms list.
TEST_F(MainFixture, StartsInOrderAndEndsReadyForWork) {
    build();
    // The lambda runs while the splash is up, so its checks see the load part way through, before
    // the registration window and the name question.
    closeModal(QStringLiteral("frmSplash"), [this](QDialog&) {
        // Steps before the splash: the shortcut window and the main window are up; the
        // verbs were hidden and only the shortcut window's two are back.
        EXPECT_TRUE(main->isVisible());
        ASSERT_NE(shortcutWindow(), nullptr);
        EXPECT_TRUE(shortcutWindow()->isVisible());
        // Buttons 3 to 9 are the seven verbs, so this expects 3 and 4 shown and 5 to 9 hidden.
        for (int b = 3; b <= 9; ++b)
            EXPECT_EQ(main->tbMenu->Button(b)->isVisible(), b <= 4) << b;
        EXPECT_EQ(main->tbMenu->Button(3)->text(), QStringLiteral("User's Guide"));
        EXPECT_FALSE(main->picAdvisory->isVisible());
    });
    closeModal(QStringLiteral("FrmSReg"));
    // Queues the text for the next input box; the asserts below expect the name question to be the
    // only prompt shown.
    prompts().answerInput(QStringLiteral("Jo Bloggs"));
    // Writing the marker before Form_Load keeps this start from being a first run. Otherwise the
    // thank-you box would be a second prompt and the count of one would fail.
    writeMarker();
    main->Form_Load();

    // The order matters: the main connection is closed, the path is set and the connection is
    // reopened before the business details are loaded from it.
    EXPECT_EQ(log, (QStringList{"frmSplash", "FrmSReg", "CloseMainConnection", "SetDbPath",
                                "OpenMainConnection", "LoadBusinessInfo"}));
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_EQ(prompts().shown()[0].prompt, QStringLiteral("Please enter in your full name:"));
    EXPECT_EQ(prompts().shown()[0].title, QStringLiteral("User Name"));

    // The box shows the path relative to home(), and DbPath appends it and "\Db.mdb" to home().
    // For example, if home() is "C:\U", DbPath is "C:\U\JobsData\MainData\Db.mdb".
    EXPECT_EQ(main->TxtDataPath->text(), QStringLiteral("\\JobsData\\MainData"));
    EXPECT_EQ(data->DbPath(), home() + QStringLiteral("\\JobsData\\MainData\\Db.mdb"));
    EXPECT_EQ(main->StatusBar1->PanelText(3), QStringLiteral("Jo Bloggs"));
    EXPECT_EQ(main->StatusBar1->PanelText(4), QStringLiteral("Admin"));
    EXPECT_EQ(caption(), QStringLiteral("Veltora Orvil Version ") + rt::AppVersion());
    // The name given is the user's until a log-in; nobody is logged in.
    EXPECT_EQ(CurrentUser.PK, 0);
    EXPECT_EQ(CurrentUser.Name, QStringLiteral("Jo Bloggs"));
    EXPECT_FALSE(CurrentUser.IsAdmin);
    EXPECT_EQ(BusinessInfo.CompanyName, QStringLiteral("Drapes Ltd"));

    // Panels 1 to 7 hold their designed texts, taken from designed[p - 1]; panels 5 and 6 are
    // blank. Panel 8 holds today's date in the locale's short format, and panels 10 to 13 are the
    // four key indicators.
    const char* designed[] = {"", "User Name:", "Jo Bloggs", "Admin", "", "", "Today:"};
    for (int p = 1; p <= 7; ++p)
        EXPECT_EQ(main->StatusBar1->PanelText(p), QString::fromLatin1(designed[p - 1])) << p;
    EXPECT_EQ(main->StatusBar1->PanelText(8), QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    EXPECT_EQ(QStringList({main->StatusBar1->PanelText(10), main->StatusBar1->PanelText(11),
                           main->StatusBar1->PanelText(12), main->StatusBar1->PanelText(13)}),
              (QStringList{"INS", "NUM", "CAPS", "SCRL"}));

    // After the load the list holds just the shortcut window's entry. Its form name is in
    // Qt::UserRole, its text is bold, and that window is the active child.
    ASSERT_EQ(main->lvWin->topLevelItemCount(), 1);
    const QTreeWidgetItem* first = main->lvWin->topLevelItem(0);
    EXPECT_EQ(first->text(0), QStringLiteral("@Shortcuts"));
    EXPECT_EQ(first->data(0, Qt::UserRole).toString(), QStringLiteral("frmShortcuts"));
    EXPECT_TRUE(first->font(0).bold());
    EXPECT_EQ(main->ActiveChild(), shortcutWindow());
}

// A press on the separator starts the 10 ms splitter timer only after start(); build() alone
// leaves presses ignored. A release stops the timer.
TEST_F(MainFixture, SplitterFollowsThePointerOnlyOnceStarted) {
    const auto mouse = [this](QEvent::Type type) {
        // The pressed-buttons state is LeftButton only for a press; a release reports no button
        // held.
        QMouseEvent event(type, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(main->picSeparator, &event);
    };
    build();
    mouse(QEvent::MouseButtonPress);
    EXPECT_FALSE(main->tmrSplitter.isActive());
    start();
    mouse(QEvent::MouseButtonPress);
    EXPECT_TRUE(main->tmrSplitter.isActive());
    EXPECT_EQ(main->tmrSplitter.interval(), 10);
    mouse(QEvent::MouseButtonRelease);
    EXPECT_FALSE(main->tmrSplitter.isActive());
}

// When the database will not open, Form_Load ends the program, which shows up here as
// test::ProgramEnded. It sets closeme, asks no question, and never loads the business details.
TEST_F(MainFixture, FailedDatabaseEndsWithoutAskingAnything) {
    build();
    data->opens = false;
    closeModal(QStringLiteral("frmSplash"));
    closeModal(QStringLiteral("FrmSReg"));
    writeMarker();
    EXPECT_THROW(main->Form_Load(), test::ProgramEnded);
    EXPECT_TRUE(main->closeme);
    EXPECT_TRUE(prompts().shown().empty()); // neither the name nor the exit question
    EXPECT_FALSE(log.contains(QStringLiteral("LoadBusinessInfo")));
}

// Each case rebuilds the window with fresh prompts and a marker. Cancelling or typing nothing
// leaves panel 3 at "Admin", two spaces are kept exactly as typed, and "Ann" becomes the user's
// name. Panel 4 shows "Admin" in every case.
TEST_F(MainFixture, NameQuestion) {
    struct Case {
        const char* typed;
        bool cancelled;
        const char* panel3;
    };
    const Case cases[] = {
        {"", true, "Admin"}, {"", false, "Admin"}, {"  ", false, "  "}, {"Ann", false, "Ann"}};
    for (const Case& c : cases) {
        main.reset();
        prompts().clear();
        writeMarker();
        build();
        closeModal(QStringLiteral("frmSplash"));
        closeModal(QStringLiteral("FrmSReg"));
        prompts().answerInput(QString::fromLatin1(c.typed), c.cancelled);
        main->Form_Load();
        EXPECT_EQ(main->StatusBar1->PanelText(3), QString::fromLatin1(c.panel3))
            << "typed '" << c.typed << "'";
        EXPECT_EQ(main->StatusBar1->PanelText(4), QStringLiteral("Admin"));
        EXPECT_EQ(CurrentUser.Name, QString::fromLatin1(c.panel3)) << "typed '" << c.typed << "'";
    }
}

// What veltora.ini holds before the start, how the window and the shortcut view come up,
// and what the exit writes back.
TEST_F(MainFixture, WindowSettingsReadAtStartAndWrittenAtExit) {
    // Each case gives the keys as they stand in the file before the start (nullptr means the key
    // is absent), the window state and shortcut view they should produce, and the values the exit
    // should write back.
    struct Case {
        const char* max;       // nullptr: no key
        const char* shortcuts; // nullptr: no key
        bool maximised;
        frmShortcuts::ListViewStyle view;
        const char* maxWritten;
        const char* shortcutsWritten;
    };
    // For Max: an absent key, "1", "2" or the unreadable "x" all start maximised and write "2",
    // while "0" starts normal and writes "0". For ShortCutNum: "1" gives large icons and "3" gives
    // a list. An absent key or "4" falls back to small icons and writes back "", while "2" also
    // gives small icons but writes "2".
    const Case cases[] = {
        {nullptr, nullptr, true, frmShortcuts::lvwSmallIcon, "2", ""},
        {"1", nullptr, true, frmShortcuts::lvwSmallIcon, "2", ""}, // saved while minimised
        {"0", "1", false, frmShortcuts::lvwIcon, "0", "1"},
        {"2", "2", true, frmShortcuts::lvwSmallIcon, "2", "2"},
        {"x", "3", true, frmShortcuts::lvwList, "2", "3"},
        {"2", "4", true, frmShortcuts::lvwSmallIcon, "2", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Max=" << (c.max ? c.max : "-")
                                        << " ShortCutNum=" << (c.shortcuts ? c.shortcuts : "-"));
        main.reset();
        prompts().clear();
        // Removing the file stops one case's keys from leaking into the next.
        QFile::remove(path(QStringLiteral("veltora.ini")));
        if (c.max)
            WriteINI(QStringLiteral("General"), QStringLiteral("Max"), QString::fromLatin1(c.max),
                     QStringLiteral("veltora.ini"));
        if (c.shortcuts)
            WriteINI(QStringLiteral("General"), QStringLiteral("ShortCutNum"),
                     QString::fromLatin1(c.shortcuts), QStringLiteral("veltora.ini"));
        start();
        EXPECT_EQ(bool(main->windowState() & Qt::WindowMaximized), c.maximised);
        EXPECT_EQ(shortcutWindow()->View(), c.view);

        // Answering yes to the exit question lets mnuExit_Click save the settings and then end the
        // program.
        prompts().answerMsg(vb::vbYes);
        EXPECT_THROW(main->mnuExit_Click(), test::ProgramEnded);
        EXPECT_EQ(ini(QStringLiteral("Max")), QString::fromLatin1(c.maxWritten));
        EXPECT_EQ(ini(QStringLiteral("ShortCutNum")), QString::fromLatin1(c.shortcutsWritten));
        // ini() returns an empty value whether the key is empty or missing. The raw lines below
        // show that the key really is written, as "OpenForms=".
        EXPECT_EQ(ini(QStringLiteral("OpenForms")), QString());
        QStringList lines;
        ASSERT_TRUE(rt::ReadTextLines(path(QStringLiteral("veltora.ini")), lines));
        EXPECT_TRUE(lines.contains(QStringLiteral("OpenForms=")));
    }
}

// Another copy of the program saves its window settings while this one runs: the exit writes
// only what changed here since the start, so the other copy's settings stay where this copy
// changed nothing.
TEST_F(MainFixture, TheExitKeepsTheWindowSettingsAnotherCopySavedMeanwhile) {
    // With nothing chosen here, the other copy's "3" survives the exit. Choosing large icons
    // writes "1" over it. Max is "0" in both cases because this copy never changed its window
    // state.
    struct Case {
        const char* menuItem; // the view chosen here, or none
        const char* shortcutsWritten;
    };
    for (const Case& c : {Case{nullptr, "3"}, Case{"mnuSOLarge", "1"}}) {
        SCOPED_TRACE(c.menuItem ? c.menuItem : "nothing chosen");
        main.reset();
        prompts().clear();
        QFile::remove(path(QStringLiteral("veltora.ini")));
        // This first write is what start() reads. The second write, after the start, plays the
        // other copy saving while this one runs.
        ASSERT_TRUE(WriteINIKeys(QStringLiteral("General"), {{"Max", "2"}, {"ShortCutNum", "2"}},
                                 QStringLiteral("veltora.ini")));
        start();
        ASSERT_TRUE(WriteINIKeys(QStringLiteral("General"), {{"Max", "0"}, {"ShortCutNum", "3"}},
                                 QStringLiteral("veltora.ini")));
        if (c.menuItem)
            main->MenuItem(QString::fromLatin1(c.menuItem))->trigger();
        // Setting closeme skips the exit question, so no reply has to be queued.
        main->closeme = true;
        EXPECT_THROW(main->mnuExit_Click(), test::ProgramEnded);
        EXPECT_EQ(ini(QStringLiteral("Max")), QStringLiteral("0"));
        EXPECT_EQ(ini(QStringLiteral("ShortCutNum")), QString::fromLatin1(c.shortcutsWritten));
    }
}

// Choosing the list view from the menu switches the shortcut window at once, and the exit saves it
// as "3".
TEST_F(MainFixture, ShortcutViewChosenFromTheMenuIsSavedAtExit) {
    start();
    main->MenuItem(QStringLiteral("mnuSOList"))->trigger();
    EXPECT_EQ(shortcutWindow()->View(), frmShortcuts::lvwList);
    main->closeme = true;
    EXPECT_THROW(main->mnuExit_Click(), test::ProgramEnded);
    EXPECT_EQ(ini(QStringLiteral("ShortCutNum")), QStringLiteral("3"));
}

TEST_F(MainFixture, ExitQuestion) {
    start();
    main->ShowChild(QStringLiteral("frmCustomer")); // a list window is open
    // The question text is compared exactly, with no space after the full stop.
    const QString question = QStringLiteral("This will close the application.Do you want to proceed?");

    // No, from the menu and from the close box: still running, nothing written.
    prompts().answerMsg(vb::vbNo);
    main->mnuExit_Click();
    prompts().answerMsg(vb::vbNo);
    // The close box asks the same question, and close() returns false when the answer is No.
    EXPECT_FALSE(main->close());
    EXPECT_TRUE(main->isVisible());
    // The file does not exist even now, so neither the start nor the two refused exits wrote
    // anything.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("veltora.ini"))));
    ASSERT_EQ(prompts().messages(), (QStringList{question, question}));
    EXPECT_EQ(prompts().shown()[1].style, vb::vbQuestion | vb::vbYesNo);

    // Yes: asked once, settings written, the program ends.
    prompts().clear();
    prompts().answerMsg(vb::vbYes);
    EXPECT_THROW(main->mnuExit_Click(), test::ProgramEnded);
    EXPECT_EQ(prompts().messages(), QStringList{question});
    // "2" is what a start with no saved settings writes for its maximised window.
    EXPECT_EQ(ini(QStringLiteral("Max")), QStringLiteral("2"));
}

// With closeme set, the exit asks nothing but still writes the window settings and ends the
// program.
TEST_F(MainFixture, ClosemeEndsWithoutTheQuestion) {
    start();
    main->closeme = true;
    EXPECT_THROW(main->mnuExit_Click(), test::ProgramEnded);
    EXPECT_TRUE(prompts().messages().isEmpty());
    EXPECT_EQ(ini(QStringLiteral("Max")), QStringLiteral("2"));
}

TEST_F(MainFixture, SettingsThatCannotBeSavedAtExitAreReported) {
    start();
    // A folder where the settings file should be: it can be neither read nor replaced.
    QFile::remove(path(QStringLiteral("veltora.ini")));
    // Creating a folder under the settings file's name makes the write at exit fail. The single OK
    // box must start with the fixed text and name the file.
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("veltora.ini"))));
    main->closeme = true;
    prompts().answerMsg(vb::vbOK);
    EXPECT_THROW(main->mnuExit_Click(), test::ProgramEnded);
    ASSERT_EQ(prompts().messages().size(), 1);
    EXPECT_TRUE(prompts().messages()[0].startsWith(QStringLiteral("The settings could not be saved.\r\n")))
        << prompts().messages()[0].toStdString();
    EXPECT_TRUE(prompts().messages()[0].contains(QStringLiteral("veltora.ini")));
}

// -- First run ---------------------------------------------------------------------------

namespace {

// A business-details window with the cancel button the first run disables.
struct FactoryScope {
    // Registers a maker for the form name for as long as the scope lives. The destructor registers
    // an empty maker, so later tests do not get this window from the factory.
    explicit FactoryScope(const QString& formName, ui::FormMaker make) : name(formName) {
        ui::SetFormFactory(formName, std::move(make));
    }
    ~FactoryScope() { ui::SetFormFactory(name, {}); }
    QString name;
};

// The first-run message, compared word for word.
const QString kThanks = QStringLiteral(
    "Thank you for installing Veltora Orvil, first time run please setup your company details");

} // namespace

// Covers the first start: the name question, then the thank-you as an OK-only box. It checks the
// one-line marker written to Dat/first.txt and the modeless business-details window with Command2
// disabled. A second start with the same arguments finds the marker and asks only the name.
TEST_F(MainFixture, FirstRunMarksTheProgramFolderAndOpensTheBusinessDetails) {
    FactoryScope scope(QStringLiteral("frmBusinessInfo"), [] { return new frmBusinessInfo; });
    prompts().answerMsg(vb::vbOK);
    start(QStringLiteral("Tester"), true);

    // The thank-you comes after the name question, as a plain box.
    ASSERT_EQ(prompts().shown().size(), 2u);
    EXPECT_EQ(prompts().shown()[0].kind, test::ShownPrompt::Input);
    EXPECT_EQ(prompts().shown()[1].prompt, kThanks);
    EXPECT_EQ(prompts().shown()[1].style, vb::vbOKOnly);

    QStringList lines;
    ASSERT_TRUE(rt::ReadTextLines(path(QStringLiteral("Dat/first.txt")), lines));
    EXPECT_EQ(lines, QStringList{QStringLiteral("Tarn Oak Software - Veltora Orvil")});

    auto* details = qobject_cast<frmBusinessInfo*>(ui::FindForm(QStringLiteral("frmBusinessInfo")));
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(details->isVisible());
    EXPECT_FALSE(details->isModal());
    EXPECT_FALSE(details->Command2->isEnabled());
    EXPECT_EQ(caption(), QStringLiteral("Veltora Orvil Version ") + rt::AppVersion());

    // The second start shows nothing of this.
    main.reset();
    prompts().clear();
    start(QStringLiteral("Tester"), true);
    EXPECT_EQ(prompts().shown().size(), 1u);
}

TEST_F(MainFixture, FirstRunWhenTheMarkerCannotBeWritten) {
    // A file named Dat stands where the folder should be: nothing can be created, yet the
    // thank-you still shows and the start-up goes on.
    QFile blocker(path(QStringLiteral("Dat")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    prompts().answerMsg(vb::vbOK);
    start(QStringLiteral("Tester"), true);
    // The only message box is the thank-you; no error about the marker is shown.
    EXPECT_EQ(prompts().messages(), QStringList{kThanks});
    EXPECT_NE(ui::FindForm(QStringLiteral("frmBusinessInfo")), nullptr);
    EXPECT_EQ(caption(), QStringLiteral("Veltora Orvil Version ") + rt::AppVersion());
}

// -- Log-out -------------------------------------------------------------------------------

TEST_F(MainFixture, LogOutAndLogInAgain) {
    // Opens a list child and a modeless window, then clears the log so that only the calls made by
    // the log-out and log-in are checked.
    start();
    main->ShowChild(QStringLiteral("frmCustomer"));
    main->ShowModeless(QStringLiteral("FrmSuppliersWB"));
    log.clear();

    prompts().answerMsg(vb::vbYes);
    // While the log-in window is up, only the main and shortcut windows are loaded and the user
    // panels are empty. The lambda then logs in a user who is not an administrator, with PK 7, and
    // the rest of mnuLogOut_Click reads that user.
    closeModal(QStringLiteral("frmLogin"), [this](QDialog&) {
        // Between unloading and the log-in only the main and the shortcut windows remain.
        QStringList names;
        for (QWidget* w : ui::LoadedForms())
            if (w->objectName() != QLatin1String("frmLogin"))
                names << w->objectName();
        EXPECT_EQ(names, (QStringList{"Main", "frmShortcuts"}));
        EXPECT_EQ(main->StatusBar1->PanelText(3), QString());
        EXPECT_EQ(main->StatusBar1->PanelText(4), QString());
        EXPECT_EQ(CurrentUser.Name, QString());
        EXPECT_EQ(main->lvWin->topLevelItemCount(), 1);
        CurrentUser = {7, QStringLiteral("ann"), false, QString(), false, {}};
    });
    main->MenuItem(QStringLiteral("mnuLogOut"))->setVisible(true);
    main->MenuItem(QStringLiteral("mnuLogOut"))->trigger();

    EXPECT_EQ(prompts().messages(), QStringList{QStringLiteral("Are you sure you want to log out?")});
    EXPECT_EQ(main->StatusBar1->PanelText(3), QStringLiteral("ann"));
    EXPECT_EQ(main->StatusBar1->PanelText(4), QStringLiteral("Operator"));
    // After the log-in the business details are reloaded and the advisory page is rebuilt, which
    // is why the products count shows up in the log.
    EXPECT_TRUE(log.contains(QStringLiteral("LoadBusinessInfo")));
    EXPECT_TRUE(log.contains(QStringLiteral("CountRecords(tbl_AR_Products|)"))); // the advisory page

    // An administrator gets "Admin".
    prompts().answerMsg(vb::vbYes);
    // Logging in as an administrator sets panel 4 to "Admin" rather than "Operator".
    closeModal(QStringLiteral("frmLogin"),
               [](QDialog&) { CurrentUser = {1, QStringLiteral("boss"), true, QString(), false, {}}; });
    main->mnuLogOut_Click();
    EXPECT_EQ(main->StatusBar1->PanelText(4), QStringLiteral("Admin"));
}

// Answering No keeps the open list window and the current user's name in panel 3.
TEST_F(MainFixture, LogOutAnsweredNoChangesNothing) {
    start();
    main->ShowChild(QStringLiteral("frmCustomer"));
    prompts().answerMsg(vb::vbNo);
    main->mnuLogOut_Click();
    EXPECT_NE(ui::FindForm(QStringLiteral("frmCustomer")), nullptr);
    EXPECT_EQ(main->StatusBar1->PanelText(3), QStringLiteral("Tester"));
}

TEST_F(MainFixture, AbandonedLogInEndsTheProgramWithoutTheExitQuestion) {
    start();
    prompts().answerMsg(vb::vbYes);
    // Setting closeme inside the log-in window stands for abandoning the log-in. The log-out then
    // ends the program without the exit question and saves OpenForms as empty.
    closeModal(QStringLiteral("frmLogin"), [this](QDialog&) { main->closeme = true; });
    EXPECT_THROW(main->mnuLogOut_Click(), test::ProgramEnded);
    EXPECT_EQ(prompts().messages(), QStringList{QStringLiteral("Are you sure you want to log out?")});
    EXPECT_EQ(ini(QStringLiteral("OpenForms")), QString());
}
