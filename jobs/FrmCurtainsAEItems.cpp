// The job editor's item and product lines: the document holds them; the grids and the
// hidden texts (TxtList2, TxtList) show them and are never read back.
#include "jobs/FrmCurtainsAE.h"
#include "jobs/JobDetailsView.h"

#include "jobs/JobProductsView.h"

#include "jobs/JobItemsView.h"
#include "jobs/JobProductEntryView.h"
#include "platform/ui/FlexGrid.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

int FrmCurtainsAE::dataRow(const ui::FlexGrid& grid) {
    return JobItemsView::DataRow(grid);
}

bool FrmCurtainsAE::askToRemove(const ui::FlexGrid& grid) {
    return JobItemsView::AskToRemove(grid);
}

namespace {

void setText(QPlainTextEdit& box, QString text) {
    box.setPlainText(text.remove(QLatin1Char('\r')));
}

} // namespace

void FrmCurtainsAE::ChangeDocument(const std::function<void(JobDocument&)>& change) {
    change(m_document);
    showDocument();
}

void FrmCurtainsAE::showDocument() {
    RebuildTxtList();
    showProducts();
    RebuildTxtList2();
    showItems();
}

void FrmCurtainsAE::showItems() {
    Items->ShowItems(joblines::FieldsOf(m_document.Items()));
    CalGrandTotals();
}

void FrmCurtainsAE::showProducts() {
    Products->ShowProducts();
    CalGrandTotals();
}

void FrmCurtainsAE::RebuildTxtList2() {
    setText(*TxtList2, m_document.ItemText());
}

void FrmCurtainsAE::RebuildTxtList() {
    setText(*TxtList, m_document.ProductText());
}

// A wizard changed the items: the text and grid follow and the job counts as changed.
void FrmCurtainsAE::itemsChanged() {
    RebuildTxtList2();
    showItems();
    cmdCancel->setEnabled(false);
    m_changed = true;
}

JobHeader FrmCurtainsAE::jobHeader() const {
    return {Details->txtEntry[1]->text(), Details->CusID->text(), txtCusAdd->text(),
            Details->txtEntry[0]->text()};
}

void FrmCurtainsAE::openWizard(const QString& name, ItemWizardOpening opening) {
    opening.sink = &m_document;
    opening.job = jobHeader();
    showModalForm(name, [&opening](QWidget& wizard) {
        if (auto* w = dynamic_cast<IJobItemWizard*>(&wizard))
            w->OpenForJob(opening);
    });
}
