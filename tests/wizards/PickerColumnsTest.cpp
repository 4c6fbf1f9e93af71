// What the record pickers of the wizards list: columns, fields, table, order, title.
#include "platform/ui/NSDataCombo.h"
#include "tests/support/PickerSetUp.h"
#include "tests/wizards/CurtainWizardTest.h"
#include "wizards/MainWizard.h"
#include "wizards/WizardForBlinds.h"
#include "wizards/WizardLabour.h"

#include <gtest/gtest.h>

namespace {

// Adds nothing to the curtain fixture, whose wizard() gives the curtain wizard; the blind and
// labour wizards are built directly.
class WizardPickersTest : public test::CurtainWizardTest {};

TEST_F(WizardPickersTest, EachWizardsPickersListWhatTheyAlwaysListed) {
    const auto curtainWizard = wizard();
    MainWizard& curtain = *curtainWizard;
    const WizardForBlinds blind;
    const WizardLabour labour;
    // This field list is shared by the three product pickers. The two curtain ones differ only in
    // the width of the RepeatInfo column, 2175 in the trimming step and 1100 in the room step.
    const QString products = "SName, ProductNameCode, Category, SellingPrice, Width, PRepeat, RepeatInfo, PK";
    const QString productsHeader = "tbl_AR_Products / SName ASC / PK / Product Records / 7000x4000";
    const QString repeatColumns =
        "Suppiler 1594, ProductNameCode 3595, Cateqory 1094, SellingPrice 1501, Width 1025, PRepeat 1100, ";
    // Each entry names a picker and gives its header as table / sort / key / title / size, then
    // its fields, then its column captions with widths. Captions are compared letter for letter,
    // and the labour list's fourth field Memo1 shows under WageRatePH.
    test::ExpectPickers({
        {"curtain nsdCustomer",
         curtain.roomStep().nsdCustomer,
         {"tbl_AP_Database1 / Reference ASC / PK / Pricing Group Records. / 7000x4000",
          "Reference, Description, Ext1, Ext2, Ext3, Ext4, Ext5, Ext6, Ext7",
          "Reference 1995, Description 1165, Labour 1070, Lining 1070, InterLining 1070, Tape 1071, "
          "Fullness 1071, Hems 1071, Auto R/Up 800"}},
        {"curtain NSDataCombo1",
         curtain.trimStep().NSDataCombo1,
         {productsHeader, products, repeatColumns + "RepeatInfo 2175"}},
        {"curtain nsdProduct",
         curtain.roomStep().nsdProduct,
         {productsHeader, products, repeatColumns + "RepeatInfo 1100"}},
        {"blind nsdProduct",
         blind.nsdProduct,
         {productsHeader, "SName, ProductNameCode, Category, SellingPrice, QtyInStock, QtyOnOrder, PK",
          "Suppiler 1594, ProductNameCode 3595, Cateqory 1094, SellingPrice 1501, In Stock 1025, On Order "
          "1100"}},
        {"labour nsdProduct",
         labour.nsdProduct,
         {"tbl_AR_Salesman / Name ASC / PK / Staff Records / 6000x4000",
          "SalesmanID, Name, ContactNo, Memo1, PK",
          "SalesmanID 1594, Name 1801, ContactNo 1500, WageRatePH 1501"}},
    });
}

} // namespace
