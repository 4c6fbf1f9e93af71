/*
 * Sets up a data combo as the customer picker in one pass: its columns, connection, query fields,
 * table, sort order, key field, drop-down size and title.
 */
#include "jobs/CustomerPicker.h"

#include "platform/ui/NSDataCombo.h"

#include <utility>

void SetUpCustomerPicker(ui::NSDataCombo& picker, const db::Connection& connection) {
    // Sixteen captions with their widths, listed in the order of the first sixteen fields below;
    // PK, the seventeenth field, has no caption.
    const std::pair<const char*, int> columns[] = {
        {"Customer ID", 1795},    {"Title", 2265},        {"Name", 2265},         {"HouseNo", 2670},
        {"Address1", 2670},       {"Address2", 2190},     {"Address3", 2025},     {"Post Code", 1300},
        {"Contact Person", 2175}, {"Telephone No", 2175}, {"DelHouseNo", 2670},   {"DelAddress1", 2670},
        {"DelAddress2", 2190},    {"DelAddress3", 2025},  {"DelPost Code", 1300}, {"Moblie No", 1300}};
    picker.ClearColumns();
    for (const auto& [caption, width] : columns)
        picker.AddColumn(QString::fromLatin1(caption), width);
    picker.SetConnection(connection);
    picker.SetFields(
        QStringLiteral("CustomerID, Title, Name, HouseNo, Address1, Address2, Address3, PostCode, "
                       "ContactPerson, ContactNo, DelHouseNo, DelAddress1, DelAddress2, "
                       "DelAddress3, DelPostCode, MobileNumber, PK"));
    picker.SetTable(QStringLiteral("tbl_AR_Customer"));
    picker.SetSortOrder(QStringLiteral("Name ASC"));
    // PK is the key field, which is why it is fetched even though no column is captioned for it.
    picker.SetKeyField(QStringLiteral("PK"));
    picker.SetDropDownSize(7000, 4000);
    picker.SetTitle(QStringLiteral("Customer Records"));
}
