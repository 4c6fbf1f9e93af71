// The job editor's way to its estimating pages.
#include "core/data/modProcedure.h"
#include "jobs/FrmCurtainsAE.h"
#include "jobs/FrmEstimatingForm1.h"
#include "jobs/JobDetailsView.h"
#include "jobs/JobProductsView.h"
#include "platform/ui/Prompts.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

// Makes the two estimating buttons inside the hidden container, hides them as well, and wires
// their clicks to the handlers below.
void FrmCurtainsAE::buildEstimating(QWidget* hidden) {
    Command15 =
        new QPushButton(QStringLiteral("Compile Full Summary using Veltora Estimating Pages"), hidden);
    Command15->setObjectName(QStringLiteral("Command15"));
    Command18 = new QPushButton(QStringLiteral("Open Estimating Pages"), hidden);
    Command18->setObjectName(QStringLiteral("Command18"));
    for (QPushButton* b : {Command15, Command18})
        b->setVisible(false);
    connect(Command15, &QPushButton::clicked, this, &FrmCurtainsAE::Command15_Click);
    connect(Command18, &QPushButton::clicked, this, &FrmCurtainsAE::Command18_Click);
}

void FrmCurtainsAE::Command15_Click() {
    // Asks first, with No as the default answer; any answer but Yes stops here.
    if (MsgBox(QStringLiteral("The estimating pages of this job are made again from its items. Continue?"),
               vb::vbYesNo | vb::vbQuestion | vb::vbDefaultButton2,
               QStringLiteral("Delete Item...")) != vb::vbYes)
        return;
    // A blank customer name (txtEntry[1]) stops the compile and switches to the Details tab (index
    // 0).
    if (IsBlank(Details->txtEntry[1]->text())) {
        MsgBox(QStringLiteral("Please enter in customers details to continue."));
        SSTab1->setCurrentIndex(0);
        return;
    }
    // The old page text is cleared before CmdCompileWizards_Click and Products->Command19_Click
    // run, so nothing from an earlier compile is kept; Command18_Click then opens the result with
    // its own checks.
    TxtListEstPages->clear();
    CmdCompileWizards_Click();
    Products->Command19_Click();
    MsgBox(QStringLiteral("Estimating Pages have been compiled. Please enter page breakes where needed."));
    Command18_Click();
}

void FrmCurtainsAE::Command18_Click() {
    if (IsBlank(Details->txtEntry[1]->text())) {
        MsgBox(QStringLiteral("Please enter in customers details to continue."));
        return;
    }
    // Opening needs compiled page text; an empty box shows a message and returns.
    if (TxtListEstPages->toPlainText().isEmpty()) {
        MsgBox(QStringLiteral("Please Compile Estimating Pages first then continue."));
        return;
    }
    // The dialog lives on the stack and is destroyed when this method returns; a view-only job
    // opens it view-only, and any other mode opens it for editing.
    FrmEstimatingForm1 pages(this);
    // Each edit of the pages goes into the job's own box; the job's save stores it.
    pages.SetJob({TxtListEstPages->toPlainText(),
                  m_mode == OpenMode::ViewOnly ? OpenMode::ViewOnly : OpenMode::Edit, &m_document,
                  [this](const QString& text) { TxtListEstPages->setPlainText(text); }});
    pages.OpenForJob(jobHeader());
    pages.ShowModal();
    // Once the dialog closes, the editor is refreshed as on a normal activation.
    Form_Activate();
}
