/*
 * Runs the Print dialog: a hidden mode box, a rich-text box under a letter toolbar, and three
 * buttons below it. OpenFor fills the mode, the text and the document name before the window is
 * shown. The Veltora button and the toolbar's Print key both go to PreviewLetter with that name,
 * and every other toolbar key goes to FormatLetter. The Word button writes the box's text as a
 * UTF-8, CR LF file named temp.doc. It tries the program folder first and the per-user data folder
 * second, then asks the desktop to open the file.
 */
#include "jobs/FrmPrintDB.h"

#include "core/data/EditorControls.h"
#include "jobs/LetterToolBar.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/OwnerOnly.h"
#include "platform/runtime/TextFile.h"
#include "platform/shell/Shell.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/RichTextBox.h"
#include "reports/modPrinting.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

// One fixed name, so each hand-off goes to the same path in whichever folder takes it.
const QString kHandOffFile = QStringLiteral("temp.doc");

// The per-user data folder; the program folder itself when that is where it lives.
QString UserDataFolder() {
    // An empty writable location gives an empty path, which Command2_Click takes as no second
    // folder to try.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return base.isEmpty() ? QString() : QDir(base).filePath(QStringLiteral("veltora-orvil"));
}

} // namespace

FrmPrintDB::FrmPrintDB(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmPrintDB"));
    setWindowTitle(QStringLiteral("Print"));
    tbToolBar = NewLetterToolBar(this);
    // Hidden; it holds the mode OpenFor sets and reads "0" until then.
    TxtTab = new QLineEdit(QStringLiteral("0"), this);
    TxtTab->setObjectName(QStringLiteral("TxtTab"));
    TxtTab->setVisible(false);
    RichTextBox1 = new ui::RichTextBox(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->SetDefaultFont(QFont(QStringLiteral("Arial"), 9));
    CmdPreviewPrint =
        NewButton(this, QStringLiteral("CmdPreviewPrint"), QStringLiteral("&Preview and Print With Veltora"));
    Command2 = NewButton(this, QStringLiteral("Command2"), QStringLiteral("Preview and print with MS Word"));
    Command1 = NewButton(this, QStringLiteral("Command1"), QStringLiteral("&Close"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CmdPreviewPrint);
    buttons->addWidget(Command2);
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tbToolBar);
    layout->addWidget(RichTextBox1, 1);
    layout->addLayout(buttons);
    resize(760, 560);

    connect(CmdPreviewPrint, &QPushButton::clicked, this, &FrmPrintDB::CmdPreviewPrint_Click);
    connect(Command2, &QPushButton::clicked, this, &FrmPrintDB::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &FrmPrintDB::Command1_Click);
    connect(tbToolBar, &ui::KeyedToolBar::ButtonClick, this, &FrmPrintDB::tbToolBar_ButtonClick);
}

void FrmPrintDB::OpenFor(const QString& mode, const QString& text, const QString& documentName) {
    TxtTab->setText(mode);
    RichTextBox1->setPlainText(text);
    DocumentName = documentName;
}

void FrmPrintDB::CmdPreviewPrint_Click() {
    PreviewLetter(*RichTextBox1, QStringLiteral("Print Letter"), DocumentName);
}

void FrmPrintDB::Command2_Click() {
    QString text = RichTextBox1->Text();
    // Line separators become newlines first, and then every newline becomes CR LF; for example
    // "a", a line separator, "b\nc" becomes "a\r\nb\r\nc".
    text.replace(QChar::LineSeparator, u'\n').replace(u'\n', QLatin1String("\r\n"));
    // The extra CR LF ends the last line as well.
    const QByteArray bytes = (text + QLatin1String("\r\n")).toUtf8();
    // The program folder may be shared and closed to the user; then the user's own folder.
    QStringList folders{rt::AppPath()};
    // The user folder is skipped when it is empty or is the same directory as the program folder,
    // so one place is never tried twice.
    if (const QString user = UserDataFolder(); !user.isEmpty() && QDir(user) != QDir(rt::AppPath()))
        folders << user;
    QString file;
    // Carries the failure description from the write or the open into the messages below.
    rt::ErrorInfo error;
    for (const QString& folder : folders) {
        const QString candidate = QDir(folder).filePath(kHandOffFile);
        // Both the folder step and the write must succeed; if either fails, the loop moves on to
        // the next folder.
        if (rt::MakeOwnerOnlyPath(folder) && rt::WriteOwnerOnlyFile(candidate, bytes, &error)) {
            file = candidate;
            break;
        }
    }
    // Empty only when no folder took the file.
    if (file.isEmpty()) {
        MsgBox(QStringLiteral("The document could not be written for the word processor: ") +
                   error.description,
               vb::vbExclamation);
        return;
    }
    // The file opens in whatever program the desktop associates with it; only a failure to launch
    // is reported.
    if (!shell::OpenDocument(file, &error))
        MsgBox(QStringLiteral("No program could open %1: %2").arg(file, error.description),
               vb::vbExclamation);
}

void FrmPrintDB::Command1_Click() {
    close();
}

void FrmPrintDB::tbToolBar_ButtonClick(const QString& key) {
    // Print is the one key handled here; every other key goes to FormatLetter on the same box.
    if (key == QLatin1String("Print"))
        CmdPreviewPrint_Click();
    else
        FormatLetter(*RichTextBox1, key); // New, Open, Save, Save As, Cut, Copy and Paste do nothing
}
