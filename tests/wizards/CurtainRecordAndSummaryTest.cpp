// The curtain item's record, its summary with VAT, and the item numbers and rows every
// wizard hands to the job.
#include "core/model/EditorMessages.h"
#include "core/model/Values.h"
#include "jobs/model/IJobItemSink.h"
#include "tests/support/HeldWriteLock.h"
#include "tests/support/JobTest.h"
#include "wizards/WizardItemNumber.h"
#include "wizards/model/CurtainCosting.h"
#include "wizards/model/CurtainRecord.h"
#include "wizards/model/CurtainSummary.h"

#include <gtest/gtest.h>

namespace {

QStringList values(int n) {
    QStringList v;
    for (int i = 1; i <= n; ++i)
        v << QStringLiteral("v%1").arg(i);
    return v;
}

TEST(CurtainRecord, WritesAndReadsBackSixtyTwoFieldsAndCleansWhatWouldSplitThem) {
    QStringList v = values(62);
    v[2] = QStringLiteral("a~b|c\r\nd\te");
    const QString record = curtainrecord::Write(v);
    EXPECT_EQ(record.count(QLatin1Char('~')), 62);
    QStringList expected = v;
    expected[2] = QStringLiteral("a-b/c  d e");
    EXPECT_EQ(curtainrecord::Read(record), expected);
}

TEST(CurtainRecord, ReadsShortLongAndBrokenRecords) {
    struct Case {
        QString record;
        int field;
        QString expected;
    };
    // Writing 61 fields and chopping the final '~' leaves a last field with no terminator; the
    // "v61" case shows Read still takes it, while the seventy-field record shows fields past 62
    // are dropped.
    const QString sixtyOne = curtainrecord::Write(values(61)).chopped(1);
    const QString seventy = values(70).join(QLatin1Char('~')) + QLatin1Char('~');
    // Each case names a one-based field and the text Read must give there; the "ro\r\nom~x" case
    // shows CR and LF are removed on reading rather than turned into spaces.
    for (const Case& c :
         {Case{QString(), 62, QString()}, Case{sixtyOne, 62, QString()}, Case{sixtyOne, 61, "v61"},
          Case{seventy, 62, "v62"}, Case{QStringLiteral("ro\r\nom~x"), 1, "room"},
          Case{QStringLiteral("a~b"), 2, QString()}}) {
        const QStringList fields = curtainrecord::Read(c.record);
        // Read always returns exactly 62 fields, padding short or empty records and cutting long
        // ones, so indexing by any position up to 62 stays in range.
        ASSERT_EQ(fields.size(), 62);
        // The first 20 characters of the record and the field number identify which case failed.
        EXPECT_EQ(fields[c.field - 1], c.expected) << c.record.left(20).toStdString() << " " << c.field;
    }
}

// The named fields stand at the record's positions, and a record read by name writes back unchanged.
TEST(CurtainRecord, NamedFieldsSitAtTheirPositions) {
    struct Case {
        CurtainRecord::Field field;
        int position;
    };
    using R = CurtainRecord;
    // CurtainRecord::Field is used with .* below, so each entry is a member pointer paired with
    // the one-based position Position must report for it.
    for (const Case& c : {Case{&R::room, 1}, Case{&R::track, 4}, Case{&R::drop, 5}, Case{&R::fabricWidth, 6},
                          Case{&R::fabricName, 17}, Case{&R::liningByMetres, 23}, Case{&R::lining, 29},
                          Case{&R::fabricPrice, 31}, Case{&R::trimKind, 36}, Case{&R::noTieBacks, 37},
                          Case{&R::metres, 44}, Case{&R::cancelAutoMeasure, 48}, Case{&R::trimCost, 53},
                          Case{&R::millimetres, 58}, Case{&R::autoRoundUp, 59}, Case{&R::vatRate, 62}}) {
        EXPECT_EQ(R::Position(c.field), c.position);
        // With values(62), position p holds "vp", so reading by name yields the text of that
        // position only when name and position agree.
        EXPECT_EQ(R::Read(curtainrecord::Write(values(62))).*c.field, QStringLiteral("v%1").arg(c.position));
    }
    const QString record = curtainrecord::Write(values(62));
    // Reading by name and writing back must give the same text, tildes included, so no field is
    // lost or reordered.
    EXPECT_EQ(R::Read(record).Write(), record);
    EXPECT_EQ(R::ReadOrder().size(), 62U);
}

// A new curtain's summary as its boxes show it, and the figures it is priced from.
struct Shown {
    curtainsummary::Item item;
    curtainquote::Inputs figures;
    curtainsummary::Summary build() const { return curtainsummary::Build(item, quote()); }
    curtainquote::Quote quote() const { return curtainquote::Price(figures); }
};

// Each cost is set twice, as box text and as figure, so the shown lines and the priced totals
// describe the same curtain.
Shown designDefaults() {
    Shown in;
    in.item.noTieBacks = true;
    in.item.trimCost = QStringLiteral("0.00");
    in.item.borderCutSize = QStringLiteral("0");
    in.item.unit = QStringLiteral("Cms");
    in.figures.vatRate = 20;
    in.item.fabricCost = QStringLiteral("100.00");
    in.figures.fabric = 100;
    in.item.curtainLabour = QStringLiteral("100.50");
    in.figures.curtainLabour = 100.5;
    in.item.extraLabour = QStringLiteral("1000");
    in.figures.extraLabour = 1000;
    return in;
}

TEST(CurtainSummary, DesignDefaultsGiveEighteenLinesFromRowTwo) {
    const curtainsummary::Summary s = designDefaults().build();
    // Defaults give lines numbered "2" to "19". Index 11 is the no-tie-backs line, because
    // noTieBacks is set.
    ASSERT_EQ(s.lines.size(), 18);
    EXPECT_EQ(s.lines.first().number, "2");
    EXPECT_EQ(s.lines.last().number, "19");
    EXPECT_EQ(s.lines[11].description, "No Tie Backs Needed in same Fabric");
    // Text24 ends every one of the 18 lines with CRLF, while Text25 and Text36 carry only 14
    // entries.
    EXPECT_EQ(s.Text24.count(QStringLiteral("\r\n")), 18);
    EXPECT_EQ(s.Text25.count(QStringLiteral("\r\n")), 14);
    EXPECT_EQ(s.Text36.count(QStringLiteral(" / Item:")), 14);
    EXPECT_TRUE(s.Text24.startsWith("2 - Style:  -  0.00\r\n"));
    // 100 + 100.50 + 1000: the item total plainly, the sub total with pence, no separators.
    const curtainquote::Quote q = designDefaults().quote();
    EXPECT_EQ(costing::Plain(q.items), "1200.5");
    EXPECT_EQ(costing::Money(q.subTotal), "1200.50");
    // 20 percent of 1200.50 is 240.10, and 1200.50 + 240.10 gives the total 1440.60.
    EXPECT_EQ(costing::Money(q.vat), "240.10");
    EXPECT_EQ(costing::Money(q.total), "1440.60");
    // Built again from the same boxes: the same output.
    const curtainsummary::Summary again = designDefaults().build();
    EXPECT_EQ(again.Text24, s.Text24);
    EXPECT_EQ(again.Text36, s.Text36);
}

TEST(CurtainSummary, TieBacksAndTrimsChooseTheirLines) {
    Shown in = designDefaults();
    // Switching tie-backs on adds two lines, 20 instead of 18. The priced line at index 13 shows 2
    // × 12.5 = 25.00 with pence, while its description repeats the count and price as typed.
    in.item.noTieBacks = false;
    in.item.tieBacks = in.figures.tieBacks = true;
    in.item.tieBackCount = QStringLiteral("2");
    in.figures.tieBackCount = 2;
    in.item.tieBackPrice = QStringLiteral("12.5");
    in.figures.tieBackPrice = 12.5;
    curtainsummary::Summary s = in.build();
    ASSERT_EQ(s.lines.size(), 20);
    EXPECT_EQ(s.lines[13].price, "25.00");
    EXPECT_EQ(s.lines[13].description, "Qty: 2 at 12.5 each =");

    struct Case {
        const char* trimCost;
        const char* border;
        int trimLines;
    };
    // The trimming lines follow the boxes' text, not their value. A trim cost of "0.00" gives one
    // line but "0" gives three. A border of "0.0" adds a line just as "2" does, though "0" does
    // not.
    for (const Case& c : {Case{"0.00", "0", 1}, Case{"0", "0", 3}, Case{"0", "2", 4}, Case{"0", "0.0", 4}}) {
        in = designDefaults();
        in.item.trimCost = QString::fromLatin1(c.trimCost);
        in.item.borderCutSize = QString::fromLatin1(c.border);
        s = in.build();
        int trims = 0;
        for (const auto& line : s.lines)
            trims += line.label == QLatin1String("Trimmings");
        EXPECT_EQ(trims, c.trimLines) << c.trimCost << " " << c.border;
    }
}

TEST(CurtainSummary, VatOnTheSubTotalAndOnTheHiddenRateBox) {
    struct Case {
        const char* rate;
        const char* vat;
        const char* total;
    };
    for (const Case& c : {Case{"20", "20.00", "120.00"}, Case{"17.5", "17.50", "117.50"},
                          Case{"", "0.00", "100.00"}, Case{"-5", "0.00", "100.00"}}) {
        Shown in = designDefaults();
        // With both labour figures zero, the sub total is the fabric alone, 100, so the VAT equals
        // the rate in pounds: 17.5 gives 17.50.
        in.figures.fabric = 100;
        in.figures.curtainLabour = 0;
        in.figures.extraLabour = 0;
        // A blank rate and "-5" both price as zero VAT, leaving the total at the sub total.
        in.figures.vatRate = ReadFigure(QString::fromLatin1(c.rate), FigureKind::Rate).value;
        const curtainquote::Quote q = in.quote();
        EXPECT_EQ(costing::Money(q.vat), c.vat);
        EXPECT_EQ(costing::Money(q.total), c.total);
    }
    curtainquote::Quote q;
    q.items = q.subTotal = 200;
    // Here 5 percent of 200 is 10, and it is folded into the sub total, making 210.
    const curtainquote::Quote v = curtainquote::WithRateInSubTotal(q, 5);
    EXPECT_EQ(costing::Money(v.vat), "10.00");
    EXPECT_EQ(costing::Money(v.subTotal), "210.00");
    // A numeric rate is shown with one decimal; text that is not a number comes back as typed.
    EXPECT_EQ(curtainsummary::FormatVatRate(QStringLiteral("5")), "5.0");
    EXPECT_EQ(curtainsummary::FormatVatRate(QStringLiteral("abc")), "abc");
    EXPECT_EQ(curtainsummary::ClipboardText(QString(), q), QString());
}

// The job's item grid as a list of rows of six columns.
class FakeJob final : public IJobItemSink {
public:
    int ItemCount() const override { return int(rows.size()); }
    // Rows are one-based; QList::value returns an empty list for a row outside the grid.
    QStringList ItemLine(int row) const override { return rows.value(row - 1); }
    void AddItemLine(const QStringList& fields) override {
        rows << fields;
        ++changes;
    }
    bool ReplaceItemLine(int row, const QStringList& fields) override {
        // A row outside 1..ItemCount is refused without counting a change.
        if (row < 1 || row > ItemCount())
            return false;
        rows[row - 1] = fields;
        ++changes;
        return true;
    }

    QList<QStringList> rows;
    // Counts each successful add or replace, so tests can check that exactly one write happened.
    int changes = 0;
};

FakeJob fiveRows() {
    FakeJob job;
    // Column 5 holds item numbers C1 to C5 and column 6 holds "x", so a test can see whether
    // untouched columns survive.
    for (int r = 1; r <= 5; ++r)
        job.rows << QStringList{QString::number(r),           "d", "r~", "CurtainWizard",
                                QStringLiteral("C%1").arg(r), "x"};
    return job;
}

TEST(WizardItems, SaveAppendsAndUpdateChangesOnlyItsRow) {
    FakeJob job = fiveRows();
    // Saving appends the fields as given; the "a~" in the third column stays uncleaned.
    wizarditems::SaveItem(job, {"9.00", "new|line", "a~", "CurtainWizard", "C6", "t"});
    ASSERT_EQ(job.rows.size(), 6);
    EXPECT_EQ(job.rows[5][2], "a~");
    EXPECT_EQ(job.changes, 1);

    job = fiveRows();
    // Five fields replace only the first five columns of row 3, so its sixth column keeps "x".
    EXPECT_TRUE(
        wizarditems::UpdateItem(job, QStringLiteral("3"), {"7.00", "d3", "r3", "BlindsWizard", "C3"}));
    EXPECT_EQ(job.rows[2], (QStringList{"7.00", "d3", "r3", "BlindsWizard", "C3", "x"}));
    EXPECT_EQ(job.rows[1], fiveRows().rows[1]);
    EXPECT_EQ(job.changes, 1);

    // Rows the job does not have, and an item the job no longer holds, are refused.
    for (const char* row : {"0", "6", "", "abc"})
        EXPECT_FALSE(wizarditems::UpdateItem(job, QString::fromLatin1(row), {"1"})) << row;
    // With the trailing true, the item number in the fifth field picks the row. "C4" lands in row
    // 4 even though "1" is passed, and "C9", held by no row, is refused without a change.
    EXPECT_TRUE(wizarditems::UpdateItem(job, QStringLiteral("1"), {"8", "", "", "", "C4"}, true));
    EXPECT_EQ(job.rows[3][0], "8");
    EXPECT_FALSE(wizarditems::UpdateItem(job, QStringLiteral("1"), {"8", "", "", "", "C9"}, true));
    EXPECT_EQ(job.changes, 2);
}

class ItemNumbers : public test::JobTest {};

TEST_F(ItemNumbers, AllWizardsShareOneCounter) {
    start();
    // NewItemNumber draws from the generator row for tbl_AR_PaymentHistory, so setting NextNo
    // fixes the next number at 57.
    CN.Execute(
        QStringLiteral("UPDATE TBL_GENERATOR SET NextNo = 57 WHERE TableName = 'tbl_AR_PaymentHistory'"));
    const QDate day(2024, 3, 15);
    // A number is the kind's tag, the day as yyyymmdd, "-", then the counter. The blinds number
    // following with 58 shows every wizard shares one counter that advances by one.
    EXPECT_EQ(wizarditems::NewItemNumber(QStringLiteral("MainWizard"), day), "C20240315-57");
    EXPECT_EQ(wizarditems::NewItemNumber(QStringLiteral("WizardForBlinds"), day), "SB20240315-58");
    // KindOf maps a form name to a kind whose tag can differ from that name; a name it does not
    // know gives nullptr.
    EXPECT_STREQ(wizarditems::KindOf(QStringLiteral("WizardTemp"))->tag, "TieBacksWizard");
    EXPECT_EQ(wizarditems::KindOf(QStringLiteral("FrmCurtainsAE")), nullptr);
}

// Another copy of the program holding the write lock: no number ending in "-0", but an empty
// one after the busy message, and nothing used up.
TEST_F(ItemNumbers, NoNumberWhileTheDatabaseIsBusy) {
    start();
    CN.Execute(
        QStringLiteral("UPDATE TBL_GENERATOR SET NextNo = 57 WHERE TableName = 'tbl_AR_PaymentHistory'"));
    const QDate day(2024, 3, 15);
    {
        // The lock is held only inside this block, standing for another copy of the program
        // writing.
        const test::HeldWriteLock lock(DbPath);
        // An OK answer is queued for the busy message that NewItemNumber raises.
        prompts().answerMsg(vb::vbOK);
        EXPECT_EQ(wizarditems::NewItemNumber(QStringLiteral("MainWizard"), day), "");
        EXPECT_EQ(prompts().messages(), QStringList{msg::kDatabaseBusy});
    }
    // Once the lock is gone the number is still 57, so the busy attempt used up nothing.
    EXPECT_EQ(wizarditems::NewItemNumber(QStringLiteral("MainWizard"), day), "C20240315-57");
}

} // namespace
