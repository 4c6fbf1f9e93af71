#include "tests/support/ScriptedPrompts.h"

#include <QFileInfo>

namespace test {

// Each prompt method records what it showed, then pops the next queued answer of its kind. With an
// empty queue it logs the prompt as unexpected and returns a default. Open, save and folder
// dialogs share one answer queue through nextFile, so their answers are consumed in the order the
// dialogs appear, whatever their kind.
QStringList ScriptedPrompts::messages() const {
    QStringList out;
    for (const auto& p : m_shown)
        if (p.kind == ShownPrompt::Message)
            out.append(p.prompt);
    return out;
}

// Keeps only the last part of each save dialog's starting path, so "/x/out.pdf" gives "out.pdf".
QStringList ScriptedPrompts::savedFileNames() const {
    QStringList out;
    for (const auto& p : m_shown)
        if (p.kind == ShownPrompt::SaveFile)
            out.append(QFileInfo(p.dir).fileName());
    return out;
}

void ScriptedPrompts::clear() {
    m_msgAnswers.clear();
    m_inputAnswers.clear();
    m_fileAnswers.clear();
    m_shown.clear();
    m_unexpected.clear();
    m_refused.clear();
}

int ScriptedPrompts::msgBox(const QString& prompt, int style, const QString& title) {
    m_shown.push_back({ShownPrompt::Message, prompt, title, style, QString()});
    if (m_msgAnswers.empty()) {
        m_unexpected.append(QStringLiteral("message box: ") + prompt);
        // The low three bits of the style pick the button set; the default answer is its first
        // button, so vbYesNoCancel gets vbYes.
        switch (style & 0x7) {
        case vb::vbYesNo:
        case vb::vbYesNoCancel:
            return vb::vbYes;
        case vb::vbRetryCancel:
            return vb::vbRetry;
        case vb::vbAbortRetryIgnore:
            return vb::vbAbort;
        default:
            return vb::vbOK;
        }
    }
    const int answer = m_msgAnswers.front();
    m_msgAnswers.pop_front();
    return answer;
}

bool ScriptedPrompts::inputBox(const QString& prompt, const QString& title, const QString& defaultText,
                               QString& answer) {
    m_shown.push_back({ShownPrompt::Input, prompt, title, 0, QString()});
    if (m_inputAnswers.empty()) {
        m_unexpected.append(QStringLiteral("input box: ") + prompt);
        answer = defaultText;
        return true;
    }
    const Input in = m_inputAnswers.front();
    m_inputAnswers.pop_front();
    // A cancelled answer yields an empty text and returns false.
    answer = in.cancelled ? QString() : in.text;
    return !in.cancelled;
}

QString ScriptedPrompts::nextFile(ShownPrompt::Kind kind, const QString& title, const QString& dir) {
    // The title fills both the prompt and title fields, because a file dialog has no separate
    // message text.
    m_shown.push_back({kind, title, title, 0, dir});
    if (m_fileAnswers.empty()) {
        m_unexpected.append(QStringLiteral("file dialog: ") + title);
        return QString();
    }
    QString name = m_fileAnswers.front();
    m_fileAnswers.pop_front();
    return name;
}

QString ScriptedPrompts::openFileName(const QString& title, const QString& dir, const QString&) {
    return nextFile(ShownPrompt::OpenFile, title, dir);
}
QString ScriptedPrompts::saveFileName(const QString& title, const QString& dir, const QString&) {
    return nextFile(ShownPrompt::SaveFile, title, dir);
}
QString ScriptedPrompts::folderName(const QString& title, const QString& dir) {
    return nextFile(ShownPrompt::Folder, title, dir);
}

} // namespace test
