/*
 * Builds and runs the application's main window: a menu bar built from a table, a keyed toolbar, a
 * list of opened forms beside an MDI area with a separator, an advisory strip and a status bar.
 * The constructor builds all of these, registers the form factories, and makes this window the MDI
 * host and the parent for new dialogs. Form_Load then runs start-up in a fixed order: settings,
 * shortcuts, splash, registration, the main database, start-up tasks, business details, the user's
 * name and the first-run check. Leaving by menu or by closing the window both go through
 * Form_QueryUnload and Form_Unload, which write the changed settings before the program ends.
 */
#include "core/Main.h"

#include "core/AdminRights.h"
#include "core/AdvisoryPage.h"
#include "core/FormPic.h"
#include "core/FrmDate.h"
#include "core/FrmFilesBrowser.h"
#include "core/PlaceholderForm.h"
#include "core/SetupForms.h"
#include "core/UserForms.h"
#include "core/data/FormCatalog.h"
#include "core/frmAbout.h"
#include "core/frmBusinessInfo.h"
#include "core/frmDateChecker.h"
#include "core/frmHelpFiles.h"
#include "core/frmShortcuts.h"
#include "core/frmSplash.h"
#include "core/model/BusinessInfo.h"
#include "core/model/CurrentUser.h"
#include "core/model/StartUpTasks.h"
#include "platform/files/Ini.h"
#include "platform/runtime/AppInfo.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/EndProgram.h"
#include "platform/runtime/OwnerOnly.h"
#include "platform/runtime/TextFile.h"
#include "platform/shell/Shell.h"
#include "platform/ui/FileNotSaved.h"
#include "platform/ui/FormFactory.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/IListWindow.h"
#include "platform/ui/IMdiChild.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/MenuShortcutGuard.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/ScreenFit.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The settings file read by loadINI and written by Form_Unload, with the window and shortcut-view
// entries under the General section.
const QString kSettings = QStringLiteral("veltora.ini");
const QString kGeneral = QStringLiteral("General");

// The one main window: set at the end of the constructor and cleared by the destructor only while
// it still points to that window. Instance returns null before construction and after destruction.
Main* g_main = nullptr;

// The menu bar, row by row: menus, items and separators ("bars") with their captions,
// shortcut keys and designed visible and enabled states.
enum class Kind { Menu, Item, Bar };
// Short names so that each kMenus row reads as visible/hidden and enabled/disabled at a glance.
constexpr bool V = true;  // shown
constexpr bool H = false; // hidden
constexpr bool E = true;  // enabled
constexpr bool D = false; // disabled

// parent must name a Menu row that comes earlier in kMenus, because buildMenus looks it up while
// walking the table in order. An empty parent puts a menu on the menu bar, and click may be null.
struct MenuRow {
    Kind kind;
    const char* parent; // "" for the menu bar
    const char* name;
    const char* caption;
    const char* key;
    bool visible;
    bool enabled;
    void (Main::*click)();
};

// clang-format off
const MenuRow kMenus[] = {
    {Kind::Menu, "", "mnuFile", "&File", "", V, E, nullptr},
    {Kind::Item, "mnuFile", "mnuLogOut", "&Log out    ", "Ctrl+G", H, E, &Main::mnuLogOut_Click},
    {Kind::Bar, "mnuFile", "mnuFileBar1", "", "", H, E, nullptr},
    {Kind::Item, "mnuFile", "mnuExit", "&Exit", "Ctrl+E", V, E, &Main::mnuExit_Click},

    {Kind::Menu, "", "mnuAdmin", "Admin", "", H, E, nullptr},
    {Kind::Item, "mnuAdmin", "munAdmin2", "Allow Admin Rights", "", V, E, &Main::munAdmin2_Click},

    {Kind::Menu, "", "mnuTemplates", "&Edit Templates", "", H, E, nullptr},
    {Kind::Item, "mnuTemplates", "mnuEditTAC", "Edit T/C Letter Template", "", V, E, &Main::mnuEditTAC_Click},
    {Kind::Bar, "mnuTemplates", "mnuTemplatesBar1", "", "", V, E, nullptr},
    {Kind::Item, "mnuTemplates", "mnuEditEstimateLetter", "Edit Estimate Letter", "", V, E, &Main::mnuEditEstimateLetter_Click},

    {Kind::Menu, "", "mnuSales", "&Sales", "", V, E, nullptr},
    {Kind::Item, "mnuSales", "mnuOrders", "&Orders", "F2", V, E, &Main::mnuOrders_Click},
    {Kind::Item, "mnuSales", "mnuSalesInvoicing", "&Sales Invoicing System", "", H, E, &Main::mnuSalesInvoicing_Click},
    {Kind::Item, "mnuSales", "mnuPurchaseOrders", "&Purchase Orders", "", H, D, &Main::mnuPurchaseOrders_Click},
    {Kind::Item, "mnuSales", "MunYourDiary", "&Your Diary", "Ctrl+D", H, E, &Main::MunYourDiary_Click},
    {Kind::Bar, "mnuSales", "mnuSalesBar1", "", "", V, E, nullptr},
    {Kind::Item, "mnuSales", "mnuManageCustomers", "Manage &Customers", "F4", V, E, &Main::mnuManageCustomers_Click},
    {Kind::Item, "mnuSales", "mnuNewCustomers", "&Display New Customers", "Ctrl+N", H, E, &Main::mnuNewCustomers_Click},
    {Kind::Item, "mnuSales", "mnuCustomersWB", "Display Customers w/ &Balance", "Ctrl+B", H, E, &Main::mnuCustomersWB_Click},
    {Kind::Item, "mnuSales", "mnuCustomerAccounts", "Customer &Accounts", "Ctrl+A", V, E, &Main::mnuCustomerAccounts_Click},
    {Kind::Bar, "mnuSales", "mnuSalesBar2", "", "", H, E, nullptr},

    {Kind::Menu, "", "mnuRecords", "&Records", "", V, E, nullptr},
    {Kind::Menu, "mnuRecords", "mnuSuppliersData", "&Suppliers Data", "", V, E, nullptr},
    {Kind::Item, "mnuSuppliersData", "mnuSuppliersDatabase", "&Suppliers Database     ", "F5", V, E, &Main::mnuSuppliersDatabase_Click},
    {Kind::Item, "mnuSuppliersData", "mnuSuppliersWB", "Suppliers With &OS Balance", "Ctrl+W", V, E, &Main::mnuSuppliersWB_Click},
    {Kind::Item, "mnuSuppliersData", "mnuSuppliersBooks", "Suppliers &Books", "Ctrl+O", V, E, &Main::mnuSuppliersBooks_Click},
    {Kind::Menu, "mnuRecords", "mnuInventory", "&Inventory", "", H, E, nullptr},
    {Kind::Bar, "mnuInventory", "mnuInventoryBar1", "", "", H, E, nullptr},
    {Kind::Item, "mnuInventory", "mnuCategoryList", "&Category List", "Ctrl+Y", V, E, &Main::mnuCategoryList_Click},
    {Kind::Item, "mnuInventory", "mnuStatusList", "&Status List", "Ctrl+T", V, E, &Main::mnuStatusList_Click},
    {Kind::Bar, "mnuInventory", "mnuInventoryBar2", "", "", H, E, nullptr},
    {Kind::Bar, "mnuRecords", "mnuRecordsBar1", "", "", H, E, nullptr},
    {Kind::Menu, "mnuRecords", "mnuSystemManager", "&System Manager", "", V, E, nullptr},
    {Kind::Item, "mnuSystemManager", "mnuPostCodes", "Manage &Post Codes", "", H, E, &Main::mnuPostCodes_Click},
    {Kind::Item, "mnuSystemManager", "mnuBankRecords", "Manage &Bank Records", "", H, E, &Main::mnuBankRecords_Click},
    {Kind::Bar, "mnuSystemManager", "mnuSystemBar1", "", "", H, E, nullptr},
    {Kind::Item, "mnuSystemManager", "mnuManageUsers", "Manage &Users", "Ctrl+U", V, E, &Main::mnuManageUsers_Click},
    {Kind::Item, "mnuSystemManager", "mnuManageSalesman", "Manage &Salesman", "Ctrl+S", V, E, &Main::mnuManageSalesman_Click},
    {Kind::Bar, "mnuSystemManager", "mnuSystemBar2", "", "", V, E, nullptr},
    {Kind::Item, "mnuSystemManager", "mnuBusinessInfo", "&Business Information", "Ctrl+I", V, E, &Main::mnuBusinessInfo_Click},
    {Kind::Bar, "mnuSystemManager", "mnuSystemBar3", "", "", V, E, nullptr},
    {Kind::Menu, "mnuSystemManager", "mnuManageLists", "Manage Lists", "", V, E, nullptr},
    {Kind::Item, "mnuManageLists", "mnuMarketingList", "Marketing List", "", V, E, &Main::mnuMarketingList_Click},

    {Kind::Menu, "", "mnuProductData", "&Product Data", "", V, E, nullptr},
    {Kind::Item, "mnuProductData", "mnuProductDatabase", "&Product Database", "F3", V, E, &Main::mnuProductDatabase_Click},
    {Kind::Bar, "mnuProductData", "mnuProductBar1", "", "", H, E, nullptr},
    {Kind::Item, "mnuProductData", "mnuMassProductUpdate", "Mass Product Updating Utility.", "Shift+F1", H, D, &Main::mnuMassProductUpdate_Click},
    {Kind::Item, "mnuProductData", "mnuProductsInShop", "Products In Online Shop", "", H, E, &Main::mnuProductsInShop_Click},
    {Kind::Item, "mnuProductData", "mnuProductsNotInShop", "Products NOT In Online Shop", "", H, E, &Main::mnuProductsNotInShop_Click},
    {Kind::Item, "mnuProductData", "mnuViewProductsOnline", "View Products Online List", "", H, E, &Main::mnuViewProductsOnline_Click},
    {Kind::Bar, "mnuProductData", "mnuProductBar2", "", "", V, E, nullptr},
    {Kind::Item, "mnuProductData", "mnuImportFromExcel", "Import a product list from excel", "Shift+F2", H, E, &Main::mnuImportFromExcel_Click},
    {Kind::Item, "mnuProductData", "mnuImportTextWizard", "&Import From text  Files Wizard", "", H, E, nullptr},
    {Kind::Bar, "mnuProductData", "mnuProductBar3", "", "", H, E, nullptr},
    {Kind::Item, "mnuProductData", "mnuUploadStore", "Upload Store to Server", "Shift+F3", H, E, nullptr},

    {Kind::Menu, "", "mnuReports", "&Reports", "", H, E, nullptr},
    {Kind::Item, "mnuReports", "mnuCustomersAccountReports", "&Customers Account Reports", "", H, E, &Main::mnuCustomersAccountReports_Click},
    {Kind::Item, "mnuReports", "mnuSuppliersAccountReports", "&Suppliers Account Reports", "", V, E, &Main::mnuSuppliersAccountReports_Click},
    {Kind::Item, "mnuReports", "mnuDailySales", "&Daily Sales Report", "", H, E, nullptr},
    {Kind::Item, "mnuReports", "mnuWeeklySales", "&Weekly Sales Report", "", H, E, nullptr},
    {Kind::Item, "mnuReports", "mnuMonthlySales", "&Monthly Sales Report", "", H, E, nullptr},
    {Kind::Bar, "mnuReports", "mnuReportsBar1", "", "", H, E, nullptr},

    {Kind::Menu, "", "mnuUtility", "&Utility", "", V, E, nullptr},
    {Kind::Item, "mnuUtility", "mnuConverter", "Conver&ter", "", V, E, &Main::mnuConverter_Click},
    {Kind::Item, "mnuUtility", "mnuCalculator", "&Calculator", "", V, E, &Main::mnuCalculator_Click},
    {Kind::Item, "mnuUtility", "mnuNotepad", "&Notepad", "", V, E, &Main::mnuNotepad_Click},
    {Kind::Item, "mnuUtility", "mnuExplorer", "Windows Explorer", "", V, E, &Main::mnuExplorer_Click},
    {Kind::Bar, "mnuUtility", "mnuUtilityBar1", "", "", V, E, nullptr},
    {Kind::Item, "mnuUtility", "mnuToggleAdvisory", "Toggle Advisory On/Off", "", H, E, &Main::mnuToggleAdvisory_Click},
    {Kind::Item, "mnuUtility", "mnuCurtainWizard", "Veltora Curtain &Wizard", "F9", H, E, &Main::mnuCurtainWizard_Click},
    {Kind::Item, "mnuUtility", "mnuWizardListPrefs", "Curtain Wizard List preferences", "", H, E, &Main::mnuWizardListPrefs_Click},
    {Kind::Bar, "mnuUtility", "mnuUtilityBar2", "", "", V, E, nullptr},

    {Kind::Menu, "", "mnuBackup", "Backup Data", "", V, E, nullptr},
    {Kind::Item, "mnuBackup", "mnuBackupData", "Backup Your Data", "F12", V, E, &Main::mnuBackupData_Click},

    {Kind::Menu, "", "mnuRecA", "&Action", "", V, E, nullptr},
    {Kind::Item, "mnuRecA", "mnuRASSM", "Show Shortcut &Menu", "Ctrl+F1", V, E, &Main::mnuRASSM_Click},
    {Kind::Bar, "mnuRecA", "mnuRABar1", "", "", V, E, nullptr},
    {Kind::Item, "mnuRecA", "mnuRACN", "Create &New", "Ctrl+F2", H, E, &Main::mnuRACN_Click},
    {Kind::Item, "mnuRecA", "mnuRAES", "&Edit Selected", "Ctrl+F3", H, E, &Main::mnuRAES_Click},
    {Kind::Item, "mnuRecA", "mnuRAS", "&Search", "Ctrl+F4", H, E, &Main::mnuRAS_Click},
    {Kind::Item, "mnuRecA", "mnuRADS", "&Delete Selected", "Ctrl+F5", H, E, &Main::mnuRADS_Click},
    {Kind::Item, "mnuRecA", "mnuRARR", "&Refresh", "Ctrl+F6", H, E, &Main::mnuRARR_Click},
    {Kind::Item, "mnuRecA", "mnuRAP", "&Print", "Ctrl+F7", H, E, &Main::mnuRAP_Click},
    {Kind::Bar, "mnuRecA", "mnuRABar2", "", "", H, E, nullptr},
    {Kind::Item, "mnuRecA", "mnuRAC", "&Close", "Ctrl+F8", H, E, &Main::mnuRAC_Click},

    {Kind::Menu, "", "mnuPictureViewer", "&Picture Viewer", "", H, E, nullptr},
    {Kind::Item, "mnuPictureViewer", "mnuShowPictures", "Show your pictures to your customers", "", V, E, &Main::mnuShowPictures_Click},

    {Kind::Menu, "", "mnuShortcutOption", "ShortcutOption", "", V, E, nullptr},
    {Kind::Item, "mnuShortcutOption", "mnuSOLarge", "A Long the top", "", V, E, &Main::mnuSOLarge_Click},
    {Kind::Bar, "mnuShortcutOption", "mnuSOBar1", "", "", H, E, nullptr},
    {Kind::Item, "mnuShortcutOption", "mnuSOSmall", "Horizontal List", "", V, E, &Main::mnuSOSmall_Click},
    {Kind::Item, "mnuShortcutOption", "mnuSOList", "Vertical List", "", V, E, &Main::mnuSOList_Click},

    {Kind::Menu, "", "mnuSuppliersOnline", "&Suppliers Online Databases", "", H, E, nullptr},
    {Kind::Item, "mnuSuppliersOnline", "mnuCheckSuppliersOnline", "Check for Suppliers Databases online", "", V, E, &Main::mnuCheckSuppliersOnline_Click},

    {Kind::Menu, "", "mnuHelp", "&Help", "", V, E, nullptr},
    {Kind::Item, "mnuHelp", "mnuUsersGuide", "&User's Guide", "F1", V, E, &Main::mnuUsersGuide_Click},
    {Kind::Item, "mnuHelp", "mnuOnlineHelp", "Online Help", "", H, E, &Main::mnuOnlineHelp_Click},
    {Kind::Item, "mnuHelp", "mnuKeyboardShortcut", "&Keyboard Shortcut", "", H, E, nullptr},
    {Kind::Item, "mnuHelp", "mnuLockout", "Manage lockout of records", "", H, E, &Main::mnuLockout_Click},
    {Kind::Bar, "mnuHelp", "mnuHelpBar1", "", "", V, E, nullptr},
    {Kind::Item, "mnuHelp", "mnuShowSplash", "&Show Splash Screen", "", V, E, &Main::mnuShowSplash_Click},
    {Kind::Bar, "mnuHelp", "mnuHelpBar2", "", "", V, E, nullptr},
    {Kind::Item, "mnuHelp", "mnuTarnOak", "TarnOak Software", "", V, E, &Main::mnuTarnOak_Click},
    {Kind::Item, "mnuHelp", "mnuAboutCredits", "&About and Credits", "", H, E, &Main::mnuAboutCredits_Click},
    {Kind::Item, "mnuHelp", "mnuCheckUpdates", "&Check for Updates", "", H, E, &Main::mnuCheckUpdates_Click},
    {Kind::Bar, "mnuHelp", "mnuHelpBar3", "", "", H, E, nullptr},
    {Kind::Item, "mnuHelp", "mnuOnlineAccount", "&Go To Your Online Account", "", H, E, &Main::mnuOnlineAccount_Click},
};
// clang-format on

void registerCoreForms() {
    // Registers a form maker under its name; the same lambda is handed to RegisterSetupForms so
    // the setup forms are registered the same way.
    const auto add = [](const char* name, ui::FormMaker make) {
        ui::SetDefaultFormFactory(QString::fromLatin1(name), std::move(make));
    };
    add("frmShortcuts", [] { return new frmShortcuts; });
    add("frmSplash", [] { return new frmSplash; });
    add("frmAbout", [] { return new frmAbout; });
    add("frmHelpFiles", [] { return new frmHelpFiles; });
    add("FrmDate", [] { return new FrmDate; });
    add("FormPic", [] { return new FormPic; });
    add("FrmFilesBrowser", [] { return new FrmFilesBrowser; });
    add("frmDateChecker", [] { return new frmDateChecker; });
    RegisterUserForms();
    RegisterSetupForms(add);
}

// Keys are the image numbers that AddButton and other lists pass, such as 8 for Shortcuts and 1 to
// 7 for New to Close; no picture is registered under 9, 10 or 12.
QMap<int, QIcon> toolbarPictures(const QStyle* style) {
    return {
        {1, style->standardIcon(QStyle::SP_FileIcon)},
        {2, style->standardIcon(QStyle::SP_FileDialogDetailedView)},
        {3, style->standardIcon(QStyle::SP_FileDialogContentsView)},
        {4, style->standardIcon(QStyle::SP_TrashIcon)},
        {5, style->standardIcon(QStyle::SP_BrowserReload)},
        {6, style->standardIcon(QStyle::SP_DialogSaveButton)},
        {7, style->standardIcon(QStyle::SP_DialogCloseButton)},
        {8, style->standardIcon(QStyle::SP_DesktopIcon)},
        {11, style->standardIcon(QStyle::SP_MessageBoxInformation)},
        // The sales lists' "View" and "Void".
        {13, style->standardIcon(QStyle::SP_FileDialogInfoView)},
        {14, style->standardIcon(QStyle::SP_DialogCancelButton)},
        // The tick commands of the due lists.
        {15, style->standardIcon(QStyle::SP_DialogApplyButton)},
        {16, style->standardIcon(QStyle::SP_DialogResetButton)},
        {17, style->standardIcon(QStyle::SP_DialogDiscardButton)},
        // The user's guide: the style's help-button picture is a red life ring, which
        // reads as the cross of an error on a small button.
        {18, style->standardIcon(QStyle::SP_MessageBoxQuestion)},
    };
}

} // namespace

// A null mainData falls back to DefaultMainData. The factories are registered before the window is
// built, so forms can be made by name from the start.
Main::Main(std::unique_ptr<MainData> mainData, QWidget* parent)
    : QMainWindow(parent), m_data(mainData ? std::move(mainData) : DefaultMainData()) {
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(rt::AppTitle());
    registerCoreForms();

    buildMenus();
    buildToolbar();
    buildPanels();
    buildStatusBar();

    // Hidden fields holding values: TxtDataPath is filled and read in Form_Load, and TxtCompany is
    // set by ShowCompanyName from the business details.
    TxtDataPath = new QLineEdit(this);
    TxtDataPath->setObjectName(QStringLiteral("TxtDataPath"));
    TxtCompany = new QLineEdit(this);
    TxtCompany->setObjectName(QStringLiteral("TxtCompany"));
    TxtInUse = new QLineEdit(this);
    TxtInUse->setObjectName(QStringLiteral("TxtInUse"));
    for (QLineEdit* hidden : {TxtDataPath, TxtCompany, TxtInUse})
        hidden->setVisible(false);

    // The splitter timer fires every 10 ms into tmrSplitter_Timer; it is only connected here, not
    // started.
    tmrSplitter.setInterval(10);
    connect(&tmrSplitter, &QTimer::timeout, this, &Main::tmrSplitter_Timer);

    // The resize gives the size used when the window is restored; the window then opens maximised.
    resize(1024, 720);
    setWindowState(Qt::WindowMaximized); // the designed state
    g_main = this;
    ui::SetMdiHost(this);
    // Windows opened while no modal window runs are this window's.
    ui::SetDialogParent(this);
    ui::RegisterForm(this);
    // Windows sized for a larger screen, or centred over this one, open where they can be used.
    ui::KeepWindowsOnScreen();
}

Main::~Main() {
    // The activation signal is cut first, so activation changes while the MDI area and its
    // children are destroyed no longer reach this half-destroyed window.
    disconnect(m_mdi, nullptr, this, nullptr);
    // Each global is cleared only if it still names this window, so one registered by another Main
    // is left in place.
    if (ui::MdiHost() == this)
        ui::SetMdiHost(nullptr);
    if (g_main == this)
        g_main = nullptr;
}

Main* Main::Instance() {
    return g_main;
}

// --- Building the window ----------------------------------------------------------------

void Main::buildMenus() {
    // Maps menu names to the menus made so far. The root name "" is never inserted, so value()
    // returns null and a top-level menu goes onto the menu bar.
    QHash<QString, QMenu*> menus;
    for (const MenuRow& row : kMenus) {
        const QString parentName = QString::fromLatin1(row.parent);
        QMenu* parentMenu = menus.value(parentName);
        const QString name = QString::fromLatin1(row.name);
        QAction* action = nullptr;
        switch (row.kind) {
        case Kind::Menu: {
            auto* menu = new QMenu(QString::fromLatin1(row.caption), this);
            menu->setObjectName(name);
            action = parentMenu ? parentMenu->addMenu(menu) : menuBar()->addMenu(menu);
            menus.insert(name, menu);
            break;
        }
        case Kind::Item:
            action = parentMenu->addAction(QString::fromLatin1(row.caption));
            // An empty key string means no shortcut; testing the first character is enough.
            if (*row.key)
                action->setShortcut(QKeySequence(QString::fromLatin1(row.key)));
            // Rows with a null click, such as mnuImportTextWizard, get an item with no handler.
            if (row.click)
                connect(action, &QAction::triggered, this, row.click);
            break;
        case Kind::Bar:
            action = parentMenu->addSeparator();
            break;
        }
        // For a Menu row the action is the menu's own entry, so the visible and enabled flags show
        // or hide the whole menu; mnuAdmin, marked H, keeps the Admin menu hidden.
        action->setObjectName(name);
        action->setEnabled(row.enabled);
        action->setVisible(row.visible);
        // Every row's action, including menus and separators, is kept under its name; MenuItem
        // looks names up here.
        m_items.insert(name, action);
    }
    ui::GuardMenuShortcuts(menuBar());

    mnuRecA = menus.value(QStringLiteral("mnuRecA"));
    mnuShortcutOption = menus.value(QStringLiteral("mnuShortcutOption"));
    mnuRASSM = MenuItem(QStringLiteral("mnuRASSM"));
    mnuRACN = MenuItem(QStringLiteral("mnuRACN"));
    mnuRAES = MenuItem(QStringLiteral("mnuRAES"));
    mnuRAS = MenuItem(QStringLiteral("mnuRAS"));
    mnuRADS = MenuItem(QStringLiteral("mnuRADS"));
    mnuRARR = MenuItem(QStringLiteral("mnuRARR"));
    mnuRAP = MenuItem(QStringLiteral("mnuRAP"));
    mnuRAC = MenuItem(QStringLiteral("mnuRAC"));
    // The separator and the seven verb items, Create New to Close, are kept together, apart from
    // Show Shortcut Menu, which stays out of the list.
    m_verbBar = MenuItem(QStringLiteral("mnuRABar2"));
    m_verbItems = {mnuRACN, mnuRAES, mnuRAS, mnuRADS, mnuRARR, mnuRAP, mnuRAC};
    munAdmin2 = MenuItem(QStringLiteral("munAdmin2"));
    MunYourDiary = MenuItem(QStringLiteral("MunYourDiary"));
    MenuItem(QStringLiteral("mnuToggleAdvisory"))->setCheckable(true);
}

void Main::buildToolbar() {
    picContainer = new QWidget(this);
    picContainer->setObjectName(QStringLiteral("picContainer"));
    tbMenu = new ui::KeyedToolBar(picContainer);
    tbMenu->setObjectName(QStringLiteral("tbMenu"));
    tbMenu->SetImages(toolbarPictures(style()));
    // The buttons' shortcut texts are the same as the Action menu's, Ctrl+F1 to Ctrl+F8, and their
    // image numbers index toolbarPictures.
    tbMenu->AddButton(QStringLiteral("Shortcuts"), QStringLiteral("Shortcuts"), 8, QStringLiteral("Ctrl+F1"));
    tbMenu->AddSeparator();
    tbMenu->AddButton(QStringLiteral("New"), QStringLiteral("New"), 1, QStringLiteral("Ctrl+F2"));
    tbMenu->AddButton(QStringLiteral("Edit"), QStringLiteral("Edit"), 2, QStringLiteral("Ctrl+F3"));
    tbMenu->AddButton(QStringLiteral("Search"), QStringLiteral("Search"), 3, QStringLiteral("Ctrl+F4"));
    tbMenu->AddButton(QStringLiteral("Delete"), QStringLiteral("Delete"), 4, QStringLiteral("Ctrl+F5"));
    tbMenu->AddButton(QStringLiteral("Refresh"), QStringLiteral("Refresh"), 5, QStringLiteral("Ctrl+F6"));
    tbMenu->AddButton(QStringLiteral("Print"), QStringLiteral("Print"), 6, QStringLiteral("Ctrl+F7"));
    tbMenu->AddButton(QStringLiteral("Close"), QStringLiteral("Close"), 7, QStringLiteral("Ctrl+F8"));
    connect(tbMenu, &ui::KeyedToolBar::ButtonClick, this, &Main::tbMenu_ButtonClick);

    // A hidden button whose clicks still reach Command1_Click.
    Command1 = new QPushButton(QStringLiteral("Command1"), picContainer);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setVisible(false);
    connect(Command1, &QPushButton::clicked, this, &Main::Command1_Click);

    auto* layout = new QHBoxLayout(picContainer);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tbMenu);
    layout->addWidget(Command1);
    // The stretch keeps the toolbar and button against the left edge.
    layout->addStretch(1);
}

void Main::buildPanels() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("MainClient"));

    picLeft = new QWidget(central);
    picLeft->setObjectName(QStringLiteral("picLeft"));
    Frame1 = new QGroupBox(QStringLiteral("Opened Forms"), picLeft);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    lvWin = new QTreeWidget(Frame1);
    lvWin->setObjectName(QStringLiteral("lvWin"));
    lvWin->setColumnCount(2);
    lvWin->setHeaderLabels({QStringLiteral("Form Name"), QStringLiteral("ID")});
    // The name column is 3969 twips wide, and the left panel is that width plus 24 pixels so the
    // frame and its margins fit around it.
    lvWin->setColumnWidth(0, ui::TwipsToPixels(3969));
    lvWin->setColumnHidden(1, true); // "ID": 0 twips wide
    lvWin->setRootIsDecorated(false);
    lvWin->setIconSize(QSize(16, 16));
    connect(lvWin, &QTreeWidget::itemClicked, this, &Main::lvWin_Click);
    auto* frameLayout = new QVBoxLayout(Frame1);
    frameLayout->setContentsMargins(2, 2, 2, ui::TwipsToPixels(20));
    frameLayout->addWidget(lvWin);
    auto* leftLayout = new QVBoxLayout(picLeft);
    leftLayout->setContentsMargins(2, 2, 0, 2);
    leftLayout->addWidget(Frame1);
    picLeft->setFixedWidth(ui::TwipsToPixels(3969) + 24);

    picSeparator = new QWidget(central);
    picSeparator->setObjectName(QStringLiteral("picSeparator"));
    // The separator is 90 twips wide and shows a split cursor; its events go through this window's
    // event filter.
    picSeparator->setFixedWidth(ui::TwipsToPixels(90));
    picSeparator->setCursor(Qt::SplitHCursor);
    picSeparator->installEventFilter(this);

    m_mdi = new QMdiArea(central);
    m_mdi->setObjectName(QStringLiteral("MDIClient"));
    // List windows shown "modeless" keep their designed size even when another child is
    // maximised.
    m_mdi->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    // Each child activation calls MDIChild_Activated until the destructor cuts this connection.
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &Main::MDIChild_Activated);

    picAdvisory = new QWidget(central);
    picAdvisory->setObjectName(QStringLiteral("picAdvisory"));
    // A one-line strip of fixed 30-pixel height with no scroll bars; Form_Load hides it at start.
    picAdvisory->setFixedHeight(30);
    m_advisoryView = new QTextBrowser(picAdvisory);
    m_advisoryView->setObjectName(QStringLiteral("advisoryView"));
    m_advisoryView->setFrameShape(QFrame::NoFrame);
    m_advisoryView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_advisoryView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* advisoryLayout = new QVBoxLayout(picAdvisory);
    advisoryLayout->setContentsMargins(0, 0, 0, 0);
    advisoryLayout->addWidget(m_advisoryView);

    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    middle->addWidget(picLeft);
    middle->addWidget(picSeparator);
    // Only the MDI area stretches sideways, because the left panel has a fixed width.
    middle->addWidget(m_mdi, 1);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(picContainer);
    // The middle row takes all spare height, while the toolbar and advisory strip keep their own
    // heights.
    layout->addLayout(middle, 1);
    layout->addWidget(picAdvisory);
    setCentralWidget(central);
}

void Main::buildStatusBar() {
    using SB = ui::StatusBar;
    StatusBar1 = new SB(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    // Thirteen panels in order: text panels first, with captions "User Name:" and "Today:", then
    // date, time and the Insert, Num, Caps and Scroll key states.
    StatusBar1->AddPanel(SB::sbrText, QString(), 442);
    StatusBar1->AddPanel(SB::sbrText, QStringLiteral("User Name:"), 1587);
    StatusBar1->AddPanel(SB::sbrText, QString(), 4234);
    StatusBar1->AddPanel(SB::sbrText, QString(), 2540);
    StatusBar1->AddPanel(SB::sbrText, QString(), 2540, true);
    StatusBar1->AddPanel(SB::sbrText, QString(), 529);
    StatusBar1->AddPanel(SB::sbrText, QStringLiteral("Today:"), 1058);
    StatusBar1->AddPanel(SB::sbrDate, QString(), 1764);
    StatusBar1->AddPanel(SB::sbrTime, QString(), 1764);
    StatusBar1->AddPanel(SB::sbrIns, QString(), 882);
    StatusBar1->AddPanel(SB::sbrNum, QString(), 882);
    StatusBar1->AddPanel(SB::sbrCaps, QString(), 882);
    StatusBar1->AddPanel(SB::sbrScrl, QString(), 882);
    setStatusBar(StatusBar1);
}

// Returns null for a name that is not in kMenus.
QAction* Main::MenuItem(const QString& name) const {
    return m_items.value(name);
}

// --- Start-up -------------------------------------------------------------------------

void Main::Form_Load() {
    // Settings are read before the shortcuts window appears, so its view choice is already
    // applied. Registration runs modally before the main database is opened.
    m_mdi->setBackground(palette().color(QPalette::Base));
    picAdvisory->setVisible(false);
    ClearInfoMsg();
    HideTBButton(QString(), true);
    loadINI();
    ShowChild(kShortcuts);
    ShowMe();
    ShowSplash(false, false);
    ShowModalForm(QStringLiteral("FrmSReg"));
    // The connection is closed and reopened on the data path: the application path, then
    // \JobsData\MainData, then \Db.mdb.
    m_data->CloseMainConnection();
    TxtDataPath->setText(QStringLiteral("\\JobsData\\MainData"));
    m_data->SetDbPath(rt::AppPath() + TxtDataPath->text() + QStringLiteral("\\Db.mdb"));
    // If the database cannot be opened, closeme is set, so unloadMain skips the exit question and
    // ends the program; the rest of start-up is not run.
    if (!m_data->OpenMainConnection()) {
        closeme = true;
        unloadMain();
        return;
    }
    RunStartUpTasks();
    // Loaded once here as well, so documents printed before any log-in carry the
    // company details.
    loadBusinessInfo();

    // An empty reply gives the name "Admin". The level is always Admin at start, until a log-in
    // sets it from the user.
    QString name = InputBox(QStringLiteral("Please enter in your full name:"), QStringLiteral("User Name"));
    if (name.isEmpty())
        name = QStringLiteral("Admin");
    // The name given here is the user's until a log-in names another.
    SetUserName(name);
    SetUserLevel(QStringLiteral("Admin"));

    // The first entry of the opened-forms list stands for the shortcuts window: it is bold and
    // carries kShortcuts under kKeyRole.
    auto* first = new QTreeWidgetItem(lvWin);
    first->setText(0, QStringLiteral("@Shortcuts"));
    first->setData(0, kKeyRole, kShortcuts);
    first->setIcon(0, style()->standardIcon(QStyle::SP_FileDialogListView));
    QFont bold = first->font(0);
    bold.setBold(true);
    first->setFont(0, bold);

    // The first-run check comes after the user is set. The title gets its version, and the
    // splitter is armed last, once start-up has finished.
    FirstRun();
    setWindowTitle(rt::AppTitle() + QStringLiteral(" Version ") + rt::AppVersion());
    m_splitterArmed = true;
}

void Main::loadINI() {
    // "2" maximises and "0" restores; any other value, such as "1" or a missing entry, keeps the
    // maximised state set in the constructor. The value as read is kept so Form_Unload can compare
    // against it.
    const QString max = ReadINI(kGeneral, QStringLiteral("Max"), kSettings);
    m_maxRead = max;
    if (max == QLatin1String("2"))
        setWindowState(Qt::WindowMaximized);
    else if (max == QLatin1String("0"))
        setWindowState(Qt::WindowNoState);

    const QString view = ReadINI(kGeneral, QStringLiteral("ShortCutNum"), kSettings);
    m_shortcutViewRead = view;
    // "1", "2" and "3" pick the shortcut view by running its menu handler, and other values leave
    // the default; the value read is kept for Form_Unload.
    if (view == QLatin1String("1"))
        mnuSOLarge_Click();
    else if (view == QLatin1String("2"))
        mnuSOSmall_Click();
    else if (view == QLatin1String("3"))
        mnuSOList_Click();
}

// The check runs once per installation: if the marker file can be opened for reading, it returns
// at once.
void Main::FirstRun() {
    const QString marker = rt::ResolvePath(QStringLiteral("Dat\\first.txt"));
    QFile existing(marker);
    if (existing.open(QIODevice::ReadOnly))
        return;
    const QStringList line = {QStringLiteral("Tarn Oak Software - Veltora Orvil")};
    // If the marker cannot be written, its folder is made owner-only and the write tried once
    // more; the second result is not checked.
    if (!rt::WriteTextLines(marker, line)) {
        // The Dat folder may be missing; if it cannot be made either, the program still
        // goes on to the business details.
        rt::MakeOwnerOnlyPath(QFileInfo(marker).absolutePath());
        rt::WriteTextLines(marker, line);
    }
    MsgBox(QStringLiteral(
        "Thank you for installing Veltora Orvil, first time run please setup your company details"));
    // If LoadForm returns null, nothing is shown. The details window is first put into its
    // first-run mode, then shown modeless.
    if (QWidget* info = LoadForm(QStringLiteral("frmBusinessInfo"))) {
        if (auto* details = qobject_cast<frmBusinessInfo*>(info))
            details->OpenForFirstRun();
        ShowModeless(QStringLiteral("frmBusinessInfo"));
    }
}

void Main::ShowMe() {
    show();
}

void Main::UnloadChilds() {
    // Unloads every loaded form except this window and the shortcuts window, matching their names
    // without regard to case.
    for (QWidget* form : ui::LoadedForms()) {
        const QString name = form->objectName();
        if (name.compare(QLatin1String("Main"), Qt::CaseInsensitive) == 0 ||
            name.compare(kShortcuts, Qt::CaseInsensitive) == 0)
            continue;
        Unload(form);
    }
}

void Main::loadBusinessInfo() {
    m_data->LoadBusinessInfo(BusinessInfo);
    ShowCompanyName(false);
}

void Main::SetWorkEnabled(bool enabled) {
    // Enables or disables the menu bar, the client area and the status bar together; IsWorkEnabled
    // checks only the client area and the menu bar.
    for (QWidget* part :
         {static_cast<QWidget*>(menuBar()), centralWidget(), static_cast<QWidget*>(StatusBar1)})
        part->setEnabled(enabled);
}

bool Main::IsWorkEnabled() const {
    return centralWidget()->isEnabled() && menuBar()->isEnabled();
}

void Main::ShowCompanyName(bool rewritePage) {
    // loadBusinessInfo passes false, so only the hidden field is updated; true also rewrites the
    // advisory page.
    TxtCompany->setText(BusinessInfo.CompanyName);
    if (rewritePage)
        UpdateInfoMsg();
}

void Main::AfterLogIn() {
    // The level comes from the logged-in user's admin flag, then the name, then the business
    // details are reloaded for the new session.
    SetUserLevel(CurrentUser.IsAdmin ? QStringLiteral("Admin") : QStringLiteral("Operator"));
    SetUserName(CurrentUser.Name);
    loadBusinessInfo();
}

void Main::LogOutAndLogIn() {
    // Children are unloaded and the shortcuts window deactivated before the user is cleared, and
    // only then is the log-in window shown modally.
    UnloadChilds();
    if (frmShortcuts* s = shortcuts())
        s->Form_Deactivate();
    SetUserName(QString());
    SetUserLevel(QString());
    CurrentUser.Clear();
    ShowModalForm(QStringLiteral("frmLogin"));
}

void Main::ShowAdminSession() {
    ShowModalForm(QStringLiteral("FrmAdminSession"));
}

void Main::mnuLogOut_Click() {
    if (MsgBox(QStringLiteral("Are you sure you want to log out?"), vb::vbQuestion | vb::vbYesNo) !=
        vb::vbYes)
        return;
    LogOutAndLogIn();
    // closeme is checked once the log-in window returns; when set, the program ends instead of
    // applying the new user.
    if (closeme) {
        unloadMain();
        return;
    }
    AfterLogIn();
    UpdateInfoMsg();
}

// --- Exit -------------------------------------------------------------------------------

bool Main::Form_QueryUnload() {
    // When closeme is set, the question is skipped and closing always proceeds.
    if (closeme)
        return true;
    return MsgBox(QStringLiteral("This will close the application.Do you want to proceed?"),
                  vb::vbQuestion | vb::vbYesNo) == vb::vbYes;
}

void Main::Form_Unload() {
    // A failed write does not stop the program's end.
    const Qt::WindowStates state = windowState();
    // Minimised is tested first, so a window both minimised and maximised writes "1"; a maximised
    // window writes "2" and any other state "0".
    const QString max = state & Qt::WindowMinimized   ? QStringLiteral("1")
                        : state & Qt::WindowMaximized ? QStringLiteral("2")
                                                      : QStringLiteral("0");
    rt::ErrorInfo error;
    // Each entry pairs the value read at start with the current one; OpenForms has no value read.
    // A failed write is reported as critical, but the program still ends.
    if (!WriteINIChanges(kGeneral,
                         {{QStringLiteral("Max"), m_maxRead, max},
                          {QStringLiteral("ShortCutNum"), m_shortcutViewRead, m_shortcutView},
                          {QStringLiteral("OpenForms"), QString(), m_openForms}},
                         kSettings, nullptr, &error))
        ReportFileNotSaved(QStringLiteral("The settings could not be saved."), rt::ResolvePath(kSettings),
                           error, vb::vbCritical);
}

void Main::unloadMain() {
    // If the user declines, nothing is written and the program keeps running.
    if (!Form_QueryUnload())
        return;
    Form_Unload();
    rt::EndProgram();
}

void Main::mnuExit_Click() {
    unloadMain();
}

void Main::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open; otherwise the same write-then-end path as mnuExit
    // runs.
    if (!Form_QueryUnload()) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
    rt::EndProgram();
}
