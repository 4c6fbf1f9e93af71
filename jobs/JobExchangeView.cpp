/*
 * Builds the hidden "Import and Export options" group: the export, import and "List" buttons, a
 * box for the last file used and a list of lines. Export takes the order id and customer details
 * from JobDetails and the item lines from the document, then writes them to a ".vel" file. Import
 * reads such a file and appends its items to the document, through ChangeDocument when the editor
 * supplies it. After an import, LinesImported is raised and any skipped lines are reported. "List"
 * copies the document's item lines into List1.
 */
#include "jobs/JobExchangeView.h"

#include "core/data/EditorControls.h"
#include "jobs/model/JobDocument.h"
#include "jobs/model/JobExchangeFile.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/OwnerOnly.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/WaitCursor.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Folder name that the file dialogs open in; exchangeFolder resolves it anew on each use.
const QString kExchangeFolder = QStringLiteral("import-export");

// The item lines of the item text up to the first empty one.
QStringList itemRows(const QString& items) {
    QStringList rows;
    for (const QString& line : items.split(QStringLiteral("\r\n"))) {
        if (line.isEmpty())
            break;
        rows << line;
    }
    return rows;
}

QString exchangeFolder() {
    // Every call resolves the path and passes it to rt::MakeOwnerOnlyPath before a dialog is
    // shown.
    const QString folder = rt::ResolvePath(kExchangeFolder);
    rt::MakeOwnerOnlyPath(folder);
    return folder;
}

} // namespace

JobExchangeView::JobExchangeView(QWidget* hidden, JobDocument& document)
    : QGroupBox(QStringLiteral("Import and Export options"), hidden), m_document(document) {
    setObjectName(QStringLiteral("Frame14"));
    CmdExport = NewButton(this, QStringLiteral("CmdExport"), QStringLiteral("Export .vel File"));
    CmdImport = NewButton(this, QStringLiteral("CmdImport"), QStringLiteral("Import .vel File"));
    Command10 = NewButton(this, QStringLiteral("Command10"), QStringLiteral("List"));
    Text7 = new QLineEdit(this);
    Text7->setObjectName(QStringLiteral("Text7"));
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    auto* exchange = new QGridLayout(this);
    exchange->addWidget(CmdExport, 0, 0);
    exchange->addWidget(CmdImport, 0, 1);
    exchange->addWidget(Command10, 0, 2);
    exchange->addWidget(Text7, 1, 0, 1, 3);
    exchange->addWidget(List1, 2, 0, 1, 3);
    connect(CmdExport, &QPushButton::clicked, this, &JobExchangeView::CmdExport_Click);
    connect(CmdImport, &QPushButton::clicked, this, &JobExchangeView::CmdImport_Click);
    connect(Command10, &QPushButton::clicked, this, &JobExchangeView::Command10_Click);
}

void JobExchangeView::CmdExport_Click() {
    // Without JobDetails an empty JobExchange is written, and its empty order id is the suggested
    // file name.
    JobExchange job = JobDetails ? JobDetails() : JobExchange{};
    QString file =
        GetSaveFileName(QStringLiteral("Export File..."), QDir(exchangeFolder()).filePath(job.orderID),
                        QStringLiteral("Veltora File (*.vel)"));
    if (file.isEmpty())
        return;
    // A name with no suffix gets ".vel" ("job1" becomes "job1.vel"), but a name typed with another
    // suffix keeps it.
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".vel");
    // The rows come from the document's text as it stands once the dialog has closed.
    job.rows = itemRows(m_document.ItemText());
    rt::ErrorInfo error;
    bool written = false;
    {
        // The wait cursor lasts only for the write, so it is gone before any message box.
        ui::WaitCursor wait;
        written = jobexchange::Write(file, job, &error);
    }
    // On failure Text7 keeps the previous file name.
    if (!written) {
        MsgBox(QStringLiteral("The file %1 could not be written.\r\n%2").arg(file, error.description),
               vb::vbExclamation);
        return;
    }
    Text7->setText(file);
}

void JobExchangeView::CmdImport_Click() {
    const QString file = GetOpenFileName(QStringLiteral("Import A Veltora .vel File.."), exchangeFolder(),
                                         QStringLiteral("Import Veltora File (*.vel)"));
    if (file.isEmpty())
        return;
    JobExchangeRows read;
    {
        ui::WaitCursor wait;
        read = jobexchange::Read(file);
    }
    // A file with a row that cannot be used adds nothing: the message names each such row.
    if (!read.error.description.isEmpty()) {
        MsgBox(QStringLiteral("Error:  ") + read.error.description);
        return;
    }
    // The lines as read, each checked as a typed line is; rows of earlier releases have gained
    // their sixth field.
    const auto change = [&read](JobDocument& document) { document.SetItems(document.Items() + read.items); };
    if (ChangeDocument)
        ChangeDocument(change);
    else
        change(m_document);
    Text7->setText(file);
    // The notice depends on read.rows, not on the items appended.
    if (!read.rows.isEmpty() && LinesImported)
        LinesImported();
    // Incomplete lines are reported only after the usable ones were added.
    if (read.skipped > 0)
        MsgBox(QStringLiteral("%1 line(s) of the file were incomplete and have not been added.")
                   .arg(read.skipped),
               vb::vbExclamation);
}

void JobExchangeView::Command10_Click() {
    // Lines are appended to whatever List1 already holds, so each click adds them again.
    List1->addItems(itemRows(m_document.ItemText()));
}
