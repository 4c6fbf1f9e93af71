// The main window's menus, function keys, and the windows and pages they open.
#include "tests/support/MainFixture.h"

#include "core/AdminRights.h"
#include "core/FormPic.h"
#include "core/data/WindowOpenings.h"
#include "core/frmShortcuts.h"

#include "platform/runtime/AppInfo.h"
#include "platform/ui/FormFactory.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/IMdiHost.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/StatusBar.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTreeWidget>
#include <functional>
#include <map>

using test::MainFixture;

namespace {

// Short names for the flags so that each row of kMenuTable fits on one line.
constexpr bool V = true, H = false, E = true, D = false;

// One expected menu entry. The path joins the captions with " > ", keeping their trailing spaces
// exactly. The key is the shortcut's text, empty when there is none.
struct MenuRow {
    const char* path; // captions from the menu bar down, "-" for a separator
    const char* key;
    bool visible;
    bool enabled;
};

// The menu bar as designed, in order.
const MenuRow kMenuTable[] = {
    {"&File", "", V, E},
    {"&File > &Log out    ", "Ctrl+G", H, E},
    {"&File > -", "", H, E},
    {"&File > &Exit", "Ctrl+E", V, E},
    {"Admin", "", H, E},
    {"Admin > Allow Admin Rights", "", V, E},
    {"&Edit Templates", "", H, E},
    {"&Edit Templates > Edit T/C Letter Template", "", V, E},
    {"&Edit Templates > -", "", V, E},
    {"&Edit Templates > Edit Estimate Letter", "", V, E},
    {"&Sales", "", V, E},
    {"&Sales > &Orders", "F2", V, E},
    {"&Sales > &Sales Invoicing System", "", H, E},
    {"&Sales > &Purchase Orders", "", H, D},
    {"&Sales > &Your Diary", "Ctrl+D", H, E},
    {"&Sales > -", "", V, E},
    {"&Sales > Manage &Customers", "F4", V, E},
    {"&Sales > &Display New Customers", "Ctrl+N", H, E},
    {"&Sales > Display Customers w/ &Balance", "Ctrl+B", H, E},
    {"&Sales > Customer &Accounts", "Ctrl+A", V, E},
    {"&Sales > -", "", H, E},
    {"&Records", "", V, E},
    {"&Records > &Suppliers Data", "", V, E},
    {"&Records > &Suppliers Data > &Suppliers Database     ", "F5", V, E},
    {"&Records > &Suppliers Data > Suppliers With &OS Balance", "Ctrl+W", V, E},
    {"&Records > &Suppliers Data > Suppliers &Books", "Ctrl+O", V, E},
    {"&Records > &Inventory", "", H, E},
    {"&Records > &Inventory > -", "", H, E},
    {"&Records > &Inventory > &Category List", "Ctrl+Y", V, E},
    {"&Records > &Inventory > &Status List", "Ctrl+T", V, E},
    {"&Records > &Inventory > -", "", H, E},
    {"&Records > -", "", H, E},
    {"&Records > &System Manager", "", V, E},
    {"&Records > &System Manager > Manage &Post Codes", "", H, E},
    {"&Records > &System Manager > Manage &Bank Records", "", H, E},
    {"&Records > &System Manager > -", "", H, E},
    {"&Records > &System Manager > Manage &Users", "Ctrl+U", V, E},
    {"&Records > &System Manager > Manage &Salesman", "Ctrl+S", V, E},
    {"&Records > &System Manager > -", "", V, E},
    {"&Records > &System Manager > &Business Information", "Ctrl+I", V, E},
    {"&Records > &System Manager > -", "", V, E},
    {"&Records > &System Manager > Manage Lists", "", V, E},
    {"&Records > &System Manager > Manage Lists > Marketing List", "", V, E},
    {"&Product Data", "", V, E},
    {"&Product Data > &Product Database", "F3", V, E},
    {"&Product Data > -", "", H, E},
    {"&Product Data > Mass Product Updating Utility.", "Shift+F1", H, D},
    {"&Product Data > Products In Online Shop", "", H, E},
    {"&Product Data > Products NOT In Online Shop", "", H, E},
    {"&Product Data > View Products Online List", "", H, E},
    {"&Product Data > -", "", V, E},
    {"&Product Data > Import a product list from excel", "Shift+F2", H, E},
    {"&Product Data > &Import From text  Files Wizard", "", H, E},
    {"&Product Data > -", "", H, E},
    {"&Product Data > Upload Store to Server", "Shift+F3", H, E},
    {"&Reports", "", H, E},
    {"&Reports > &Customers Account Reports", "", H, E},
    {"&Reports > &Suppliers Account Reports", "", V, E},
    {"&Reports > &Daily Sales Report", "", H, E},
    {"&Reports > &Weekly Sales Report", "", H, E},
    {"&Reports > &Monthly Sales Report", "", H, E},
    {"&Reports > -", "", H, E},
    {"&Utility", "", V, E},
    {"&Utility > Conver&ter", "", V, E},
    {"&Utility > &Calculator", "", V, E},
    {"&Utility > &Notepad", "", V, E},
    {"&Utility > Windows Explorer", "", V, E},
    {"&Utility > -", "", V, E},
    {"&Utility > Toggle Advisory On/Off", "", H, E},
    {"&Utility > Veltora Curtain &Wizard", "F9", H, E},
    {"&Utility > Curtain Wizard List preferences", "", H, E},
    {"&Utility > -", "", V, E},
    {"Backup Data", "", V, E},
    {"Backup Data > Backup Your Data", "F12", V, E},
    {"&Action", "", V, E},
    {"&Action > Show Shortcut &Menu", "Ctrl+F1", V, E},
    {"&Action > -", "", V, E},
    {"&Action > Create &New", "Ctrl+F2", H, E},
    {"&Action > &Edit Selected", "Ctrl+F3", H, E},
    {"&Action > &Search", "Ctrl+F4", H, E},
    {"&Action > &Delete Selected", "Ctrl+F5", H, E},
    {"&Action > &Refresh", "Ctrl+F6", H, E},
    {"&Action > &Print", "Ctrl+F7", H, E},
    {"&Action > -", "", H, E},
    {"&Action > &Close", "Ctrl+F8", H, E},
    {"&Picture Viewer", "", H, E},
    {"&Picture Viewer > Show your pictures to your customers", "", V, E},
    {"ShortcutOption", "", V, E},
    {"ShortcutOption > A Long the top", "", V, E},
    {"ShortcutOption > -", "", H, E},
    {"ShortcutOption > Horizontal List", "", V, E},
    {"ShortcutOption > Vertical List", "", V, E},
    {"&Suppliers Online Databases", "", H, E},
    {"&Suppliers Online Databases > Check for Suppliers Databases online", "", V, E},
    {"&Help", "", V, E},
    {"&Help > &User's Guide", "F1", V, E},
    {"&Help > Online Help", "", H, E},
    {"&Help > &Keyboard Shortcut", "", H, E},
    {"&Help > Manage lockout of records", "", H, E},
    {"&Help > -", "", V, E},
    {"&Help > &Show Splash Screen", "", V, E},
    {"&Help > -", "", V, E},
    {"&Help > TarnOak Software", "", V, E},
    {"&Help > &About and Credits", "", H, E},
    {"&Help > &Check for Updates", "", H, E},
    {"&Help > -", "", H, E},
    {"&Help > &Go To Your Online Account", "", H, E},
};

// The same four facts read back from a live QAction, to be compared with a MenuRow.
struct Actual {
    QString path;
    QString key;
    bool visible;
    bool enabled;
};

// Every menu entry depth-first. The enabled flag is read with the entry made visible,
// since Qt reports a hidden action as disabled.
void flatten(const QList<QAction*>& actions, const QString& prefix, QList<Actual>& out) {
    // Each entry is recorded before its submenu, which produces the same order as kMenuTable.
    for (QAction* a : actions) {
        const QString path = prefix + (a->isSeparator() ? QStringLiteral("-") : a->text());
        const bool visible = a->isVisible();
        // The action is shown only long enough to read its own enabled flag, then its visibility
        // is restored so that later checks see it unchanged.
        a->setVisible(true);
        const bool enabled = a->isEnabled();
        a->setVisible(visible);
        out.append({path, a->shortcut().toString(), visible, enabled});
        if (QMenu* menu = a->menu())
            flatten(menu->actions(), path + QStringLiteral(" > "), out);
    }
}

// Makes a menu item and the menus above it reachable, then chooses it.
void choose(QAction* item) {
    // On a null item, ASSERT_NE leaves only this helper; the calling test carries on with the
    // failure recorded.
    ASSERT_NE(item, nullptr);
    // Walks upward. For each action, the parent is the menuAction of a QMenu that lists the
    // action, skipping the menu the action itself opens. A top-level menu action finds no such
    // QMenu, which ends the loop.
    for (QAction* a = item; a;) {
        a->setVisible(true);
        a->setEnabled(true);
        QAction* parent = nullptr;
        for (QObject* owner : a->associatedObjects())
            if (auto* menu = qobject_cast<QMenu*>(owner); menu && menu->menuAction() != a)
                parent = menu->menuAction();
        a = parent;
    }
    // Triggering comes last, once the whole chain is visible and enabled, because a disabled
    // QAction does not fire.
    item->trigger();
}

// The seven verbs as shown on the toolbar ("1" shown), after checking the "&Action"
// items agree, then "|" and the separator before "&Close".
QString verbState(Main& main) {
    // The object names of the seven "&Action" verbs, in the same order as toolbar buttons 3 to 9.
    const char* items[] = {"mnuRACN", "mnuRAES", "mnuRAS", "mnuRADS", "mnuRARR", "mnuRAP", "mnuRAC"};
    QString state;
    for (int p = 0; p < 7; ++p) {
        // The menu item and the toolbar button must agree. The result is one character per verb,
        // for example "1111101", followed by "|" and the separator flag.
        const bool button = main.tbMenu->Button(p + 3)->isVisible();
        EXPECT_EQ(main.MenuItem(QString::fromLatin1(items[p]))->isVisible(), button) << items[p];
        state += button ? QLatin1Char('1') : QLatin1Char('0');
    }
    return state + QLatin1Char('|') + (main.MenuItem(QStringLiteral("mnuRABar2"))->isVisible() ? '1' : '0');
}

// Sets the web host in veltora.ini, which the web commands build their pages from.
void setHost(const QString& host) {
    WriteINI(QStringLiteral("Web"), QStringLiteral("Host"), host, QStringLiteral("veltora.ini"));
}

} // namespace

// Checks that the built menu bar matches kMenuTable row for row: path, shortcut, visibility and
// enabled state.
TEST_F(MainFixture, MenuTableAsDesigned) {
    build();
    QList<Actual> actual;
    flatten(main->menuBar()->actions(), QString(), actual);
    // The size is asserted first, so indexing kMenuTable by actual's positions stays in range.
    ASSERT_EQ(actual.size(), qsizetype(std::size(kMenuTable)));
    for (qsizetype i = 0; i < actual.size(); ++i) {
        const MenuRow& want = kMenuTable[i];
        // Each failure is labelled with the expected path.
        SCOPED_TRACE(want.path);
        EXPECT_EQ(actual[i].path, QString::fromLatin1(want.path));
        EXPECT_EQ(actual[i].key, QString::fromLatin1(want.key));
        EXPECT_EQ(actual[i].visible, want.visible);
        EXPECT_EQ(actual[i].enabled, want.enabled);
    }
    // Nothing shows the two hidden buttons either.
    EXPECT_FALSE(main->Command1->isVisible());
}

// Whoever looks for a built window that the menus and buttons do not reach finds it named
// in the README's "What it does not do". The windows are found by choosing every command
// of the menu bar and the hidden toolbar button: those that only hidden commands open
// (an item hidden or disabled, or inside a hidden menu) must each be named there.
TEST_F(MainFixture, TheReadmeNamesEveryWindowThatOnlyHiddenCommandsOpen) {
    start();
    QFile readme(QStringLiteral(VELTORA_SOURCE_DIR "/README.md"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    // simplified() collapses line breaks and runs of spaces, so a phrase wrapped over two README
    // lines still matches.
    const QString text = QString::fromUtf8(readme.readAll()).simplified();
    const qsizetype section = text.indexOf(QStringLiteral("## What it does not do"));
    ASSERT_GE(section, 0);
    // Only the text from the "What it does not do" heading onward is searched.
    const QString notDone = text.mid(section);

    // How the README names each window that only hidden commands open.
    const std::map<QString, const char*> named = {
        {"frmInvoice", "the sales documents"},
        {"frmLogin", "the log-in window: the \"Log out\" menu item is hidden"},
        {"FrmSecurityCheck", "the \"Admin\" menu with \"Allow Admin Rights\" is hidden"},
        {"frmStockOnOrder", "the purchase-order list"},
        {"FrmProductChange", "the mass product changer, and with it the store compile"},
        {"frmProductsInOnlineStore", "\"Products In Online Shop\""},
        {"FrmProductsNOTInOnlineStore", "\"Products NOT In Online Shop\""},
        {"FrmSuppliersPYDB", "the supplier ledger report: the whole \"Reports\" menu is hidden"},
        {"FrmDataEntry2", "the appointment schedule: its button on the main window's toolbar is hidden"},
        {"frmNCustomer", "the new-customer list"},
        {"frmCustomerWB", "the customers-with-balance list"},
        {"frmStatus", "the status list"},
        {"frmSelectBank", "the bank list and its editor"},
        {"frmSelectZipCode", "the post-code book in manage mode"},
        {"FrmVeltoraLists", "the curtain list preferences, with the curtain preferences window"},
        {"MainWizard", "the stand-alone curtain wizard"},
        {"FormPic", "the picture viewer"},
    };

    // Every command, and whether the user can reach it, as the program sets them up; the
    // "&Action" verbs act on the active window and open nothing of their own.
    struct Command {
        QAction* item;
        bool reachable;
    };
    QList<Command> commands;
    // An item is reachable only when every menu above it is reachable and it is visible and
    // enabled; visibility is restored after it is read. The submenu named mnuRecA is not descended
    // into, and mnuExit and separators are not collected.
    const std::function<void(const QList<QAction*>&, bool)> collect = [&](const QList<QAction*>& actions,
                                                                          bool shown) {
        for (QAction* a : actions) {
            const bool visible = a->isVisible();
            a->setVisible(true);
            const bool reachable = shown && visible && a->isEnabled();
            a->setVisible(visible);
            if (QMenu* menu = a->menu()) {
                if (a->objectName() != QLatin1String("mnuRecA"))
                    collect(menu->actions(), reachable);
            } else if (!a->isSeparator() && a->objectName() != QLatin1String("mnuExit")) {
                commands.append({a, reachable});
            }
        }
    };
    collect(main->menuBar()->actions(), true);
    // Protects against a collection so small that the check would pass without really looking.
    ASSERT_GT(commands.size(), 20);

    QStringList reached, hiddenOnly;
    // Windows listed in the shortcut window count as reached, keyed by EntryKey.
    for (QListWidgetItem* entry :
         main->findChild<frmShortcuts*>()->lvMenu->findItems(QString(), Qt::MatchContains))
        reached << frmShortcuts::EntryKey(entry);
    // The windows a command opens: the modal ones as the test's modal runner turns them
    // away, the others as they load; each is closed again.
    const auto opens = [&](const std::function<void()>& choose) {
        // The windows already loaded are noted by name, so only those the command adds are
        // counted.
        QStringList before;
        for (QWidget* w : ui::LoadedForms())
            before << w->objectName();
        // The level and the queued "Yes" are set again before each command, because every run ends
        // by clearing the prompts.
        SetUserLevel(QStringLiteral("Admin")); // asked for by some
        prompts().answerMsg(vb::vbYes);        // "Are you sure you want to log out?"
        choose();
        // Modal windows that the runner turned away come first, then any newly loaded window.
        // Afterwards the children are unloaded and the prompts cleared, so each command starts
        // from the same state.
        QStringList opened = ui::TakeUnexpectedModals();
        for (QWidget* w : ui::LoadedForms())
            if (!before.contains(w->objectName()))
                opened << w->objectName();
        main->UnloadChilds();
        prompts().clear();
        return opened;
    };
    for (const Command& c : commands)
        (c.reachable ? reached : hiddenOnly) += opens([&] { choose(c.item); });
    ASSERT_TRUE(main->Command1->isHidden());
    // The hidden toolbar button is one more command that only hidden controls reach.
    hiddenOnly += opens([&] { main->Command1->click(); });

    QStringList unnamed;
    // A window that is reached in any way is excused. Every other window must be in the map, and
    // its phrase must be in the section.
    for (const QString& form : hiddenOnly) {
        if (reached.contains(form))
            continue;
        const auto phrase = named.find(form);
        if (phrase == named.end())
            unnamed << form;
        else
            EXPECT_TRUE(notDone.contains(QString::fromUtf8(phrase->second))) << phrase->second;
    }
    EXPECT_TRUE(unnamed.isEmpty()) << "windows only hidden commands open, not named in the README: "
                                   << unnamed.join(QStringLiteral(", ")).toStdString();
    // Checks that the search finds hidden-only windows at all, so an empty result cannot pass
    // unnoticed.
    EXPECT_TRUE(hiddenOnly.contains(QStringLiteral("frmInvoice"))); // the search finds them at all

    // Windows no command opens at all.
    for (const char* nothing : {"the staff-password window", "the name prompt", "the date checker",
                                "the backup window", "the folder browser"})
        EXPECT_TRUE(notDone.contains(QString::fromLatin1(nothing))) << nothing;
    // The users section says how the log-in is reached.
    EXPECT_TRUE(
        text.contains(QStringLiteral("The log-in window is reached only through the log-out command")));
}

// Presses each shortcut of a hidden item, an item in a hidden menu, or a hidden verb. None of them
// may load a window, show a message, open a page or start a program.
TEST_F(MainFixture, KeysReachOnlyItemsThatAreShown) {
    start();
    // The number of loaded windows before the presses is the baseline that every hidden key must
    // leave unchanged.
    const int loaded = int(ui::LoadedForms().size());
    // Hidden items, items of hidden menus, hidden verbs (the shortcut window shows only New and Edit).
    for (const char* keys :
         {"Ctrl+G", "Ctrl+D", "Ctrl+N", "Ctrl+B", "Ctrl+Y", "Ctrl+T", "Shift+F1", "Shift+F2", "Shift+F3",
          "F9", "Ctrl+F4", "Ctrl+F5", "Ctrl+F6", "Ctrl+F7", "Ctrl+F8"}) {
        press(QKeySequence(QString::fromLatin1(keys)));
        EXPECT_EQ(int(ui::LoadedForms().size()), loaded) << keys;
    }
    // Only the name question from start-up has been shown.
    EXPECT_TRUE(prompts().shown().size() == 1); // only the name question of the start
    EXPECT_TRUE(shellFake->urls.isEmpty());
    EXPECT_TRUE(shellFake->started.isEmpty());

    // The same delivery reaches the items that are shown, also with a child open.
    press(QKeySequence(QStringLiteral("F4")));
    EXPECT_NE(ui::FindForm(QStringLiteral("frmCustomer")), nullptr);
    press(QKeySequence(QStringLiteral("Ctrl+W")));
    EXPECT_NE(ui::FindForm(QStringLiteral("FrmSuppliersWB")), nullptr);
    EXPECT_NE(ui::FindForm(QStringLiteral("frmCustomer")), nullptr);
    // Ctrl+E asks before exiting. The queued "No" keeps the program running, and exactly one
    // message is shown.
    prompts().answerMsg(vb::vbNo);
    press(QKeySequence(QStringLiteral("Ctrl+E")));
    EXPECT_EQ(prompts().messages().size(), 1);
}

// Each row names a menu item, the window it must open, how that window is shown, and the verb
// state expected afterwards.
TEST_F(MainFixture, MenusOpenTheirWindows) {
    enum How { Child, Modeless, Modal };
    struct Case {
        const char* item;
        const char* form;
        How how;
        // Uses the format verbState returns: seven toolbar flags, "|", then the separator flag.
        const char* verbs; // the active child's verbs afterwards
    };
    const Case cases[] = {
        {"mnuOrders", "FrmCurtains", Child, "1111101|1"},
        {"mnuSalesInvoicing", "frmInvoice", Child, "1111101|1"},
        {"mnuPurchaseOrders", "frmStockOnOrder", Child, "0111111|1"},
        {"mnuManageCustomers", "frmCustomer", Child, "1111101|1"},
        {"mnuNewCustomers", "frmNCustomer", Child, "0010101|1"},
        {"mnuCustomersWB", "frmCustomerWB", Child, "0110101|1"},
        {"mnuCustomerAccounts", "FrmPayments", Child, "0111101|1"},
        {"mnuCustomersAccountReports", "FrmPayments", Child, "0111101|1"},
        {"mnuSuppliersDatabase", "frmSupplier", Child, "1111101|1"},
        {"mnuCategoryList", "frmCategories", Child, "1111101|1"},
        {"mnuStatusList", "frmStatus", Child, "1111101|1"},
        {"mnuProductDatabase", "frmProduct", Child, "1111101|1"},
        {"mnuSuppliersAccountReports", "FrmSuppliersPYDB", Child, "0010101|1"},
        {"MunYourDiary", "frmDiary", Modeless, "1111101|1"},
        {"mnuSuppliersWB", "FrmSuppliersWB", Modeless, "0110101|1"},
        {"mnuSuppliersBooks", "frmSuppliersBook", Modeless, "1111101|1"},
        {"mnuProductsInShop", "frmProductsInOnlineStore", Modeless, "1111101|1"},
        {"mnuProductsNotInShop", "FrmProductsNOTInOnlineStore", Modeless, "1111101|1"},
        {"munAdmin2", "FrmSecurityCheck", Modal, ""},
        {"mnuBusinessInfo", "frmBusinessInfo", Modal, ""},
        {"mnuMarketingList", "FrmMarketingList", Modal, ""},
        {"mnuConverter", "FrmConvert", Modal, ""},
        {"mnuWizardListPrefs", "FrmVeltoraLists", Modal, ""},
        {"mnuBackupData", "frmBackupDba", Modal, ""},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const QString name = QString::fromLatin1(c.form);
        // For a modal window the runner is told to close it before the item is chosen. The window
        // must be unloaded once it closes, so no verbs are checked.
        if (c.how == Modal) {
            closeModal(name);
            choose(main->MenuItem(QString::fromLatin1(c.item)));
            EXPECT_EQ(ui::FindForm(name), nullptr); // unloaded after it closed
            continue;
        }
        // From a clean verb state, so the window's own mask shows.
        main->ShowShortcuts();
        choose(main->MenuItem(QString::fromLatin1(c.item)));
        QWidget* form = ui::FindForm(name);
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(main->ActiveChild(), form);
        auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget());
        ASSERT_NE(frame, nullptr);
        // Child windows open maximized in the MDI area; modeless ones do not.
        EXPECT_EQ(frame->isMaximized(), c.how == Child);
        EXPECT_EQ(verbState(*main), QString::fromLatin1(c.verbs));
    }
}

// Stand-ins for windows of the folders above core that the menu opens with an opening:
// each keeps what it was told where the real window keeps it.
class ManagedListStandIn : public QDialog, public IManagedList {
public:
    void OpenToManage() override { setProperty("OPEN_COMMAND", 1); }
};
// Records that OpenWithoutJob was called, in a property the test reads back.
class WizardStandIn : public QDialog, public IWizardWithoutJob {
public:
    void OpenWithoutJob() override { setProperty("Text26", QStringLiteral("1")); }
};

TEST_F(MainFixture, WindowsOpenedWithValuesSetFirst) {
    const QStringList standIns = {"frmSelectZipCode", "frmSelectBank", "MainWizard"};
    for (const QString& name : standIns)
        ui::SetFormFactory(name, [name]() -> QWidget* {
            if (name == QLatin1String("MainWizard"))
                return new WizardStandIn;
            return new ManagedListStandIn;
        });
    const auto unregister = qScopeGuard([&] {
        for (const QString& name : standIns)
            ui::SetFormFactory(name, {});
    });
    start();
    closeModal(QStringLiteral("MainWizard"),
               [](QDialog& d) { EXPECT_EQ(d.property("Text26").toString(), QStringLiteral("1")); });
    choose(main->MenuItem(QStringLiteral("mnuCurtainWizard")));
    for (const char* item : {"mnuPostCodes", "mnuBankRecords"}) {
        closeModal(QString::fromLatin1(item) == QLatin1String("mnuPostCodes")
                       ? QStringLiteral("frmSelectZipCode")
                       : QStringLiteral("frmSelectBank"),
                   [](QDialog& d) { EXPECT_EQ(d.property("OPEN_COMMAND").toInt(), 1); });
        choose(main->MenuItem(QString::fromLatin1(item)));
    }
    // The picture item must open a FormPic, in viewer mode and maximized.
    closeModal(QStringLiteral("FormPic"), [](QDialog& d) {
        ASSERT_NE(qobject_cast<FormPic*>(&d), nullptr);
        EXPECT_TRUE(qobject_cast<FormPic*>(&d)->IsViewer());
        EXPECT_TRUE(d.windowState() & Qt::WindowMaximized);
    });
    choose(main->MenuItem(QStringLiteral("mnuShowPictures")));

    // The hidden button of the toolbar strip opens the planner.
    closeModal(QStringLiteral("FrmDataEntry2"));
    main->Command1->click();
}

// Opening a window that is already open must bring it forward and maximize it again, not load a
// second copy.
TEST_F(MainFixture, OpeningAnOpenWindowBringsItForward) {
    start();
    press(QKeySequence(QStringLiteral("F4")));
    QWidget* customers = ui::FindForm(QStringLiteral("frmCustomer"));
    ASSERT_NE(customers, nullptr);
    auto* frame = qobject_cast<QMdiSubWindow*>(customers->parentWidget());
    // The frame is restored to normal size so the test can see the second F4 maximize it once
    // more.
    frame->showNormal();
    main->ShowShortcuts();
    press(QKeySequence(QStringLiteral("F4")));
    EXPECT_EQ(ui::FindForm(QStringLiteral("frmCustomer")), customers);
    EXPECT_EQ(main->ActiveChild(), customers);
    EXPECT_TRUE(frame->isMaximized());
    // Two subwindows are expected: the shortcut window and the single customer window.
    EXPECT_EQ(main->MdiArea()->subWindowList().size(), 2);
    EXPECT_EQ(main->lvWin->topLevelItemCount(), 2); // "@Shortcuts" and "Customer Records"
}

// Users and salespersons are refused until IsAdmin is set. The mass product changer looks only at
// the session level.
TEST_F(MainFixture, AdministratorChecks) {
    start();
    // Users and salespersons follow CurrentUser, which no start-up makes an administrator.
    press(QKeySequence(QStringLiteral("Ctrl+U")));
    press(QKeySequence(QStringLiteral("Ctrl+S")));
    prompts().answerMsg(vb::vbOK);
    prompts().answerMsg(vb::vbOK);
    // Three prompts in all: the start-up name question, then one denial for users and one for
    // salespersons, with wordings that differ.
    ASSERT_EQ(prompts().shown().size(), 3u);
    EXPECT_EQ(prompts().shown()[1].prompt, QStringLiteral("Only admin users can access this records."));
    EXPECT_EQ(prompts().shown()[2].prompt, QStringLiteral("Only admin users can access these records."));
    for (int i : {1, 2}) {
        EXPECT_EQ(prompts().shown()[i].title, QStringLiteral("Access Denied"));
        EXPECT_EQ(prompts().shown()[i].style, vb::vbCritical);
    }
    EXPECT_EQ(ui::FindForm(QStringLiteral("frmSalesman")), nullptr);

    // IsAdmin is set directly. The modal user window is closed by the runner, and the salesperson
    // window stays loaded.
    CurrentUser.IsAdmin = true;
    closeModal(QStringLiteral("frmUserRec"));
    press(QKeySequence(QStringLiteral("Ctrl+U")));
    press(QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_NE(ui::FindForm(QStringLiteral("frmSalesman")), nullptr);

    // The mass product changer reads the session's level, whatever IsAdmin says.
    EXPECT_TRUE(CurrentUser.IsAdminLevel());
    choose(main->MenuItem(QStringLiteral("mnuMassProductUpdate")));
    EXPECT_NE(ui::FindForm(QStringLiteral("FrmProductChange")), nullptr);
    // At "Operator" the same click brings one information message and opens nothing.
    SetUserLevel(QStringLiteral("Operator"));
    EXPECT_FALSE(CurrentUser.IsAdminLevel());
    prompts().clear();
    prompts().answerMsg(vb::vbOK);
    main->mnuMassProductUpdate_Click();
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_EQ(prompts().shown()[0].prompt, QStringLiteral("You will need admin rights to use this option"));
    EXPECT_EQ(prompts().shown()[0].style, vb::vbInformation);
}

// The level is the session's: the status bar shows it, and its text grants nothing.
TEST_F(MainFixture, TheAdministratorLevelIsTheSessionsNotTheStatusBarText) {
    start();
    // Before any log-in the session runs at the "Admin" level, with no administrator user.
    EXPECT_TRUE(CurrentUser.IsAdminLevel());
    EXPECT_FALSE(CurrentUser.IsAdmin);
    EXPECT_EQ(main->StatusBar1->PanelText(4), QStringLiteral("Admin"));

    SetUserLevel(QStringLiteral("Operator"));
    main->StatusBar1->SetPanelText(4, QStringLiteral("Admin"));
    prompts().answerMsg(vb::vbOK);
    choose(main->MenuItem(QStringLiteral("mnuMassProductUpdate")));
    EXPECT_EQ(prompts().messages().last(), QStringLiteral("You will need admin rights to use this option"));
    EXPECT_EQ(ui::FindForm(QStringLiteral("FrmProductChange")), nullptr);
}

// Five ways to reach help: F1, two Help items, a hidden item called directly, and Ctrl+F2 on the
// shortcut window. Without a host each must open the help window as the active child, with no page
// and no message.
TEST_F(MainFixture, WithoutAWebAddressHelpOpensTheHelpWindow) {
    start();
    // F1, the "User's Guide" and vendor items of the Help menu, and the shortcut window's
    // "User's Guide" verb (Ctrl+F2) each bring up the help window with its documents.
    const std::function<void()> ways[] = {
        [this] { press(QKeySequence(QStringLiteral("F1"))); },
        [this] { choose(main->MenuItem(QStringLiteral("mnuUsersGuide"))); },
        [this] { choose(main->MenuItem(QStringLiteral("mnuTarnOak"))); },
        [this] { main->mnuOnlineHelp_Click(); }, // a hidden item
        [this] {
            main->ShowShortcuts();
            press(QKeySequence(QStringLiteral("Ctrl+F2")));
        },
    };
    // Each way begins with the help window unloaded, so it has to load that window itself.
    for (size_t i = 0; i < std::size(ways); ++i) {
        if (QWidget* help = ui::FindForm(QStringLiteral("frmHelpFiles")))
            main->Unload(help);
        settle();
        ways[i]();
        QWidget* help = ui::FindForm(QStringLiteral("frmHelpFiles"));
        // The failure names which way failed.
        ASSERT_NE(help, nullptr) << "way " << i;
        EXPECT_EQ(main->ActiveChild(), help) << "way " << i;
    }
    EXPECT_TRUE(shellFake->urls.isEmpty());
    EXPECT_TRUE(prompts().messages().isEmpty());
}

// Without a host, the suppliers item shows a "No web address is set" message and opens nothing.
// Once a bare host is set, F1 and the four items open five pages in order, each with the http
// scheme added in front of the host.
TEST_F(MainFixture, WebPagesNeedTheVendorHost) {
    start();
    prompts().answerMsg(vb::vbOK);
    choose(main->MenuItem(QStringLiteral("mnuCheckSuppliersOnline")));
    EXPECT_TRUE(shellFake->urls.isEmpty());
    ASSERT_EQ(prompts().messages().size(), 1);
    EXPECT_TRUE(prompts().messages()[0].startsWith(QStringLiteral("No web address is set")));

    setHost(QStringLiteral("vendor.test"));
    press(QKeySequence(QStringLiteral("F1")));
    for (const char* item : {"mnuOnlineHelp", "mnuCheckSuppliersOnline", "mnuOnlineAccount", "mnuTarnOak"})
        choose(main->MenuItem(QString::fromLatin1(item)));
    EXPECT_EQ(shellFake->urls, (QStringList{"http://vendor.test/support/", "http://vendor.test/veltora2.htm",
                                            "http://vendor.test/veltora_online_services.htm",
                                            "http://vendor.test/shop/login", "http://vendor.test"}));
}

// With a host that has a scheme and a trailing slash, the pages keep that scheme and get no
// doubled slash. A "Cancel" to the Internet question opens nothing; an "OK" opens the page.
TEST_F(MainFixture, InternetQuestionsBeforeOnlineServices) {
    start();
    setHost(QStringLiteral("https://vendor.test/"));
    // The update question carries the version as major, minor and revision taken from rt.
    const QString updates = QStringLiteral("You need a connection to the Internet to use this service. \n\n"
                                           "This version of Veltora all in one is %1.%2 (Build #%3)\n\n"
                                           "Click OK to Continue.")
                                .arg(rt::AppMajor())
                                .arg(rt::AppMinor())
                                .arg(rt::AppRevision());
    prompts().answerMsg(vb::vbCancel);
    choose(main->MenuItem(QStringLiteral("mnuLockout")));
    prompts().answerMsg(vb::vbOK);
    choose(main->MenuItem(QStringLiteral("mnuLockout")));
    prompts().answerMsg(vb::vbOK);
    choose(main->MenuItem(QStringLiteral("mnuCheckUpdates")));

    EXPECT_EQ(shellFake->urls, (QStringList{"https://vendor.test/lockout", "https://vendor.test/download"}));
    const auto& shown = prompts().shown();
    // Four prompts: the start-up question and three Internet questions, all with the "Internet"
    // title, the same style, and the second button as default.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[1].prompt, QStringLiteral("You need a connection to the Internet to use this service. "
                                              "Click OK to Continue."));
    EXPECT_EQ(shown[3].prompt, updates);
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(shown[i].title, QStringLiteral("Internet"));
        EXPECT_EQ(shown[i].style, vb::vbInformation | vb::vbOKCancel | vb::vbDefaultButton2);
    }
}

// The calculator is started from the first installed candidate, by its full path. A TextEditor
// setting is started as its exact command line.
TEST_F(MainFixture, ProgramsAndDocuments) {
    start();
    shellFake->installed = {QStringLiteral("kcalc"), QStringLiteral("xcalc")};
    choose(main->MenuItem(QStringLiteral("mnuCalculator")));
    EXPECT_EQ(shellFake->started, QStringList{QStringLiteral("/usr/bin/kcalc")});

    WriteINI(QStringLiteral("Programs"), QStringLiteral("TextEditor"), QStringLiteral("mousepad --new"),
             QStringLiteral("veltora.ini"));
    choose(main->MenuItem(QStringLiteral("mnuNotepad")));
    EXPECT_EQ(shellFake->started.last(), QStringLiteral("mousepad --new"));

    // The template items report a document that cannot be opened.
    prompts().answerMsg(vb::vbOK);
    choose(main->MenuItem(QStringLiteral("mnuEditTAC")));
    ASSERT_EQ(prompts().messages().size(), 1);
    EXPECT_TRUE(prompts().messages()[0].startsWith(QStringLiteral("Error The file ")));
    EXPECT_TRUE(prompts().messages()[0].endsWith(QStringLiteral("DefaultTAC.RTF does not exist.")));

    QFile letter(path(QStringLiteral("DefaultEstimateLetter.RTF")));
    ASSERT_TRUE(letter.open(QIODevice::WriteOnly));
    letter.close();
    choose(main->MenuItem(QStringLiteral("mnuEditEstimateLetter")));
    EXPECT_EQ(shellFake->urls, QStringList{QUrl::fromLocalFile(letter.fileName()).toString()});
}

// The first choose checks the item and shows the advisory panel. Triggering it again unchecks the
// item and hides the panel.
TEST_F(MainFixture, ToggleAdvisory) {
    start();
    QAction* toggle = main->MenuItem(QStringLiteral("mnuToggleAdvisory"));
    choose(toggle);
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_TRUE(main->picAdvisory->isVisible());
    toggle->trigger();
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_FALSE(main->picAdvisory->isVisible());
}
