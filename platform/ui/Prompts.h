#pragma once

#include <QString>
#include <memory>

class QWidget;

// Message boxes, input boxes and file, folder dialogs in the style the program's
// windows expect (VB button sets and answers). Every window asks through these free
// functions; tests replace the backend with scripted answers.
namespace vb {

enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7
};

} // namespace vb

namespace ui {

// What the functions below ask of the platform. The real one shows Qt dialogs.
class PromptBackend {
public:
    virtual ~PromptBackend() = default;
    // `title` is never empty here: MsgBox fills in the application title.
    virtual int msgBox(const QString& prompt, int style, const QString& title) = 0;
    // Returns false on Cancel.
    virtual bool inputBox(const QString& prompt, const QString& title, const QString& defaultText,
                          QString& answer) = 0;
    // Each returns "" when the user cancels. `filter` as Qt writes it ("Text (*.txt)").
    virtual QString openFileName(const QString& title, const QString& dir, const QString& filter) = 0;
    virtual QString saveFileName(const QString& title, const QString& dir, const QString& filter) = 0;
    virtual QString folderName(const QString& title, const QString& dir) = 0;
};

// Installs a backend (tests); nullptr restores the Qt dialogs. Returns the old one.
std::unique_ptr<PromptBackend> SetPromptBackend(std::unique_ptr<PromptBackend> backend);
PromptBackend& Prompts();

// The owner of a window opened now: the innermost modal window running, else the window
// set here (the main window). A window parented to it opens over it.
void SetDialogParent(QWidget* parent);
QWidget* DialogParent();
// The owner of a prompt shown now: the innermost modal window running, else the active
// window, else DialogParent().
QWidget* PromptParent();

// What a message box of `style` answers when closed by Esc: Cancel where it has one, else No,
// else OK.
int EscAnswer(int style);

} // namespace ui

// VB-style entry points. A box without its own title carries the application title. None is
// shown while a connection of the program holds a write transaction (RefusedQuestion.h): a
// message box then answers as Esc would (EscAnswer), the others as cancelled.
int MsgBox(const QString& prompt, int style = vb::vbOKOnly, const QString& title = QString());
// "" on Cancel.
QString InputBox(const QString& prompt, const QString& title = QString(),
                 const QString& defaultText = QString());
QString GetOpenFileName(const QString& title, const QString& dir = QString(),
                        const QString& filter = QString());
QString GetSaveFileName(const QString& title, const QString& dir = QString(),
                        const QString& filter = QString());
QString BrowseForFolder(const QString& title, const QString& dir = QString());
