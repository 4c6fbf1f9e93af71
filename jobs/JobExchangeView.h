#pragma once

#include <QGroupBox>
#include <functional>

class JobDocument;
class QLineEdit;
class QListWidget;
class QPushButton;
struct JobExchange;

// The job editor's frame "Import and Export options" (never shown): the job's item lines
// written to an exchange file (".vel") or read from one and added after the job's own,
// and a list of the lines. The lines are the document's; the job's details and what an
// import changes on screen are the editor's, asked for through the callbacks.
class JobExchangeView : public QGroupBox {
public:
    // The frame goes into `hidden`, with the editor's other unseen boxes.
    JobExchangeView(QWidget* hidden, JobDocument& document);

    // The job's order id and customer details as the editor's boxes hold them (no lines).
    std::function<JobExchange()> JobDetails;
    // The document changed by the given change, then shown again.
    std::function<void(const std::function<void(JobDocument&)>&)> ChangeDocument;
    // Lines were added by an import: the job has changed.
    std::function<void()> LinesImported;

    void CmdExport_Click();
    // The lines are added after the job's own; the file's details never change the customer.
    void CmdImport_Click();
    // "List": the job's item lines into List1.
    void Command10_Click();

    QPushButton* CmdExport;
    QPushButton* CmdImport;
    QPushButton* Command10;
    QLineEdit* Text7; // the last file written or read
    QListWidget* List1;

private:
    JobDocument& m_document;
};
