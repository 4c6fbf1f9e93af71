// The figure check under every write: whatever writes a row (a recordset's update, a
// statement's Update or Insert) on a file of the program's, each figure column and each
// figure field of a line column is refused when it is no figure, and otherwise stored in its
// column's form.
#include "core/model/DatabaseFiles.h"
#include "core/model/Values.h"
#include "platform/db/Recordset.h"
#include "platform/db/Schema.h"
#include "platform/runtime/AppPath.h"
#include "tests/support/ModelDatabaseTest.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

class WriteGuardTest : public test::ModelDatabaseTest {
protected:
    // The three roads a value takes to a row: a new row of a recordset, a change of a read
    // row, and a statement.
    enum class Road { AddNew, Edit, Statement };

    // Writes `value` to `column` of the invoice row 1 by `road` (the row holding
    // `before` there first); the number of the error it raised, 0 when none.
    long long writeInvoice(Road road, const QString& column, const db::Variant& value,
                           const db::Variant& before = db::Variant()) {
        CN.Execute(QStringLiteral("DELETE FROM tbl_AR_Invoice"));
        if (road != Road::AddNew)
            CN.Execute(QStringLiteral("INSERT INTO tbl_AR_Invoice (PK, InvoiceNo, %1) VALUES (1, 'INV-1', ?)")
                           .arg(column),
                       {before});
        return errorOf([&] {
            if (road == Road::Statement) {
                CN.Update(QStringLiteral("tbl_AR_Invoice"), {{column, value}}, QStringLiteral("WHERE PK = ?"),
                          {1});
                return;
            }
            db::Recordset rs;
            rs.Open(QStringLiteral("SELECT * FROM tbl_AR_Invoice WHERE PK = 1"), CN);
            if (road == Road::AddNew) {
                rs.AddNew();
                rs.Fields(QStringLiteral("PK")) = 1;
                rs.Fields(QStringLiteral("InvoiceNo")) = QStringLiteral("INV-1");
            }
            rs.Fields(column) = value;
            rs.Update();
        });
    }

    static QStringList stored(const QString& name) {
        return column(QStringLiteral("SELECT %1 FROM tbl_AR_Invoice").arg(name));
    }
};

// What each road stores in a money text column, a rate and a line column of the sales
// document, and what each refuses, storing nothing.
TEST_F(WriteGuardTest, EveryRoadStoresACheckedFigureInItsColumnsForm) {
    const struct {
        const char* column;
        db::Variant value;
        const char* stored; // nullptr: refused
    } cases[] = {
        // The document's money is "#,##0.00" text, whether a figure or its text is written.
        {"SubTotal", 1271.5, "1,271.50"},
        {"SubTotal", QStringLiteral("1271.5"), "1,271.50"},
        {"Total", 120, "120.00"},
        {"DiscountAmount", 0, "0.00"},
        {"Total", QStringLiteral("  7  "), "7.00"},
        {"Total", QStringLiteral("1e-400"), "0.00"},
        {"Total", QStringLiteral("-12.5"), "-12.50"},
        {"Total", QStringLiteral(""), ""},
        {"SubTotal", QStringLiteral("inf"), nullptr},
        {"SubTotal", QStringLiteral("1e400"), nullptr},
        {"SubTotal", 1e13, nullptr},
        {"Total", QStringLiteral("12abc"), nullptr},
        {"DiscountAmount", QStringLiteral("1,0,0"), nullptr},
        // The rate as few places as it needs.
        {"Discount", QStringLiteral("  7  "), "7"},
        {"Discount", QStringLiteral("17.5%"), "17.5"},
        {"Discount", QStringLiteral("2.50"), "2.5"},
        {"Discount", QStringLiteral("1e-400"), "0"},
        {"Discount", QStringLiteral("101"), nullptr},
        {"Discount", QStringLiteral("nan"), nullptr},
        // Each field of a line by its own mark: the quantity as few places as it needs, the
        // price and total "0.00"; the description, a blank field and a message line as written.
        {"Memo1", QStringLiteral("Rail|  7  |10|70|\r\nPK12-OR-00012 note|||0.00|\r\n"),
         "Rail|7|10.00|70.00|\r\nPK12-OR-00012 note|||0.00|\r\n"},
        {"Memo1", QStringLiteral("Pole|2.375|1,250.5|2,969.94|\r\n"), "Pole|2.375|1250.50|2969.94|\r\n"},
        {"Memo1", QStringLiteral("Discount|-1|5|-5|\r\n"), "Discount|-1|5.00|-5.00|\r\n"},
        {"Memo1", QStringLiteral("inf|1|2|2|\r\n"), "inf|1|2.00|2.00|\r\n"},
        {"Memo1", QStringLiteral("Rail|1e400|10.00|20.00|\r\n"), nullptr},
        {"Memo1", QStringLiteral("Rail|2|10.00|20.00|\r\nTrack|1|abc|0.00|\r\n"), nullptr},
        {"Memo1", QStringLiteral("Rail|2|10.00|nan|\r\n"), nullptr},
    };
    for (const Road road : {Road::AddNew, Road::Edit, Road::Statement})
        for (const auto& c : cases) {
            const QString name = QString::fromLatin1(c.column);
            SCOPED_TRACE(
                QStringLiteral("road %1, %2 = %3").arg(int(road)).arg(name, c.value.Text()).toStdString());
            const db::Variant before = QStringLiteral("5.00");
            const long long error = writeInvoice(road, name, c.value, before);
            if (c.stored) {
                EXPECT_EQ(error, 0);
                EXPECT_EQ(stored(name), QStringList{QString::fromLatin1(c.stored)});
            } else {
                EXPECT_EQ(error, kFigureRefused);
                // Nothing of the refused write reaches the table.
                EXPECT_EQ(stored(name), road == Road::AddNew ? QStringList() : QStringList{before.Text()});
            }
        }
}

// A job's product and item lines are checked field by field too, and a figure column's
// refusal names the column, a line field's the line and the field.
TEST_F(WriteGuardTest, RefusesAJobLineFieldThatIsNoFigureWhateverWritesIt) {
    CN.Execute(QStringLiteral("INSERT INTO tbl_AR_Curtains (PK, OrderID) VALUES (1, 'OR-00001')"));
    const struct {
        const char* column;
        const char* value;
        const char* stored;
        const char* refusal;
    } cases[] = {
        {"Memo1", "Rail|2|10|20|Acme|\r\n", "Rail|2|10.00|20.00|Acme|\r\n", nullptr},
        {"Memo1", "Rail|2|inf|20|Acme|\r\n", nullptr, "\"Memo1 line 1 field 3\""},
        {"Memo1", "Rail|2|10|20|\r\nTrack|1e13|1|1|\r\n", nullptr, "\"Memo1 line 2 field 2\""},
        {"Memo2", "120|Curtains|~x~|W1|1|Page 1|\r\n", "120.00|Curtains|~x~|W1|1|Page 1|\r\n", nullptr},
        {"Memo2", "abc|Curtains|~x~|W1|1|Page 1|\r\n", nullptr, "\"Memo2 line 1 field 1\""},
        {"TotalPrice", "1,000,000,000,000.01", nullptr, "\"TotalPrice\""},
        {"Lock", "-1", nullptr, "\"Lock\""},
        {"Payments", "  1250  ", "1,250.00", nullptr},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.column);
        SCOPED_TRACE(c.value);
        CN.Execute(QStringLiteral("UPDATE tbl_AR_Curtains SET %1 = NULL").arg(name));
        try {
            CN.Update(QStringLiteral("tbl_AR_Curtains"), {{name, QString::fromLatin1(c.value)}},
                      QStringLiteral("WHERE PK = 1"));
            EXPECT_FALSE(c.refusal);
        } catch (const db::DbError& e) {
            ASSERT_TRUE(c.refusal) << e.description.toStdString();
            EXPECT_EQ(e.number, kFigureRefused);
            EXPECT_TRUE(e.description.contains(QString::fromLatin1(c.refusal)))
                << e.description.toStdString();
        }
        EXPECT_EQ(column(QStringLiteral("SELECT %1 FROM tbl_AR_Curtains").arg(name)),
                  QStringList{c.stored ? QString::fromLatin1(c.stored) : QStringLiteral("<null>")});
    }
}

// A change that leaves a figure column as it was read writes over none of it: what is stored
// there, figure or not, stays as stored, and only what the change gives is checked.
TEST_F(WriteGuardTest, AColumnGivenBackAsReadIsNeitherCheckedNorRewritten) {
    CN.Execute(QStringLiteral("INSERT INTO tbl_AR_Invoice (PK, SubTotal, Total, Memo1) VALUES "
                              "(1, 'abc', '1271.5', 'Rail|1e400|x|y|')"));
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM tbl_AR_Invoice WHERE PK = 1"), CN);
    for (const char* name : {"SubTotal", "Total", "Memo1"})
        rs.Fields(QString::fromLatin1(name)) = rs.Fields(QString::fromLatin1(name)).Value();
    rs.Fields(QStringLiteral("Remarks")) = QStringLiteral("Checked");
    ASSERT_EQ(errorOf([&] { rs.Update(); }), 0);
    EXPECT_EQ(column(QStringLiteral("SELECT SubTotal || ' ' || Total || ' ' || Memo1 || ' ' || Remarks "
                                    "FROM tbl_AR_Invoice")),
              QStringList{QStringLiteral("abc 1271.5 Rail|1e400|x|y| Checked")});
    // The row holds what the table holds, so the next change meets no conflict.
    rs.Fields(QStringLiteral("Total")) = QStringLiteral("99");
    ASSERT_EQ(errorOf([&] { rs.Update(); }), 0);
    EXPECT_EQ(rs.Fields(QStringLiteral("Total")).Value().Text(), QStringLiteral("99.00"));
    rs.Fields(QStringLiteral("Remarks")) = QStringLiteral("Again");
    EXPECT_EQ(errorOf([&] { rs.Update(); }), 0);
}

// A number column keeps the number itself; its text is read by the one reader.
TEST_F(WriteGuardTest, ANumberColumnStoresTheNumber) {
    const struct {
        db::Variant value;
        const char* stored;
    } cases[] = {{QStringLiteral("1,250.50"), "1250.5"},
                 {QStringLiteral("  7  "), "7"},
                 {QStringLiteral("1e-400"), "0"},
                 {-3.25, "-3.25"},
                 {QStringLiteral("1e400"), nullptr},
                 {QStringLiteral("inf"), nullptr},
                 {1e300, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.Text().toStdString());
        CN.Execute(QStringLiteral("DELETE FROM tbl_AR_PaymentAccounts"));
        const long long error = errorOf([&] {
            CN.Insert(QStringLiteral("tbl_AR_PaymentAccounts"),
                      {{QStringLiteral("PK"), 1}, {QStringLiteral("CreditAmount"), c.value}});
        });
        EXPECT_EQ(error, c.stored ? 0 : kFigureRefused);
        EXPECT_EQ(column(QStringLiteral("SELECT CAST(CreditAmount AS TEXT) FROM tbl_AR_PaymentAccounts")),
                  c.stored ? QStringList{QString::fromLatin1(c.stored)} : QStringList());
    }
}

// A supplier's price book is checked by its own marks: its recommended retail price, a
// column the main file's product table does not have.
TEST_F(WriteGuardTest, ChecksThePriceBooksRetailPriceByItsOwnMark) {
    const QString path = rt::AppPath() + QStringLiteral("/companies/acme.mdb");
    QDir().mkpath(rt::AppPath() + QStringLiteral("/companies"));
    rt::ErrorInfo error;
    ASSERT_TRUE(db::CreateDatabase(path, PriceBookSchema(), &error)) << error.description.toStdString();
    db::Connection book;
    ASSERT_TRUE(db::OpenDatabase(book, path, PriceBookSchema(), &error)) << error.description.toStdString();
    const struct {
        const char* value;
        const char* stored;
    } cases[] = {{"1,250.00", "1250"}, {"1e-400", "0"}, {"inf", nullptr},
                 {"abc", nullptr},     {"-1", nullptr}, {"1e13", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const QString value = QString::fromLatin1(c.value);
        book.Execute(QStringLiteral("DELETE FROM tbl_AR_Products"));
        // A new row, then a change of it through a statement and through a recordset.
        EXPECT_EQ(errorOf([&] {
                      book.Insert(QStringLiteral("tbl_AR_Products"),
                                  {{QStringLiteral("PK"), 1}, {QStringLiteral("SuppliersRRP"), value}});
                  }),
                  c.stored ? 0 : kFigureRefused);
        book.Execute(
            QStringLiteral("INSERT OR IGNORE INTO tbl_AR_Products (PK, SuppliersRRP) VALUES (1, 5)"));
        EXPECT_EQ(
            errorOf([&] {
                book.Update(QStringLiteral("tbl_AR_Products"), {{QStringLiteral("SuppliersRRP"), value}});
            }),
            c.stored ? 0 : kFigureRefused);
        // A text a number column cannot take is refused as it is assigned.
        EXPECT_EQ(errorOf([&] {
                      db::Recordset rs;
                      rs.Open(QStringLiteral("SELECT PK, SuppliersRRP FROM tbl_AR_Products"), book);
                      rs.Fields(QStringLiteral("SuppliersRRP")) = value;
                      rs.Update();
                  }) != 0,
                  !c.stored);
        EXPECT_EQ(column(QStringLiteral("SELECT CAST(SuppliersRRP AS TEXT) FROM tbl_AR_Products"), book),
                  QStringList{c.stored ? QString::fromLatin1(c.stored) : QStringLiteral("5")});
    }
}

} // namespace
