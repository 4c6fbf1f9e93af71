// Tags, codes, money texts and days, without a database.
#include "core/model/Values.h"

#include <QDate>
#include <gtest/gtest.h>
#include <limits>

// TagKey returns the text before the first "*~~~~~*" and TagRow the text after it. A tag with no
// separator is all key with an empty row. A later separator stays in the row: "3*~~~~~*12*~~~~~*1"
// gives key "3" and row "12*~~~~~*1".
TEST(Values, SplitsTags) {
    // Each case is the tag, then the key and row expected from it.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"1042*~~~~~*76", "1042", "76"},
        {"1042", "1042", ""},
        {"*~~~~~*", "", ""},
        {"3*~~~~~*12*~~~~~*1", "3", "12*~~~~~*1"}};
    for (const auto& [tag, key, row] : cases) {
        // Streaming the tag into the failure message names the case that broke, since the loop
        // reports all cases under one test.
        EXPECT_EQ(TagKey(QString::fromLatin1(tag)), QString::fromLatin1(key)) << tag;
        EXPECT_EQ(TagRow(QString::fromLatin1(tag)), QString::fromLatin1(row)) << tag;
    }
}

TEST(Values, FormatsCodesAndMoney) {
    // FormatCode pads the number with leading zeros to the mask's width and puts the prefix in
    // front: "42" with "00000" gives "00042". A number already longer than the mask, such as
    // "123456", is kept whole, so a mask of "0" leaves "12" unchanged.
    const std::tuple<const char*, const char*, const char*, const char*> codes[] = {
        {"42", "OR-", "00000", "OR-00042"},
        {"123456", "OR-", "00000", "OR-123456"},
        {"7", "C", "00000", "C00007"},
        {"12", "INV20090301-", "0", "INV20090301-12"}};
    for (const auto& [number, prefix, mask, code] : codes)
        EXPECT_EQ(
            FormatCode(QString::fromLatin1(number), QString::fromLatin1(prefix), QString::fromLatin1(mask)),
            QString::fromLatin1(code));

    // The second field is MoneyVal's zeroBelowOne. With -1, a value under 1 reads as 0: "0.50" and
    // "-5" give 0 while "2.5" stays 2.5. With 0, "-5" stays -5. Text its check refuses ("12abc",
    // "1,0,0", "inf") reads as 0 either way.
    const std::tuple<const char*, int, double> money[] = {
        {"", 0, 0.0},
        {"1,234,567.89", 0, 1234567.89},
        // A stored text that is no figure counts nothing, as its check refuses it.
        {"12abc", 0, 0.0},
        {"1,0,0", 0, 0.0},
        {"inf", 0, 0.0},
        {"-5", 0, -5.0},
        {"0.50", -1, 0.0},
        {"-5", -1, 0.0},
        {"1,234.50", 0, 1234.5},
        {"abc", 0, 0.0},
        {"2.5", -1, 2.5},
        // Blanks that IsNumeric allows before a number, as pasted text brings them.
        {"\xA0"
         "12.50",
         0, 12.5},
        {"\v\v\v7,777", 0, 7777.0}};
    // EXPECT_DOUBLE_EQ allows a few units in the last place, so decimal values such as 1234567.89
    // compare without exact binary equality.
    for (const auto& [text, zeroBelowOne, value] : money)
        EXPECT_DOUBLE_EQ(MoneyVal(QString::fromLatin1(text), zeroBelowOne), value) << text;

    // FormatMoney takes text with or without thousands commas, or a double, and gives two places
    // with grouping.
    EXPECT_EQ(FormatMoney(QStringLiteral("1234.5")), QStringLiteral("1,234.50"));
    EXPECT_EQ(FormatMoney(QStringLiteral("1,234.5")), QStringLiteral("1,234.50"));
    EXPECT_EQ(FormatMoney(1234.5), QStringLiteral("1,234.50"));
    // Text that is no number comes back unchanged rather than as "0.00".
    EXPECT_EQ(FormatMoney(QStringLiteral("n/a")), QStringLiteral("n/a"));

    // YesNoToggle maps "Y" to "1", "N" to "0" and back. Only these four exact texts convert;
    // "yes", lower-case "y" and empty text give empty text.
    const std::pair<const char*, const char*> toggles[] = {{"Y", "1"},  {"N", "0"}, {"1", "Y"}, {"0", "N"},
                                                           {"yes", ""}, {"y", ""},  {"", ""}};
    for (const auto& [in, out] : toggles)
        EXPECT_EQ(YesNoToggle(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
}

TEST(Values, FiltersKeysAndCountsDays) {
    // Key codes 48 to 57 (the ASCII digits), 8 and 46 pass through unchanged. Any other code,
    // including the neighbours 47 and 58, returns 0, which tells the caller to drop the key.
    for (int key : {48, 57, 8, 46})
        EXPECT_EQ(NumericKeyFilter(key), key);
    for (int key : {47, 58, 65, 13, 45})
        EXPECT_EQ(NumericKeyFilter(key), 0);
    // The day within the month does not matter, only month and year. February follows the
    // Gregorian leap rule: 2008 and 2000 give 29, while 1900 and 2100, centuries not divisible by
    // 400, give 28.
    const std::pair<QDate, int> days[] = {{QDate(2009, 1, 15), 31}, {QDate(2009, 4, 1), 30},
                                          {QDate(2009, 2, 1), 28},  {QDate(2008, 2, 1), 29},
                                          {QDate(2000, 2, 9), 29},  {QDate(1900, 2, 9), 28},
                                          {QDate(2100, 2, 1), 28},  {QDate(2009, 12, 31), 31}};
    for (const auto& [date, count] : days)
        EXPECT_EQ(DaysInMonth(date), count) << date.toString().toStdString();
}

// Every figure box is checked alike: no number, below 0 (where it must not be), endless (typed
// or spelled), or past the one limit the money formats show to the penny, the box is named.
TEST(Values, RefusesFiguresByTheBoxName) {
    // Each message is a template whose %1 takes the typed text, quoted as the loop below cuts it.
    const QString notANumber =
        QStringLiteral("The amount in \"Qty\" must be a number: \"%1\" cannot be used.");
    const QString belowZero =
        QStringLiteral("The amount in \"Qty\" must be a number of 0 or more: \"%1\" cannot "
                       "be used.");
    // Amount refuses values above the limit with this 0-based range. SignedAmount uses outOfRange,
    // Quantity the same range worded as a quantity, and Rate the range 0 to 100.
    const QString tooLarge = QStringLiteral("The amount in \"Qty\" must be a number from 0 to "
                                            "1,000,000,000,000.00: \"%1\" cannot be used.");
    const QString outOfRange =
        QStringLiteral("The amount in \"Qty\" must be a number from -1,000,000,000,000.00 "
                       "to 1,000,000,000,000.00: \"%1\" cannot be used.");
    const QString rateRange =
        QStringLiteral("The rate in \"Qty\" must be a number from 0 to 100: \"%1\" cannot be used.");
    const QString rateNotANumber =
        QStringLiteral("The rate in \"Qty\" must be a number: \"%1\" cannot be used.");
    // A line's quantity is called a quantity, not an amount.
    const QString quantityOutOfRange =
        QStringLiteral("The quantity in \"Qty\" must be a number from -1,000,000,000,000.00 "
                       "to 1,000,000,000,000.00: \"%1\" cannot be used.");
    const QString quantityNotANumber =
        QStringLiteral("The quantity in \"Qty\" must be a number: \"%1\" cannot be used.");
    // Four hundred nines overflow a double, and the case expects the too-large refusal rather than
    // "not a number", like "1e400".
    const QString nines(400, QLatin1Char('9'));
    // A null refusal pointer marks a figure that is accepted and must yield an empty refusal.
    const struct {
        QString text;
        FigureKind kind;
        const QString* refusal; // none: the figure is used
    } cases[] = {{QStringLiteral("12.50"), FigureKind::Amount, nullptr},
                 {QString(), FigureKind::Amount, nullptr},
                 {QStringLiteral("1,000"), FigureKind::Amount, nullptr},
                 {QStringLiteral("1,250.50"), FigureKind::Amount, nullptr},
                 {QStringLiteral("0.10"), FigureKind::Amount, nullptr},
                 {QStringLiteral("1e12"), FigureKind::Amount, nullptr},
                 {QStringLiteral("1,000,000,000,000.00"), FigureKind::Amount, nullptr},
                 {QStringLiteral("999999999999.99"), FigureKind::Amount, nullptr},
                 {QStringLiteral("n/a"), FigureKind::Amount, &notANumber},
                 {QStringLiteral("three"), FigureKind::Amount, &notANumber},
                 {QStringLiteral("abc"), FigureKind::Amount, &notANumber},
                 {QStringLiteral("12abc"), FigureKind::Amount, &notANumber},
                 {QStringLiteral("0x10"), FigureKind::Amount, &notANumber},
                 {QStringLiteral("1,0,0"), FigureKind::Amount, &notANumber},
                 {QStringLiteral("inf"), FigureKind::Amount, &notANumber},
                 {QStringLiteral("-inf"), FigureKind::Amount, &notANumber},
                 {QStringLiteral("nan"), FigureKind::Amount, &notANumber},
                 {QStringLiteral("nan"), FigureKind::SignedAmount, &notANumber},
                 {QStringLiteral("-0.01"), FigureKind::Amount, &belowZero},
                 {QStringLiteral("-1"), FigureKind::Amount, &belowZero},
                 {QStringLiteral("1e400"), FigureKind::Amount, &tooLarge},
                 {QStringLiteral("1000000000000.01"), FigureKind::Amount, &tooLarge},
                 {QStringLiteral("1e308"), FigureKind::Amount, &tooLarge},
                 {nines, FigureKind::Amount, &tooLarge},
                 {QStringLiteral("-250.00"), FigureKind::SignedAmount, nullptr},
                 {QStringLiteral("-1e308"), FigureKind::SignedAmount, &outOfRange},
                 {QStringLiteral("1e400"), FigureKind::SignedAmount, &outOfRange},
                 {QStringLiteral("-1,000,000,000,000.01"), FigureKind::SignedAmount, &outOfRange},
                 {QStringLiteral("-2.5"), FigureKind::Quantity, nullptr},
                 {QStringLiteral("-1e13"), FigureKind::Quantity, &quantityOutOfRange},
                 {QStringLiteral("abc"), FigureKind::Quantity, &quantityNotANumber},
                 {QStringLiteral("17.5"), FigureKind::Rate, nullptr},
                 {QStringLiteral("100"), FigureKind::Rate, nullptr},
                 {QStringLiteral("150"), FigureKind::Rate, &rateRange},
                 {QStringLiteral("-1"), FigureKind::Rate, &rateRange},
                 {QStringLiteral("1e308"), FigureKind::Rate, &rateRange},
                 {QStringLiteral("inf"), FigureKind::Rate, &rateNotANumber}};
    for (const auto& c : cases) {
        // The trace is cut to 30 characters so that the 400-nines case stays readable in a failure
        // report.
        SCOPED_TRACE(c.text.left(30).toStdString());
        // A long text is quoted cut short, so that the message stays readable.
        const QString quoted = c.text.size() > 24 ? c.text.left(21) + QStringLiteral("...") : c.text;
        // Texts over 24 characters are quoted as their first 21 plus "...", 24 in all. The nines
        // case is quoted as 21 nines and "...", while a 24-character text is quoted whole.
        EXPECT_EQ(FigureRefusal(QStringLiteral("Qty"), c.text, c.kind),
                  c.refusal ? c.refusal->arg(quoted) : QString());
        // CheckFigure must agree with FigureRefusal: FigureFault::None exactly when no refusal
        // text is produced.
        EXPECT_EQ(CheckFigure(c.text, c.kind) == FigureFault::None, c.refusal == nullptr);
    }
}

// The figure a check accepts is the one every price and record uses: commas group thousands.
TEST(Values, ReadsAFigureOneWay) {
    // ReadFigure treats empty text as 0 and trims surrounding spaces. It accepts an exponent and a
    // leading point (".5" gives 0.5). An underflowing "1e-400" reads as 0, not as a fault. The
    // value of refused text such as "12abc" is 0.
    const std::pair<QString, double> figures[] = {{QString(), 0.0},
                                                  {QStringLiteral("1,000"), 1000.0},
                                                  {QStringLiteral("1,250.50"), 1250.5},
                                                  {QStringLiteral("0.10"), 0.1},
                                                  {QStringLiteral(" 12.50 "), 12.5},
                                                  {QStringLiteral("1e12"), 1e12},
                                                  {QStringLiteral("1e-400"), 0.0},
                                                  {QStringLiteral(".5"), 0.5},
                                                  {QStringLiteral("12abc"), 0.0}};
    for (const auto& [text, value] : figures)
        EXPECT_DOUBLE_EQ(ReadFigure(text).value, value) << text.toStdString();
    // A worked figure past the limit is refused with the figure shown.
    EXPECT_EQ(FigureRefusal(QStringLiteral("Amount"), 1e12 * 10),
              QStringLiteral("The amount in \"Amount\" must be a number from 0 to 1,000,000,000,000.00: "
                             "\"10,000,000,000,000.00\" cannot be used."));
    // The double overload refuses only an out-of-range number: 12.5 gives an empty string, and
    // 1e13 is shown in money form within the message.
    EXPECT_EQ(FigureRefusal(QStringLiteral("Amount"), 12.5), QString());
}

// A figure is made only from what the one reader accepts, or a number within range, and is
// shown one way: the refusal names the box and quotes what was typed.
TEST(Values, MakesAFigureOnlyFromWhatTheReaderAccepts) {
    // A null shown text means MakeFigure must refuse and return no value.
    const struct {
        QString text;
        FigureKind kind;
        const char* shown; // nullptr: refused
    } cases[] = {{QStringLiteral("1,250.5"), FigureKind::Amount, "1,250.50"},
                 {QStringLiteral("1.005"), FigureKind::Amount, "1.01"},
                 {QString(), FigureKind::Amount, "0.00"},
                 {QStringLiteral("-0.001"), FigureKind::SignedAmount, "0.00"},
                 {QStringLiteral("-250"), FigureKind::SignedAmount, "-250.00"},
                 {QStringLiteral("17.5%"), FigureKind::Rate, "17.5"},
                 {QStringLiteral(" 20 % "), FigureKind::Rate, "20"},
                 {QStringLiteral("17,5"), FigureKind::Rate, nullptr},
                 {QStringLiteral("17.5%%"), FigureKind::Rate, nullptr},
                 {QStringLiteral("%"), FigureKind::Rate, "0"},
                 {QStringLiteral("17.5%"), FigureKind::Amount, nullptr},
                 {QStringLiteral("1,0,0"), FigureKind::Amount, nullptr},
                 {QStringLiteral("1e13"), FigureKind::SignedAmount, nullptr},
                 {QStringLiteral("-1"), FigureKind::Amount, nullptr},
                 {QStringLiteral("\u00bd"), FigureKind::Amount, nullptr},
                 // A quantity keeps its places: 2.375 m at 12.00 is 28.50, not 2.38 × 12.00.
                 {QStringLiteral("2.375"), FigureKind::Quantity, "2.375"},
                 {QStringLiteral("1,000"), FigureKind::Quantity, "1000"},
                 {QStringLiteral("-2"), FigureKind::Quantity, "-2"},
                 {QStringLiteral("1e13"), FigureKind::Quantity, nullptr},
                 {QStringLiteral("12abc"), FigureKind::Quantity, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // MakeFigure's refusal must equal FigureRefusal for the same name, text and kind, so both
        // paths give the same wording.
        const MadeFigure made = MakeFigure(QStringLiteral("Qty"), c.text, c.kind);
        EXPECT_EQ(made.refusal, FigureRefusal(QStringLiteral("Qty"), c.text, c.kind));
        // ASSERT stops the test at the first case whose value presence is wrong, before any
        // further cases report on a broken result.
        ASSERT_EQ(made.value.has_value(), c.shown != nullptr);
        if (made.value) {
            // Amounts show two places with grouping: "1.005" gives "1.01", and "-0.001" gives
            // "0.00" with no minus. Rates and quantities keep only needed places without grouping
            // ("1,000" gives "1000"). A rate sheds one trailing "%" and its spaces, so "%" alone
            // gives "0" but "17.5%%" is refused.
            EXPECT_EQ(made.value->Text(), QString::fromUtf8(c.shown));
        }
    }
    // FigureValue::Of builds from a number and returns an empty result for values out of the
    // kind's range, infinity or NaN, which EXPECT_FALSE tests. 12.345 rounds to "12.35".
    EXPECT_EQ(FigureValue::Of(12.345)->Text(), QStringLiteral("12.35"));
    EXPECT_FALSE(FigureValue::Of(-1, FigureKind::Amount));
    EXPECT_FALSE(FigureValue::Of(101, FigureKind::Rate));
    EXPECT_FALSE(FigureValue::Of(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(FigureValue::Of(std::numeric_limits<double>::quiet_NaN()));
}

// What a store may write to a figure column, and a record reads back: a figure in range, as a
// number or a text.
TEST(Values, RefusesToStoreWhatIsNoFigure) {
    // A FigureColumn pairs a column name with the kind its values are checked as.
    const FigureColumn qty{"Qty", FigureKind::Amount};
    const FigureColumn rate{"VatTaxRate", FigureKind::Rate};
    // A case is refused when StoredFigureRefusal returns a non-empty text.
    const struct {
        FigureColumn column;
        db::Variant value;
        bool refused;
    } cases[] = {{qty, db::Variant(), false},
                 {qty, db::Variant(QString()), false},
                 {qty, db::Variant(QStringLiteral("1,250.00")), false},
                 {qty, db::Variant(12.5), false},
                 {qty, db::Variant(QStringLiteral("abc")), true},
                 {qty, db::Variant(QStringLiteral("inf")), true},
                 {qty, db::Variant(QStringLiteral("-1")), true},
                 {qty, db::Variant(QStringLiteral("\u00bd")), true},
                 {qty, db::Variant(1e300), true},
                 {qty, db::Variant(std::numeric_limits<double>::infinity()), true},
                 {rate, db::Variant(QStringLiteral("17.5")), false},
                 {rate, db::Variant(QStringLiteral("0x10")), true},
                 {rate, db::Variant(QStringLiteral("-1.0")), true},
                 {rate, db::Variant(QStringLiteral("nan")), true}};
    // A null variant and empty text are both accepted. A double is range-checked like text, so
    // 1e300 and infinity are refused as a text "-1" is.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.Text().toStdString());
        EXPECT_EQ(!StoredFigureRefusal(c.column, c.value).isEmpty(), c.refused);
        // A record reads back exactly what a store may write.
        EXPECT_EQ(!StoredFigure(c.value, c.column.kind).has_value(), c.refused);
    }
    // A stored text with commas and one place reads back as a two-place amount, and a stored rate
    // drops its "%" for Number().
    EXPECT_EQ(StoredFigure(db::Variant(QStringLiteral("1,250.5")), FigureKind::Amount)->Text(),
              QStringLiteral("1,250.50"));
    EXPECT_EQ(StoredFigure(db::Variant(QStringLiteral("17.5%")), FigureKind::Rate)->Number(), 17.5);
    // FigureColumns lists a table's checked columns and is empty for a table that has none.
    EXPECT_FALSE(FigureColumns(QStringLiteral("tbl_AR_StockOnOrder")).isEmpty());
    EXPECT_TRUE(FigureColumns(QStringLiteral("tbl_IC_Category")).isEmpty());
}
