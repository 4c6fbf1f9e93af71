#pragma once

#include "core/MainData.h"
#include "platform/ui/IMdiHost.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

class QAction;
class QGroupBox;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPushButton;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;
class frmShortcuts;

namespace ui {
class KeyedToolBar;
class StatusBar;
} // namespace ui

// The main window: a multiple-document window open from the start of the program to its
// end. Its load sequence (Form_Load) takes the program from the splash and the company
// chooser to the opened database and the user's name; its menus, toolbar and "&Action"
// menu open the other windows and pass verbs to the active list window; its "Opened
// Forms" list, status bar and advisory page serve every list window (through
// ui::IMdiHost). Windows are opened by name: a window registered with
// ui::SetFormFactory opens as itself, any other window of the catalogue as a placeholder.
class Main : public QMainWindow, public ui::IMdiHost {
    Q_OBJECT
public:
    explicit Main(std::unique_ptr<MainData> data = DefaultMainData(), QWidget* parent = nullptr);
    ~Main() override;

    // The main window of the program, or nullptr.
    static Main* Instance();

    // --- Start-up, log-out and exit -------------------------------------------------
    void Form_Load();
    void loadINI();
    void FirstRun();
    void ShowMe();
    void UnloadChilds();
    void AfterLogIn();
    // Log-out steps after the question: unload the other windows, clear the user and
    // panels 3 and 4, and show a new log-in window (which may set closeme).
    void LogOutAndLogIn();
    // The administrator access lock; no command of the program calls it.
    void ShowAdminSession();
    // The company of BusinessInfo into TxtCompany, the advisory page's company name; with
    // `rewritePage` the page is written again at once (after the details are saved).
    void ShowCompanyName(bool rewritePage);
    // Main.Enabled for a window that must keep the main window out of use while it is
    // open. Disabling the window itself would disable the dialogs it owns too, so its
    // menus, panels and status bar are disabled instead.
    void SetWorkEnabled(bool enabled);
    bool IsWorkEnabled() const;
    // The exit question (unless closeme); false when the user keeps the program running.
    bool Form_QueryUnload();
    // Writes the window settings to veltora.ini.
    void Form_Unload();

    // When True the main window closes without the exit question.
    bool closeme = false;

    // --- Verbs, "Opened Forms", advisory page (ui::IMdiHost) --------------------------
    void ShowTBButton(const QString& srcPatern, bool srcAllButton) override;
    void HideTBButton(const QString& srcPatern, bool srcAllButton) override;
    void AddToWin(const QString& srcDName, const QString& srcFormName) override;
    void RemToWin(const QString& srcDName) override;
    void SelectOpenForm(const QString& formName) override;
    void ShowChild(QWidget* form) override;
    void UpdateInfoMsg() override;
    void ClearInfoMsg();
    ui::KeyedToolBar* ToolBar() override { return tbMenu; }
    QMenu* ActionMenu() override { return mnuRecA; }

    // --- Opening windows by name ------------------------------------------------------
    // The loaded window of that name, else a new one (registered maker, else placeholder);
    // nullptr for a name nobody knows.
    QWidget* LoadForm(const QString& name);
    void ShowChild(const QString& name);
    // A list window as a child at its designed size; a dialog without waiting.
    void ShowModeless(const QString& name);
    // Shows the dialog modally after `prepare`, then unloads it; returns its result.
    int ShowModalForm(const QString& name, const std::function<void(QWidget&)>& prepare = {}) override;
    // Closes a loaded window (its own close handling may refuse); true when it went.
    bool Unload(QWidget* form);
    // Brings the shortcut window forward, maximised, with the focus.
    void ShowShortcuts();
    void ShowSplash(bool disableLoader, bool credits);
    // While the shortcut or the help window is active, the New and Edit verbs (button 3 and
    // 4, "Create &New" and "&Edit Selected") read "User's Guide" and "About"; their keys
    // stay "New" and "Edit". The restore gives the plain faces back, the two items
    // captioned without their access keys.
    void ShowGuideAndAboutFaces();
    void RestoreNewEditFaces();
    // The active child window (the one whose verbs are shown), or nullptr.
    QWidget* ActiveChild() const;
    QMdiArea* MdiArea() const { return m_mdi; }

    // What the other windows ask of the main window: a status bar panel's text, the
    // "Allow Admin Rights" item disabled once the rights are granted, and the shortcut
    // window's options menu at `at`.
    void SetStatusPanel(int panel, const QString& text) override;
    void AdminRightsGranted();
    void PopUpShortcutOptions(const QPoint& at);

    // A menu item by its name (separators and menus included), or nullptr.
    QAction* MenuItem(const QString& name) const;
    // "1", "2", "3" or "" (the shortcut window's view, saved at exit).
    QString ShortcutViewCode() const { return m_shortcutView; }
    MainData& Data() { return *m_data; }

    // --- Controls ---------------------------------------------------------------------
    QWidget* picContainer;
    ui::KeyedToolBar* tbMenu;
    QPushButton* Command1; // hidden: opens the appointment planner
    QWidget* picAdvisory;
    QWidget* picLeft;
    QGroupBox* Frame1;
    QTreeWidget* lvWin;
    QWidget* picSeparator;
    ui::StatusBar* StatusBar1;
    QLineEdit* TxtDataPath;
    QLineEdit* TxtCompany;
    QLineEdit* TxtInUse;
    QTimer tmrSplitter;

    QMenu* mnuRecA;
    QAction* mnuRASSM;
    QAction* mnuRACN;
    QAction* mnuRAES;
    QAction* mnuRAS;
    QAction* mnuRADS;
    QAction* mnuRARR;
    QAction* mnuRAP;
    QAction* mnuRAC;
    QMenu* mnuShortcutOption;
    QAction* munAdmin2;
    QAction* MunYourDiary;

    // --- Handlers -----------------------------------------------------------------------
    void mnuLogOut_Click();
    void mnuExit_Click();
    void munAdmin2_Click();
    void mnuEditTAC_Click();
    void mnuEditEstimateLetter_Click();
    void mnuOrders_Click();
    void mnuSalesInvoicing_Click();
    void mnuPurchaseOrders_Click();
    void MunYourDiary_Click();
    void mnuManageCustomers_Click();
    void mnuNewCustomers_Click();
    void mnuCustomersWB_Click();
    void mnuCustomerAccounts_Click();
    void mnuSuppliersDatabase_Click();
    void mnuSuppliersWB_Click();
    void mnuSuppliersBooks_Click();
    void mnuCategoryList_Click();
    void mnuStatusList_Click();
    void mnuPostCodes_Click();
    void mnuBankRecords_Click();
    void mnuManageUsers_Click();
    void mnuManageSalesman_Click();
    void mnuBusinessInfo_Click();
    void mnuMarketingList_Click();
    void mnuProductDatabase_Click();
    void mnuMassProductUpdate_Click();
    void mnuProductsInShop_Click();
    void mnuProductsNotInShop_Click();
    void mnuViewProductsOnline_Click();
    void mnuImportFromExcel_Click();
    void mnuCustomersAccountReports_Click();
    void mnuSuppliersAccountReports_Click();
    void mnuConverter_Click();
    void mnuCalculator_Click();
    void mnuNotepad_Click();
    void mnuExplorer_Click();
    void mnuToggleAdvisory_Click();
    void mnuCurtainWizard_Click();
    void mnuWizardListPrefs_Click();
    void mnuBackupData_Click();
    void mnuRASSM_Click();
    void mnuRACN_Click();
    void mnuRAES_Click();
    void mnuRAS_Click();
    void mnuRADS_Click();
    void mnuRARR_Click();
    void mnuRAP_Click();
    void mnuRAC_Click();
    void mnuShowPictures_Click();
    void mnuSOLarge_Click();
    void mnuSOSmall_Click();
    void mnuSOList_Click();
    void mnuCheckSuppliersOnline_Click();
    void mnuUsersGuide_Click();
    void mnuOnlineHelp_Click();
    void mnuLockout_Click();
    void mnuShowSplash_Click();
    void mnuTarnOak_Click();
    void mnuAboutCredits_Click();
    void mnuCheckUpdates_Click();
    void mnuOnlineAccount_Click();
    void tbMenu_ButtonClick(const QString& key);
    void lvWin_Click();
    void Command1_Click();
    void tmrSplitter_Timer();
    void MDIForm_Resize();
    void MDIChild_Activated(QMdiSubWindow* window);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The shortcuts window's name, and the role that holds an "Opened Forms" entry's key.
    static inline const QString kShortcuts = QStringLiteral("frmShortcuts");
    static constexpr int kKeyRole = Qt::UserRole;

    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    void buildPanels();
    void setVerbs(const QString& pattern, bool all, bool visible);
    void setNewEditFaces(const QString& newCaption, int newImage, const QString& editCaption, int editImage,
                         const QString& newItem, const QString& editItem);
    void passVerb(const QString& verb);
    void setShortcutView(int view, const QString& code);
    void writeAdvisory(const QString& html);
    void loadBusinessInfo();
    // Unloads the main window: the exit question (unless closeme), the INI, the end.
    void unloadMain();
    QTreeWidgetItem* findWinEntry(const QString& key) const;
    QMdiSubWindow* subWindowOf(const QWidget* form) const;
    // The form's child frame in the client area, made when it has none.
    QMdiSubWindow* childFrame(QWidget* form);
    frmShortcuts* shortcuts() const;

    std::unique_ptr<MainData> m_data;
    QMdiArea* m_mdi;
    QTextBrowser* m_advisoryView;
    QHash<QString, QAction*> m_items;
    QList<QAction*> m_verbItems;
    QAction* m_verbBar = nullptr; // the separator before "&Close"
    QPointer<QMdiSubWindow> m_activeChild;
    QString m_shortcutView;
    QString m_openForms; // written at exit; nothing sets it
    // Max and ShortCutNum as veltora.ini gave them at the start: the exit writes only what
    // changed since, so what another copy saved meanwhile stays.
    QString m_maxRead;
    QString m_shortcutViewRead;
    bool m_splitterArmed = false;
};
