/*
 * Lays out a prompt dialog with its label, the box Text1, and the two buttons pushed to the right.
 * It returns the three controls so the caller can wire the buttons and read the box. Every widget
 * is parented to the dialog.
 */
#include "core/PromptDialog.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

PromptParts BuildPrompt(QDialog& dialog, const QString& text, const QString& okCaption, const char* okName,
                        const QString& cancelCaption, const char* cancelName) {
    // A title bar only: CustomizeWindowHint with just WindowTitleHint leaves out the system
    // buttons.
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint);
    auto* label = new QLabel(text, &dialog);
    PromptParts parts{new QLineEdit(&dialog), new QPushButton(okCaption, &dialog),
                      new QPushButton(cancelCaption, &dialog)};
    parts.box->setObjectName(QStringLiteral("Text1"));
    parts.ok->setObjectName(QString::fromLatin1(okName));
    parts.cancel->setObjectName(QString::fromLatin1(cancelName));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(parts.ok);
    buttons->addWidget(parts.cancel);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addWidget(parts.box);
    layout->addLayout(buttons);
    // Fixes the window at the layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Typing starts in the box.
    parts.box->setFocus();
    return parts;
}
