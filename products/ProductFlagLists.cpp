/*
 * Defines three product tick lists that each write one flag column on the ticked products of the
 * page, and the base class that does the work. Each window only hands ProductFlagList a Kind: its
 * name, title, filter, page size, button faces, the column and value to write, and its messages.
 * flagList turns a Kind into the list's query over tbl_AR_Products. ApplyTicked checks the page,
 * asks the user, then writes through ApplyUnlessChangedMeanwhile and SetProductFlag, and re-reads
 * the list when the write is done.
 */
#include "products/ProductFlagLists.h"

#include "core/data/EditorSave.h"
#include "core/model/CurrentUser.h"
#include "platform/ui/IMdiHost.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/WaitCursor.h"
#include "products/ListedProducts.h"

namespace {

// The note ends the question of both online-store lists. kInStore is the filter shared by the
// in-store list and the product manager.
const QString kCompileNote =
    QStringLiteral("You will need to compile this new list and upload it to your web site.");
// With COLLATE NOCASE, a stored "Yes" or "yes" also matches.
const QString kInStore = QStringLiteral("InStoreOnline = 'YES' COLLATE NOCASE");

ListConfig flagList(const ProductFlagList::Kind& kind) {
    ListConfig config;
    config.name = kind.name;
    config.title = kind.title;
    config.fields =
        QStringLiteral("PK, SName, ProductNameCode, Category, QtyInStock, QtyOnOrder ,SellingPrice, "
                       "InStoreOnline");
    config.tables = QStringLiteral("tbl_AR_Products");
    config.where = kind.where;
    config.sortOrder = QStringLiteral("PK ASC");
    config.pageSize = kind.pageSize;
    // The columns name the same fields as config.fields, in the same order, and each caption is
    // the field name. Every column has width 1440 except SName, which has 3000.
    for (const char* field : {"PK", "SName", "ProductNameCode", "Category", "QtyInStock", "QtyOnOrder",
                              "SellingPrice", "InStoreOnline"})
        config.columns.append({QString::fromLatin1(field), QLatin1String(field) == "SName" ? 3000 : 1440});
    config.table = QStringLiteral("tbl_AR_Products");
    return config;
}

} // namespace

// m_kind is set before the body runs, so it is already filled in when Form_Load is called here.
ProductFlagList::ProductFlagList(const Kind& kind, QWidget* parent)
    : TickListWindow(flagList(kind), kind.faces, parent), m_kind(kind) {
    Form_Load();
}

// Three early exits come first, in order: an empty page, nothing ticked, or a No to the question.
// None of them writes anything.
void ProductFlagList::ApplyTicked() {
    if (lvList->ListItems().Count() == 0) {
        MsgBox(m_kind.emptyMessage, vb::vbExclamation);
        return;
    }
    if (TickedKeys().isEmpty()) {
        MsgBox(QStringLiteral("Nothing to do! Have you ticked a product?"), vb::vbExclamation);
        return;
    }
    // The dialog defaults to No, so pressing Enter cancels.
    if (MsgBox(m_kind.question, vb::vbQuestion | vb::vbYesNo | vb::vbDefaultButton2) != vb::vbYes)
        return;
    // The flags are set only on products as listed: another copy's change of the flag meanwhile
    // is asked about, inside the write; each product set records the date and the user.
    const std::optional<ChangeResult> applied = ApplyUnlessChangedMeanwhile(
        *this, ListedRows(*lvList, Config().columns), false, [this](const QList<PageRow>& rows) {
            // The wait cursor lives only for one write pass, so it is gone while applyToChanged
            // shows its question.
            const ui::WaitCursor hourglass;
            return SetProductFlag(m_kind.column, m_kind.value, rows, CurrentUser.PK);
        });
    // Nullopt means the user said No. The list has already been re-read and nothing was written,
    // so there is nothing to report.
    if (!applied)
        return;
    // Changed never comes back here, because the loop handles it, so any status other than Done is
    // reported as a database error under the list's name.
    if (applied->status != ChangeStatus::Done) {
        ReportDatabaseError(applied->error, Config().name, QStringLiteral("ApplyTicked"));
        return;
    }
    // The re-read drops products that no longer match the filter. For example, a product set to NO
    // leaves the in-store list, whose filter is InStoreOnline = 'YES'.
    RefreshRecords();
    // When there is no MDI host, the info message is simply not updated.
    if (ui::IMdiHost* host = ui::MdiHost())
        host->UpdateInfoMsg();
    MsgBox(m_kind.done, vb::vbInformation, QStringLiteral("Confirm"));
}

// Lists products in the store, 500 to a page, and sets InStoreOnline to NO on the ticked ones.
frmProductsInOnlineStore::frmProductsInOnlineStore(QWidget* parent)
    : ProductFlagList(
          {QStringLiteral("frmProductsInOnlineStore"),
           QStringLiteral("Products In Online Store"),
           kInStore,
           500,
           {QStringLiteral("Toggle"), QStringLiteral("Toggle All Checked Records")},
           QStringLiteral("InStoreOnline"),
           QStringLiteral("NO"),
           QStringLiteral("No record to Change."),
           QStringLiteral(
               "NOTE: This action will only toggle the items checked in these records onscreen "
               "now.\r\n\r\nAre you sure that you want to take all the checked records out of your "
               "online store?\r\n\r\nNOTE: This will clear all the checked records in this list and "
               "the products will on longer be in your online store.\r\n\r\n") +
               kCompileNote,
           QStringLiteral("Record has been successfully taken out of your online store\r\n\r\nNOTE: You will "
                          "need to compile this new list and upload to your web site.")},
          parent) {}

// Does the reverse of the in-store list: it lists products marked NO and sets the ticked ones to
// YES.
FrmProductsNOTInOnlineStore::FrmProductsNOTInOnlineStore(QWidget* parent)
    : ProductFlagList(
          {QStringLiteral("FrmProductsNOTInOnlineStore"),
           QStringLiteral("Products NOT In Online Store"),
           QStringLiteral("InStoreOnline = 'NO' COLLATE NOCASE"),
           500,
           {QStringLiteral("Toggle"), QStringLiteral("Toggle All Checked Records")},
           QStringLiteral("InStoreOnline"),
           QStringLiteral("YES"),
           QStringLiteral("No record to Change."),
           QStringLiteral(
               "NOTE: This action will only toggle the items checked in these records on screen "
               "now.\r\n\r\nAre you sure that you want to add all the checked records to your online "
               "store?\r\n\r\nNOTE: This will clear all the checked records in this list and the "
               "products will be added to your online store.\r\n\r\n") +
               kCompileNote,
           QStringLiteral(
               "Record has been successfully Added to your online store\r\n\r\nNOTE: You will need "
               "to compile this new list and upload to your web site.")},
          parent) {}

// Lists the in-store products 75 to a page and sets Cleared to Y on the ticked ones. Its question
// has no compile note.
frmProductManager::frmProductManager(QWidget* parent)
    : ProductFlagList({QStringLiteral("frmProductManager"),
                       QStringLiteral("Product Manager"),
                       kInStore,
                       75,
                       {QStringLiteral("Clear"), QStringLiteral("Clear All Checked Records")},
                       QStringLiteral("Cleared"),
                       QStringLiteral("Y"),
                       QStringLiteral("No record to clear."),
                       QStringLiteral("Are you sure that you want to clear all the checked records in the "
                                      "list?\r\n\r\nNOTE: This will clear the all the checked records in the "
                                      "list from the product database."),
                       QStringLiteral("Record has been successfully cleared")},
                      parent) {}
