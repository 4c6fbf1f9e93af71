#include "core/Main.h"

#include "core/AdvisoryPage.h"
#include "core/BusinessInfo.h"
#include "core/CurrentUser.h"
#include "core/FormPic.h"
#include "core/FrmDate.h"
#include "core/FrmFilesBrowser.h"
#include "core/PlaceholderForm.h"
#include "core/SetupForms.h"
#include "core/UserForms.h"
#include "core/data/FormCatalog.h"
#include "core/frmAbout.h"
#include "core/frmDateChecker.h"
#include "core/frmHelpFiles.h"
#include "core/frmShortcuts.h"
#include "core/frmSplash.h"
#include "platform/files/Ini.h"
#include "platform/runtime/AppInfo.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/EndProgram.h"
#include "platform/runtime/TextFile.h"
#include "platform/shell/Shell.h"
#include "platform/ui/FormFactory.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/IListWindow.h"
#include "platform/ui/IMdiChild.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/MenuShortcutGuard.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Prompts.h"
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

const QString kSettings = QStringLiteral("veltora.ini");
const QString kGeneral = QStringLiteral("General");
const QString kShortcuts = QStringLiteral("frmShortcuts");
constexpr int kKeyRole = Qt::UserRole;

Main* g_main = nullptr;

// The menu bar, row by row: menus, items and separators ("bars") with their captions,
// shortcut keys and designed visible and enabled states.
enum class Kind { Menu, Item, Bar };
constexpr bool V = true;  // shown
constexpr bool H = false; // hidden
constexpr bool E = true;  // enabled
constexpr bool D = false; // disabled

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

// The "Opened Forms" keys whose click shows that window as a maximised child.
const QStringList kChildKeys = {
    QStringLiteral("FrmPayments"),
    QStringLiteral("frmHelpFiles"),
    QStringLiteral("frmCustomer"),
    QStringLiteral("frmNCustomer"),
    QStringLiteral("frmCustomerWB"),
    QStringLiteral("frmSuppliersBook"),
    QStringLiteral("frmSalesman"),
    QStringLiteral("FrmSuppliersPYDB"),
    QStringLiteral("FrmCurtains"),
    QStringLiteral("frmProduct"),
    QStringLiteral("frmStatus"),
    QStringLiteral("frmDiary"),
    QStringLiteral("frmSupplier"),
    QStringLiteral("FrmSuppliersWB"),
    QStringLiteral("FrmProductChange"),
    QStringLiteral("frmCategories"),
    QStringLiteral("frmProductsInOnlineStore"),
    QStringLiteral("FrmProductsNOTInOnlineStore"),
    QStringLiteral("frmStockOnOrder"),
    QStringLiteral("Form1"),
    QStringLiteral("frmInvoice"),
};

const QString kInternetNote = QStringLiteral("You need a connection to the Internet to use this service. ");

void registerCoreForms() {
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

void hideChild(QWidget& form, const char* name) {
    if (auto* w = form.findChild<QWidget*>(QString::fromLatin1(name)))
        w->setVisible(false);
}

// A dialog shown on its own rather than inside the client area.
bool isDialogForm(const QWidget* form) {
    if (const auto* placeholder = qobject_cast<const PlaceholderForm*>(form))
        return placeholder->Info().mode == ShowMode::Modal;
    return qobject_cast<const QDialog*>(form) != nullptr;
}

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
        // The tick commands of the due lists.
        {15, style->standardIcon(QStyle::SP_DialogApplyButton)},
        {16, style->standardIcon(QStyle::SP_DialogResetButton)},
        {17, style->standardIcon(QStyle::SP_DialogDiscardButton)},
        // The user's guide: the style's help-button picture is a red life ring, which
        // reads as the cross of an error on a small button.
        {18, style->standardIcon(QStyle::SP_MessageBoxQuestion)},
    };
}

// The first picture of the 24 x 24 image list: the arrow of the advisory ticker.
QImage advisoryArrow() {
    QImage image(24, 24, QImage::Format_RGB32);
    image.fill(QColor(0x50, 0x50, 0x50));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0x93, 0x1F));
    const QPointF arrow[] = {{6, 4}, {19, 12}, {6, 20}};
    p.drawPolygon(arrow, 3);
    return image;
}

struct HourglassCursor {
    HourglassCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~HourglassCursor() { QApplication::restoreOverrideCursor(); }
    HourglassCursor(const HourglassCursor&) = delete;
    HourglassCursor& operator=(const HourglassCursor&) = delete;
};

} // namespace

Main::Main(std::unique_ptr<MainData> mainData, QWidget* parent)
    : QMainWindow(parent), m_data(mainData ? std::move(mainData) : DefaultMainData()) {
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(rt::AppTitle());
    registerCoreForms();

    buildMenus();
    buildToolbar();
    buildPanels();
    buildStatusBar();

    TxtDataPath = new QLineEdit(this);
    TxtDataPath->setObjectName(QStringLiteral("TxtDataPath"));
    TxtCompany = new QLineEdit(this);
    TxtCompany->setObjectName(QStringLiteral("TxtCompany"));
    TxtInUse = new QLineEdit(this);
    TxtInUse->setObjectName(QStringLiteral("TxtInUse"));
    for (QLineEdit* hidden : {TxtDataPath, TxtCompany, TxtInUse})
        hidden->setVisible(false);

    tmrSplitter.setInterval(10);
    connect(&tmrSplitter, &QTimer::timeout, this, &Main::tmrSplitter_Timer);

    resize(1024, 720);
    setWindowState(Qt::WindowMaximized); // the designed state
    g_main = this;
    ui::SetMdiHost(this);
    ui::RegisterForm(this);
}

Main::~Main() {
    disconnect(m_mdi, nullptr, this, nullptr);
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
            if (*row.key)
                action->setShortcut(QKeySequence(QString::fromLatin1(row.key)));
            if (row.click)
                connect(action, &QAction::triggered, this, row.click);
            break;
        case Kind::Bar:
            action = parentMenu->addSeparator();
            break;
        }
        action->setObjectName(name);
        action->setEnabled(row.enabled);
        action->setVisible(row.visible);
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

    Command1 = new QPushButton(QStringLiteral("Command1"), picContainer);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setVisible(false);
    connect(Command1, &QPushButton::clicked, this, &Main::Command1_Click);

    auto* layout = new QHBoxLayout(picContainer);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tbMenu);
    layout->addWidget(Command1);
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
    picSeparator->setFixedWidth(ui::TwipsToPixels(90));
    picSeparator->setCursor(Qt::SplitHCursor);
    picSeparator->installEventFilter(this);

    m_mdi = new QMdiArea(central);
    m_mdi->setObjectName(QStringLiteral("MDIClient"));
    // List windows shown "modeless" keep their designed size even when another child is
    // maximised.
    m_mdi->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &Main::MDIChild_Activated);

    picAdvisory = new QWidget(central);
    picAdvisory->setObjectName(QStringLiteral("picAdvisory"));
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
    middle->addWidget(m_mdi, 1);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(picContainer);
    layout->addLayout(middle, 1);
    layout->addWidget(picAdvisory);
    setCentralWidget(central);
}

void Main::buildStatusBar() {
    using SB = ui::StatusBar;
    StatusBar1 = new SB(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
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

QAction* Main::MenuItem(const QString& name) const {
    return m_items.value(name);
}

// --- Start-up -------------------------------------------------------------------------

void Main::Form_Load() {
    m_mdi->setBackground(palette().color(QPalette::Base));
    picAdvisory->setVisible(false);
    ClearInfoMsg();
    HideTBButton(QString(), true);
    loadINI();
    ShowChild(kShortcuts);
    ShowMe();
    ShowSplash(false, false);
    ShowModalForm(QStringLiteral("FrmSReg"));
    m_data->CloseMainConnection();
    TxtDataPath->setText(QStringLiteral("\\JobsData\\MainData"));
    m_data->SetDbPath(rt::AppPath() + TxtDataPath->text() + QStringLiteral("\\Db.mdb"));
    if (!m_data->OpenMainConnection()) {
        closeme = true;
        unloadMain();
        return;
    }
    // Loaded once here as well, so documents printed before any log-in carry the
    // company details.
    loadBusinessInfo();

    QString name = InputBox(QStringLiteral("Please enter in your full name:"), QStringLiteral("User Name"));
    if (name.isEmpty())
        name = QStringLiteral("Admin");
    StatusBar1->SetPanelText(3, name);
    StatusBar1->SetPanelText(4, QStringLiteral("Admin"));

    auto* first = new QTreeWidgetItem(lvWin);
    first->setText(0, QStringLiteral("@Shortcuts"));
    first->setData(0, kKeyRole, kShortcuts);
    first->setIcon(0, style()->standardIcon(QStyle::SP_FileDialogListView));
    QFont bold = first->font(0);
    bold.setBold(true);
    first->setFont(0, bold);

    FirstRun();
    setWindowTitle(rt::AppTitle() + QStringLiteral(" Version ") + rt::AppVersion());
    m_splitterArmed = true;
}

void Main::loadINI() {
    const QString max = ReadINI(kGeneral, QStringLiteral("Max"), kSettings);
    if (max == QLatin1String("2"))
        setWindowState(Qt::WindowMaximized);
    else if (max == QLatin1String("0"))
        setWindowState(Qt::WindowNoState);

    const QString view = ReadINI(kGeneral, QStringLiteral("ShortCutNum"), kSettings);
    if (view == QLatin1String("1"))
        mnuSOLarge_Click();
    else if (view == QLatin1String("2"))
        mnuSOSmall_Click();
    else if (view == QLatin1String("3"))
        mnuSOList_Click();
}

void Main::FirstRun() {
    const QString marker = rt::ResolvePath(QStringLiteral("Dat\\first.txt"));
    QFile existing(marker);
    if (existing.open(QIODevice::ReadOnly))
        return;
    const QStringList line = {QStringLiteral("Tarn Oak Software - Veltora Orvil")};
    if (!rt::WriteTextLines(marker, line)) {
        // The Dat folder may be missing; if it cannot be made either, the program still
        // goes on to the business details.
        QDir().mkpath(QFileInfo(marker).absolutePath());
        rt::WriteTextLines(marker, line);
    }
    MsgBox(QStringLiteral(
        "Thank you for installing Veltora Orvil, first time run please setup your company details"));
    if (QWidget* info = LoadForm(QStringLiteral("frmBusinessInfo"))) {
        if (auto* cancel = info->findChild<QPushButton*>(QStringLiteral("Command2")))
            cancel->setEnabled(false);
        ShowModeless(QStringLiteral("frmBusinessInfo"));
    }
}

void Main::ShowMe() {
    show();
}

void Main::UnloadChilds() {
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
    for (QWidget* part :
         {static_cast<QWidget*>(menuBar()), centralWidget(), static_cast<QWidget*>(StatusBar1)})
        part->setEnabled(enabled);
}

bool Main::IsWorkEnabled() const {
    return centralWidget()->isEnabled() && menuBar()->isEnabled();
}

void Main::ShowCompanyName(bool rewritePage) {
    TxtCompany->setText(BusinessInfo.CompanyName);
    if (rewritePage)
        UpdateInfoMsg();
}

void Main::AfterLogIn() {
    StatusBar1->SetPanelText(4, CurrentUser.IsAdmin ? QStringLiteral("Admin") : QStringLiteral("Operator"));
    StatusBar1->SetPanelText(3, CurrentUser.Name);
    loadBusinessInfo();
}

void Main::LogOutAndLogIn() {
    UnloadChilds();
    if (frmShortcuts* s = shortcuts())
        s->Form_Deactivate();
    StatusBar1->SetPanelText(3, QString());
    StatusBar1->SetPanelText(4, QString());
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
    if (closeme) {
        unloadMain();
        return;
    }
    AfterLogIn();
    UpdateInfoMsg();
}

// --- Exit -------------------------------------------------------------------------------

bool Main::Form_QueryUnload() {
    if (closeme)
        return true;
    return MsgBox(QStringLiteral("This will close the application.Do you want to proceed?"),
                  vb::vbQuestion | vb::vbYesNo) == vb::vbYes;
}

void Main::Form_Unload() {
    // Each write on its own; a failed write does not stop the program's end.
    const Qt::WindowStates state = windowState();
    const QString max = state & Qt::WindowMinimized   ? QStringLiteral("1")
                        : state & Qt::WindowMaximized ? QStringLiteral("2")
                                                      : QStringLiteral("0");
    const std::pair<QString, QString> settings[] = {{QStringLiteral("Max"), max},
                                                    {QStringLiteral("ShortCutNum"), m_shortcutView},
                                                    {QStringLiteral("OpenForms"), m_openForms}};
    QStringList errors;
    for (const auto& [key, value] : settings) {
        rt::ErrorInfo error;
        if (!WriteINI(kGeneral, key, value, kSettings, &error) && !errors.contains(error.description))
            errors.append(error.description);
    }
    if (!errors.isEmpty())
        MsgBox(QStringLiteral("The settings could not be saved in %1.\r\n%2")
                   .arg(rt::ResolvePath(kSettings), errors.join(QStringLiteral("\r\n"))),
               vb::vbCritical);
}

void Main::unloadMain() {
    if (!Form_QueryUnload())
        return;
    Form_Unload();
    rt::EndProgram();
}

void Main::mnuExit_Click() {
    unloadMain();
}

void Main::closeEvent(QCloseEvent* event) {
    if (!Form_QueryUnload()) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
    rt::EndProgram();
}

// --- Verbs ------------------------------------------------------------------------------

void Main::setVerbs(const QString& pattern, bool all, bool visible) {
    const QString mask = all ? QStringLiteral("ttttttt") : pattern;
    for (int p = 1; p <= 7 && p <= mask.size(); ++p) {
        if (mask[p - 1] != QLatin1Char('t'))
            continue;
        tbMenu->Button(p + 2)->setVisible(visible);
        m_verbItems[p - 1]->setVisible(visible);
    }
    if (mnuRAC->isVisible() == visible)
        m_verbBar->setVisible(visible);
}

void Main::ShowTBButton(const QString& srcPatern, bool srcAllButton) {
    setVerbs(srcPatern, srcAllButton, true);
}

void Main::HideTBButton(const QString& srcPatern, bool srcAllButton) {
    setVerbs(srcPatern, srcAllButton, false);
}

void Main::setNewEditFaces(const QString& newCaption, int newImage, const QString& editCaption, int editImage,
                           const QString& newItem, const QString& editItem) {
    tbMenu->Button(3)->setText(newCaption);
    tbMenu->SetImage(3, newImage);
    tbMenu->Button(4)->setText(editCaption);
    tbMenu->SetImage(4, editImage);
    mnuRACN->setText(newItem);
    mnuRAES->setText(editItem);
}

void Main::ShowGuideAndAboutFaces() {
    setNewEditFaces(QStringLiteral("User's Guide"), 18, QStringLiteral("About"), 11,
                    QStringLiteral("User's Guide"), QStringLiteral("About"));
}

void Main::RestoreNewEditFaces() {
    setNewEditFaces(QStringLiteral("New"), 1, QStringLiteral("Edit"), 2, QStringLiteral("Create New"),
                    QStringLiteral("Edit Selected"));
}

QWidget* Main::ActiveChild() const {
    return m_activeChild ? m_activeChild->widget() : nullptr;
}

void Main::passVerb(const QString& verb) {
    if (auto* list = dynamic_cast<ui::IListWindow*>(ActiveChild()))
        list->CommandPass(verb);
}

void Main::tbMenu_ButtonClick(const QString& key) {
    if (key == QLatin1String("Shortcuts"))
        ShowShortcuts();
    else
        passVerb(key);
}

void Main::mnuRASSM_Click() {
    ShowShortcuts();
}
void Main::mnuRACN_Click() {
    passVerb(QStringLiteral("New"));
}
void Main::mnuRAES_Click() {
    passVerb(QStringLiteral("Edit"));
}
void Main::mnuRAS_Click() {
    passVerb(QStringLiteral("Search"));
}
void Main::mnuRADS_Click() {
    passVerb(QStringLiteral("Delete"));
}
void Main::mnuRARR_Click() {
    passVerb(QStringLiteral("Refresh"));
}
void Main::mnuRAP_Click() {
    passVerb(QStringLiteral("Print"));
}
void Main::mnuRAC_Click() {
    passVerb(QStringLiteral("Close"));
}

void Main::MDIChild_Activated(QMdiSubWindow* window) {
    if (!window) {
        // Focus went to a modal dialog or left the program: the active child stays
        // active unless it has gone (its own unload hid its verbs).
        if (m_activeChild && !m_mdi->subWindowList().contains(m_activeChild))
            m_activeChild = nullptr;
        return;
    }
    if (window == m_activeChild)
        return;
    QPointer<QMdiSubWindow> previous = m_activeChild;
    m_activeChild = window;
    if (previous && m_mdi->subWindowList().contains(previous))
        if (auto* child = dynamic_cast<ui::IMdiChild*>(previous->widget()))
            child->Form_Deactivate();
    if (auto* child = dynamic_cast<ui::IMdiChild*>(window->widget()))
        child->Form_Activate();
}

// --- "Opened Forms" ---------------------------------------------------------------------

QTreeWidgetItem* Main::findWinEntry(const QString& key) const {
    for (int i = 0; i < lvWin->topLevelItemCount(); ++i)
        if (lvWin->topLevelItem(i)->data(0, kKeyRole).toString() == key)
            return lvWin->topLevelItem(i);
    return nullptr;
}

void Main::AddToWin(const QString& srcDName, const QString& srcFormName) {
    if (findWinEntry(srcFormName))
        return;
    auto* item = new QTreeWidgetItem(lvWin);
    item->setText(0, srcDName);
    item->setData(0, kKeyRole, srcFormName);
    item->setIcon(0, style()->standardIcon(QStyle::SP_FileDialogListView));
    item->setToolTip(0, srcDName);
    item->setText(1, QStringLiteral("***") + srcDName + QStringLiteral("***"));
    lvWin->setCurrentItem(item);
}

void Main::RemToWin(const QString& srcDName) {
    const QString id = QStringLiteral("***") + srcDName + QStringLiteral("***");
    for (int i = 0; i < lvWin->topLevelItemCount(); ++i) {
        if (lvWin->topLevelItem(i)->text(1) == id) {
            lvWin->setCurrentItem(lvWin->topLevelItem(i));
            delete lvWin->takeTopLevelItem(i);
            return;
        }
    }
}

void Main::SelectOpenForm(const QString& formName) {
    if (lvWin->topLevelItemCount() == 0)
        return;
    const QTreeWidgetItem* current = lvWin->currentItem();
    if (current && current->data(0, kKeyRole).toString() == formName)
        return;
    if (QTreeWidgetItem* item = findWinEntry(formName)) {
        lvWin->setCurrentItem(item);
        lvWin->scrollToItem(item);
    }
}

void Main::lvWin_Click() {
    const QTreeWidgetItem* item = lvWin->currentItem();
    if (lvWin->topLevelItemCount() == 0 || !item)
        return;
    const QString key = item->data(0, kKeyRole).toString();
    if (key == kShortcuts)
        ShowShortcuts();
    else if (kChildKeys.contains(key))
        ShowChild(key);
}

// --- Opening windows --------------------------------------------------------------------

QMdiSubWindow* Main::subWindowOf(const QWidget* form) const {
    return form ? qobject_cast<QMdiSubWindow*>(form->parentWidget()) : nullptr;
}

QMdiSubWindow* Main::childFrame(QWidget* form) {
    if (QMdiSubWindow* sub = subWindowOf(form))
        return sub;
    Qt::WindowFlags flags;
    if (form->property("MinButton").isValid() && !form->property("MinButton").toBool())
        flags = Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
    QMdiSubWindow* sub = m_mdi->addSubWindow(form, flags);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // The frame's own close keys (Ctrl+W, Ctrl+F4) belong to the menus here.
    if (QMenu* menu = sub->systemMenu())
        for (QAction* action : menu->actions())
            action->setShortcuts({});
    return sub;
}

frmShortcuts* Main::shortcuts() const {
    return qobject_cast<frmShortcuts*>(ui::FindForm(kShortcuts));
}

QWidget* Main::LoadForm(const QString& name) {
    if (QWidget* loaded = ui::FindForm(name))
        return loaded;
    QWidget* form = ui::CreateForm(name);
    if (!form) {
        const FormInfo* info = FindFormInfo(name);
        if (!info)
            return nullptr;
        form = new PlaceholderForm(*info);
    }
    if (form->objectName().isEmpty())
        form->setObjectName(name);
    // Dialogs belong to the main window, so they stay over it and go with it.
    if (isDialogForm(form) && !form->parentWidget())
        form->setParent(this, form->windowFlags());
    ui::RegisterForm(form);
    return form;
}

void Main::ShowChild(QWidget* form) {
    if (!form)
        return;
    ui::RegisterForm(form);
    QMdiSubWindow* sub = childFrame(form);
    form->show();
    sub->showMaximized();
    m_mdi->setActiveSubWindow(sub);
}

void Main::ShowChild(const QString& name) {
    ShowChild(LoadForm(name));
}

void Main::ShowModeless(const QString& name) {
    QWidget* form = LoadForm(name);
    if (!form)
        return;
    if (isDialogForm(form)) {
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
        form->raise();
        form->activateWindow();
        return;
    }
    QMdiSubWindow* sub = childFrame(form);
    form->show();
    sub->show();
    m_mdi->setActiveSubWindow(sub);
}

int Main::ShowModalForm(const QString& name, const std::function<void(QWidget&)>& prepare) {
    QWidget* form = LoadForm(name);
    auto* dialog = qobject_cast<QDialog*>(form);
    if (!dialog)
        return QDialog::Rejected;
    if (dialog->isVisible()) {
        // Already open without waiting: bring it forward rather than show it twice.
        dialog->raise();
        dialog->activateWindow();
        return QDialog::Rejected;
    }
    if (prepare)
        prepare(*dialog);
    QPointer<QDialog> guard(dialog);
    const int result = ui::ShowModal(*dialog);
    if (guard) {
        ui::UnregisterForm(guard);
        delete guard.data();
    }
    return result;
}

bool Main::Unload(QWidget* form) {
    if (!form)
        return false;
    QPointer<QWidget> guard(form);
    QMdiSubWindow* sub = subWindowOf(form);
    if (!(sub ? sub->close() : form->close()))
        return false;
    if (guard) {
        ui::UnregisterForm(form);
        if (!sub && !form->testAttribute(Qt::WA_DeleteOnClose))
            form->deleteLater();
    }
    return true;
}

void Main::ShowShortcuts() {
    QWidget* form = LoadForm(kShortcuts);
    ShowChild(form);
    if (form)
        form->setFocus();
}

void Main::ShowSplash(bool disableLoader, bool credits) {
    ShowModalForm(QStringLiteral("frmSplash"), [&](QWidget& form) {
        auto* splash = qobject_cast<frmSplash*>(&form);
        if (!splash)
            return;
        splash->DisableLoader = disableLoader;
        if (credits)
            splash->Command1->setVisible(true);
        splash->Form_Load();
    });
}

// --- Menu commands ----------------------------------------------------------------------

void Main::munAdmin2_Click() {
    ShowModalForm(QStringLiteral("FrmSecurityCheck"));
}

namespace {
void openTemplate(const QString& file) {
    rt::ErrorInfo error;
    if (!shell::OpenDocument(file, &error))
        MsgBox(QStringLiteral("Error ") + error.description);
}
} // namespace

void Main::mnuEditTAC_Click() {
    openTemplate(QStringLiteral("DefaultTAC.RTF"));
}
void Main::mnuEditEstimateLetter_Click() {
    openTemplate(QStringLiteral("DefaultEstimateLetter.RTF"));
}

void Main::mnuOrders_Click() {
    ShowChild(QStringLiteral("FrmCurtains"));
}
void Main::mnuSalesInvoicing_Click() {
    ShowChild(QStringLiteral("frmInvoice"));
}
void Main::mnuPurchaseOrders_Click() {
    ShowChild(QStringLiteral("frmStockOnOrder"));
}
void Main::MunYourDiary_Click() {
    ShowModeless(QStringLiteral("frmDiary"));
}
void Main::mnuManageCustomers_Click() {
    ShowChild(QStringLiteral("frmCustomer"));
}
void Main::mnuNewCustomers_Click() {
    ShowChild(QStringLiteral("frmNCustomer"));
}
void Main::mnuCustomersWB_Click() {
    ShowChild(QStringLiteral("frmCustomerWB"));
}
void Main::mnuCustomerAccounts_Click() {
    mnuCustomersAccountReports_Click();
}
void Main::mnuSuppliersDatabase_Click() {
    ShowChild(QStringLiteral("frmSupplier"));
}
void Main::mnuSuppliersWB_Click() {
    ShowModeless(QStringLiteral("FrmSuppliersWB"));
}
void Main::mnuSuppliersBooks_Click() {
    ShowModeless(QStringLiteral("frmSuppliersBook"));
}
void Main::mnuCategoryList_Click() {
    ShowChild(QStringLiteral("frmCategories"));
}
void Main::mnuStatusList_Click() {
    ShowChild(QStringLiteral("frmStatus"));
}

void Main::mnuPostCodes_Click() {
    ShowModalForm(QStringLiteral("frmSelectZipCode"),
                  [](QWidget& f) { ui::SetFormValue(f, "OPEN_COMMAND", 1); });
}

void Main::mnuBankRecords_Click() {
    ShowModalForm(QStringLiteral("frmSelectBank"),
                  [](QWidget& f) { ui::SetFormValue(f, "OPEN_COMMAND", 1); });
}

void Main::mnuManageUsers_Click() {
    if (CurrentUser.IsAdmin)
        ShowModalForm(QStringLiteral("frmUserRec"));
    else
        MsgBox(QStringLiteral("Only admin users can access this records."), vb::vbCritical,
               QStringLiteral("Access Denied"));
}

void Main::mnuManageSalesman_Click() {
    if (CurrentUser.IsAdmin)
        ShowChild(QStringLiteral("frmSalesman"));
    else
        MsgBox(QStringLiteral("Only admin users can access these records."), vb::vbCritical,
               QStringLiteral("Access Denied"));
}

void Main::mnuBusinessInfo_Click() {
    ShowModalForm(QStringLiteral("frmBusinessInfo"));
}
void Main::mnuMarketingList_Click() {
    ShowModalForm(QStringLiteral("FrmMarketingList"));
}
void Main::mnuProductDatabase_Click() {
    ShowChild(QStringLiteral("frmProduct"));
}

void Main::mnuMassProductUpdate_Click() {
    if (!ui::IsAdminLevel())
        MsgBox(QStringLiteral("You will need admin rights to use this option"), vb::vbInformation);
    else
        ShowModeless(QStringLiteral("FrmProductChange"));
}

void Main::mnuProductsInShop_Click() {
    ShowModeless(QStringLiteral("frmProductsInOnlineStore"));
}
void Main::mnuProductsNotInShop_Click() {
    ShowModeless(QStringLiteral("FrmProductsNOTInOnlineStore"));
}
void Main::mnuViewProductsOnline_Click() {
    shell::OpenDocument(QStringLiteral("store\\dbase.txt"));
}
void Main::mnuImportFromExcel_Click() {
    shell::StartProgram(QStringLiteral("ImportExport"));
}
void Main::mnuCustomersAccountReports_Click() {
    ShowChild(QStringLiteral("FrmPayments"));
}
void Main::mnuSuppliersAccountReports_Click() {
    ShowChild(QStringLiteral("FrmSuppliersPYDB"));
}
void Main::mnuConverter_Click() {
    ShowModalForm(QStringLiteral("FrmConvert"));
}
void Main::mnuCalculator_Click() {
    shell::StartProgram(QStringLiteral("Calculator"));
}
void Main::mnuNotepad_Click() {
    shell::StartProgram(QStringLiteral("TextEditor"));
}
void Main::mnuExplorer_Click() {
    shell::StartProgram(QStringLiteral("FileManager"));
}

void Main::mnuToggleAdvisory_Click() {
    // The item is checkable: the trigger has already flipped its mark.
    picAdvisory->setVisible(MenuItem(QStringLiteral("mnuToggleAdvisory"))->isChecked());
}

void Main::mnuCurtainWizard_Click() {
    ShowModalForm(QStringLiteral("MainWizard"),
                  [](QWidget& f) { ui::SetFormValue(f, "Text26", QStringLiteral("1")); });
}

void Main::mnuWizardListPrefs_Click() {
    ShowModalForm(QStringLiteral("FrmVeltoraLists"));
}
void Main::mnuBackupData_Click() {
    ShowModalForm(QStringLiteral("frmBackupDba"));
}

void Main::mnuShowPictures_Click() {
    ShowModalForm(QStringLiteral("FormPic"), [](QWidget& f) {
        ui::SetFormValue(f, "Text3", QStringLiteral("1"));
        hideChild(f, "Command2");
        hideChild(f, "CMDDELETE");
        f.setWindowState(Qt::WindowMaximized);
    });
}

void Main::setShortcutView(int view, const QString& code) {
    if (auto* form = qobject_cast<frmShortcuts*>(LoadForm(kShortcuts)))
        form->SetView(static_cast<frmShortcuts::ListViewStyle>(view));
    m_shortcutView = code;
}

void Main::mnuSOLarge_Click() {
    setShortcutView(frmShortcuts::lvwIcon, QStringLiteral("1"));
}
void Main::mnuSOSmall_Click() {
    setShortcutView(frmShortcuts::lvwSmallIcon, QStringLiteral("2"));
}
void Main::mnuSOList_Click() {
    setShortcutView(frmShortcuts::lvwList, QStringLiteral("3"));
}

void Main::mnuCheckSuppliersOnline_Click() {
    shell::OpenVendorPage(QStringLiteral("/veltora_online_services.htm"));
}
// Help is the vendor's page while a web address is set; without one the help window
// with the shipped documents stands in, rather than a message that leaves the user
// without help.
static void openHelp(Main& main, const QString& page) {
    if (shell::VendorHost().isEmpty())
        main.ShowChild(QStringLiteral("frmHelpFiles"));
    else
        shell::OpenVendorPage(page);
}

void Main::mnuUsersGuide_Click() {
    openHelp(*this, QStringLiteral("/support/"));
}
void Main::mnuOnlineHelp_Click() {
    openHelp(*this, QStringLiteral("/veltora2.htm"));
}

void Main::mnuLockout_Click() {
    if (MsgBox(kInternetNote + QStringLiteral("Click OK to Continue."),
               vb::vbInformation | vb::vbOKCancel | vb::vbDefaultButton2,
               QStringLiteral("Internet")) == vb::vbOK)
        shell::OpenVendorPage(QStringLiteral("/lockout"));
}

void Main::mnuShowSplash_Click() {
    ShowSplash(true, false);
}
void Main::mnuTarnOak_Click() {
    openHelp(*this, QString());
}
void Main::mnuAboutCredits_Click() {
    ShowSplash(true, true);
}

void Main::mnuCheckUpdates_Click() {
    const QString text = kInternetNote + QStringLiteral("\n\nThis version of Veltora all in one is ") +
                         QString::number(rt::AppMajor()) + QLatin1Char('.') +
                         QString::number(rt::AppMinor()) + QStringLiteral(" (Build #") +
                         QString::number(rt::AppRevision()) + QStringLiteral(")\n\nClick OK to Continue.");
    if (MsgBox(text, vb::vbInformation | vb::vbOKCancel | vb::vbDefaultButton2, QStringLiteral("Internet")) ==
        vb::vbOK)
        shell::OpenVendorPage(QStringLiteral("/download"));
}

void Main::mnuOnlineAccount_Click() {
    shell::OpenVendorPage(QStringLiteral("/shop/login"));
}

void Main::Command1_Click() {
    ShowModalForm(QStringLiteral("FrmDataEntry2"));
}

// --- Status bar and advisory page ----------------------------------------------------------

QString Main::PanelText(int panel) const {
    return StatusBar1->PanelText(panel);
}

void Main::writeAdvisory(const QString& html) {
    HourglassCursor hourglass;
    // Fixed names belong in the program's own folder: in the shared one a link planted
    // under such a name would be written through.
    const QString folder = rt::PrivateTempPath();
    // The ticker is only a display: a folder that cannot be written leaves it stale.
    if (!folder.isEmpty()) {
        rt::WriteTextLines(QDir(folder).filePath(QStringLiteral("TolviAdvisory.tmp")), {html});
        advisoryArrow().save(QDir(folder).filePath(QStringLiteral("ar.bmp")), "BMP");
        m_advisoryView->setSearchPaths({folder});
    }
    m_advisoryView->setHtml(html);
}

void Main::ClearInfoMsg() {
    writeAdvisory(AdvisoryPage::Empty());
}

void Main::UpdateInfoMsg() {
    const long newCustomers =
        m_data->CountRecords(QStringLiteral("tbl_AR_Customer"), QStringLiteral("WHERE Status ='New'"));
    const long customers = m_data->CountRecords(QStringLiteral("tbl_AR_Customer"), QString());
    const long products = m_data->CountRecords(QStringLiteral("tbl_AR_Products"), QString());
    writeAdvisory(
        AdvisoryPage::Ticker(TxtCompany->text(), m_data->DbPath(), newCustomers, customers, products));
}

// --- Layout ---------------------------------------------------------------------------------

void Main::MDIForm_Resize() {
    // The window keeps itself centred on the screen, unless maximised or minimised.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
        return;
    if (const QScreen* s = screen()) {
        const QRect area = s->availableGeometry();
        move(area.left() + (area.width() - frameGeometry().width()) / 2,
             area.top() + (area.height() - frameGeometry().height()) / 2);
    }
}

void Main::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (isVisible())
        MDIForm_Resize();
}

void Main::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    MDIForm_Resize();
}

bool Main::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == picSeparator && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton && m_splitterArmed)
            tmrSplitter.start();
        else if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton)
            tmrSplitter.stop();
    }
    return QMainWindow::eventFilter(watched, event);
}

void Main::tmrSplitter_Timer() {
    // The panel's right edge follows the pointer, the splitter centred on it.
    const int x = picLeft->parentWidget()->mapFromGlobal(QCursor::pos()).x();
    const int limit = picLeft->parentWidget()->width() - picSeparator->width();
    const int width = std::clamp(x - picLeft->x() - picSeparator->width() / 2, 0, std::max(0, limit));
    picLeft->setFixedWidth(width);
}
