#pragma once

namespace db {
class Connection;
}
namespace ui {
class NSDataCombo;
}

// The customer picker of the letter and job windows: the sixteen columns of a customer
// (code, title, name, address, contact, delivery address, mobile) over tbl_AR_Customer
// in name order, read by the fields "CustomerID, Title, Name, HouseNo, Address1, Address2,
// Address3, PostCode, ContactPerson, ContactNo, DelHouseNo, DelAddress1, DelAddress2,
// DelAddress3, DelPostCode, MobileNumber, PK" (Column(1) to Column(17)), titled
// "Customer Records".
void SetUpCustomerPicker(ui::NSDataCombo& picker, const db::Connection& connection);
