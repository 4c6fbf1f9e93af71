/*
 * Shows the category table as a paged list, opens the category editor on demand, and asks the
 * category store before a delete.
 */
#include "products/frmCategories.h"

#include "core/data/EditorSave.h"
#include "products/frmCategoriesAE.h"
#include "products/model/CategoryStore.h"

namespace {

// Sorted by name, with 75 rows a page.
ListConfig categoryList() {
    ListConfig config;
    config.name = QStringLiteral("frmCategories");
    config.fields = QStringLiteral("CategoryName,Description,PK");
    config.tables = QStringLiteral("tbl_IC_Category");
    config.sortOrder = QStringLiteral("CategoryName ASC");
    config.pageSize = 75;
    config.columns = {{QStringLiteral("Category Name"), 6288}, {QStringLiteral("Description"), 10708}};
    config.table = QStringLiteral("tbl_IC_Category");
    // No administrator level is needed; the editor refreshes the list itself after a save.
    config.deleteNeedsAdmin = false;
    config.refreshAfterEditor = false;
    config.updateInfoAfterDelete = false;
    config.editOnDoubleClick = true;
    return config;
}

} // namespace

frmCategories::frmCategories(QWidget* parent) : ListWindow(categoryList(), parent) {
    Form_Load();
}

void frmCategories::OpenEditor(int state, int pk) {
    // The editor is destroyed when this method returns, so it is usable only while ShowFor runs.
    frmCategoriesAE editor(this);
    editor.ShowFor(this, state, pk);
}

bool frmCategories::DeleteAllowed(int pk) {
    rt::ErrorInfo error;
    // The store's verdict and any error it filled are both handed to ReportDeleteVerdict, whose
    // result decides whether the delete goes ahead.
    return ReportDeleteVerdict(CategoryStore::CheckDelete(pk, &error), error);
}
