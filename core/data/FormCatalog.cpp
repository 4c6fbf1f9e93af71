/*
 * Holds the fixed table of windows the main window can open and looks entries up by name.
 * FormCatalog builds the table on its first call and keeps it for the rest of the run, so
 * references and pointers into it stay valid. FindFormInfo walks it in order. Entries are grouped
 * as maximised list windows, list windows at their designed size, then dialogs.
 */
#include "core/data/FormCatalog.h"

// The function-local static is built once, on the first call, and every later call returns a
// reference to that same list.
const QList<FormInfo>& FormCatalog() {
    // Each list window has a seven-character mask of 't' and 'f', and each dialog has an empty
    // mask. Captions need not be unique: "frmSuppliersViewer" and "FrmSuppliersPYDB" share one.
    // Lookup goes by name only and ignores case, so the first entry whose name matches wins. A new
    // name that differs from an existing one only in case would never be found.
    static const QList<FormInfo> catalog = {
        // List windows shown as maximised children.
        {QStringLiteral("FrmCurtains"), QStringLiteral("Orders"), QStringLiteral("tttttft"), ShowMode::Child},
        {QStringLiteral("frmInvoice"), QStringLiteral("Sales Invoice"), QStringLiteral("tttttft"),
         ShowMode::Child},
        {QStringLiteral("frmStockOnOrder"), QStringLiteral("Purchase Orders (Stock on Order)"),
         QStringLiteral("ftttttt"), ShowMode::Child},
        {QStringLiteral("frmCustomer"), QStringLiteral("Customer Records"), QStringLiteral("tttttft"),
         ShowMode::Child},
        {QStringLiteral("frmNCustomer"), QStringLiteral("New Customer Records"), QStringLiteral("fftftft"),
         ShowMode::Child},
        {QStringLiteral("frmCustomerWB"), QStringLiteral("Customers with Balance"), QStringLiteral("fttftft"),
         ShowMode::Child},
        {QStringLiteral("FrmPayments"), QStringLiteral("Payment Database"), QStringLiteral("fttttft"),
         ShowMode::Child},
        {QStringLiteral("frmSupplier"), QStringLiteral("Supplier Records"), QStringLiteral("tttttft"),
         ShowMode::Child},
        {QStringLiteral("frmCategories"), QStringLiteral("Description List"), QStringLiteral("tttttft"),
         ShowMode::Child},
        {QStringLiteral("frmStatus"), QStringLiteral("Status List"), QStringLiteral("tttttft"),
         ShowMode::Child},
        {QStringLiteral("frmSalesman"), QStringLiteral("Salesman Records"), QStringLiteral("tttttft"),
         ShowMode::Child},
        {QStringLiteral("frmProduct"), QStringLiteral("Product List"), QStringLiteral("tttttft"),
         ShowMode::Child},
        {QStringLiteral("FrmSuppliersPYDB"), QStringLiteral("Suppliers Payments"), QStringLiteral("fftftft"),
         ShowMode::Child},
        {QStringLiteral("frmHelpFiles"), QStringLiteral("Help Files"), QStringLiteral("ftfffft"),
         ShowMode::Child},
        {QStringLiteral("frmDueChecks"), QStringLiteral("Due Check  Records"), QStringLiteral("ttttttt"),
         ShowMode::Child},
        {QStringLiteral("FrmDueFitting"), QStringLiteral("Fitting Dates"), QStringLiteral("ttttttt"),
         ShowMode::Child},
        {QStringLiteral("Form1"), QStringLiteral("Printing Editing Module"), QStringLiteral("fffffft"),
         ShowMode::Child},
        // List windows shown at their designed size.
        {QStringLiteral("frmDiary"), QStringLiteral("Pricing Groups"), QStringLiteral("tttttft"),
         ShowMode::Modeless},
        {QStringLiteral("FrmSuppliersWB"), QStringLiteral("Suppliers with OS Balance"),
         QStringLiteral("fttftft"), ShowMode::Modeless},
        {QStringLiteral("frmSuppliersBook"), QStringLiteral("Suppliers Books"), QStringLiteral("tttttft"),
         ShowMode::Modeless},
        {QStringLiteral("FrmProductChange"), QStringLiteral("Mass Product Changer"),
         QStringLiteral("tttttft"), ShowMode::Modeless},
        {QStringLiteral("frmProductsInOnlineStore"), QStringLiteral("Products in your Online Store"),
         QStringLiteral("tttttft"), ShowMode::Modeless},
        {QStringLiteral("FrmProductsNOTInOnlineStore"), QStringLiteral("Products NOT In Online Store"),
         QStringLiteral("tttttft"), ShowMode::Modeless},
        {QStringLiteral("frmProductManager"), QStringLiteral("Product Manager"), QStringLiteral("ttttttt"),
         ShowMode::Modeless},
        // Dialogs.
        {QStringLiteral("FrmSReg"), QStringLiteral("Veltora Orvil "), QString(), ShowMode::Modal},
        {QStringLiteral("frmLogin"), QStringLiteral("Login"), QString(), ShowMode::Modal},
        {QStringLiteral("frmBusinessInfo"), QStringLiteral("Business Information"), QString(),
         ShowMode::Modal},
        {QStringLiteral("FrmSecurityCheck"), QStringLiteral("Veltora Administration Security Check"),
         QString(), ShowMode::Modal},
        {QStringLiteral("frmSelectZipCode"), QStringLiteral("List of Post Codes"), QString(),
         ShowMode::Modal},
        {QStringLiteral("frmInvoiceViewer"), QStringLiteral("Payments History "), QString(), ShowMode::Modal},
        {QStringLiteral("FrmPrintDB"), QStringLiteral("Print"), QString(), ShowMode::Modal},
        {QStringLiteral("frmSelectBank"), QStringLiteral("List of Banks"), QString(), ShowMode::Modal},
        {QStringLiteral("frmUserRec"), QStringLiteral("User Records"), QString(), ShowMode::Modal},
        {QStringLiteral("FrmMarketingList"), QStringLiteral("Marketing List"), QString(), ShowMode::Modal},
        {QStringLiteral("FrmConvert"), QStringLiteral("Imperial to Metric"), QString(), ShowMode::Modal},
        {QStringLiteral("MainWizard"), QStringLiteral("Veltora Curtain Wizard"), QString(), ShowMode::Modal},
        {QStringLiteral("FrmVeltoraLists"), QStringLiteral("Curtain Wizard List preferences"), QString(),
         ShowMode::Modal},
        {QStringLiteral("frmBackupDba"), QStringLiteral("Backup Database"), QString(), ShowMode::Modal},
        {QStringLiteral("FormPic"), QStringLiteral("Veltora Picture Viewer"), QString(), ShowMode::Modal},
        {QStringLiteral("FrmDataEntry2"), QStringLiteral("Schedule"), QString(), ShowMode::Modal},
        {QStringLiteral("frmSuppliersViewer"), QStringLiteral("Suppliers Payments"), QString(),
         ShowMode::Modal},
        {QStringLiteral("frmExcel"), QStringLiteral("Listview to Excel"), QString(), ShowMode::Modal},
        {QStringLiteral("FrmDate"), QStringLiteral("Get a Date"), QString(), ShowMode::Modal},
    };
    // The reference points into the static, so callers may keep it or pointers to its entries for
    // the life of the program.
    return catalog;
}

// This is a linear scan of the catalogue with a case-insensitive compare; for example,
// "FRMINVOICE" finds the "frmInvoice" entry. The returned pointer refers to the static list
// itself, not a copy.
const FormInfo* FindFormInfo(const QString& name) {
    for (const FormInfo& info : FormCatalog())
        if (info.name.compare(name, Qt::CaseInsensitive) == 0)
            return &info;
    // Callers must check for this before using the result; no entry is made up for an unknown
    // name.
    return nullptr;
}
