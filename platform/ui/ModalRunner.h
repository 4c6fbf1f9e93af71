#pragma once

#include <functional>

class QDialog;
class QWidget;
#include <QStringList>

// Shows windows modally. In the program this is QDialog::exec(); a test queues
// handlers that receive the dialog instead of a nested event loop, act on it (fill
// its controls, call its handlers) and return its result.
namespace ui {

using ModalHandler = std::function<int(QDialog&)>;

// Runs the dialog modally and returns its result code; while a connection of the program holds a
// write transaction it is not shown but rejected (RefusedQuestion.h). While it runs the dialog belongs
// to the window it is opened from (DialogParent(), as it was before this dialog): one
// without a parent, or with one that the running modal window blocks, is lent to that
// window and given back to its own parent when it returns.
int ShowModal(QDialog& dialog);
// The innermost modal window running through ShowModal, or nullptr.
QWidget* RunningModal();

// Test side: handlers are used first in, first out. With strict mode on, a modal
// window shown with no handler queued is recorded as unexpected and rejected.
void PushModalHandler(ModalHandler handler);
void SetModalStrict(bool strict);
int PendingModalHandlers();
// Object names of the dialogs that came without a handler; cleared by the call.
QStringList TakeUnexpectedModals();
void ResetModalRunner();

} // namespace ui
