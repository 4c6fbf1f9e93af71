// What the record pickers of the job windows list: columns, fields, table, order, title.
#include "jobs/Form1.h"
#include "jobs/FrmCurtainsAE.h"
#include "jobs/FrmEstimatingForm1.h"
#include "jobs/JobDetailsView.h"
#include "jobs/JobProductsView.h"
#include "platform/ui/NSDataCombo.h"
#include "tests/jobs/LettersFixture.h"
#include "tests/support/PickerSetUp.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

const QString kCustomerHeader = "tbl_AR_Customer / Name ASC / PK / Customer Records / 7000x4000";
const QString kCustomerFields =
    "CustomerID, Title, Name, HouseNo, Address1, Address2, Address3, PostCode, "
    "ContactPerson, ContactNo, DelHouseNo, DelAddress1, DelAddress2, DelAddress3, "
    "DelPostCode, MobileNumber, PK";
const QString kCustomerColumns = "Customer ID 1795, Title 2265, Name 2265, HouseNo 2670, Address1 2670, "
                                 "Address2 2190, Address3 2025, Post Code 1300, Contact Person 2175, "
                                 "Telephone No 2175, DelHouseNo 2670, DelAddress1 2670, DelAddress2 2190, "
                                 "DelAddress3 2025, DelPost Code 1300, Moblie No 1300";
const QStringList kProducts = {
    "tbl_AR_Products / SName ASC / PK / Product Records / 7000x4000",
    "SName, ProductNameCode, Category, SellingPrice, QtyInStock, QtyOnOrder, PK",
    "Suppiler 1594, ProductNameCode 3595, Cateqory 1094, SellingPrice 1501, In Stock 1025, On Order 1100"};

class JobPickersTest : public test::LettersFixture {
protected:
    void SetUp() override {
        LettersFixture::SetUp();
        setNextJobNumber(12);
        setCompanyRate("20");
        prompts().clear();
    }
};

TEST_F(JobPickersTest, EachWindowsPickersListWhatTheyAlwaysListed) {
    const auto letters = std::make_unique<Form1>();
    const auto job = std::make_unique<FrmCurtainsAE>();
    ASSERT_TRUE(job->Form_Load());
    job->Form_Activate();
    const auto estimate = std::make_unique<FrmEstimatingForm1>();
    estimate->SetJob({});
    estimate->Form_Load();

    test::ExpectPickers({
        {"letters nsdCustomer", letters->nsdCustomer, {kCustomerHeader, kCustomerFields, kCustomerColumns}},
        {"job nsdCustomer",
         job->Details->nsdCustomer,
         {kCustomerHeader, kCustomerFields, kCustomerColumns + ", PK 1300"}},
        {"job nsdProduct", job->Products->nsdProduct, kProducts},
        {"estimate nsdCustomer",
         estimate->nsdCustomer,
         {"(SELECT CustomerID, Name, PostCode, ContactPerson, ContactNo, Discount, Status, PK, "
          "TRIM(COALESCE(HouseNo, '') || ' ' || COALESCE(Address1, '')) AS Address, Address2 AS Address1, "
          "Address3 AS Address2 FROM tbl_AR_Customer) / Name ASC / PK / Customer Records / 7000x4000",
          "CustomerID, Name, Address, Address1, Address2, PostCode, ContactPerson, ContactNo, Discount, "
          "Status, PK",
          "Customer ID 1795, Name 2265, Address 2670, Address1 2190, Address2 2025, Post Code 1300, "
          "Contact Person 2175, Telephone No 2175, Disc.% 800"}},
        {"estimate nsdProduct",
         estimate->nsdProduct,
         {"tbl_AR_Products / SName ASC / PK / Product Records / 7000x6000",
          "SName, ProductNameCode, Category, SellingPrice, Profit, SuppliersPrice, SuppliersDiscountRate, PK",
          "Suppiler 1594, ProductNameCode 3595, Cateqory 1094, Selling Price RRP 1501, Profit 1025, "
          "Suppliers Price 1100, SuppliersDiscountRate 1175"}},
    });
}

} // namespace
