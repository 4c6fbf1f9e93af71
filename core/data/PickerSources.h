#pragma once

#include "platform/ui/NSDataCombo.h"

// What each record picker of the windows lists, one description a source and way of
// showing it: the windows set their pickers up from these (picker.SetUp(connection,
// pick::...())) and read a chosen row's values by their place in the field list. Where
// windows show a source with the same columns they share a description; where they show
// different columns the descriptions stay apart.
namespace pick {

// --- Customers (tbl_AR_Customer, by name, titled "Customer Records")

// The sixteen columns of a customer (code, title, name, address, contact, delivery
// address, mobile) from "CustomerID, Title, Name, HouseNo, Address1, Address2, Address3,
// PostCode, ContactPerson, ContactNo, DelHouseNo, DelAddress1, DelAddress2, DelAddress3,
// DelPostCode, MobileNumber, PK" (Column(1) to Column(17)), PK unshown: the letter window.
ui::PickerSource Customers();
// The same with PK shown as a seventeenth column: the job editor.
ui::PickerSource CustomersWithKey();
// The same sixteen captions, each 1200 twips wide, in a drop-down of the picker's own
// size: the supplier booking editor.
ui::PickerSource CustomersEvenColumns();
// Code, name, address, contact and discount, reading "..., ContactNo, Discount, Status,
// PK": the estimating pages.
ui::PickerSource CustomerDiscounts();
// The discount columns and the balance, reading "..., ContactNo, Discount, Balance, PK":
// the invoice editor.
ui::PickerSource CustomerBalances();
// Code, name, address, town, county, post code and the two telephones of the planner's
// copy of the customers, reading "CustomerID, Name, Address, Town, County, PostCode,
// HomeT, MobileT".
ui::PickerSource PlannerCustomers();

// --- Jobs (tbl_AR_Curtains)

// The planner's job picker: a job's number, name and address, by number, "Jobs Records".
ui::PickerSource PlannerJobs();
// The invoice editor's picker of estimates and orders, by customer code.
ui::PickerSource EstimatesAndOrders();

// --- Suppliers (tbl_AP_Supplier, by name)

// "Supplier ID", "Name", "Online Discount", "Account Ref", "Discount Rate" (fields
// SupplierID, Name, IntDiscount1, AccountRef, SuppliersDiscountRate, then PK unshown),
// titled "Suppliers Records".
ui::PickerSource Suppliers();
// The supplier's address and contact, untitled: the stock-on-order list.
ui::PickerSource SupplierContacts();

// --- Products (tbl_AR_Products, by supplier name, titled "Product Records")

// Supplier, name and code, category, selling price, stock and stock on order, reading
// "SName, ProductNameCode, Category, SellingPrice, QtyInStock, QtyOnOrder, PK".
ui::PickerSource Products();
// The same under the invoice editor's own title, "Customer Records".
ui::PickerSource InvoiceProducts();
// The prices of a product (selling price, profit, supplier's price and discount): the
// estimating pages.
ui::PickerSource ProductPrices();
// A fabric or a trim with its width and pattern repeat: the curtain wizard's pickers,
// which differ in the width of the repeat information only.
ui::PickerSource FabricProducts();
ui::PickerSource TrimProducts();

// --- Pricing groups (tbl_AP_Database1) and staff (tbl_AR_Salesman)

// A pricing group's reference, description and make-up prices: the curtain wizard.
ui::PickerSource PricingGroups();
// The staff by name with contact number and wage rate, "Staff Records": the labour wizard.
ui::PickerSource Staff();

} // namespace pick
