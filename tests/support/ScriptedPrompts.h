#pragma once

#include "platform/ui/Prompts.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <utility>
#include <vector>

namespace test {

// What a window showed through the prompts.
struct ShownPrompt {
    enum Kind { Message, Input, OpenFile, SaveFile, Folder } kind;
    QString prompt; // message text, input prompt or dialog title
    QString title;
    int style = 0;
    QString dir; // file and folder dialogs: the folder or file name they open on
};

// Answers prompts from a queue and records every one shown. A prompt with no
// answer queued is recorded as unexpected (the fixture fails the test on it) and
// answered with the default: OK / first button, "" for inputs and dialogs.
class ScriptedPrompts final : public ui::PromptBackend {
public:
    void answerMsg(int answer) { m_msgAnswers.push_back(answer); }
    // Input boxes: the text typed; cancelled = true answers Cancel.
    void answerInput(const QString& text, bool cancelled = false) {
        m_inputAnswers.push_back({text, cancelled});
    }
    // File and folder dialogs: the name chosen ("" = cancelled).
    void answerFile(const QString& name) { m_fileAnswers.push_back(name); }

    const std::vector<ShownPrompt>& shown() const { return m_shown; }
    QStringList messages() const;       // the texts of the message boxes shown, in order
    QStringList savedFileNames() const; // the file names the save boxes shown suggested, in order
    const QStringList& unexpected() const { return m_unexpected; }
    // The questions the prompts and the modal runner refused to show because a write transaction
    // was open (the fixture fails the test on them), taken out by the call.
    void refuse(const QString& question) { m_refused.append(question); }
    QStringList takeRefused() { return std::exchange(m_refused, {}); }
    int pendingAnswers() const {
        return int(m_msgAnswers.size() + m_inputAnswers.size() + m_fileAnswers.size());
    }
    void clear();

    int msgBox(const QString& prompt, int style, const QString& title) override;
    bool inputBox(const QString& prompt, const QString& title, const QString& defaultText,
                  QString& answer) override;
    QString openFileName(const QString& title, const QString& dir, const QString& filter) override;
    QString saveFileName(const QString& title, const QString& dir, const QString& filter) override;
    QString folderName(const QString& title, const QString& dir) override;

private:
    QString nextFile(ShownPrompt::Kind kind, const QString& title, const QString& dir);

    struct Input {
        QString text;
        bool cancelled;
    };
    std::deque<int> m_msgAnswers;
    std::deque<Input> m_inputAnswers;
    std::deque<QString> m_fileAnswers;
    std::vector<ShownPrompt> m_shown;
    QStringList m_unexpected;
    QStringList m_refused;
};

} // namespace test
