/*
 * Builds the "Add New Company" dialog and, on OK, checks the typed name, has
 * companies::CreateCompany make the company, and reports the outcome. An empty name does nothing.
 * A refused name, a failed folder or a failed copy shows a critical message and leaves the dialog
 * open. Only a Made result adds the row to the opening chooser and accepts the dialog. Cancel
 * rejects without creating anything.
 */
#include "core/FrmNewJob.h"

#include "core/FrmSReg.h"
#include "core/model/CompanyList.h"
#include "platform/ui/Prompts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

FrmNewJob::FrmNewJob(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmNewJob"));
    setWindowTitle(QStringLiteral("Add New Company"));
    // CustomizeWindowHint with only WindowTitleHint leaves a title bar with no close button, so
    // Cancel or Escape are the ways out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2 = new QLineEdit(QStringLiteral("\\companies\\"), this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setReadOnly(true);
    Command2 = new QPushButton(QStringLiteral("OK"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command1 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command1->setObjectName(QStringLiteral("Command1"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(
        new QLabel(QStringLiteral("Enter in a Company name and year E.G Veltora2009 and click OK."), this), 0,
        0, 1, 3);
    layout->addWidget(Text1, 1, 0, 1, 3);
    layout->addWidget(new QLabel(QStringLiteral("Path"), this), 2, 0);
    layout->addWidget(Text2, 2, 1, 1, 2);
    auto* tip = new QLabel(
        QStringLiteral("Help Tip: Once you have setup the new database . To change the company name "
                       "highlight the company line and right mouse click."),
        this);
    tip->setWordWrap(true);
    layout->addWidget(tip, 3, 0, 1, 3);
    layout->addWidget(Command2, 4, 1);
    layout->addWidget(Command1, 4, 2);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Command1, &QPushButton::clicked, this, &FrmNewJob::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &FrmNewJob::Command2_Click);
}

void FrmNewJob::Command1_Click() {
    reject();
}

void FrmNewJob::Command2_Click() {
    const QString name = Text1->text();
    // Only a truly empty name returns silently; a name of spaces goes on to RefusalOf.
    if (name.isEmpty())
        return;
    // A non-empty refusal is the reason shown to the user, word for word.
    if (const QString refusal = companies::RefusalOf(name); !refusal.isEmpty()) {
        MsgBox(refusal, vb::vbCritical);
        return;
    }
    const companies::Created made = companies::CreateCompany(name);
    switch (made.status) {
    case companies::Created::FolderFailed:
        MsgBox(
            QStringLiteral("Error:  ") + made.error.description +
                QStringLiteral("\nThis company folder is being used by another database change the name so "
                               "it is unique company."),
            vb::vbCritical);
        return;
    case companies::Created::CopyFailed:
        MsgBox(QStringLiteral("The company database could not be created, so the company is not listed:\n") +
                   made.error.description,
               vb::vbCritical);
        return;
    case companies::Created::Made:
        break;
    }
    // Chooser is a QPointer, so if the chooser was destroyed meanwhile the company is still
    // created but not added to any grid.
    if (Chooser)
        Chooser->AddCompany(name);
    MsgBox(QStringLiteral("New company File has been created at:\n") + made.path, vb::vbInformation);
    // The dialog closes only after the path has been shown.
    accept();
}
