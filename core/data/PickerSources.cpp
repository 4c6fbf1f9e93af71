/*
 * Describes each record picker's source: its captions with widths in twips, field list, table,
 * sort order, title and drop-down size. Windows read a chosen row by the field's place in the
 * list. Shared column sets and the address derived table are built once in the anonymous
 * namespace. Variants are made by copying a base description and changing a member.
 */
#include "core/data/PickerSources.h"

namespace pick {

namespace {

using Columns = QList<std::pair<QString, int>>;

// Turns the Latin-1 literals into QStrings. A drop size of 0, the default, is what
// CustomersEvenColumns sets for a drop-down of the picker's own size.
ui::PickerSource source(Columns columns, const char* fields, const char* table, const char* sortOrder,
                        const char* title, int dropWidth = 0, int dropHeight = 0) {
    ui::PickerSource out;
    out.columns = std::move(columns);
    out.fields = QString::fromLatin1(fields);
    out.table = QString::fromLatin1(table);
    out.sortOrder = QString::fromLatin1(sortOrder);
    out.title = QString::fromLatin1(title);
    out.dropWidth = dropWidth;
    out.dropHeight = dropHeight;
    return out;
}

// Table, title and sort order shared by every customer picker.
const char* const kCustomerTable = "tbl_AR_Customer";
const char* const kCustomerTitle = "Customer Records";
const char* const kByName = "Name ASC";

// The first line of the address as the documents print it, from the house number and the
// first line of a customer or a job.
const QString kStreetLine = QStringLiteral("TRIM(COALESCE(HouseNo, '') || ' ' || COALESCE(Address1, ''))");

// The customers with their address in three lines, as the documents take it over: the
// house number with the first line as "Address", then the second and third lines as
// "Address1" and "Address2".
QString customersByAddressLines(const char* fields) {
    // Used as the picker's table, so the renamed columns read as plain fields. Given "CustomerID,
    // Name", it yields "(SELECT CustomerID, Name, TRIM(COALESCE(HouseNo, '') || ' ' ||
    // COALESCE(Address1, '')) AS Address, Address2 AS Address1, Address3 AS Address2 FROM
    // tbl_AR_Customer)". A HouseNo of '12' with 'High St' gives '12 High St'. A Null HouseNo gives
    // ' High St', which TRIM reduces to 'High St'.
    return QStringLiteral("(SELECT %1, %2 AS Address, Address2 AS Address1, Address3 AS Address2 FROM %3)")
        .arg(QString::fromLatin1(fields), kStreetLine, QString::fromLatin1(kCustomerTable));
}

// Code, name, address, contact and discount: the first columns of the estimating pages'
// and the invoice editor's customer pickers.
Columns customerDiscountColumns() {
    // Nine captions that line up with the first nine fields of CustomerDiscounts and
    // CustomerBalances.
    return {{"Customer ID", 1795},    {"Name", 2265},         {"Address", 2670},
            {"Address1", 2190},       {"Address2", 2025},     {"Post Code", 1300},
            {"Contact Person", 2175}, {"Telephone No", 2175}, {"Disc.%", 800}};
}

Columns productColumns(const char* sellingPrice) {
    // The fourth caption is passed in, so the same four columns can head the selling price under
    // different captions.
    return {{"Suppiler", 1594}, {"ProductNameCode", 3595}, {"Cateqory", 1094}, {sellingPrice, 1501}};
}

ui::PickerSource repeatProducts(int repeatInfoWidth) {
    Columns columns = productColumns("SellingPrice");
    // Eight fields against seven columns, so PK, listed last, is read but not shown.
    columns += {{"Width", 1025}, {"PRepeat", 1100}, {"RepeatInfo", repeatInfoWidth}};
    return source(columns, "SName, ProductNameCode, Category, SellingPrice, Width, PRepeat, RepeatInfo, PK",
                  "tbl_AR_Products", "SName ASC", "Product Records", 7000, 4000);
}

} // namespace

ui::PickerSource Customers() {
    // Sixteen columns against seventeen fields, so PK, the seventeenth, is not shown.
    return source(
        {{"Customer ID", 1795},
         {"Title", 2265},
         {"Name", 2265},
         {"HouseNo", 2670},
         {"Address1", 2670},
         {"Address2", 2190},
         {"Address3", 2025},
         {"Post Code", 1300},
         {"Contact Person", 2175},
         {"Telephone No", 2175},
         {"DelHouseNo", 2670},
         {"DelAddress1", 2670},
         {"DelAddress2", 2190},
         {"DelAddress3", 2025},
         {"DelPost Code", 1300},
         {"Moblie No", 1300}},
        "CustomerID, Title, Name, HouseNo, Address1, Address2, Address3, PostCode, ContactPerson, "
        "ContactNo, DelHouseNo, DelAddress1, DelAddress2, DelAddress3, DelPostCode, MobileNumber, PK",
        kCustomerTable, kByName, kCustomerTitle, 7000, 4000);
}

ui::PickerSource CustomersWithKey() {
    ui::PickerSource out = Customers();
    // The appended column lines up with PK, the seventeenth field.
    out.columns.append({QStringLiteral("PK"), 1300});
    return out;
}

ui::PickerSource CustomersEvenColumns() {
    ui::PickerSource out = Customers();
    // Every caption is kept and only the widths change.
    for (auto& column : out.columns)
        column.second = 1200;
    // Zero width and height give the picker's own size.
    out.dropWidth = 0;
    out.dropHeight = 0;
    return out;
}

ui::PickerSource CustomerDiscounts() {
    ui::PickerSource out =
        source(customerDiscountColumns(),
               "CustomerID, Name, Address, Address1, Address2, PostCode, ContactPerson, ContactNo, Discount, "
               "Status, PK",
               kCustomerTable, kByName, kCustomerTitle, 7000, 4000);
    // This replaces the table given to source. The field list then reads Address, Address1 and
    // Address2 from the derived table. Eleven fields against nine columns leave Status and PK
    // unshown.
    out.table =
        customersByAddressLines("CustomerID, Name, PostCode, ContactPerson, ContactNo, Discount, Status, PK");
    return out;
}

ui::PickerSource CustomerBalances() {
    Columns columns = customerDiscountColumns();
    // Eleven columns for eleven fields, so Balance and PK are both shown.
    columns += {{"Balance", 1800}, {"PK", 1000}};
    ui::PickerSource out =
        source(columns,
               "CustomerID, Name, Address, Address1, Address2, PostCode, ContactPerson, ContactNo, Discount, "
               "Balance, PK",
               kCustomerTable, kByName, kCustomerTitle, 7000, 4000);
    out.table = customersByAddressLines(
        "CustomerID, Name, PostCode, ContactPerson, ContactNo, Discount, Balance, PK");
    return out;
}

ui::PickerSource PlannerCustomers() {
    // No drop size is given, so both default to 0.
    return source({{"Customer ID", 1795},
                   {"Name", 2265},
                   {"Address", 2190},
                   {"Town", 2025},
                   {"County", 1300},
                   {"Post Code", 1300},
                   {"HomeT", 2175},
                   {"MobileT", 2175}},
                  "CustomerID, Name, Address, Town, County, PostCode, HomeT, MobileT", kCustomerTable,
                  kByName, kCustomerTitle);
}

ui::PickerSource PlannerJobs() {
    // The jobs as the picker's columns name them; a job keeps no telephone numbers of its own.
    ui::PickerSource out = source({{"JobID", 1594},
                                   {"Name", 2095},
                                   {"Address", 2190},
                                   {"Town", 2025},
                                   {"County", 1300},
                                   {"PostCode", 1300},
                                   {"HomeT", 2175},
                                   {"Mobile", 2175},
                                   {"PK", 1494}},
                                  "JobID, Name, Address, Town, County, PostCode, HomeT, Mobile, PK", "",
                                  "JobID ASC", "Jobs Records");
    // Replaces the empty table passed to source. Address2 and Address3 are renamed Town and
    // County, and HomeT and Mobile are empty strings, so the field list reads the same names as
    // PlannerCustomers.
    out.table = QStringLiteral("(SELECT OrderID AS JobID, Name, %1 AS Address, Address2 AS Town, Address3 AS "
                               "County, PostCode, '' AS HomeT, '' AS Mobile, PK FROM tbl_AR_Curtains)")
                    .arg(kStreetLine);
    return out;
}

ui::PickerSource EstimatesAndOrders() {
    // Eight columns for eight fields, PK shown, sorted by customer code.
    return source({{"OrderID", 1594},
                   {"Name", 2095},
                   {"CusID", 1594},
                   {"TotalPrice", 1501},
                   {"Description", 2795},
                   {"Status", 2025},
                   {"Posted", 1100},
                   {"PK", 1494}},
                  "OrderID, Name, CusID, TotalPrice, Description, Status, Posted, PK", "tbl_AR_Curtains",
                  "CusID ASC", "Estimate/Order Records", 7000, 4000);
}

ui::PickerSource Suppliers() {
    // PK has a zero width, so it is listed but takes no visible room.
    return source({{"Supplier ID", 1200},
                   {"Name", 2600},
                   {"Online Discount", 1300},
                   {"Account Ref", 1500},
                   {"Discount Rate", 1300},
                   {"PK", 0}},
                  "SupplierID, Name, IntDiscount1, AccountRef, SuppliersDiscountRate, PK", "tbl_AP_Supplier",
                  kByName, "Suppliers Records");
}

ui::PickerSource SupplierContacts() {
    // The title is empty and no drop size is given. Eleven fields against ten columns leave PK
    // unshown.
    return source(
        {{"Supplier ID", 1795},
         {"Name", 2265},
         {"Address", 2670},
         {"Address1", 2190},
         {"Address2", 2025},
         {"Post Code", 1300},
         {"Contact Person", 2175},
         {"Telephone No", 2175},
         {"Fax No", 800},
         {"Account Ref", 1800}},
        "SupplierID, Name, Address, Address1, Address2, PostCode, ContactPerson, ContactNo, FaxNumber, "
        "AccountRef, PK",
        "tbl_AP_Supplier", kByName, "");
}

ui::PickerSource Products() {
    Columns columns = productColumns("SellingPrice");
    // Seven columns against seven fields before PK, so PK is not shown.
    columns += {{"In Stock", 1025}, {"On Order", 1100}};
    return source(columns, "SName, ProductNameCode, Category, SellingPrice, QtyInStock, QtyOnOrder, PK",
                  "tbl_AR_Products", "SName ASC", "Product Records", 7000, 4000);
}

ui::PickerSource InvoiceProducts() {
    ui::PickerSource out = Products();
    // Only the title differs from Products.
    out.title = QString::fromLatin1(kCustomerTitle);
    return out;
}

ui::PickerSource ProductPrices() {
    Columns columns = productColumns("Selling Price RRP");
    // Seven columns against eight fields, with PK unshown. This drop-down is 6000 tall, where most
    // are 4000.
    columns += {{"Profit", 1025}, {"Suppliers Price", 1100}, {"SuppliersDiscountRate", 1175}};
    return source(
        columns,
        "SName, ProductNameCode, Category, SellingPrice, Profit, SuppliersPrice, SuppliersDiscountRate, "
        "PK",
        "tbl_AR_Products", "SName ASC", "Product Records", 7000, 6000);
}

ui::PickerSource FabricProducts() {
    // The only difference from TrimProducts is the RepeatInfo width, 1100 against 2175.
    return repeatProducts(1100);
}

ui::PickerSource TrimProducts() {
    return repeatProducts(2175);
}

ui::PickerSource PricingGroups() {
    // Nine columns for nine fields and no PK. Ext1 to Ext7 appear under the captions from "Labour"
    // to "Auto R/Up".
    return source({{"Reference", 1995},
                   {"Description", 1165},
                   {"Labour", 1070},
                   {"Lining", 1070},
                   {"InterLining", 1070},
                   {"Tape", 1071},
                   {"Fullness", 1071},
                   {"Hems", 1071},
                   {"Auto R/Up", 800}},
                  "Reference, Description, Ext1, Ext2, Ext3, Ext4, Ext5, Ext6, Ext7", "tbl_AP_Database1",
                  "Reference ASC", "Pricing Group Records.", 7000, 4000);
}

ui::PickerSource Staff() {
    // Four columns against five fields: Memo1 shows under "WageRatePH" and PK is not shown.
    return source({{"SalesmanID", 1594}, {"Name", 1801}, {"ContactNo", 1500}, {"WageRatePH", 1501}},
                  "SalesmanID, Name, ContactNo, Memo1, PK", "tbl_AR_Salesman", kByName, "Staff Records", 6000,
                  4000);
}

} // namespace pick
