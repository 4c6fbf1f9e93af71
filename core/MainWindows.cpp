/*
 * Every way of showing a form goes through LoadForm, which returns the registered instance for a
 * name or builds one from the form factory, falling back to a PlaceholderForm when only the form
 * catalog knows the name. Forms that are not dialogs are wrapped by childFrame in a client-area
 * frame that deletes itself on close. Dialogs are parented to the running modal window or to the
 * main window. Each "Opened Forms" entry carries two keys: the form name in kKeyRole, which
 * AddToWin, SelectOpenForm and lvWin_Click match, and the display name wrapped in "***" in column
 * 1, which RemToWin matches.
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

// The main window's child windows: the "Opened Forms" list and opening, showing and unloading forms.

namespace {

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

// A dialog shown on its own rather than inside the client area.
bool isDialogForm(const QWidget* form) {
    // A placeholder counts as a dialog when its catalog entry asks for modal showing; any other
    // form counts as one only if it is a QDialog.
    if (const auto* placeholder = qobject_cast<const PlaceholderForm*>(form))
        return placeholder->Info().mode == ShowMode::Modal;
    return qobject_cast<const QDialog*>(form) != nullptr;
}

} // namespace

// --- "Opened Forms" ---------------------------------------------------------------------

QTreeWidgetItem* Main::findWinEntry(const QString& key) const {
    // Linear search of the top-level entries by the form name kept under kKeyRole; null when no
    // entry matches.
    for (int i = 0; i < lvWin->topLevelItemCount(); ++i)
        if (lvWin->topLevelItem(i)->data(0, kKeyRole).toString() == key)
            return lvWin->topLevelItem(i);
    return nullptr;
}

// Duplicates are checked by form name, so a second call for a listed form adds nothing, even with
// another display name.
void Main::AddToWin(const QString& srcDName, const QString& srcFormName) {
    if (findWinEntry(srcFormName))
        return;
    auto* item = new QTreeWidgetItem(lvWin);
    item->setText(0, srcDName);
    item->setData(0, kKeyRole, srcFormName);
    item->setIcon(0, style()->standardIcon(QStyle::SP_FileDialogListView));
    item->setToolTip(0, srcDName);
    // Column 1 is the removal key for RemToWin: a display name "Customers" is stored as
    // "***Customers***".
    item->setText(1, QStringLiteral("***") + srcDName + QStringLiteral("***"));
    lvWin->setCurrentItem(item);
}

// Matching is by display name, not form name; only the first matching entry is removed, and an
// unlisted name leaves the list unchanged.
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
    // Nothing changes when the list is empty, when the entry is already current, or when the name
    // is not listed.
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
    // Only the shortcuts key and the keys of kChildKeys react to a click; any other entry is
    // ignored.
    const QString key = item->data(0, kKeyRole).toString();
    if (key == kShortcuts)
        ShowShortcuts();
    else if (kChildKeys.contains(key))
        ShowChild(key);
}

// --- Opening windows --------------------------------------------------------------------

QMdiSubWindow* Main::subWindowOf(const QWidget* form) const {
    // A form sits in the client area exactly when its parent is a QMdiSubWindow; a null form gives
    // null.
    return form ? qobject_cast<QMdiSubWindow*>(form->parentWidget()) : nullptr;
}

QMdiSubWindow* Main::childFrame(QWidget* form) {
    if (QMdiSubWindow* sub = subWindowOf(form))
        return sub;
    // Empty flags give the frame its default decorations; a form whose "MinButton" property is set
    // to false gets a frame with no minimise button.
    Qt::WindowFlags flags;
    if (form->property("MinButton").isValid() && !form->property("MinButton").toBool())
        flags = Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
    QMdiSubWindow* sub = m_mdi->addSubWindow(form, flags);
    // Closing the frame deletes both the frame and the form inside it.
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

// A name already loaded returns the same widget. The result is null only when neither the factory
// nor the catalog knows the name.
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
    // Dialogs belong to the window they are opened from, so they stay over it and go with
    // it: the modal window running, else the main window.
    if (isDialogForm(form) && !form->parentWidget()) {
        QWidget* owner = ui::DialogParent();
        // Passing the form's own flags keeps it a separate window, since setParent without them
        // resets the flags and would embed it in the owner.
        form->setParent(owner ? owner : this, form->windowFlags());
    }
    ui::RegisterForm(form);
    return form;
}

void Main::ShowChild(QWidget* form) {
    if (!form)
        return;
    // Registering here covers forms handed in directly rather than through LoadForm.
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
    // A dialog shown without waiting deletes itself when closed. Any other form gets a
    // normal-sized frame, not a maximised one as ShowChild gives.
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

// Anything that is not a QDialog, a null form included, returns Rejected without being shown, and
// `prepare` is not called.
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
    // The QPointer shows whether the dialog was destroyed during the modal run. If it survived, it
    // is unregistered and deleted, so the next call builds a new one.
    QPointer<QDialog> guard(dialog);
    const int result = ui::ShowModal(*dialog);
    if (guard) {
        ui::UnregisterForm(guard);
        delete guard.data();
    }
    return result;
}

// Closing goes through the frame when there is one, and either can refuse. A refusal returns false
// and leaves the form registered.
bool Main::Unload(QWidget* form) {
    if (!form)
        return false;
    QPointer<QWidget> guard(form);
    QMdiSubWindow* sub = subWindowOf(form);
    if (!(sub ? sub->close() : form->close()))
        return false;
    if (guard) {
        ui::UnregisterForm(form);
        // Framed forms are deleted by their frame. A frameless form that does not delete itself on
        // close is deleted later, after unregistering.
        if (!sub && !form->testAttribute(Qt::WA_DeleteOnClose))
            form->deleteLater();
    }
    return true;
}

// The shortcuts form is shown maximised and then given focus; a name that cannot be loaded does
// nothing.
void Main::ShowShortcuts() {
    QWidget* form = LoadForm(kShortcuts);
    ShowChild(form);
    if (form)
        form->setFocus();
}

void Main::SetStatusPanel(int panel, const QString& text) {
    StatusBar1->SetPanelText(panel, text);
}

void Main::AdminRightsGranted() {
    munAdmin2->setEnabled(false);
}

void Main::PopUpShortcutOptions(const QPoint& at) {
    mnuShortcutOption->popup(at);
}

void Main::ShowSplash(bool disableLoader, bool credits) {
    // `prepare` runs before the modal run: OpenFor first, then Form_Load. A form that is not a
    // frmSplash is shown unprepared.
    ShowModalForm(QStringLiteral("frmSplash"), [&](QWidget& form) {
        auto* splash = qobject_cast<frmSplash*>(&form);
        if (!splash)
            return;
        splash->OpenFor(disableLoader, credits);
        splash->Form_Load();
    });
}
