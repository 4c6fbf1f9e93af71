#pragma once

#include <QString>

class QDialog;
class QLineEdit;
class QPushButton;

// The small prompts of the user windows: a line of text, one box (Text1) and two buttons,
// in a fixed window without a control box. A prompt whose first button is its default
// says so itself.
struct PromptParts {
    QLineEdit* box;
    QPushButton* ok;
    QPushButton* cancel;
};

PromptParts BuildPrompt(QDialog& dialog, const QString& text, const QString& okCaption, const char* okName,
                        const QString& cancelCaption, const char* cancelName);
