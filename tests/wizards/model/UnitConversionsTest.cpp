// The converter's fixed factors and answer forms.
#include "wizards/model/UnitConversions.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace costing;

// Makes failed expectations on QString print the text in quotes.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Finds a pair by its listed name; an unknown name fails the test and returns -1, for which
// ConvertUnits gives no answer.
int pairIndex(const char* name) {
    for (int i = 0; i < kConversionCount; ++i)
        if (qstrcmp(Conversion(i).name, name) == 0)
            return i;
    ADD_FAILURE() << "no pair " << name;
    return -1;
}

struct ConvertCase {
    const char *amount, *pair, *shownAmount, *answer;
};

class Convert : public testing::TestWithParam<ConvertCase> {};

TEST_P(Convert, MultipliesByThePairsFactor) {
    const ConvertCase& c = GetParam();
    // The amount comes back as typed, except that an empty one shows as 0 with an answer of 0.00;
    // an amount the check refuses gives an empty answer.
    const ConversionResult r = ConvertUnits(QString::fromUtf8(c.amount), pairIndex(c.pair));
    EXPECT_EQ(r.amount, QString::fromUtf8(c.shownAmount));
    EXPECT_EQ(r.answer, QString::fromUtf8(c.answer));
}

// For example, 10 feet give 305 cm, and 1,000 kg give 2200 lb with the thousands separator kept in
// the shown amount.
INSTANTIATE_TEST_SUITE_P(
    Table, Convert,
    testing::Values(
        ConvertCase{"", "cm > inch", "0", "0.00"}, ConvertCase{"10", "feet > cm", "10", "305"},
        ConvertCase{"3", "ft > m", "3", "0.915"}, ConvertCase{"100", "sq.ft > sq.metre", "100", "0.93"},
        ConvertCase{"12", "stone > kg", "12", "76.272"}, ConvertCase{"100", "mm > inch", "100", "3.94"},
        ConvertCase{"1", "m > inch", "1", "39.36"}, ConvertCase{"2", "inch > cm", "2", "5.08"},
        ConvertCase{"1,000", "kg > pound", "1,000", "2200"}, ConvertCase{"abc", "cm > inch", "abc", ""},
        ConvertCase{"abc", "stone > kg", "abc", ""}, ConvertCase{"12kg", "kg > stone", "12kg", ""},
        ConvertCase{"1,0,0", "cm > inch", "1,0,0", ""}, ConvertCase{"1e400", "cm > inch", "1e400", ""},
        ConvertCase{"inf", "kg > pound", "inf", ""}));

// The list holds twenty-one pairs, from mm > inch to kg > stone, and only the first four are
// answered to two decimals.
TEST(ConversionList, HoldsTheTwentyOnePairsInOrder) {
    ASSERT_EQ(kConversionCount, 21);
    EXPECT_STREQ(Conversion(0).name, "mm > inch");
    EXPECT_STREQ(Conversion(kDefaultConversion).name, "cm > inch");
    EXPECT_STREQ(Conversion(20).name, "kg > stone");
    for (int i = 0; i < kConversionCount; ++i)
        EXPECT_EQ(Conversion(i).twoDecimals, i < 4) << Conversion(i).name;
}

TEST(ConversionList, AnIndexOutsideTheListGivesNoAnswer) {
    EXPECT_EQ(ConvertUnits(QStringLiteral("5"), -1).answer, QString());
    EXPECT_EQ(ConvertUnits(QStringLiteral("5"), kConversionCount).answer, QString());
}

} // namespace
