#include "platform/ui/ModalRunner.h"

#include "platform/ui/Prompts.h"
#include "platform/ui/RefusedQuestion.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <deque>

namespace ui {

namespace {
struct RunnerState {
    std::deque<ModalHandler> handlers;
    bool strict = false;
    QStringList unexpected;
    // The modal windows running, innermost last.
    QList<QPointer<QDialog>> running;
};
RunnerState& state() {
    static RunnerState s;
    return s;
}

bool ownedBy(const QWidget* widget, const QWidget* owner) {
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w == owner)
            return true;
    return false;
}

// A modal window belongs to the window it is opened from, so that the window system keeps
// it over that window and leaves the opener where it was. One made without a parent, or
// for a window that a running modal window blocks (the main window, a list window), is
// lent to its opener while it runs, and handed back afterwards: a window kept between
// runs must not go when the window that last opened it closes.
class Lending {
public:
    explicit Lending(QDialog& dialog) : m_dialog(&dialog), m_home(dialog.parentWidget()) {
        QWidget* owner = DialogParent();
        if (!owner || owner == &dialog)
            return;
        if (m_home && (!RunningModal() || ownedBy(m_home, owner)))
            return;
        m_lent = true;
        dialog.setParent(owner, dialog.windowFlags());
    }
    ~Lending() {
        if (m_lent && m_dialog && m_dialog->parentWidget() != m_home)
            m_dialog->setParent(m_home, m_dialog->windowFlags());
    }
    Lending(const Lending&) = delete;
    Lending& operator=(const Lending&) = delete;

private:
    QPointer<QDialog> m_dialog;
    QPointer<QWidget> m_home;
    bool m_lent = false;
};

// The dialog counts as running from before its handler or loop starts until it returns.
class Running {
public:
    explicit Running(QDialog& dialog) { state().running.append(&dialog); }
    ~Running() { state().running.removeLast(); }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
};
} // namespace

QWidget* RunningModal() {
    const QList<QPointer<QDialog>>& running = state().running;
    for (qsizetype i = running.size() - 1; i >= 0; --i)
        if (running[i])
            return running[i];
    return nullptr;
}

int ShowModal(QDialog& dialog) {
    RunnerState& s = state();
    if (QuestionRefused(QStringLiteral("ShowModal"),
                        QStringLiteral("modal window: ") + dialog.objectName())) {
        dialog.reject();
        return QDialog::Rejected;
    }
    const Lending lent(dialog);
    const Running running(dialog);
    if (!s.handlers.empty()) {
        ModalHandler handler = std::move(s.handlers.front());
        s.handlers.pop_front();
        dialog.setModal(true);
        return handler(dialog);
    }
    if (s.strict) {
        s.unexpected.append(dialog.objectName());
        dialog.reject();
        return QDialog::Rejected;
    }
    return dialog.exec();
}

void PushModalHandler(ModalHandler handler) {
    state().handlers.push_back(std::move(handler));
}
void SetModalStrict(bool strict) {
    state().strict = strict;
}
int PendingModalHandlers() {
    return int(state().handlers.size());
}

QStringList TakeUnexpectedModals() {
    QStringList out;
    out.swap(state().unexpected);
    return out;
}

void ResetModalRunner() {
    state().handlers.clear();
    state().unexpected.clear();
    state().strict = false;
}

} // namespace ui
