#include "core/model/DatabaseFiles.h"

#include "core/model/Values.h"
#include "platform/db/Quote.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/AppPath.h"

#include <QFileInfo>
#include <QStringList>
#include <initializer_list>
#include <utility>

// Each kind of file lists what its first version held; a later version appends one
// db::SchemaStep to its `steps` (new tables, columns, views), never a change to the
// first version's lists, so existing files are upgraded to what new ones hold.

namespace {

using db::ColumnDef;
using db::SchemaDef;
using db::SeedRow;
using db::TableDef;
using K = db::ColumnKind;
using H = db::Holds;

// Columns of one kind, in order.
QList<ColumnDef> of(K kind, const QStringList& names) {
    QList<ColumnDef> out;
    for (const QString& n : names)
        out.append({n, kind});
    return out;
}

QList<ColumnDef> texts(const QStringList& names) {
    return of(K::Text, names);
}

// Columns of one kind, in order, each holding a figure of one sort.
QList<ColumnDef> figures(K kind, H holds, const QStringList& names) {
    QList<ColumnDef> out = of(kind, names);
    for (ColumnDef& c : out)
        c.holds = holds;
    return out;
}

// Money kept as text "#,##0.00".
const QString kMoney = QStringLiteral("#,##0.00");
// Money kept as text "0.00", without thousands separators.
const QString kFixed = QStringLiteral("0.00");

// Text columns holding money of one sort, stored `format`.
QList<ColumnDef> money(H holds, const QStringList& names, const QString& format = kMoney) {
    QList<ColumnDef> out = figures(K::Text, holds, names);
    for (ColumnDef& c : out)
        c.format = format;
    return out;
}

// A column of lines whose first fields hold `fields`, stored in `formats`.
ColumnDef lines(const QString& name, const QList<H>& fields, const QStringList& formats) {
    return {name, K::Memo, H::Text, fields, QString(), formats};
}

// A sales or product line: description, quantity (as few places as it needs), price, total
// ("0.00"); a discount line is below 0.
const QList<H> kLineFields = {H::Text, H::SignedAmount, H::SignedAmount, H::SignedAmount};
const QStringList kLineFormats = {QString(), QString(), kFixed, kFixed};

// Who added and who last changed a row, on nearly every table.
QList<ColumnDef> audit() {
    return {{QStringLiteral("DateAdded"), K::DateTime},
            {QStringLiteral("AddedByFK"), K::Long},
            {QStringLiteral("DateModified"), K::DateTime},
            {QStringLiteral("LastUserFK"), K::Long}};
}

ColumnDef key() {
    return {QStringLiteral("PK"), K::Key};
}

QStringList numbered(const QString& prefix, int from, int to, int width = 1) {
    QStringList out;
    for (int i = from; i <= to; ++i)
        out.append(prefix + QStringLiteral("%1").arg(i, width, 10, QLatin1Char('0')));
    return out;
}

const QStringList kBusinessInfoColumns = {QStringLiteral("CompanyName"),
                                          QStringLiteral("Address"),
                                          QStringLiteral("Address1"),
                                          QStringLiteral("Address2"),
                                          QStringLiteral("PostCode"),
                                          QStringLiteral("ContactInfo"),
                                          QStringLiteral("FaxNo"),
                                          QStringLiteral("WebAddress"),
                                          QStringLiteral("EmailAddress"),
                                          QStringLiteral("VatTaxNo"),
                                          QStringLiteral("VatTaxRate"),
                                          QStringLiteral("AllCurrency"),
                                          QStringLiteral("VeltoraMasterKeyCode1"),
                                          QStringLiteral("Ext1"),
                                          QStringLiteral("Ext2")};

// The counters GetNextNumber hands numbers from; several name no table.
const QStringList kCounters = {QStringLiteral("tbl_AR_Curtains"),
                               QStringLiteral("tbl_AR_Customer"),
                               QStringLiteral("tbl_AR_Invoice"),
                               QStringLiteral("tbl_AR_PaymentAccounts"),
                               QStringLiteral("tbl_AR_PaymentHistory"),
                               QStringLiteral("tbl_AR_Products"),
                               QStringLiteral("YourCode"),
                               QStringLiteral("tbl_AR_Salesman"),
                               QStringLiteral("tbl_AR_StockOnOrder"),
                               QStringLiteral("tbl_AP_Supplier"),
                               QStringLiteral("tbl_AP_Database1"),
                               QStringLiteral("tbl_IC_Vaninv"),
                               QStringLiteral("tbl_IC_Book"),
                               QStringLiteral("tbl_IC_Category"),
                               QStringLiteral("tbl_IC_Status"),
                               QStringLiteral("tbl_SM_BankList"),
                               QStringLiteral("tbl_SM_Users")};

// The business details, the VAT rate among them.
QList<ColumnDef> businessInfo() {
    QList<ColumnDef> out = texts(kBusinessInfoColumns);
    for (ColumnDef& c : out)
        if (c.name == QLatin1String("VatTaxRate"))
            c.holds = H::Rate;
    return out;
}

TableDef dueList(const QString& name) {
    return {name,
            {key(),
             {QStringLiteral("Cleared"), K::Text},
             {QStringLiteral("CheckNo"), K::Text},
             {QStringLiteral("DateDue"), K::DateTime},
             {QStringLiteral("DateIssued"), K::DateTime},
             {QStringLiteral("AccountName"), K::Text},
             {QStringLiteral("AccountNo"), K::Text},
             {QStringLiteral("CheckAmount"), K::Currency, H::SignedAmount},
             {QStringLiteral("BankName"), K::Text},
             {QStringLiteral("Address"), K::Text},
             {QStringLiteral("VanName"), K::Text}}};
}

db::ViewDef dueQuery(const QString& name, const QString& table) {
    return {name,
            QStringLiteral("SELECT PK, CheckNo, DateDue, DateIssued, AccountName, AccountNo, CheckAmount, "
                           "BankName, Address, VanName, VanName AS Van, Cleared FROM %1")
                .arg(table)};
}

const QString kMainFile = QStringLiteral("JobsData\\MainData\\Db.mdb");
const QString kScheduleFile = QStringLiteral("Data\\schedule.mdb");

// The day book's rows name their staff member, a salesperson of the main file, by the code
// after the day in their day key `MI` ("2026-12-16 SM-00001", the planner's DayKey): a
// booking or blocked slot, and an entry of the waiting list. A salesperson they name is not
// deleted: the planner could never show them again. Both files declare them, each keeping
// its side.
QList<db::Relation> plannerRelations() {
    QList<db::Relation> out;
    const struct {
        const char *table, *noun, *nouns;
    } days[] = {{"appointments", "booking", "bookings"},
                {"waiting", "waiting-list booking", "waiting-list bookings"}};
    for (const auto& day : days)
        out.append({QString::fromLatin1(day.table), QStringLiteral("MI"), QStringLiteral("tbl_AR_Salesman"),
                    QStringLiteral("SalesmanID"), QStringLiteral("Address"), QString::fromLatin1(day.noun),
                    QString::fromLatin1(day.nouns), QStringLiteral("salesperson"), false, -1, kScheduleFile,
                    kMainFile, int(QStringLiteral("yyyy-MM-dd ").size()), QStringLiteral("Ctrl#")});
    return out;
}

SchemaDef buildMain() {
    SchemaDef s;
    s.tables.append({QStringLiteral("TBL_GENERATOR"),
                     {{QStringLiteral("TableName"), K::TextKey}, {QStringLiteral("NextNo"), K::Long}}});
    s.tables.append({QStringLiteral("TBL_BUSINESS_INFO"), businessInfo()});
    s.tables.append(
        {QStringLiteral("tbl_SM_Users"), QList<ColumnDef>{key(),
                                                          {QStringLiteral("UserID"), K::Text},
                                                          {QStringLiteral("Password"), K::Binary},
                                                          {QStringLiteral("CompleteName"), K::Text},
                                                          {QStringLiteral("Admin"), K::Text},
                                                          {QStringLiteral("MasterAdmin"), K::Text}} +
                                             audit()});
    s.tables.append({QStringLiteral("REG"), QList<ColumnDef>{key()} +
                                                texts(numbered(QStringLiteral("Ext"), 1, 6)) +
                                                texts({QStringLiteral("Ext10"), QStringLiteral("Ext11")})});
    s.tables.append(
        {QStringLiteral("tbl_AR_Customer"),
         QList<ColumnDef>{key()} +
             texts({"CustomerID", "Title", "Name", "HouseNo", "Address", "Address1", "Address2", "Address3",
                    "PostCode", "ContactPerson", "ContactNo", "Email", "FaxNumber", "MobileNumber"}) +
             QList<ColumnDef>{{QStringLiteral("Memo"), K::Memo},
                              {QStringLiteral("Discount"), K::Double, H::Rate},
                              {QStringLiteral("Status"), K::Text}} +
             figures(K::Currency, H::SignedAmount, {"Balance", "TotalDebt", "PrevPaid"}) +
             texts(
                 {"DelHouseNo", "DelAddress1", "DelAddress2", "DelAddress3", "DelPostCode", "DisplayAddr"}) +
             QList<ColumnDef>{{QStringLiteral("VanFK"), K::Long}} + audit()});
    s.tables.append(
        {QStringLiteral("tbl_AR_Curtains"),
         QList<ColumnDef>{key(), {QStringLiteral("OrderID"), K::Text}, {QStringLiteral("Created"), K::Text}} +
             audit() +
             texts({"Name",        "Title",       "CusID",       "Ext3",     "FullAddress", "HouseNo",
                    "Address1",    "Address2",    "Address3",    "PostCode", "DelHouseNo",  "DelAddress1",
                    "DelAddress2", "DelAddress3", "DelPostCode", "Ext4",     "Ext5",        "Ext6",
                    "Ext8",        "Description", "Status"}) +
             of(K::YesNo, {"Ext17", "Ext18", "Ext19"}) + texts({"Marketing", "Ext15", "Ext16"}) +
             money(H::Amount, {"Lock"}) + figures(K::Text, H::Rate, {"Ext20"}) +
             // The rate the job was created with, kept as older versions stored it.
             texts({"Memo8"}) + texts({"Room", "Style", "Heading", "TrackSize", "Drop"}) +
             of(K::Memo, {"Memo", "Memo7", "FootNote"}) + texts({"Ext7"}) +
             // The product lines, and the item lines with their price first.
             QList<ColumnDef>{lines(QStringLiteral("Memo1"), kLineFields, kLineFormats),
                              lines(QStringLiteral("Memo2"), {H::SignedAmount}, {kFixed})} +
             of(K::Memo, {"Memo3"}) + money(H::SignedAmount, {"TotalPrice"}) +
             money(H::SignedAmount, {"Payments"}) + money(H::SignedAmount, {"Balance"}) +
             texts({"Posted", "Ext9", "Ext10", "Ext11", "DateQuick4", "DateQuick5"}) +
             money(H::SignedAmount, {"Ext12", "Ext13", "Ext14", "AmountQuick4", "AmountQuick5"}) +
             texts({"DesQuick4", "DesQuick5"})});
    s.tables.append({QStringLiteral("tbl_IC_Status"),
                     QList<ColumnDef>{key()} + texts({"StatusName", "Description"}) + audit()});
    s.tables.append(dueList(QStringLiteral("tbl_AR_PDCManager")));
    s.tables.append(dueList(QStringLiteral("tbl_AR_FittingManager")));
    s.tables.append({QStringLiteral("tbl_AP_Database1"),
                     QList<ColumnDef>{key()} + texts({"Reference", "Description", "Date"}) +
                         of(K::Memo, {"Memo1"}) +
                         // labour, lining, interlining, tape (money, as the group's editor shows them),
                         // fullness, hems; the rounding switch
                         money(H::Amount, {"Ext1"}) + money(H::Amount, {"Ext2", "Ext3", "Ext4"}, kFixed) +
                         figures(K::Text, H::Amount, {"Ext5", "Ext6"}) + texts({"Ext7"}) + audit()});
    s.tables.append(
        {QStringLiteral("tbl_AR_Invoice"),
         QList<ColumnDef>{
             key(), {QStringLiteral("InvoiceNo"), K::Text}, {QStringLiteral("Date"), K::DateTime}} +
             texts({"Status", "CustomersName", "ContactName", "Address", "Address1", "Address2", "PostCode",
                    "FullAddress", "CustomersID", "SoldToPK", "OrderNumber", "Remarks"}) +
             QList<ColumnDef>{lines(QStringLiteral("Memo1"), kLineFields, kLineFormats)} +
             money(H::SignedAmount, {"SubTotal"}) + figures(K::Text, H::Rate, {"Discount"}) +
             money(H::SignedAmount, {"DiscountAmount", "Total"}) + texts({"Posted", "Printed"}) + audit()});
    s.tables.append(
        {QStringLiteral("tbl_AR_PaymentAccounts"),
         QList<ColumnDef>{key(), {QStringLiteral("Date"), K::DateTime}} + texts({"OrderID", "Description"}) +
             money(H::SignedAmount, {"AmtPaid"}, kFixed) + texts({"CustomersID"}) + audit() +
             texts({"TransactionNo", "InvoiceNo", "CustomersName"}) +
             figures(K::Currency, H::SignedAmount, {"CreditAmount", "DebtAmount"}) + texts({"SalesPerson"})});
    s.tables.append({QStringLiteral("tbl_AR_Salesman"),
                     QList<ColumnDef>{key()} +
                         texts({"SalesmanID", "Name", "Address", "Address1", "Address2", "PostCode",
                                "ContactNo", "Memo", "Email", "Memo1"}) +
                         audit()});
    s.tables.append(
        {QStringLiteral("tbl_SM_BankList"),
         QList<ColumnDef>{key()} + texts({"BankName", "Address", "Address1", "Address2", "PostCode"})});
    s.tables.append({QStringLiteral("tbl_SM_ZipCodeList"),
                     texts({"Address1", "Address2"}) + of(K::UniqueText, {"PostCode"})});
    s.tables.append(
        {QStringLiteral("tbl_AR_Products"),
         QList<ColumnDef>{key()} + audit() +
             texts({"SName", "ProductNameCode", "Category", "Width", "PRepeat"}) +
             figures(K::Text, H::SignedAmount, {"QtyInStock"}) +
             figures(K::Text, H::SignedAmount, {"QtyOnOrder"}) + money(H::SignedAmount, {"SuppliersPrice"}) +
             money(H::Amount, {"SellingPrice"}) + money(H::SignedAmount, {"StockAmount"}) +
             texts({"BookName"}) + money(H::SignedAmount, {"Profit"}) +
             texts({"YourCode", "VatTaxCode", "RepeatInfo", "ProductReference", "AccountNumber", "HRepeat",
                    "Compostion"}) +
             figures(K::Text, H::Rate, {"SuppliersDiscountRate"}) +
             texts({"InStoreOnline", "RandomNumberID", "Data2"}) +
             figures(K::Text, H::Rate, {"DiscountPercentage"}) + money(H::SignedAmount, {"OnlinePrice"}) +
             texts({"StoreImage", "StoreImagePath"}) + of(K::Memo, {"StoreMultiple"}) +
             texts({"StoreSingleMultiple"}) + of(K::Memo, {"StoreHtmlDescription"}) +
             texts({"StoreLineDescription", "StoreAvailable", "StoreDateAvailable", "StoreDetailsPage"}) +
             of(K::Memo, {"CompletedLine"}) + texts({"StoreCombo3", "StoreTxtPriceDes", "FullPhotoPath"}) +
             of(K::Memo, {"Description"}) + texts({"Cleared"})});
    s.tables.append({QStringLiteral("tbl_IC_Category"),
                     QList<ColumnDef>{key()} + texts({"CategoryName", "Description"}) + audit()});
    s.tables.append({QStringLiteral("tbl_AP_Supplier"),
                     QList<ColumnDef>{key()} +
                         texts({"SupplierID", "Name", "Address", "Address1", "Address2", "PostCode",
                                "ContactPerson", "ContactNo"}) +
                         of(K::Memo, {"Memo"}) +
                         texts({"FaxNumber", "AccountRef", "RepName", "RepNo", "WebAddress", "EmailAddress",
                                "SuppliersDatabasePath"}) +
                         figures(K::Text, H::Rate,
                                 {"SuppliersDiscountRate", "IntDiscount1", "IntDiscount2", "IntDiscount3"}) +
                         figures(K::Text, H::SignedAmount, {"IntAmount1", "IntAmount2", "IntAmount3"}) +
                         figures(K::Currency, H::SignedAmount, {"Balance", "TotalDebt", "PrevPaid"}) +
                         audit()});
    s.tables.append({QStringLiteral("SuppliersPaymentAccounts"),
                     QList<ColumnDef>{key(),
                                      {QStringLiteral("TransactionNo"), K::Text},
                                      {QStringLiteral("Date"), K::DateTime}} +
                         audit() +
                         texts({"SuppliersName", "ContactName", "InvoiceNo", "FullAddress", "SuppliersID",
                                "Address", "Address1", "Address2", "PostCode", "PaidBy"}) +
                         money(H::Amount, {"CreditAmount", "DebtAmount"}) + texts({"SalesPerson"})});
    s.tables.append({QStringLiteral("tbl_AR_StockOnOrder"),
                     QList<ColumnDef>{key()} +
                         texts({"Reference", "CustomerIDName", "SuppliersName", "Product"}) +
                         figures(K::Text, H::Amount, {"Qty"}) +
                         texts({"DateCreated", "DateOrdered", "DateReceived", "Status"}) +
                         of(K::Memo, {"Memo"}) + audit()});
    s.tables.append({QStringLiteral("tbl_IC_Book"),
                     QList<ColumnDef>{key()} + texts({"BookName", "SuppliersName"}) +
                         of(K::Memo, {"Description"}) + texts({"Customer", "DateOut", "DateBack"}) +
                         of(K::Memo, {"Remarks"}) + texts({"Location", "OverDue"}) + audit()});

    s.views.append(dueQuery(QStringLiteral("qry_AR_PDCManager"), QStringLiteral("tbl_AR_PDCManager")));
    s.views.append(
        dueQuery(QStringLiteral("qry_AR_FittingManager"), QStringLiteral("tbl_AR_FittingManager")));

    // Version 2: the sort orders of the list windows, which read one page at a time: the
    // customer lists by name (the new-customer list within its status), the status list
    // by name.
    s.steps.append(
        {{},
         {},
         {},
         {},
         {QStringLiteral("CREATE INDEX idx_AR_Customer_Name ON tbl_AR_Customer (Name)"),
          QStringLiteral("CREATE INDEX idx_AR_Customer_StatusName ON tbl_AR_Customer (Status, Name)"),
          QStringLiteral("CREATE INDEX idx_IC_Status_StatusName ON tbl_IC_Status (StatusName)")}});

    // Version 3: the salesperson list by name, and the due cheques and fittings by their
    // due date.
    s.steps.append(
        {{},
         {},
         {},
         {},
         {QStringLiteral("CREATE INDEX idx_AR_Salesman_Name ON tbl_AR_Salesman (Name)"),
          QStringLiteral("CREATE INDEX idx_AR_PDCManager_DateDue ON tbl_AR_PDCManager (DateDue)"),
          QStringLiteral("CREATE INDEX idx_AR_FittingManager_DateDue ON tbl_AR_FittingManager (DateDue)")}});

    // The codes one record keeps of another. A delete of a record still used by another is
    // refused: the using row would point at nothing and lose what the record held (a job's
    // customer details, the job a payment was taken for). A renamed record takes its users
    // with it. A code picked from a record (a customer, a job, a supplier's ledger) must
    // name one that is there when written; a name the user may type freely (a product's
    // supplier, category and pattern book, a pattern book's or an order's supplier) names a
    // record only when it matches one. Who added or changed a row is no such use.
    enum Names { Picked, Typed };
    const auto uses = [&s](const char* table, const char* column, const char* parent,
                           const char* parentColumn, const char* label, const char* noun, const char* nouns,
                           const char* parentNoun, Names names) {
        s.relations.append({QString::fromLatin1(table), QString::fromLatin1(column),
                            QString::fromLatin1(parent), QString::fromLatin1(parentColumn),
                            QString::fromLatin1(label), QString::fromLatin1(noun), QString::fromLatin1(nouns),
                            QString::fromLatin1(parentNoun), names == Typed});
    };
    uses("tbl_AR_Curtains", "CusID", "tbl_AR_Customer", "CustomerID", "OrderID", "job", "jobs", "customer",
         Picked);
    uses("tbl_AR_PaymentAccounts", "CustomersID", "tbl_AR_Customer", "CustomerID", "TransactionNo", "payment",
         "payments", "customer", Picked);
    uses("tbl_AR_Invoice", "CustomersID", "tbl_AR_Customer", "CustomerID", "InvoiceNo", "sales document",
         "sales documents", "customer", Picked);
    uses("tbl_AR_PaymentAccounts", "OrderID", "tbl_AR_Curtains", "OrderID", "TransactionNo", "payment",
         "payments", "job", Picked);
    uses("tbl_AR_StockOnOrder", "Reference", "tbl_AR_Curtains", "OrderID", "PK", "purchase order",
         "purchase orders", "job", Picked);
    uses("tbl_AR_StockOnOrder", "SuppliersName", "tbl_AP_Supplier", "Name", "PK", "purchase order",
         "purchase orders", "supplier", Typed);
    uses("SuppliersPaymentAccounts", "SuppliersID", "tbl_AP_Supplier", "SupplierID", "TransactionNo",
         "supplier transaction", "supplier transactions", "supplier", Picked);
    uses("tbl_AR_Products", "SName", "tbl_AP_Supplier", "Name", "ProductNameCode", "product", "products",
         "supplier", Typed);
    uses("tbl_IC_Book", "SuppliersName", "tbl_AP_Supplier", "Name", "BookName", "pattern book",
         "pattern books", "supplier", Typed);
    uses("tbl_AR_Products", "Category", "tbl_IC_Category", "CategoryName", "ProductNameCode", "product",
         "products", "category", Typed);
    uses("tbl_AR_Products", "BookName", "tbl_IC_Book", "BookName", "ProductNameCode", "product", "products",
         "pattern book", Typed);
    // A job's product line (Memo1: description, quantity, price, amount, supplier) names the
    // catalogue product's supplier; an order raised from the line is for that supplier.
    s.relations.append({QStringLiteral("tbl_AR_Curtains"), QStringLiteral("Memo1"),
                        QStringLiteral("tbl_AP_Supplier"), QStringLiteral("Name"), QStringLiteral("OrderID"),
                        QStringLiteral("job"), QStringLiteral("jobs"), QStringLiteral("supplier"), true, 4});
    s.relations += plannerRelations();
    // A name the user gives a supplier, a category or a pattern book is how others name it, so
    // no two of a kind may share one: a refusal names the record holding it as its list shows it.
    s.uniqueNames = {
        {QStringLiteral("tbl_AP_Supplier"), QStringLiteral("Name"), QStringLiteral("supplier"),
         QStringLiteral("SupplierID")},
        {QStringLiteral("tbl_IC_Category"), QStringLiteral("CategoryName"), QStringLiteral("category")},
        {QStringLiteral("tbl_IC_Book"), QStringLiteral("BookName"), QStringLiteral("pattern book"), QString(),
         QStringLiteral("SuppliersName")}};

    // Version 4: the columns of those codes, on both sides, so that a delete's check, a
    // write's check and a rename find their rows by index whatever the number of rows. The
    // collation is the columns' own, which the checks compare with.
    s.steps.append(
        {{},
         {},
         {},
         {},
         {QStringLiteral("CREATE INDEX idx_AR_Curtains_CusID ON tbl_AR_Curtains (CusID COLLATE NOCASE)"),
          QStringLiteral("CREATE INDEX idx_AR_Curtains_OrderID ON tbl_AR_Curtains (OrderID COLLATE NOCASE)"),
          QStringLiteral(
              "CREATE INDEX idx_AR_Customer_CustomerID ON tbl_AR_Customer (CustomerID COLLATE NOCASE)"),
          QStringLiteral("CREATE INDEX idx_AR_PaymentAccounts_CustomersID ON tbl_AR_PaymentAccounts "
                         "(CustomersID COLLATE NOCASE)"),
          QStringLiteral("CREATE INDEX idx_AR_PaymentAccounts_OrderID ON tbl_AR_PaymentAccounts (OrderID "
                         "COLLATE NOCASE)"),
          QStringLiteral(
              "CREATE INDEX idx_AR_Invoice_CustomersID ON tbl_AR_Invoice (CustomersID COLLATE NOCASE)"),
          QStringLiteral(
              "CREATE INDEX idx_AR_StockOnOrder_Reference ON tbl_AR_StockOnOrder (Reference COLLATE NOCASE)"),
          QStringLiteral("CREATE INDEX idx_AR_StockOnOrder_SuppliersName ON tbl_AR_StockOnOrder "
                         "(SuppliersName COLLATE NOCASE)"),
          QStringLiteral("CREATE INDEX idx_AP_Supplier_Name ON tbl_AP_Supplier (Name COLLATE NOCASE)"),
          QStringLiteral(
              "CREATE INDEX idx_AP_Supplier_SupplierID ON tbl_AP_Supplier (SupplierID COLLATE NOCASE)"),
          QStringLiteral("CREATE INDEX idx_SuppliersPaymentAccounts_SuppliersID ON SuppliersPaymentAccounts "
                         "(SuppliersID COLLATE NOCASE)"),
          QStringLiteral("CREATE INDEX idx_AR_Products_SName ON tbl_AR_Products (SName COLLATE NOCASE)"),
          QStringLiteral(
              "CREATE INDEX idx_AR_Products_Category ON tbl_AR_Products (Category COLLATE NOCASE)"),
          QStringLiteral(
              "CREATE INDEX idx_AR_Products_BookName ON tbl_AR_Products (BookName COLLATE NOCASE)"),
          QStringLiteral(
              "CREATE INDEX idx_IC_Book_SuppliersName ON tbl_IC_Book (SuppliersName COLLATE NOCASE)"),
          QStringLiteral("CREATE INDEX idx_IC_Book_BookName ON tbl_IC_Book (BookName COLLATE NOCASE)"),
          QStringLiteral("CREATE INDEX idx_IC_Category_CategoryName ON tbl_IC_Category (CategoryName COLLATE "
                         "NOCASE)")}});

    // Version 5: the codes of those columns as the relations compare them, without the blanks
    // around them, so that the checks and renames still find their rows by index.
    const std::pair<const char*, const char*> trimmedCodes[] = {{"tbl_AR_Curtains", "CusID"},
                                                                {"tbl_AR_Curtains", "OrderID"},
                                                                {"tbl_AR_Customer", "CustomerID"},
                                                                {"tbl_AR_PaymentAccounts", "CustomersID"},
                                                                {"tbl_AR_PaymentAccounts", "OrderID"},
                                                                {"tbl_AR_Invoice", "CustomersID"},
                                                                {"tbl_AR_StockOnOrder", "Reference"},
                                                                {"tbl_AR_StockOnOrder", "SuppliersName"},
                                                                {"tbl_AP_Supplier", "Name"},
                                                                {"tbl_AP_Supplier", "SupplierID"},
                                                                {"SuppliersPaymentAccounts", "SuppliersID"},
                                                                {"tbl_AR_Products", "SName"},
                                                                {"tbl_AR_Products", "Category"},
                                                                {"tbl_AR_Products", "BookName"},
                                                                {"tbl_IC_Book", "SuppliersName"},
                                                                {"tbl_IC_Book", "BookName"},
                                                                {"tbl_IC_Category", "CategoryName"}};
    // The index of a trimmed code.
    const auto trimmedIndex = [](const char* table, const char* column) {
        const QString t = QString::fromLatin1(table);
        return QStringLiteral("idx_%1_%2_Trimmed")
            .arg(t.startsWith(QLatin1String("tbl_")) ? t.mid(4) : t, QString::fromLatin1(column));
    };
    QStringList trimmed;
    for (const auto& [table, column] : trimmedCodes)
        trimmed.append(
            QStringLiteral("CREATE INDEX %1 ON %2 (TRIM(%3) COLLATE NOCASE)")
                .arg(trimmedIndex(table, column), QString::fromLatin1(table), QString::fromLatin1(column)));
    s.steps.append({{}, {}, {}, {}, trimmed});

    // Version 6: the salespersons by their code as the relations compare it, which the
    // planner's bookings name.
    s.steps.append({{},
                    {},
                    {},
                    {},
                    {QStringLiteral("CREATE INDEX idx_AR_Salesman_SalesmanID_Trimmed ON tbl_AR_Salesman "
                                    "(TRIM(SalesmanID) COLLATE NOCASE)")}});

    // Version 7 built those indexes again in a collation of the program's own, which only the
    // program could read; version 8 replaces them with keys, so a file made now skips it.
    s.steps.append(db::SchemaStep());

    // Version 8: every code and name compared as names keeps its key beside it (db::KeyedName),
    // indexed plainly, in place of the trimmed-code indexes: any SQLite tool reads the file. The
    // product's own name is found by its key too (a purchase order's supplier).
    QStringList oldIndexes = {QStringLiteral("idx_AR_Salesman_SalesmanID_Trimmed")};
    for (const auto& [table, column] : trimmedCodes) {
        s.keyedNames.append({QString::fromLatin1(table), QString::fromLatin1(column)});
        oldIndexes.append(trimmedIndex(table, column));
    }
    s.keyedNames +=
        QList<db::KeyedName>{{QStringLiteral("tbl_AR_Salesman"), QStringLiteral("SalesmanID")},
                             {QStringLiteral("tbl_AR_Products"), QStringLiteral("ProductNameCode")}};
    s.steps.append(db::KeyedNamesStep(s.keyedNames, oldIndexes));

    // The category "NEW" ships with key 1, so its counter starts after it: a first
    // new category must not collide with it.
    for (const QString& counter : kCounters)
        s.rows.append({QStringLiteral("TBL_GENERATOR"),
                       {QStringLiteral("TableName"), QStringLiteral("NextNo")},
                       {counter, counter == QLatin1String("tbl_IC_Category") ? 2 : 1}});
    // Every business detail starts empty but the currency symbol, which printouts need.
    QList<db::Variant> startTexts;
    for (const QString& column : kBusinessInfoColumns)
        startTexts.append(column == QLatin1String("Ext2") ? QStringLiteral("\u00A3") : QString(""));
    s.rows.append({QStringLiteral("TBL_BUSINESS_INFO"), kBusinessInfoColumns, startTexts});
    s.rows.append({QStringLiteral("tbl_IC_Category"),
                   {QStringLiteral("PK"), QStringLiteral("CategoryName"), QStringLiteral("Description")},
                   {1, QStringLiteral("NEW"), QString("")}});
    return s;
}

SchemaDef buildCompanyList() {
    SchemaDef s;
    // The main file's columns plus `memo`, so that SELECT * reads alike in both.
    s.tables.append(
        {QStringLiteral("TBL_BUSINESS_INFO"), businessInfo() + of(K::Memo, {QStringLiteral("memo")})});
    s.rows.append({QStringLiteral("TBL_BUSINESS_INFO"), {QStringLiteral("memo")}, {QString("")}});
    return s;
}

SchemaDef buildSecurityLock() {
    SchemaDef s;
    s.tables.append({QStringLiteral("Security"), texts(numbered(QStringLiteral("Code"), 1, 6))});
    return s;
}

SchemaDef buildPriceBook() {
    SchemaDef s;
    s.tables.append(
        {QStringLiteral("TBL_BUSINESS_INFO"),
         texts({"CompanyName", "Contactinfo", "Webaddress", "emailaddress", "ZellCode", "ZellServerPath"})});
    s.tables.append(
        {QStringLiteral("tbl_AR_Products"),
         QList<ColumnDef>{key()} + texts({"SName", "ProductNameCode", "ProductReference"}) +
             figures(K::Currency, H::Amount, {"SuppliersRRP"}) +
             texts({"DesignName", "Category", "Collection", "Compostion", "Discountinued", "Rubtest"}) +
             texts(numbered(QStringLiteral("Book"), 1, 30, 4))});
    return s;
}

QList<ColumnDef> appointmentColumns() {
    return texts({"Ctrl#", "Last Name", "First Name", "MI", "Address", "Telephone", "Cell"}) +
           of(K::Long, {"Age"}) +
           texts({"Gender", "Height", "Weight", "Curr_Employer", "Curr_Position", "Highest_Educ_attain",
                  "School"}) +
           of(K::YesNo, {"isLicensed"}) + of(K::Long, {"Years_Of_Exp"}) + texts({"mnote"});
}

// Moves every booking but the first of each slot (the earliest row) to `waiting`, whole and
// marked kSetAsideBooking, which nothing else writes there, so that the planner can name them.
void setAsideDoubleBookings(db::Connection& conn) {
    const QList<ColumnDef> columns = appointmentColumns();
    QStringList names;
    for (const ColumnDef& c : columns)
        names.append(db::QuoteName(c.name));
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT rowid, %1 FROM appointments WHERE School IS NOT NULL AND rowid NOT IN "
                           "(SELECT MIN(rowid) FROM appointments WHERE School IS NOT NULL GROUP BY School) "
                           "ORDER BY rowid")
                .arg(names.join(QStringLiteral(", "))),
            conn);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        QList<db::WrittenCell> cells;
        for (int i = 0; i < columns.size(); ++i)
            cells.append({columns[i].name, columns[i].name == QLatin1String("Highest_Educ_attain")
                                               ? db::Variant(kSetAsideBooking)
                                               : rs.Fields(i + 1).Value()});
        conn.Insert(QStringLiteral("waiting"), cells);
        conn.Delete(QStringLiteral("appointments"), QStringLiteral("WHERE rowid = ?"),
                    {rs.Fields(0).Value()});
    }
}

SchemaDef buildSchedule() {
    SchemaDef s;
    s.tables.append({QStringLiteral("appointments"), appointmentColumns()});
    s.tables.append({QStringLiteral("waiting"), appointmentColumns()});
    for (const char* name : {"family", "visits", "vitals"})
        s.tables.append({QString::fromLatin1(name), {key()}});
    // Version 2: a slot holds one appointment; the store refuses a second. A file of the first
    // version may hold two rows for one slot: the first of each stays booked, the others are
    // kept in `waiting` (setAsideDoubleBookings) so that the index can take.
    db::SchemaStep two;
    two.mend = &setAsideDoubleBookings;
    two.statements = {QStringLiteral("CREATE UNIQUE INDEX idx_appointments_School ON appointments (School)")};
    s.steps.append(two);
    s.relations = plannerRelations();
    // Version 3: the bookings and waiting entries by the staff code of their day key, which a
    // delete of a salesperson looks for.
    db::SchemaStep three;
    for (const db::Relation& r : s.relations)
        three.statements.append(
            QStringLiteral("CREATE INDEX idx_%1_Staff ON %1 (TRIM(substr(%2, %3)) COLLATE NOCASE)")
                .arg(r.table, r.column)
                .arg(r.codeAt + 1));
    s.steps.append(three);
    // Version 4 built those indexes again in a collation of the program's own; version 5 replaces
    // them with keys, so a file made now skips it.
    s.steps.append(db::SchemaStep());
    // Version 5: the staff code of each day key keeps its key beside it (db::KeyedName), indexed
    // plainly, in place of the indexes of version 3: any SQLite tool reads the file.
    QStringList oldIndexes;
    for (const db::Relation& r : s.relations) {
        s.keyedNames.append({r.table, r.column, r.codeAt});
        oldIndexes.append(QStringLiteral("idx_%1_Staff").arg(r.table));
    }
    s.steps.append(db::KeyedNamesStep(s.keyedNames, oldIndexes));
    return s;
}

SchemaDef buildStaff() {
    SchemaDef s;
    s.tables.append(
        {QStringLiteral("tbl_AR_Salesman"), texts({"SalesmanID", "Name", "ContactNo", "MobileNo"})});
    return s;
}

SchemaDef buildPlannerCustomers() {
    SchemaDef s;
    s.tables.append({QStringLiteral("tbl_AR_Customer"),
                     QList<ColumnDef>{key()} + texts({"CustomerID", "Name", "Address", "Town", "County",
                                                      "PostCode", "HomeT", "MobileT"})});
    return s;
}

// A kind of file and how many of its steps ship; SetExtraSchemaSteps adds after them.
struct Kind {
    SchemaDef schema;
    qsizetype shipped;
};

template <SchemaDef (*Build)()> Kind& kind() {
    static Kind k = [] {
        SchemaDef s = Build();
        // Whatever writes a row of a file of the program's, its figures pass one check.
        s.writeCheck = &CheckWrittenFigures;
        const qsizetype shipped = s.steps.size();
        return Kind{std::move(s), shipped};
    }();
    return k;
}

} // namespace

const SchemaDef& MainDatabaseSchema() {
    return kind<buildMain>().schema;
}
const SchemaDef& CompanyListSchema() {
    return kind<buildCompanyList>().schema;
}
const SchemaDef& SecurityLockSchema() {
    return kind<buildSecurityLock>().schema;
}
const SchemaDef& PriceBookSchema() {
    return kind<buildPriceBook>().schema;
}
const SchemaDef& ScheduleSchema() {
    return kind<buildSchedule>().schema;
}
const SchemaDef& StaffSchema() {
    return kind<buildStaff>().schema;
}
const SchemaDef& PlannerCustomersSchema() {
    return kind<buildPlannerCustomers>().schema;
}

void SetExtraSchemaSteps(const SchemaDef& schema, const QList<db::SchemaStep>& steps) {
    for (Kind* k :
         {&kind<buildMain>(), &kind<buildCompanyList>(), &kind<buildSecurityLock>(), &kind<buildPriceBook>(),
          &kind<buildSchedule>(), &kind<buildStaff>(), &kind<buildPlannerCustomers>()})
        if (&k->schema == &schema)
            k->schema.steps = k->schema.steps.first(k->shipped) + steps;
}

QList<DatabaseFile> ProgramDatabaseFiles() {
    return {{QStringLiteral("JobsData\\MainData\\Db.mdb"), &MainDatabaseSchema(), true},
            {QStringLiteral("veltoradata\\Db.mdb"), &MainDatabaseSchema()},
            {QStringLiteral("Dat\\Freg.mdb"), &CompanyListSchema(), true},
            {QStringLiteral("Dat\\Vsecurity.mdb"), &SecurityLockSchema()},
            {QStringLiteral("Data\\schedule.mdb"), &ScheduleSchema()},
            {QStringLiteral("Data\\staff.mdb"), &StaffSchema()},
            {QStringLiteral("Data\\Customers.mdb"), &PlannerCustomersSchema()}};
}

bool CreateMissingDatabases(rt::ErrorInfo* error, bool* cannotStart) {
    QStringList failures;
    bool blocked = false;
    for (const DatabaseFile& f : ProgramDatabaseFiles()) {
        const QString path = rt::ResolvePath(f.name);
        const bool existed = QFileInfo::exists(path);
        rt::ErrorInfo why;
        if (db::CreateDatabase(path, *f.schema, &why))
            continue;
        // The start-up opens these itself, with a Retry box, so the file can be put right
        // while it waits; only a newer version's file is beyond that.
        if (existed && f.openedAtStart && !db::IsNewerFile(why))
            continue;
        failures.append((existed ? QStringLiteral("%1 could not be opened: %2")
                                 : QStringLiteral("%1 could not be created: %2"))
                            .arg(f.name, why.description));
        blocked = blocked || f.openedAtStart;
    }
    if (cannotStart)
        *cannotStart = blocked;
    return failures.isEmpty() || rt::Fail(error, failures.join(QLatin1Char('\n')));
}
