#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace ui {
class KeyedToolBar;
class RichTextBox;
} // namespace ui

// "Print": a document shown in a rich-text box, previewed and printed, or handed to the
// desktop's word processor as plain text. The opener hands it the mode (OpenFor: TxtTab
// "curtainwizard", "1" to "4", "s1", "s2"), for the curtain wizard the box's text, and the
// name the printed document goes by (the PDF file offered), then shows the window modally. The window loads
// nothing of its own for any mode, so the text it was handed stays as it is.
class FrmPrintDB : public QDialog {
    Q_OBJECT
public:
    explicit FrmPrintDB(QWidget* parent = nullptr);

    QLineEdit* TxtTab;
    ui::RichTextBox* RichTextBox1;
    QPushButton* CmdPreviewPrint;
    QPushButton* Command2;
    QPushButton* Command1;
    ui::KeyedToolBar* tbToolBar;
    // The printed document's name; empty: the program's title.
    QString DocumentName;

    // The mode, the text to show as plain text (markup-like characters stay as typed) and
    // the printed document's name.
    void OpenFor(const QString& mode, const QString& text = QString(),
                 const QString& documentName = QString());

    // Kept for the openers that call it; it has nothing to do.
    void FillForm() {}

    void CmdPreviewPrint_Click();
    // Writes the box's plain text (UTF-8, CR LF) to temp.doc in the program folder, or in
    // the per-user data folder when the program folder cannot take it, and opens it with
    // the desktop's program for it; a file that cannot be written or opened is reported.
    void Command2_Click();
    void Command1_Click();
    void tbToolBar_ButtonClick(const QString& key);
};
