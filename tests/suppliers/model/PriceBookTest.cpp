// A supplier's price book on its own connection: the business row, the book-code search,
// the trade price and the online-order address.
#include "suppliers/model/PriceBook.h"
#include "platform/runtime/AppPath.h"
#include "tests/support/ModelDatabaseTest.h"
#include "tests/support/SupplierRows.h"

#include <gtest/gtest.h>

namespace {

class PriceBookTest : public test::ModelDatabaseTest, protected test::SupplierRows {
protected:
    using test::SupplierRows::column;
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
    OnlineOrder order{"http://s/x", " U ", " AC-9 ", "Acme", "Velvet & Co", "Fabric", "V+1", "20.00", "12"};
    const QString expected =
        "http://s/x/cf/add.cfm?userid=U&product=Account%20No%3A%20AC-9%20Order%20Info%20%3A%20"
        "Acme%2BVelvet%20%26%20Co%2BFabric%2BV%2B1&price=20.00&units=2&qty=12";
    EXPECT_EQ(PriceBook::OrderUrl(order).value_or(""), expected);
    order.serverPath = "http://s/x/";
    EXPECT_EQ(PriceBook::OrderUrl(order).value_or(""), expected);
    order.qty = "0";
    EXPECT_FALSE(PriceBook::OrderUrl(order).has_value());
}

// The book is read on its own connection; CN keeps serving the main database, also after
// a file that cannot be opened.
TEST_F(PriceBookTest, TheBookOpensBesideTheMainDatabase) {
    addSupplier(1, "Main Supplier");
    PriceBook book;
    rt::ErrorInfo error;
    EXPECT_FALSE(book.Open(rt::AppPath() + "/missing.db", &error));
    EXPECT_FALSE(error.description.isEmpty());
    EXPECT_FALSE(book.IsOpen());
    EXPECT_EQ(column("SELECT Name FROM tbl_AP_Supplier"), QStringList({"Main Supplier"}));

    ASSERT_TRUE(book.Open(priceBookFile("WR-7"), &error)) << error.description.toStdString();
    EXPECT_EQ(book.CompanyLine(), "Acme Fabrics, Tele: 0113 1, Website: acme.test, Email: sales@acme.test");
    EXPECT_TRUE(book.OrdersOnline());
    EXPECT_EQ(column("SELECT Name FROM tbl_AP_Supplier"), QStringList({"Main Supplier"}));
}

// A book goes through the schema-version check of every database file: one made by a
// newer version of the program is refused and left as it is.
TEST_F(PriceBookTest, ABookOfANewerVersionIsRefused) {
    const QString file = priceBookFile("WR-7");
    {
        db::Connection c;
        c.Open(file);
        c.Execute(QStringLiteral("PRAGMA user_version = 999"));
    }
    PriceBook book;
    rt::ErrorInfo error;
    EXPECT_FALSE(book.Open(file, &error));
    EXPECT_FALSE(book.IsOpen());
    EXPECT_TRUE(error.description.contains(QStringLiteral("was made by a newer version of the program")))
        << error.description.toStdString();
    EXPECT_EQ(error.number, db::kGeneralFailure); // the database error's own number, not only its text
    EXPECT_EQ(book.CompanyLine(), QString());
}

// Products are read one at a time in key order, all of them or those of a book code.
TEST_F(PriceBookTest, ProductsAreReadByPositionForTheWholeBookOrABookCode) {
    PriceBook book;
    ASSERT_TRUE(book.Open(priceBookFile("WR-7")));
    const std::tuple<const char*, long long, QStringList> cases[] = {
        {"", 3, {"Silk", "Velvet", "Linen"}},
        {" 0012-45 ", 2, {"Silk", "Velvet"}},
        {"0012-46", 1, {"Linen"}},
        {"0013-45", 0, {}},
        {"0012' OR 1=1 --", 0, {}}}; // the code is a bound value
    for (const auto& [code, count, names] : cases) {
        EXPECT_EQ(book.ProductCount(code).value_or(-1), count) << code;
        QStringList got;
        for (long long i = 0; i < count + 1; ++i)
            if (const auto p = book.ProductAt(i, code))
                got << p->productNameCode;
        EXPECT_EQ(got, names) << code;
    }
    const auto velvet = book.ProductAt(1, "0012-45");
    ASSERT_TRUE(velvet.has_value());
    EXPECT_EQ(velvet->pk, 2);
    EXPECT_EQ(velvet->books.size(), 30);
    EXPECT_EQ(velvet->books.value(11), "0012-45");
    EXPECT_EQ(PriceBook::TradePrice(ShownFigure(velvet->suppliersRRP, FigureForm::Plain), "50"), "10.00");
    // A code that names no book reads nothing: its text never reaches the statement.
    for (const char* refused : {"zz", "0031-1"}) {
        EXPECT_FALSE(book.ProductCount(refused).has_value()) << refused;
        EXPECT_FALSE(book.ProductAt(0, refused).has_value()) << refused;
    }
}

TEST_F(PriceBookTest, WithoutAnOnlineIdentityTheBookTakesNoOrders) {
    PriceBook book;
    ASSERT_TRUE(book.Open(priceBookFile("")));
    EXPECT_FALSE(book.OrdersOnline());
}

} // namespace
