// The product tick lists' rows clicked with the mouse: on a row's check box, and on its text.
#include "products/FrmProductChange.h"
#include "products/ProductFlagLists.h"
#include "tests/support/MainDatabaseTest.h"
#include "tests/support/TickClicks.h"

#include <functional>
#include <memory>

namespace {

using TickListClicksTest = test::MainDatabaseTest;

// The mass changer and every flag list: one click on a row's check box flips its tick once.
TEST_F(TickListClicksTest, OneClickOnTheBoxFlipsTheTickOnce) {
    struct Case {
        const char* name;
        const char* inStore; // what the rows need to be listed
        std::function<std::unique_ptr<ListWindow>()> open;
    };
    const Case cases[] = {
        {"FrmProductChange", "YES", [] { return std::make_unique<FrmProductChange>(); }},
        {"frmProductsInOnlineStore", "YES", [] { return std::make_unique<frmProductsInOnlineStore>(); }},
        {"FrmProductsNOTInOnlineStore", "NO", [] { return std::make_unique<FrmProductsNOTInOnlineStore>(); }},
        {"frmProductManager", "YES", [] { return std::make_unique<frmProductManager>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CN.Execute(QStringLiteral("DELETE FROM tbl_AR_Products"));
        for (int pk : {1, 2})
            CN.Execute(
                QStringLiteral("INSERT INTO tbl_AR_Products (PK, SName, InStoreOnline) VALUES (?, ?, ?)"),
                {pk, QStringLiteral("Product %1").arg(pk), QString::fromLatin1(c.inStore)});
        const std::unique_ptr<ListWindow> list = c.open();
        test::ExpectEachClickFlipsTheTickOnce(*list, *list->lvList, [&list] {
            CN.Execute(QStringLiteral("DELETE FROM tbl_AR_Products WHERE PK = 2"));
            list->RefreshRecords();
        });
    }
}

} // namespace
