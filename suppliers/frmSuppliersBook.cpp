/*
 * Builds the pattern-book list's configuration (sorted by supplier name, 75 rows a page) and hands
 * it to ListWindow in the constructor, then runs Form_Load. OpenEditor runs the book editor
 * modally with the state and key it is given, and points the editor back at this list so the
 * editor can refresh it after a save.
 */
#include "suppliers/frmSuppliersBook.h"

#include "suppliers/frmSuppliersBookAE.h"

namespace {

ListConfig bookList() {
    ListConfig config;
    config.name = QStringLiteral("frmSuppliersBook");
    config.fields =
        QStringLiteral("BookName,SuppliersName,Description,Customer,DateOut,DateBack, OverDue, Location, PK");
    config.tables = QStringLiteral("tbl_IC_Book");
    config.sortOrder = QStringLiteral("SuppliersName ASC");
    config.pageSize = 75;
    // PK is among the fetched fields but has no column here.
    config.columns = {{QStringLiteral("BookName"), 2400},    {QStringLiteral("SuppliersName"), 2200},
                      {QStringLiteral("Description"), 2600}, {QStringLiteral("Customer"), 2600},
                      {QStringLiteral("DateOut"), 1300},     {QStringLiteral("DateBack"), 1300},
                      {QStringLiteral("OverDue"), 1000},     {QStringLiteral("Location"), 1500}};
    config.table = QStringLiteral("tbl_IC_Book");
    // The editor refreshes the list after a save.
    config.refreshAfterEditor = false;
    config.editOnDoubleClick = true;
    return config;
}

} // namespace

frmSuppliersBook::frmSuppliersBook(QWidget* parent) : ListWindow(bookList(), parent) {
    Form_Load();
}

void frmSuppliersBook::OpenEditor(int state, int pk) {
    frmSuppliersBookAE editor;
    editor.State = state;
    editor.PK = pk;
    editor.srcList = this;
    editor.ShowModal();
}
