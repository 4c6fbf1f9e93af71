// A supplier's price book on its own connection: the business row, the book-code search,
// the trade price and the online-order address.
#include "suppliers/PriceBook.h"
#include "platform/runtime/AppPath.h"
#include "tests/suppliers/SuppliersFixture.h"

#include <gtest/gtest.h>

namespace {

class PriceBookTest : public test::SuppliersFixture {
protected:
    // A supplier file with its business row and two products in book 12.
    static QString supplierFile(const QString& zellCode) {
        // The file is created in the program folder and closed before its path is returned, so
        // PriceBook opens it on a connection of its own.
        const QString path = rt::AppPath() + QStringLiteral("/companies_acme.db");
        db::Connection c;
        c.OpenOrCreate(path);
        c.Execute("CREATE TABLE TBL_BUSINESS_INFO (CompanyName TEXT, Contactinfo TEXT, Webaddress TEXT, "
                  "emailaddress TEXT, ZellCode TEXT, ZellServerPath TEXT)");
        // The ZellCode is the supplier's online identity; passing an empty one gives a book that
        // takes no orders.
        c.Execute(
            "INSERT INTO TBL_BUSINESS_INFO VALUES ('Acme Fabrics', '0113 1', 'acme.test', 'sales@acme.test', "
            "?, 'http://s/x')",
            {zellCode});
        QString books;
        for (int i = 1; i <= 30; ++i)
            books += QStringLiteral(", Book%1 TEXT").arg(i, 4, 10, QLatin1Char('0'));
        c.Execute("CREATE TABLE tbl_AR_Products (PK INTEGER, SName TEXT, ProductNameCode TEXT, "
                  "ProductReference TEXT, "
                  "SuppliersRRP TEXT, DesignName TEXT, Category TEXT, Collection TEXT" +
                  books + ")");
        // Velvet is inserted before Silk, yet the search returns Silk first. Linen carries
        // 0012-46, so a search for 0012-45 does not find it.
        c.Execute("INSERT INTO tbl_AR_Products (PK, SName, ProductNameCode, SuppliersRRP, Book0012) VALUES "
                  "(2, 'Acme', 'Velvet', '20.00', '0012-45'), (1, 'Acme', 'Silk', '9.00', '0012-45'), "
                  "(3, 'Acme', 'Linen', '5.00', '0012-46')");
        c.Close();
        return path;
    }
};

TEST_F(PriceBookTest, TheTradePriceTakesTheRateOffTheRRP) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"20.00", "50", "10.00"}, {"24.99", "35", "16.24"},       {"100.00", "0", "100.00"},
        {"100.00", "", "100.00"}, {"1,250.00", "10", "1,125.00"}, {"", "35", "0.00"}};
    for (const auto& [rrp, rate, trade] : cases)
        EXPECT_EQ(PriceBook::TradePrice(rrp, rate), trade) << rrp << " at " << rate;
}

TEST_F(PriceBookTest, OnlyTheThirtyBookCodesNameAColumn) {
    const std::pair<const char*, const char*> cases[] = {
        {"0012-45", "Book0012"}, {" 0001", "Book0001"}, {"0030x", "Book0030"}, {"0031", nullptr},
        {"0000", nullptr},       {"zz", nullptr},       {"12", nullptr},       {"+012", nullptr},
        {"001 ", nullptr},       {"", nullptr}};
    for (const auto& [code, column] : cases) {
        const std::optional<QString> got = PriceBook::BookColumn(code);
        EXPECT_EQ(got.value_or("<refused>"), column ? QString(column) : QString("<refused>")) << code;
    }
}

TEST_F(PriceBookTest, TheOrderAddressIsEncodedAndNeedsAQuantity) {
    // The user ID and account are trimmed, and "/cf/add.cfm" follows a single slash with or
    // without a trailing one on the path.
    OnlineOrder order{"http://s/x", " U ", " AC-9 ", "Acme", "Velvet & Co", "Fabric", "V+1", "20.00", "12"};
    // The product text joins its parts with '+', so a literal '+' is encoded as %2B and '&' as
    // %26.
    const QString expected =
        "http://s/x/cf/add.cfm?userid=U&product=Account%20No%3A%20AC-9%20Order%20Info%20%3A%20"
        "Acme%2BVelvet%20%26%20Co%2BFabric%2BV%2B1&price=20.00&units=2&qty=12";
    EXPECT_EQ(PriceBook::OrderUrl(order).value_or(""), expected);
    order.serverPath = "http://s/x/";
    EXPECT_EQ(PriceBook::OrderUrl(order).value_or(""), expected);
    order.qty = "0";
    // A quantity of 0 gives no address at all.
    EXPECT_FALSE(PriceBook::OrderUrl(order).has_value());
}

// The book is read on its own connection; CN keeps serving the main database, also after
// a file that cannot be opened.
TEST_F(PriceBookTest, TheBookOpensBesideTheMainDatabase) {
    // The supplier row goes into the main database through CN, and the test reads it back after
    // each open.
    addSupplier(1, "Main Supplier");
    PriceBook book;
    QString error;
    // A failed open fills in the error text and leaves the book closed.
    EXPECT_FALSE(book.Open(rt::AppPath() + "/missing.db", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(book.IsOpen());
    EXPECT_EQ(column("SELECT Name FROM tbl_AP_Supplier"), QStringList({"Main Supplier"}));

    // The error is printed if the open fails.
    ASSERT_TRUE(book.Open(supplierFile("WR-7"), &error)) << error.toStdString();
    EXPECT_EQ(book.CompanyLine(), "Acme Fabrics, Tele: 0113 1, Website: acme.test, Email: sales@acme.test");
    EXPECT_TRUE(book.OrdersOnline());
    const auto found = book.FindByBookCode("0012-45");
    ASSERT_TRUE(found.has_value());
    ASSERT_EQ(found->size(), 2);
    EXPECT_EQ(found->at(0).productNameCode, "Silk");
    EXPECT_EQ(found->at(1).suppliersRRP, "20.00");
    EXPECT_EQ(PriceBook::TradePrice(found->at(1).suppliersRRP, "50"), "10.00");
    // "zz" names no book column, so the search returns no value.
    EXPECT_FALSE(book.FindByBookCode("zz").has_value());
    // CN still serves the main database after the book is opened.
    EXPECT_EQ(column("SELECT Name FROM tbl_AP_Supplier"), QStringList({"Main Supplier"}));
}

TEST_F(PriceBookTest, WithoutAnOnlineIdentityTheBookTakesNoOrders) {
    PriceBook book;
    ASSERT_TRUE(book.Open(supplierFile("")));
    EXPECT_FALSE(book.OrdersOnline());
}

} // namespace
