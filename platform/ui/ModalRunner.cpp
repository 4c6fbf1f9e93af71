#include "platform/ui/ModalRunner.h"

#include <QDialog>
#include <deque>

namespace ui {

namespace {
struct RunnerState {
    std::deque<ModalHandler> handlers;
    bool strict = false;
    QStringList unexpected;
};
RunnerState& state() {
    static RunnerState s;
    return s;
}
} // namespace

int ShowModal(QDialog& dialog) {
    RunnerState& s = state();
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
