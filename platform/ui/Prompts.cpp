/*
 * VB-style prompts, built on a replaceable backend that is created on first use and shared for the
 * whole run, with the Qt dialog backend as its default. Each free entry point first asks
 * QuestionRefused: if the question is refused, MsgBox answers as Esc would and the others return
 * "", without reaching the backend. Otherwise MsgBox and InputBox fill an empty title with the
 * application title, and the call goes to whichever backend is installed. Qt dialogs take their
 * parent from PromptParent, so a prompt opens over the modal window running, else the active
 * window, else the stored dialog parent.
 */
#include "platform/ui/Prompts.h"

#include "platform/runtime/AppInfo.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/RefusedQuestion.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace ui {

namespace {

class QtPromptBackend final : public PromptBackend {
public:
    int msgBox(const QString& prompt, int style, const QString& title) override {
        QMessageBox box(PromptParent());
        box.setWindowTitle(title);
        box.setText(prompt);
        // Bits 4 to 6 choose the icon. For style 36 (vbYesNo + vbQuestion), 36 & 0x70 is 32, so
        // the box shows the question icon.
        switch (style & 0x70) {
        case vb::vbCritical:
            box.setIcon(QMessageBox::Critical);
            break;
        case vb::vbQuestion:
            box.setIcon(QMessageBox::Question);
            break;
        case vb::vbExclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case vb::vbInformation:
            box.setIcon(QMessageBox::Information);
            break;
        default:
            box.setIcon(QMessageBox::NoIcon);
            break;
        }
        struct Btn {
            QMessageBox::StandardButton qt;
            int answer;
        };
        std::vector<Btn> buttons;
        // The low three bits choose the button set; 36 & 0x7 is 4, so Yes then No. Values 6 and 7
        // have no set and fall to OK alone.
        switch (style & 0x7) {
        case vb::vbOKCancel:
            buttons = {{QMessageBox::Ok, vb::vbOK}, {QMessageBox::Cancel, vb::vbCancel}};
            break;
        case vb::vbAbortRetryIgnore:
            buttons = {{QMessageBox::Abort, vb::vbAbort},
                       {QMessageBox::Retry, vb::vbRetry},
                       {QMessageBox::Ignore, vb::vbIgnore}};
            break;
        case vb::vbYesNoCancel:
            buttons = {{QMessageBox::Yes, vb::vbYes},
                       {QMessageBox::No, vb::vbNo},
                       {QMessageBox::Cancel, vb::vbCancel}};
            break;
        case vb::vbYesNo:
            buttons = {{QMessageBox::Yes, vb::vbYes}, {QMessageBox::No, vb::vbNo}};
            break;
        case vb::vbRetryCancel:
            buttons = {{QMessageBox::Retry, vb::vbRetry}, {QMessageBox::Cancel, vb::vbCancel}};
            break;
        default:
            buttons = {{QMessageBox::Ok, vb::vbOK}};
            break;
        }
        for (const Btn& b : buttons)
            box.addButton(b.qt);
        // Bits 8 and 9 give the 0-based default button: vbDefaultButton2 (256) gives 1, the second
        // button. An index past the set, such as 512 with Yes/No, sets no default.
        const size_t def = static_cast<size_t>((style & 0x300) >> 8);
        if (def < buttons.size())
            box.setDefaultButton(buttons[def].qt);
        box.exec();
        // The answer is found by matching the clicked standard button against this box's own set,
        // so only answers of that set can come back.
        const auto clicked = box.standardButton(box.clickedButton());
        for (const Btn& b : buttons)
            if (b.qt == clicked)
                return b.answer;
        // Closed without a button.
        return EscAnswer(style);
    }

    bool inputBox(const QString& prompt, const QString& title, const QString& defaultText,
                  QString& answer) override {
        bool ok = false;
        // ok is false when the user cancels, and the caller then ignores whatever text comes back.
        answer = QInputDialog::getText(PromptParent(), title, prompt, QLineEdit::Normal, defaultText, &ok);
        return ok;
    }

    QString openFileName(const QString& title, const QString& dir, const QString& filter) override {
        return QFileDialog::getOpenFileName(PromptParent(), title, dir, filter);
    }
    QString saveFileName(const QString& title, const QString& dir, const QString& filter) override {
        return QFileDialog::getSaveFileName(PromptParent(), title, dir, filter);
    }
    QString folderName(const QString& title, const QString& dir) override {
        return QFileDialog::getExistingDirectory(PromptParent(), title, dir);
    }
};

// Prompts() dereferences this without a check; it cannot be null, because SetPromptBackend puts a
// Qt backend in place of a null one.
std::unique_ptr<PromptBackend>& backendStore() {
    static std::unique_ptr<PromptBackend> backend = std::make_unique<QtPromptBackend>();
    return backend;
}

// A QPointer reads null once its window is destroyed, so DialogParent never returns a deleted
// window.
QPointer<QWidget>& parentStore() {
    static QPointer<QWidget> parent;
    return parent;
}

} // namespace

std::unique_ptr<PromptBackend> SetPromptBackend(std::unique_ptr<PromptBackend> backend) {
    // The old backend is moved out first and handed back, so a test can install its own and later
    // restore the old one.
    auto old = std::move(backendStore());
    backendStore() = backend ? std::move(backend) : std::make_unique<QtPromptBackend>();
    return old;
}

PromptBackend& Prompts() {
    return *backendStore();
}

void SetDialogParent(QWidget* parent) {
    parentStore() = parent;
}
QWidget* DialogParent() {
    // Unlike PromptParent, the active window is not consulted: a window opened now belongs to the
    // running modal window or to the stored parent only.
    if (QWidget* modal = RunningModal())
        return modal;
    return parentStore().data();
}

// A prompt belongs to what the user is looking at; parented so, it always stays on top of it.
QWidget* PromptParent() {
    if (QWidget* modal = RunningModal())
        return modal;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return DialogParent();
}

int EscAnswer(int style) {
    // Buttons are matched on the same low three bits as in msgBox, so a style with an icon or a
    // default button, such as 36, still answers vbNo.
    switch (style & 0x7) {
    case vb::vbOKCancel:
    case vb::vbYesNoCancel:
    case vb::vbRetryCancel:
        return vb::vbCancel;
    case vb::vbYesNo:
        return vb::vbNo;
    case vb::vbAbortRetryIgnore:
        // Esc does not close this box; Abort is its way to give up.
        return vb::vbAbort;
    default:
        return vb::vbOK;
    }
}

} // namespace ui

int MsgBox(const QString& prompt, int style, const QString& title) {
    // Refusal is checked before the title is filled in; a refused vbYesNo box answers vbNo at
    // once, with no dialog shown.
    if (ui::QuestionRefused(QStringLiteral("MsgBox"), QStringLiteral("message box: ") + prompt))
        return ui::EscAnswer(style);
    return ui::Prompts().msgBox(prompt, style, title.isEmpty() ? rt::AppTitle() : title);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    if (ui::QuestionRefused(QStringLiteral("InputBox"), QStringLiteral("input box: ") + prompt))
        return QString();
    QString answer;
    // Cancel and an empty answer both come back as "", so callers cannot tell them apart.
    if (!ui::Prompts().inputBox(prompt, title.isEmpty() ? rt::AppTitle() : title, defaultText, answer))
        return QString();
    return answer;
}

QString GetOpenFileName(const QString& title, const QString& dir, const QString& filter) {
    // The file and folder dialogs pass the title through as given; no application title is filled
    // in.
    if (ui::QuestionRefused(QStringLiteral("GetOpenFileName"), QStringLiteral("file dialog: ") + title))
        return QString();
    return ui::Prompts().openFileName(title, dir, filter);
}

QString GetSaveFileName(const QString& title, const QString& dir, const QString& filter) {
    if (ui::QuestionRefused(QStringLiteral("GetSaveFileName"), QStringLiteral("file dialog: ") + title))
        return QString();
    return ui::Prompts().saveFileName(title, dir, filter);
}

QString BrowseForFolder(const QString& title, const QString& dir) {
    if (ui::QuestionRefused(QStringLiteral("BrowseForFolder"), QStringLiteral("folder dialog: ") + title))
        return QString();
    return ui::Prompts().folderName(title, dir);
}
