// VB conversion rules of Variant and the provider's conversion on assignment.
#include "platform/db/Variant.h"
#include "platform/db/DbError.h"
#include "platform/db/Field.h"
#include "tests/support/ErrorNumberOf.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

using db::Variant;

using test::ErrorNumberOf;

TEST(Variant, ConvertsAsVbDoes) {
    struct Case {
        Variant v;
        std::optional<long long> asLong;
        std::optional<double> asDouble;
        QString asString;
        bool asBool;
    };
    const QDateTime march1(QDate(2009, 3, 1), QTime(0, 0));
    const Case cases[] = {
        {Variant(true), -1, -1.0, "True", true},
        {Variant(false), 0, 0.0, "False", false},
        {Variant(2.5), 2, 2.5, "2.5", true}, // CLng rounds a half to even
        {Variant(3.5), 4, 3.5, "3.5", true},
        {Variant(1250.0), 1250, 1250.0, "1250", true},
        {Variant(1e16), {}, 1e16, "1E+16", true},
        {Variant(0.1 + 0.2), 0, 0.30000000000000004, "0.3", true},
        {Variant("1,250.00"), 1250, 1250.0, "1,250.00", true},
        {Variant(" 12 "), 12, 12.0, " 12 ", true},
        {Variant("True"), {}, {}, "True", true},
        {Variant(42), 42, 42.0, "42", true},
        {Variant(march1), 39873, 39873.0, "01/03/2009", true},
        {Variant(QDateTime(QDate(2009, 3, 1), QTime(14, 5))), {}, {}, "01/03/2009 14:05:00", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asString.toStdString());
        if (c.asLong) {
            EXPECT_EQ(c.v.ToLong(), *c.asLong);
        }
        if (c.asDouble) {
            EXPECT_DOUBLE_EQ(c.v.ToDouble(), *c.asDouble);
        }
        EXPECT_EQ(c.v.ToString(), c.asString);
        EXPECT_EQ(c.v.ToBool(), c.asBool);
    }
    EXPECT_EQ(Variant("01-Mar-2009").ToDate(), march1);
    EXPECT_EQ(Variant(39873).ToDate(), march1);
}

TEST(Variant, ADayNumberNamesADateWithinItsRangeOnly) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double serial;
        QDateTime date; // invalid: no date
    } cases[] = {
        {0, QDateTime(QDate(1899, 12, 30), QTime(0, 0))},
        {45000.5, QDateTime(QDate(2023, 3, 15), QTime(12, 0))},
        // The time rounds up to a whole day: midnight of the next day.
        {45000.99999999999, QDateTime(QDate(2023, 3, 16), QTime(0, 0))},
        {-657434, QDateTime(QDate(100, 1, 1), QTime(0, 0))},
        {2958465.5, QDateTime(QDate(9999, 12, 31), QTime(12, 0))},
        {2958465.9999999999, QDateTime()},
        {2958466, QDateTime()},
        {-657434.5, QDateTime()},
        {1e300, QDateTime()},
        {-1e300, QDateTime()},
        {inf, QDateTime()},
        {std::nan(""), QDateTime()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serial);
        EXPECT_EQ(db::SerialToDate(c.serial), c.date);
        if (c.date.isValid()) {
            EXPECT_EQ(Variant(c.serial).ToDate(), c.date);
        } else {
            EXPECT_EQ(ErrorNumberOf([&] { Variant(c.serial).ToDate(); }), db::kVbTypeMismatch);
        }
    }
}

TEST(Variant, RaisesTheRunTimeErrors) {
    EXPECT_EQ(ErrorNumberOf([] { Variant().ToString(); }), db::kVbInvalidUseOfNull);
    EXPECT_EQ(ErrorNumberOf([] { Variant().ToLong(); }), db::kVbInvalidUseOfNull);
    EXPECT_EQ(ErrorNumberOf([] { Variant("12abc").ToDouble(); }), db::kVbTypeMismatch);
    EXPECT_EQ(ErrorNumberOf([] { Variant("").ToLong(); }), db::kVbTypeMismatch);
    EXPECT_EQ(ErrorNumberOf([] { Variant("yes").ToBool(); }), db::kVbTypeMismatch);
    EXPECT_EQ(ErrorNumberOf([] { Variant("not a date").ToDate(); }), db::kVbTypeMismatch);
    EXPECT_EQ(Variant().Text(), QString()); // value & ""
}

TEST(Variant, ConvertsForTheColumnOnAssignment) {
    using T = db::FieldType;
    struct Case {
        Variant in;
        T type;
        Variant out;
    };
    const Case cases[] = {
        {Variant("1,250.00"), T::Currency, Variant(1250.0)},
        {Variant("0.00"), T::Double, Variant(0.0)},
        {Variant("17"), T::Integer, Variant(17LL)},
        {Variant(2.5), T::Integer, Variant(2LL)},
        {Variant(true), T::Integer, Variant(-1LL)},
        {Variant("01-Mar-2009"), T::Date, Variant(QDate(2009, 3, 1))},
        {Variant(-1), T::Boolean, Variant(true)},
        {Variant("False"), T::Boolean, Variant(false)},
        {Variant(1250.0), T::Text, Variant("1250")},
        {Variant(true), T::Text, Variant("True")},
        {Variant(), T::Currency, Variant()},
        {Variant("O'Brien"), T::Text, Variant("O'Brien")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.Text().toStdString());
        EXPECT_EQ(db::ConvertForColumn(c.in, c.type), c.out);
    }
    for (const auto& [text, type] :
         {std::pair{"abc", T::Currency}, std::pair{"", T::Integer}, std::pair{"12abc", T::Double},
          std::pair{"31-Feb-2009", T::Date}, std::pair{"maybe", T::Boolean}})
        EXPECT_EQ(ErrorNumberOf([&] { db::ConvertForColumn(Variant(text), type); }), db::kTypeMismatch)
            << text;
}

TEST(Variant, ClassifiesDeclaredTypes) {
    using T = db::FieldType;
    const std::pair<const char*, T> cases[] = {
        {"INTEGER", T::Integer}, {"DOUBLE", T::Double}, {"CURRENCY", T::Currency}, {"DATETIME", T::Date},
        {"BOOLEAN", T::Boolean}, {"TEXT", T::Text},     {"BLOB", T::Binary},       {"", T::Empty}};
    for (const auto& [decl, type] : cases)
        EXPECT_EQ(db::FieldTypeOfDecl(QString::fromLatin1(decl)), type) << decl;
}
