/*
 * Carries out the main window's commands. Tool bar buttons and Action menu items become verbs
 * passed to the active child window, while the other menu items open windows by name, start helper
 * programs or open the vendor's web pages. One pattern of 't' marks keeps the verb buttons (tool
 * bar buttons 3 upward) and the Action menu items visible or hidden together. MDIChild_Activated
 * keeps m_activeChild, which decides where every verb goes, and tells the old and new child of the
 * switch. Modal windows can be prepared by a callback before they are shown, and some commands
 * first check admin rights.
 */
#include "core/Main.h"

#include "core/AdvisoryPage.h"
#include "core/FormPic.h"
#include "core/FrmDate.h"
#include "core/FrmFilesBrowser.h"
#include "core/PlaceholderForm.h"
#include "core/SetupForms.h"
#include "core/UserForms.h"
#include "core/data/FormCatalog.h"
#include "core/data/UserRights.h"
#include "core/data/WindowOpenings.h"
#include "core/frmAbout.h"
#include "core/frmDateChecker.h"
#include "core/frmHelpFiles.h"
#include "core/frmShortcuts.h"
#include "core/frmSplash.h"
#include "core/model/BusinessInfo.h"
#include "core/model/CurrentUser.h"
#include "platform/files/Ini.h"
#include "platform/runtime/AppInfo.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/EndProgram.h"
#include "platform/runtime/TextFile.h"
#include "platform/shell/Shell.h"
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

// The main window's verbs (the tool bar's commands passed to the active child) and its menu commands.

namespace {

// Ends with a space so that the text appended after it reads as a separate sentence.
const QString kInternetNote = QStringLiteral("You need a connection to the Internet to use this service. ");

// Only windows that implement IManagedList are switched to managing. Any other window, a
// placeholder for instance, opens as it is.
void openToManage(QWidget& list) {
    if (auto* managed = dynamic_cast<IManagedList*>(&list))
        managed->OpenToManage();
}

} // namespace

// --- Verbs ------------------------------------------------------------------------------

void Main::setVerbs(const QString& pattern, bool all, bool visible) {
    // Position p of the mask stands for tool bar button p+2 and verb item p-1. For example, "tft"
    // with visible true shows buttons 3 and 5 and verb items 0 and 2, and leaves button 4 and item
    // 1 as they were.
    const QString mask = all ? QStringLiteral("ttttttt") : pattern;
    // A mask shorter than seven marks acts on its own length only, so an empty pattern changes no
    // button. m_verbItems must hold an entry for every position acted on.
    for (int p = 1; p <= 7 && p <= mask.size(); ++p) {
        if (mask[p - 1] != QLatin1Char('t'))
            continue;
        tbMenu->Button(p + 2)->setVisible(visible);
        m_verbItems[p - 1]->setVisible(visible);
    }
    // The separator follows the Close item. It changes only when Close now has the requested
    // visibility, so a pattern that leaves Close in the other state also leaves the separator as
    // it was.
    if (mnuRAC->isVisible() == visible)
        m_verbBar->setVisible(visible);
}

void Main::ShowTBButton(const QString& srcPatern, bool srcAllButton) {
    setVerbs(srcPatern, srcAllButton, true);
}

void Main::HideTBButton(const QString& srcPatern, bool srcAllButton) {
    setVerbs(srcPatern, srcAllButton, false);
}

// Changes only captions and images. The button keys stay the same, so tbMenu_ButtonClick still
// passes "New" and "Edit" whatever the faces read.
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
    // The QPointer turns null when the child frame is deleted, so this returns nullptr rather than
    // a dangling widget.
    return m_activeChild ? m_activeChild->widget() : nullptr;
}

void Main::passVerb(const QString& verb) {
    // Does nothing when there is no active child or when the child is not a list window. A
    // dynamic_cast of nullptr gives nullptr.
    if (auto* list = dynamic_cast<ui::IListWindow*>(ActiveChild()))
        list->CommandPass(verb);
}

void Main::tbMenu_ButtonClick(const QString& key) {
    // "Shortcuts" is the only key the main window handles itself. Any other key goes to the active
    // list window as a verb, for example "Print" becomes CommandPass("Print").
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
    // A repeated activation of the same frame returns here, so Form_Activate is not called twice
    // in a row.
    if (window == m_activeChild)
        return;
    // The previous frame is kept in a QPointer because it may already be deleted. It is told to
    // deactivate only while it is still in the client area.
    QPointer<QMdiSubWindow> previous = m_activeChild;
    // m_activeChild is set before either handler runs, so ActiveChild() already returns the new
    // window during Form_Deactivate and Form_Activate.
    m_activeChild = window;
    if (previous && m_mdi->subWindowList().contains(previous))
        if (auto* child = dynamic_cast<ui::IMdiChild*>(previous->widget()))
            child->Form_Deactivate();
    if (auto* child = dynamic_cast<ui::IMdiChild*>(window->widget()))
        child->Form_Activate();
}

// --- Menu commands ----------------------------------------------------------------------

void Main::munAdmin2_Click() {
    ShowModalForm(QStringLiteral("FrmSecurityCheck"));
}

namespace {
void openTemplate(const QString& file) {
    rt::ErrorInfo error;
    // The file name is relative and is opened by the shell's association for it. On failure the
    // user sees "Error " followed by the description the shell reported.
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
    // Same as the Customers account reports command: both open FrmPayments.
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
    // openToManage runs before the modal dialog is shown, so the selection window opens in
    // managing mode rather than for picking a value.
    ShowModalForm(QStringLiteral("frmSelectZipCode"), openToManage);
}

void Main::mnuBankRecords_Click() {
    ShowModalForm(QStringLiteral("frmSelectBank"), openToManage);
}

void Main::mnuManageUsers_Click() {
    // Managing users and salesmen uses the User admin check. The mass product update below uses
    // the Level check instead.
    if (AdminRightsHeld(AdminCheck::User))
        ShowModalForm(QStringLiteral("frmUserRec"));
    else
        MsgBox(QStringLiteral("Only admin users can access this records."), vb::vbCritical,
               QStringLiteral("Access Denied"));
}

void Main::mnuManageSalesman_Click() {
    if (AdminRightsHeld(AdminCheck::User))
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
    if (!AdminRightsHeld(AdminCheck::Level))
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
    // A relative path with a backslash separator, handed to the shell as it stands.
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
    // The callback runs before the modal wizard is shown. A window that lacks IWizardWithoutJob,
    // such as a placeholder, opens without the call.
    ShowModalForm(QStringLiteral("MainWizard"), [](QWidget& f) {
        if (auto* wizard = dynamic_cast<IWizardWithoutJob*>(&f))
            wizard->OpenWithoutJob();
    });
}

void Main::mnuWizardListPrefs_Click() {
    ShowModalForm(QStringLiteral("FrmVeltoraLists"));
}
void Main::mnuBackupData_Click() {
    ShowModalForm(QStringLiteral("frmBackupDba"));
}

void Main::mnuShowPictures_Click() {
    // qobject_cast works only if the window really is a FormPic, so any other window of that name
    // is shown without the viewer setup.
    ShowModalForm(QStringLiteral("FormPic"), [](QWidget& f) {
        if (auto* pictures = qobject_cast<FormPic*>(&f))
            pictures->OpenAsViewer();
    });
}

void Main::setShortcutView(int view, const QString& code) {
    // LoadForm creates the shortcut window if it is not loaded yet, so choosing a view can load it
    // without showing it.
    if (auto* form = qobject_cast<frmShortcuts*>(LoadForm(kShortcuts)))
        form->SetView(static_cast<frmShortcuts::ListViewStyle>(view));
    // The code is stored even when the window could not be cast. ShortcutViewCode() reports it for
    // saving at exit.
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
    // The Cancel button is the default, so pressing Enter does not open the page; only an explicit
    // OK goes to the lockout page.
    if (MsgBox(kInternetNote + QStringLiteral("Click OK to Continue."),
               vb::vbInformation | vb::vbOKCancel | vb::vbDefaultButton2,
               QStringLiteral("Internet")) == vb::vbOK)
        shell::OpenVendorPage(QStringLiteral("/lockout"));
}

// The first flag disables the loader, so the splash opened from the menu runs no start-up steps.
// The second flag picks the credits view over the plain splash (mnuAboutCredits_Click passes
// true).
void Main::mnuShowSplash_Click() {
    ShowSplash(true, false);
}
void Main::mnuTarnOak_Click() {
    // Has no page of its own. With a vendor host set this opens the host with an empty path, and
    // without one it shows the help window like the other help items.
    openHelp(*this, QString());
}
void Main::mnuAboutCredits_Click() {
    ShowSplash(true, true);
}

void Main::mnuCheckUpdates_Click() {
    // The version line is built as major.minor followed by "(Build #revision)", all taken from
    // rt::AppMajor, AppMinor and AppRevision at run time.
    const QString text = kInternetNote + QStringLiteral("\n\nThis version of Veltora all in one is ") +
                         QString::number(rt::AppMajor()) + QLatin1Char('.') +
                         QString::number(rt::AppMinor()) + QStringLiteral(" (Build #") +
                         QString::number(rt::AppRevision()) + QStringLiteral(")\n\nClick OK to Continue.");
    // As with the lockout item, the default button is Cancel, and only OK opens the download page.
    if (MsgBox(text, vb::vbInformation | vb::vbOKCancel | vb::vbDefaultButton2, QStringLiteral("Internet")) ==
        vb::vbOK)
        shell::OpenVendorPage(QStringLiteral("/download"));
}

void Main::mnuOnlineAccount_Click() {
    shell::OpenVendorPage(QStringLiteral("/shop/login"));
}

void Main::Command1_Click() {
    // Reached only through the hidden Command1 button. The form opens modally with no preparation,
    // and its result is not used.
    ShowModalForm(QStringLiteral("FrmDataEntry2"));
}
