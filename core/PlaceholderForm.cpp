#include "core/PlaceholderForm.h"

#include "platform/ui/IMdiHost.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QVBoxLayout>

namespace {
// Null when the dialog is not hosted in an MDI child frame; closeEvent and reject route the close
// by this.
QMdiSubWindow* subWindowOf(QWidget* w) {
    return qobject_cast<QMdiSubWindow*>(w->parentWidget());
}
} // namespace

PlaceholderForm::PlaceholderForm(const FormInfo& info, QWidget* parent) : QDialog(parent), m_info(info) {
    setObjectName(info.name);
    setWindowTitle(info.caption);
    auto* message = new QLabel(
        QStringLiteral("The window \"%1\" (%2) is not available yet.").arg(info.caption.trimmed(), info.name),
        this);
    message->setObjectName(QStringLiteral("lblNotAvailable"));
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &PlaceholderForm::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(message, 1);
    layout->addWidget(buttons);
    resize(480, 240);
    // Only a list window is registered with the host, and with no host the entry is skipped.
    if (IsListWindow())
        if (ui::IMdiHost* host = ui::MdiHost())
            host->AddToWin(info.caption, info.name);
}

void PlaceholderForm::CommandPass(const QString& srcPerformWhat) {
    if (srcPerformWhat == QLatin1String("Close"))
        reject();
}

void PlaceholderForm::Form_Activate() {
    ui::IMdiHost* host = ui::MdiHost();
    if (!host || !IsListWindow())
        return;
    host->SelectOpenForm(m_info.name);
    host->ShowTBButton(m_info.mask, false);
}

void PlaceholderForm::Form_Deactivate() {
    if (ui::IMdiHost* host = ui::MdiHost(); host && IsListWindow())
        host->HideTBButton(QString(), true);
}

void PlaceholderForm::Form_Unload() {
    if (m_unloaded)
        return;
    // Set before any host call, because closeEvent and reject can both reach here for one close;
    // the entry is removed only once.
    m_unloaded = true;
    if (ui::IMdiHost* host = ui::MdiHost(); host && IsListWindow()) {
        host->HideTBButton(QString(), true);
        host->RemToWin(m_info.caption);
    }
}

void PlaceholderForm::closeEvent(QCloseEvent* event) {
    // Inside a child frame QDialog's own close handling would call reject(), which
    // closes the frame again.
    if (subWindowOf(this)) {
        // The frame is closing this dialog, so the dialog only unloads and accepts the event.
        Form_Unload();
        event->accept();
        return;
    }
    // Outside a frame QDialog decides, and the window unloads only when the close was accepted.
    QDialog::closeEvent(event);
    if (event->isAccepted())
        Form_Unload();
}

void PlaceholderForm::reject() {
    if (QMdiSubWindow* sub = subWindowOf(this)) {
        // The frame's close comes back through closeEvent, which unloads, so nothing more is done
        // here.
        sub->close();
        return;
    }
    Form_Unload();
    QDialog::reject();
}
