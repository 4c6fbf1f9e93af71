// The sales document's lines and sums without a window: reading and writing the line text,
// line totals, the discount, job keys, numbers and the kind rules.
#include "sales/model/InvoiceLines.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using invoice::ComputeTotals;
using invoice::ReadLines;

// A line of its cells' texts, read as the grid's are.
InvoiceLine L(const QString& description, const QString& qty, const QString& price, const QString& total,
              std::optional<int> job = std::nullopt) {
    InvoiceLine line = invoice::LineOf(description, qty, price, total);
    line.job = job;
    return line;
}

// The total and the price the entry boxes show for a typed quantity and price.
QStringList entered(const QString& qty, const QString& price) {
    return invoice::CellsOf(invoice::EnteredLine(QStringLiteral("Item"), qty, price)).mid(2);
}

TEST(InvoiceLinesTest, ReadingTheLineTextTakesFourFieldsOfEachEndedLine) {
    const struct {
        const char* name;
        const char* text;
        QList<InvoiceLine> lines;
        const char* subTotal;
    } cases[] = {
        {"two lines, one free",
         "A|1|2.00|2.00|\r\nB|||0.00|\r\n",
         {L("A", "1", "2.00", "2.00"), L("B", "", "", "0.00")},
         "2.00"},
        {"text after the last line end",
         "A|1|2.00|2.00|\r\nB|1|5.00|5.00|",
         {L("A", "1", "2.00", "2.00")},
         "2.00"},
        {"fields after the fourth", "A|2|3.00|6.00|x|y|\r\n", {L("A", "2", "3.00", "6.00")}, "6.00"},
        {"a bare line feed ends a line too", "A|1|1.50|1.50|\n", {L("A", "1", "1.50", "1.50")}, "1.50"},
        {"a short line", "Note\r\n", {L("Note", "", "", "")}, "0.00"},
        {"thousands",
         "Pole|1|1250.00|1250.00|\r\nHooks|-2|10.00|-20.00|\r\n",
         {L("Pole", "1", "1250.00", "1250.00"), L("Hooks", "-2", "10.00", "-20.00")},
         "1,230.00"},
        {"nothing", "", {}, "0.00"},
    };
    for (const auto& c : cases) {
        const QList<InvoiceLine> lines = ReadLines(QString::fromLatin1(c.text));
        EXPECT_EQ(lines, c.lines) << c.name;
        EXPECT_EQ(ComputeTotals(lines, QStringLiteral("0")).subTotal, c.subTotal) << c.name;
    }
}

TEST(InvoiceLinesTest, WrittenLinesReadBack) {
    const QList<InvoiceLine> lines = {L("PK12OR-00045,Smith", "1", "450.00", "450.00"),
                                      L("Thank you", "", "", "0.00")};
    EXPECT_EQ(invoice::WriteLines(lines), "PK12OR-00045,Smith|1|450.00|450.00|\r\nThank you|||0.00|\r\n");
    EXPECT_EQ(ReadLines(invoice::WriteLines(lines)), lines);
}

// A stored line is written back as it was stored: the quantity as entered, an empty cell empty,
// and a cell holding no figure as its text, which counts 0 in the subtotal.
TEST(InvoiceLinesTest, AStoredLineIsWrittenBackAsItWasStored) {
    const struct {
        const char* name;
        const char* text;
        const char* subTotal;
        bool unread; // a figure cell of the line holds no figure
    } cases[] = {
        {"a priced line", "Pole|1|1250.00|1250.00|\r\n", "1,250.00", false},
        {"a discount line", "Discount|-2|10.00|-20.00|\r\n", "-20.00", false},
        {"a quantity as entered", "Rail|1,000|2.50|2500.00|\r\n", "2,500.00", false},
        {"a part quantity", "Tape|0.5|3.00|1.50|\r\n", "1.50", false},
        {"a quantity with spaces", "Tape| 2 |3.00|6.00|\r\n", "6.00", false},
        {"a signed quantity", "Hooks|+4|0.25|1.00|\r\n", "1.00", false},
        {"a free line", "Thank you|||0.00|\r\n", "0.00", false},
        {"a job's line", "PK12OR-00012,Smith|1|450.00|450.00|12|\r\n", "450.00", false},
        {"figures with commas", "C|1|1,000|1,000|\r\n", "1,000.00", false},
        {"words", "A|abc|abc|abc|\r\n", "0.00", true},
        {"past the largest amount", "B|1e400|1e13|-1e13|\r\n", "0.00", true},
        {"misplaced commas", "D|1,0,0|12abc|1,0,0|\r\n", "0.00", true},
        {"a bad total among good ones", "E|1|5.00|5.00|\r\nF|1|2.00|inf|\r\n", "5.00", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = QString::fromLatin1(c.text);
        const QList<InvoiceLine> lines = ReadLines(text);
        EXPECT_EQ(invoice::WriteLines(lines), text);
        EXPECT_EQ(ComputeTotals(lines, QStringLiteral("0")).subTotal, c.subTotal);
        const InvoiceLine& last = lines.last();
        EXPECT_EQ(last.qty.Unread() || last.price.Unread() || last.total.Unread(), c.unread);
    }
}

// A line keeps the job it holds (0: none) wherever its text would not tell: a line that
// holds a job, or reads like a job's line, stores the job; every other line is stored as
// before, and texts stored before read as then, their job to be told by the description.
TEST(InvoiceLinesTest, ALineStoresTheJobItHoldsWhereItsTextWouldNotTellIt) {
    const struct {
        const char* name;
        InvoiceLine line;
        const char* stored;
        std::optional<int> readJob;
    } cases[] = {
        {"typed like a job's line", L("PK12OR-00012,Smith", "1", "0.00", "0.00", 0),
         "PK12OR-00012,Smith|1|0.00|0.00|0|\r\n", 0},
        {"picked from the jobs", L("PK12OR-00012,Smith", "1", "450.00", "450.00", 12),
         "PK12OR-00012,Smith|1|450.00|450.00|12|\r\n", 12},
        {"picked, then rewritten like another job's line",
         L("PK13OR-00013,Jones", "1", "450.00", "450.00", 12), "PK13OR-00013,Jones|1|450.00|450.00|12|\r\n",
         12},
        {"picked, then rewritten as plain text", L("Hand sewn", "1", "450.00", "450.00", 12),
         "Hand sewn|1|450.00|450.00|12|\r\n", 12},
        {"a free line", L("Thank you", "", "", "0.00", 0), "Thank you|||0.00|\r\n", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(invoice::WriteLines({c.line}), QString::fromLatin1(c.stored));
        const QList<InvoiceLine> read = ReadLines(invoice::WriteLines({c.line}));
        ASSERT_EQ(read.size(), 1);
        EXPECT_EQ(invoice::CellsOf(read[0]), invoice::CellsOf(c.line));
        EXPECT_EQ(read[0].job, c.readJob);
    }
    // Stored before lines kept their job, or with another fifth field: the text tells.
    for (const char* stored :
         {"PK12OR-00012,Smith|1|0.00|0.00|\r\n", "PK12OR-00012,Smith|1|0.00|0.00|x|\r\n",
          "PK12OR-00012,Smith|1|0.00|0.00|-3|\r\n", "PK12OR-00012,Smith|1|0.00|0.00|12\r\n"})
        EXPECT_EQ(ReadLines(QString::fromLatin1(stored)).value(0).job, std::nullopt) << stored;
}

TEST(InvoiceLinesTest, EveryCellIsCleanedSoTheLineReadsBackInPlace) {
    const struct {
        const char *typed, *stored;
    } characters[] = {{"2|", "2/"}, {"2~", "2-"}, {"2\r", "2 "}, {"2\n", "2 "}, {"2\t", "2 "}};
    for (const auto& c : characters) {
        for (int cell = 0; cell < 4; ++cell) {
            QStringList typed{"Track", "2", "10.00", "20.00"};
            QStringList stored = typed;
            typed[cell] = QString::fromLatin1(c.typed);
            stored[cell] = QString::fromLatin1(c.stored);
            const InvoiceLine next = L("Next", "1", "1.00", "1.00");
            const QString text = invoice::WriteLines({L(typed[0], typed[1], typed[2], typed[3]), next});
            EXPECT_EQ(text, stored.join('|') + "|\r\nNext|1|1.00|1.00|\r\n") << c.typed;
            EXPECT_EQ(ReadLines(text),
                      (QList<InvoiceLine>{L(stored[0], stored[1], stored[2], stored[3]), next}))
                << c.typed;
        }
    }
}

// The total is of the price as it is shown and kept, to the penny: 3 × 1.005 is 3 × 1.01.
TEST(InvoiceLinesTest, LineTotalIsQuantityTimesPriceWithTwoDecimals) {
    const struct {
        const char *qty, *price, *total, *priceShown;
    } cases[] = {
        {"1,000", "2.50", "2500.00", "2.50"}, {"3", "12.5", "37.50", "12.50"},
        {"1", "-10", "-10.00", "-10.00"},     {"", "", "0.00", ""},
        {"abc", "4", "0.00", "4.00"},         {"3", "1.005", "3.03", "1.01"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(entered(c.qty, c.price), (QStringList{c.priceShown, c.total})) << c.qty << " x " << c.price;
}

TEST(InvoiceLinesTest, TheDiscountIsTakenFromTheSubtotalRoundedToCents) {
    const struct {
        const char *lineTotal, *rate, *discount, *total;
    } cases[] = {
        {"1234.00", "2.5", "30.85", "1,203.15"}, {"1234.00", "0", "0.00", "1,234.00"},
        {"100.00", "", "0.00", "100.00"},        {"99.99", "15", "15.00", "84.99"},
        {"-20.00", "10", "-2.00", "-18.00"},
    };
    for (const auto& c : cases) {
        const invoice::Totals t = ComputeTotals({L("Item", "1", c.lineTotal, c.lineTotal)}, c.rate);
        EXPECT_EQ(t.discountAmount, c.discount) << c.lineTotal << " at " << c.rate;
        EXPECT_EQ(t.total, c.total) << c.lineTotal << " at " << c.rate;
    }
}

// Every figure of a line is read one way: a word, a number with letters after it, misplaced
// commas or a line past the largest amount count 0, a price that cannot be used stays as typed,
// and "1,000" is a thousand. A stored line total is read the same way.
TEST(InvoiceLinesTest, TheFiguresOfALineAreReadOneWay) {
    const struct {
        const char *qty, *price, *total, *priceShown;
    } cases[] = {
        {"12abc", "2", "0.00", "2.00"},       {"1,0,0", "2", "0.00", "2.00"},
        {"2", "0x10", "0.00", "0x10"},        {"2", "inf", "0.00", "inf"},
        {"2", "1e400", "0.00", "1e400"},      {"1e12", "10", "0.00", "10.00"},
        {"2", "1,000", "2000.00", "1000.00"}, {"0.10", "1,250.50", "125.05", "1250.50"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(entered(c.qty, c.price), (QStringList{c.priceShown, c.total})) << c.qty << " x " << c.price;
    EXPECT_EQ(ComputeTotals(ReadLines("A|1|12abc|12abc|\r\nB|1|1,0,0|1,0,0|\r\nC|1|1,000|1,000|\r\n"),
                            QStringLiteral("0"))
                  .subTotal,
              "1,000.00");
}

// A rate is a figure from 0 to 100: one that cannot be used takes nothing off, and the rate box
// shows it as it came, so that it is refused rather than taken for another rate.
TEST(InvoiceLinesTest, ARateIsAFigureFrom0To100) {
    const struct {
        const char *rate, *discount, *total, *shown;
    } cases[] = {
        {"150", "0.00", "100.00", "150"},     {"1e12", "0.00", "100.00", "1e12"},
        {"1e400", "0.00", "100.00", "1e400"}, {"-1", "0.00", "100.00", "-1"},
        {"abc", "0.00", "100.00", "abc"},     {"1,0,0", "0.00", "100.00", "1,0,0"},
        {"100", "100.00", "0.00", "100"},     {"2.50", "2.50", "97.50", "2.5"},
        {"", "0.00", "100.00", "0"},
    };
    for (const auto& c : cases) {
        const invoice::Totals t = ComputeTotals({L("Item", "1", "100.00", "100.00")}, c.rate);
        EXPECT_EQ(t.discountAmount, c.discount) << c.rate;
        EXPECT_EQ(t.total, c.total) << c.rate;
        EXPECT_EQ(invoice::RateText(c.rate), c.shown) << c.rate;
    }
}

// What a new line adds up to among the others, worked out for the check against the largest
// amount: its own amount, and the subtotal with its total rounded to cents as shown.
TEST(InvoiceLinesTest, ALinesSumsAreWorkedOutAsTheyWouldBeShown) {
    const QList<InvoiceLine> others = {L("Pole", "1", "1000000000000.00", "1000000000000.00"),
                                       L("Note", "", "", "0.00")};
    const struct {
        const char *qty, *price;
        double amount, subTotal;
    } cases[] = {
        {"1", "0.01", 0.01, 1e12 + 0.01},
        {"3", "1.005", 3 * 1.01, 1e12 + 3.03},
        {"999,999,999,999", "999,999.99", 999999999999.0 * 999999.99, 1e12 + 999999999999.0 * 999999.99},
        {"abc", "5", 0, 1e12},
    };
    for (const auto& c : cases) {
        const invoice::LineSums sums =
            invoice::SumsWith(others, invoice::EnteredLine("Hooks", c.qty, c.price));
        EXPECT_DOUBLE_EQ(sums.amount, c.amount) << c.qty << " x " << c.price;
        EXPECT_DOUBLE_EQ(sums.subTotal, c.subTotal) << c.qty << " x " << c.price;
    }
}

TEST(InvoiceLinesTest, OnlyADescriptionBeginningWithPKCarriesAJobKey) {
    const struct {
        const char* description;
        int key;
    } cases[] = {
        {"PK12OR-00045,Smith", 12}, {"PKx-1", 0}, {"Plain-line", 0}, {"PK7", 7}, {"pk5OR-1", 0}, {"PK", 0},
        {"Velvet PK3-1", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(invoice::JobKeyOf(QString::fromLatin1(c.description)), c.key) << c.description;
}

TEST(InvoiceLinesTest, LineDescriptionsLeaveOutEmptyParts) {
    EXPECT_EQ(invoice::JobLineDescription(12, "OR-00045", "Smith", "C00003", "Lounge curtains"),
              "PK12OR-00045,Smith,C00003,Lounge curtains");
    EXPECT_EQ(invoice::JobLineDescription(12, "OR-00045", "", "C00003", ""), "PK12OR-00045,C00003");
    EXPECT_EQ(invoice::CatalogueLineDescription("Acme", "Velvet V12", "Fabric"), "Acme,Velvet V12,Fabric");
    EXPECT_EQ(invoice::CatalogueLineDescription("Acme", "", "Fabric"), "Acme,Fabric");
    EXPECT_EQ(invoice::FullAddress("1 Mill Lane", "", "Leeds", "LS1 1AA"), "1 Mill Lane,Leeds,LS1 1AA");
    EXPECT_EQ(invoice::FullAddress("", "", "", ""), "");
}

TEST(InvoiceLinesTest, TheNumberIsDatedAndKeyed) {
    EXPECT_EQ(invoice::InvoiceNumber(QDate(2026, 3, 5), 41), "INV20260305-41");
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^INV\\d{8}-\\d+$"))
                    .match(invoice::InvoiceNumber(QDate::currentDate(), 7))
                    .hasMatch());
}

TEST(InvoiceLinesTest, OnlyAnUnpostedInvoiceIsPostedAndItIsNotPrintedBefore) {
    const QString before = QStringLiteral("Post INVOICE to customers account before printing");
    const QString print = QStringLiteral("Print Document");
    const struct {
        const char* kind;
        bool posted, post, printing;
        QString caption;
    } cases[] = {
        {"INVOICE", false, true, false, before},  {"QUOTE", false, false, true, print},
        {"OPEN", false, false, true, print},      {"ESTIMATE", false, false, true, print},
        {"PRO-FORMA", false, false, true, print}, {"INVOICE", true, false, true, print},
        {"QUOTE", true, false, true, print},      {"", false, false, true, print},
    };
    for (const auto& c : cases) {
        const invoice::KindRules rules = invoice::RulesFor(c.kind, c.posted);
        EXPECT_EQ(rules.postEnabled, c.post) << c.kind << c.posted;
        EXPECT_EQ(rules.printEnabled, c.printing) << c.kind << c.posted;
        EXPECT_EQ(rules.printCaption, c.caption) << c.kind << c.posted;
    }
}

TEST(InvoiceLinesTest, TheVatIsWorkedOutBackwardsFromATotalThatIncludesIt) {
    const struct {
        const char *total, *rate, *net, *vat;
    } cases[] = {
        {"117.50", "17.5", "100.00", "17.50"},    {"105.00", "5", "100.00", "5.00"},
        {"250.00", "0", "250.00", "0.00"},        {"250.00", "", "250.00", "0.00"},
        {"1,234.00", "20", "1,028.33", "205.67"}, {"1,203.15", "20", "1,002.63", "200.52"},
        {"0.00", "20", "0.00", "0.00"},           {"-120.00", "20", "-100.00", "-20.00"},
        {"100.00", "-100", "100.00", "0.00"},     {"100.00", "-250", "100.00", "0.00"},
        {"100.00", "-5", "100.00", "0.00"},
    };
    for (const auto& c : cases) {
        const invoice::VatSplit split = invoice::SplitVat(c.total, c.rate);
        EXPECT_EQ(split.net, c.net) << c.total << " at " << c.rate;
        EXPECT_EQ(split.vat, c.vat) << c.total << " at " << c.rate;
    }
}

} // namespace
