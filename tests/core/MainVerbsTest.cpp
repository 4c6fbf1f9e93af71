// The verb toolbar and "&Action" menu, the "Opened Forms" list, child activation and
// the advisory page.
#include "tests/support/MainFixture.h"

#include "core/frmShortcuts.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/TextFile.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/IListWindow.h"
#include "platform/ui/IMdiChild.h"
#include "platform/ui/KeyedToolBar.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>

using test::MainFixture;

namespace {

// A list window that records what the main window tells it.
class RecordingChild : public QWidget, public ui::IListWindow, public ui::IMdiChild {
public:
    // Records every verb passed to it and counts its activations and deactivations, so tests can
    // see what the main window sent to its active child.
    explicit RecordingChild(const QString& name) { setObjectName(name); }
    void CommandPass(const QString& verb) override { verbs << verb; }
    void Form_Activate() override { ++activations; }
    void Form_Deactivate() override { ++deactivations; }

    QStringList verbs;
    int activations = 0;
    int deactivations = 0;
};

// Builds a seven-character string with one digit per verb button, 3 to 9. It expects the Action
// menu items, in the same order, to match that string. It then appends "|" and whether the
// mnuRABar2 separator is shown, giving strings such as "1111101|1".
QString verbs(Main& main) {
    QString state;
    for (int b = 3; b <= 9; ++b)
        state += main.tbMenu->Button(b)->isVisible() ? QLatin1Char('1') : QLatin1Char('0');
    const char* items[] = {"mnuRACN", "mnuRAES", "mnuRAS", "mnuRADS", "mnuRARR", "mnuRAP", "mnuRAC"};
    QString menu;
    for (const char* item : items)
        menu += main.MenuItem(QString::fromLatin1(item))->isVisible() ? QLatin1Char('1') : QLatin1Char('0');
    EXPECT_EQ(menu, state);
    return state + QLatin1Char('|') + (main.MenuItem(QStringLiteral("mnuRABar2"))->isVisible() ? '1' : '0');
}

QStringList entries(const Main& main) {
    QStringList out;
    for (int i = 0; i < main.lvWin->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = main.lvWin->topLevelItem(i);
        out << item->data(0, Qt::UserRole).toString() + QLatin1Char('=') + item->text(0) + QLatin1Char('/') +
                   item->text(1);
    }
    return out;
}

} // namespace

// Each case sets a starting state with an empty mask over all verbs, then applies its mask.
// Character i of the mask stands for button 3 + i. For example, hiding "tt" from all shown gives
// "0011111", and showing eight "t"s shows all seven verbs.
TEST_F(MainFixture, VerbMasks) {
    struct Case {
        bool startShown;
        bool show;
        const char* mask;
        bool all;
        const char* after;
    };
    const Case cases[] = {
        {false, true, "tttttft", false, "1111101|1"}, {true, false, "", true, "0000000|0"},
        {false, true, "ff", false, "0000000|0"},      {false, true, "t", false, "1000000|0"},
        {true, true, "fffffff", false, "1111111|1"}, // "f" never hides
        {false, true, "", true, "1111111|1"},         {false, true, "tttttttt", false, "1111111|1"},
        {true, false, "fffffft", false, "1111110|0"}, {true, false, "tt", false, "0011111|1"},
        {true, false, "tTxt", false, "0110111|1"}, // only a lower-case "t" selects
    };
    // A single window serves all the cases; the starting state set in each case keeps them apart.
    build();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.show ? "Show " : "Hide ") << c.mask << (c.all ? " all" : ""));
        if (c.startShown)
            main->ShowTBButton(QString(), true);
        else
            main->HideTBButton(QString(), true);
        if (c.show)
            main->ShowTBButton(QString::fromLatin1(c.mask), c.all);
        else
            main->HideTBButton(QString::fromLatin1(c.mask), c.all);
        EXPECT_EQ(verbs(*main), QString::fromLatin1(c.after));
    }
    // Button 1 stays visible after all the masks.
    EXPECT_EQ(main->tbMenu->Button(1)->isVisible(), true); // "Shortcuts" is no verb
}

// Adding a key that is already listed changes nothing, even with a new caption. The new entry
// becomes current, its tooltip is the caption, and the hidden second column holds the caption
// inside "***".
TEST_F(MainFixture, OpenedFormsEntries) {
    start();
    main->AddToWin(QStringLiteral("Customer Records"), QStringLiteral("frmCustomer"));
    main->AddToWin(QStringLiteral("Customer Records"), QStringLiteral("frmCustomer"));
    main->AddToWin(QStringLiteral("Other caption"), QStringLiteral("frmCustomer"));
    EXPECT_EQ(entries(*main), (QStringList{"frmShortcuts=@Shortcuts/",
                                           "frmCustomer=Customer Records/***Customer Records***"}));
    const QTreeWidgetItem* added = main->lvWin->topLevelItem(1);
    EXPECT_EQ(main->lvWin->currentItem(), added);
    EXPECT_EQ(added->toolTip(0), QStringLiteral("Customer Records"));
    EXPECT_TRUE(main->lvWin->isColumnHidden(1));

    // Removal needs the whole caption in matching case: "Customer" and "customer records" leave
    // both entries in place.
    main->RemToWin(QStringLiteral("Customer"));
    main->RemToWin(QStringLiteral("customer records"));
    EXPECT_EQ(main->lvWin->topLevelItemCount(), 2);
    main->RemToWin(QStringLiteral("Customer Records"));
    EXPECT_EQ(entries(*main), QStringList{"frmShortcuts=@Shortcuts/"});
}

// Clicking an entry in the Opened Forms list brings back the window named by its key. Clicking a
// key with no loaded list window changes nothing and does not create that form.
TEST_F(MainFixture, OpenedFormsClickBringsTheWindowBack) {
    start();
    main->ShowChild(QStringLiteral("frmCustomer"));
    auto* customers = ui::FindForm(QStringLiteral("frmCustomer"));
    QWidget* shortcuts = ui::FindForm(QStringLiteral("frmShortcuts"));
    auto* shortcutFrame = qobject_cast<QMdiSubWindow*>(shortcuts->parentWidget());
    shortcutFrame->showMinimized();

    // "@Shortcuts" restores and maximises the shortcut window.
    main->lvWin->setCurrentItem(main->lvWin->topLevelItem(0));
    main->lvWin_Click();
    EXPECT_EQ(main->ActiveChild(), shortcuts);
    EXPECT_TRUE(shortcutFrame->isMaximized());

    main->lvWin->setCurrentItem(main->lvWin->topLevelItem(1));
    main->lvWin_Click();
    EXPECT_EQ(main->ActiveChild(), customers);

    // A key that is not a list window does nothing.
    main->AddToWin(QStringLiteral("Odd"), QStringLiteral("frmOdd"));
    main->lvWin_Click();
    EXPECT_EQ(main->ActiveChild(), customers);
    EXPECT_EQ(ui::FindForm(QStringLiteral("frmOdd")), nullptr);

    // Closing the list window takes its entry away.
    main->tbMenu->Button(9)->trigger();
    settle();
    EXPECT_EQ(ui::FindForm(QStringLiteral("frmCustomer")), nullptr);
    EXPECT_EQ(entries(*main), (QStringList{"frmShortcuts=@Shortcuts/", "frmOdd=Odd/***Odd***"}));
}

// Verbs from the toolbar, the menu and the keyboard all reach the active child through
// CommandPass. Button 6 is Delete, mnuRAS is Search, mnuRACN is New and button 9 is Close.
TEST_F(MainFixture, VerbsGoToTheActiveChild) {
    build();
    main->show();
    main->ShowTBButton(QString(), true);
    // No child at all: nothing happens.
    main->tbMenu->Button(6)->trigger();
    main->mnuRAS->trigger();

    auto* list = new RecordingChild(QStringLiteral("frmTest"));
    main->ShowChild(list);
    main->ShowTBButton(QString(), true);
    main->tbMenu->Button(6)->trigger();
    main->mnuRAS->trigger();
    main->mnuRACN->trigger();
    main->tbMenu->Button(9)->trigger();
    EXPECT_EQ(list->verbs, (QStringList{"Delete", "Search", "New", "Close"}));
    // The verb keys reach the child too; the child frame's own close keys do not get in the way.
    press(QKeySequence(QStringLiteral("Ctrl+F4")));
    press(QKeySequence(QStringLiteral("Ctrl+F8")));
    EXPECT_EQ(list->verbs.mid(4), (QStringList{"Search", "Close"}));

    // A child without CommandPass ignores verbs.
    auto* plain = new QWidget;
    plain->setObjectName(QStringLiteral("frmPlain"));
    main->ShowChild(plain);
    main->ShowTBButton(QString(), true);
    main->tbMenu->Button(6)->trigger();
    EXPECT_EQ(list->verbs.size(), 6);
    EXPECT_EQ(main->ActiveChild(), plain);
}

// Form_Activate and Form_Deactivate are called only when the active child really changes. Emitting
// null and then the same frame again, as focus does around a modal dialog, adds no call to either.
TEST_F(MainFixture, ChildActivationOnlyWhenTheActiveChildChanges) {
    build();
    main->show();
    auto* first = new RecordingChild(QStringLiteral("frmFirst"));
    auto* second = new RecordingChild(QStringLiteral("frmSecond"));
    main->ShowChild(first);
    EXPECT_EQ(first->activations, 1);

    // Focus leaving for a modal dialog and coming back.
    QDialog dialog(main.get());
    dialog.setModal(true);
    dialog.show();
    dialog.activateWindow();
    QApplication::processEvents();
    Q_EMIT main->MdiArea()->subWindowActivated(nullptr);
    dialog.close();
    main->activateWindow();
    QApplication::processEvents();
    Q_EMIT main->MdiArea()->subWindowActivated(qobject_cast<QMdiSubWindow*>(first->parentWidget()));
    EXPECT_EQ(first->activations, 1);
    EXPECT_EQ(first->deactivations, 0);

    main->ShowChild(second);
    EXPECT_EQ(first->deactivations, 1);
    EXPECT_EQ(second->activations, 1);
    main->ShowChild(first);
    EXPECT_EQ(second->deactivations, 1);
    EXPECT_EQ(first->activations, 2);

    // A child that closes is not deactivated afterwards; the next one is activated.
    qobject_cast<QMdiSubWindow*>(first->parentWidget())->close();
    settle();
    EXPECT_EQ(second->activations, 2);
    EXPECT_EQ(main->ActiveChild(), second);
}

// ClearInfoMsg writes an empty page to the program's private temporary folder. UpdateInfoMsg runs
// three record counts and writes them, with the company box and the database path, into a
// scrolling page. The company box is empty here, hence "=  - ".
TEST_F(MainFixture, AdvisoryPage) {
    build();
    const QString page = QDir(rt::PrivateTempPath()).filePath(QStringLiteral("TolviAdvisory.tmp"));
    main->ClearInfoMsg();
    QString text;
    ASSERT_TRUE(rt::ReadTextFile(page, text));
    EXPECT_EQ(text, QStringLiteral(
                        "<html><body topmargin=9 leftmargin=0 bgcolor=#505050><b></b></body></html>\r\n"));

    // The mixed separators are written into the page exactly as given.
    data->SetDbPath(QStringLiteral("/data/JobsData\\MainData\\Db.mdb"));
    data->counts = {{QStringLiteral("tbl_AR_Customer|WHERE Status ='New'"), 2},
                    {QStringLiteral("tbl_AR_Customer|"), 5},
                    {QStringLiteral("tbl_AR_Products|"), 1234}};
    log.clear();
    main->UpdateInfoMsg();
    ASSERT_TRUE(rt::ReadTextFile(page, text));
    const QString nb = QStringLiteral("&nbsp;");
    EXPECT_EQ(
        text,
        QStringLiteral("<html><body topmargin=9 leftmargin=0 bgcolor=#505050><b>"
                       "<marquee direction=left scrolldelay=150>"
                       "<font face='tahoma' size=2 color=#EEEEEE>Company Name / Database path is : =  - "
                       "/data/JobsData\\MainData\\Db.mdb") +
            nb.repeated(10) +
            QStringLiteral("</font><font face='tahoma' size=2 color=#FF931F><img src='ar.bmp'></img>") +
            nb.repeated(5) + QStringLiteral("New customers = 2") + nb.repeated(3) +
            QStringLiteral("</font><font face='tahoma' size=2 color=#80BF1C>Total customers = 5") +
            nb.repeated(3) +
            QStringLiteral("</font><font face='tahoma' size=2 color=#FF931F><img src='ar.bmp'></img>") +
            nb.repeated(5) + QStringLiteral("Total products = 1234") + nb.repeated(3) +
            QStringLiteral("</font></marquee></marquee></b></body></html>\r\n"));
    EXPECT_EQ(log, (QStringList{"CountRecords(tbl_AR_Customer|WHERE Status ='New')",
                                "CountRecords(tbl_AR_Customer|)", "CountRecords(tbl_AR_Products|)"}));
    // The arrow picture that the page refers to is written beside it, at 24 by 24 pixels.
    const QImage arrow(QDir(rt::PrivateTempPath()).filePath(QStringLiteral("ar.bmp")));
    EXPECT_EQ(arrow.size(), QSize(24, 24));

    // Text from the company box cannot break the page.
    main->TxtCompany->setText(QStringLiteral("A&B <Drapes>"));
    main->UpdateInfoMsg();
    ASSERT_TRUE(rt::ReadTextFile(page, text));
    EXPECT_TRUE(text.contains(QStringLiteral("= A&amp;B &lt;Drapes&gt; - ")));
}

// Links planted under the page's names in the shared temporary folder are not written
// through: the page and its picture go into the program's own folder.
TEST_F(MainFixture, AdvisoryPageIgnoresLinksInTheSharedTemporaryFolder) {
    // File links under the page's two names in the shared temporary folder point at victim.txt.
    // ClearInfoMsg must leave that file reading "keep" and write real files into the private
    // folder, which differs from the shared one.
    build();
    const QString victim = path(QStringLiteral("victim.txt"));
    ASSERT_TRUE(rt::WriteTextFile(victim, QStringLiteral("keep")));
    const QDir shared(rt::TempPath());
    for (const char* name : {"TolviAdvisory.tmp", "ar.bmp"})
        ASSERT_TRUE(QFile::link(victim, shared.filePath(QString::fromLatin1(name))));

    main->ClearInfoMsg();
    QString text;
    ASSERT_TRUE(rt::ReadTextFile(victim, text));
    EXPECT_EQ(text, QStringLiteral("keep"));
    const QDir own(rt::PrivateTempPath());
    EXPECT_NE(own.absolutePath(), shared.absolutePath());
    EXPECT_TRUE(QFileInfo(own.filePath(QStringLiteral("TolviAdvisory.tmp"))).isFile());
    EXPECT_EQ(QImage(own.filePath(QStringLiteral("ar.bmp"))).size(), QSize(24, 24));
}
