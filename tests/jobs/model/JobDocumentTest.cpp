/*
 * Tests JobDocument and its jobmoney and joblines helpers as plain objects, with no database
 * fixture: the job's totals with VAT and payments, the deposit, line amounts, the fire surcharge,
 * the item sink's listener, and the pipe-separated line texts a job is stored with. Each test
 * builds lines with item() and product() or from stored text, then reads Totals(), the line texts
 * or Saved(Record()). Stored lines must come back byte for byte. A figure field that reads as no
 * figure counts 0 in the sums but keeps its text, and is named by UnreadFigures().
 */
#include "jobs/model/JobDocument.h"

#include "core/model/Values.h"

#include <gtest/gtest.h>

namespace {

// Six fields: the price and description, three fixed fields, and an empty sixth. Written back as
// "3.00|Curtains|Lounge~Pencil~|CurtainWizard|C1||".
QStringList item(const QString& price, const QString& description = QStringLiteral("Curtains")) {
    return {price,
            description,
            QStringLiteral("Lounge~Pencil~"),
            QStringLiteral("CurtainWizard"),
            QStringLiteral("C1"),
            QString()};
}

// Quantity 1 with unit price and amount both set to the given text, so the line adds exactly that
// amount. Written back as "Track|1|2.00|2.00|Acme|".
JobProductLine product(const QString& amount, const QString& description = QStringLiteral("Track")) {
    return JobProductLine::Of({description, QStringLiteral("1"), amount, amount, QStringLiteral("Acme")});
}

// Worked example: items 800 + 700 plus product 100 make 1,600; 20% VAT is 320, the grand total
// 1,920, and 1,200 paid leaves 720. For 10.05 at 17.5%, VAT is 1.75875 and rounds to 1.76, so the
// total is 11.81. In the "tbc" case only 5.00 counts, so 20% adds 1.00.
TEST(JobDocumentTest, TheTotalsAddVatAtTheJobsRateToThePennyAndTakeOffWhatWasPaid) {
    struct Case {
        const char* name;
        QStringList itemPrices;
        QStringList productAmounts;
        const char* rate;
        double paid;
        const char* vat;
        const char* grand;
        const char* balance;
    };
    const Case cases[] = {
        {"the worked example", {"800.00", "700.00"}, {"100.00"}, "20", 1200, "320.00", "1,920.00", "720.00"},
        {"no rate", {"1,500.00"}, {"100.00"}, "", 0, "0.00", "1,600.00", "1,600.00"},
        // The rate is read as its check reads it: one with letters after it is refused, and
        // adds nothing while it stands.
        {"a rate with letters after it", {"100.00"}, {}, "17.5abc", 0, "0.00", "100.00", "100.00"},
        {"a rate past 100", {"100.00"}, {}, "1e308", 0, "0.00", "100.00", "100.00"},
        {"a rate of 100", {"100.00"}, {}, "100", 0, "100.00", "200.00", "200.00"},
        {"VAT rounded to the penny", {"10.05"}, {}, "17.5", 0, "1.76", "11.81", "11.81"},
        {"products alone", {}, {"10.00", "2.50", "1000.00"}, "0", 0, "0.00", "1,012.50", "1,012.50"},
        {"a price that is no number counts nothing",
         {"tbc", "5.00"},
         {"free"},
         "20",
         0,
         "1.00",
         "6.00",
         "6.00"},
        {"paid more than owed", {"100.00"}, {}, "0", 150, "0.00", "100.00", "-50.00"},
        // Shown as 50.01 paid: the balance is what is left of the total after that.
        {"half a penny paid", {"450.00"}, {}, "0", 50.005, "0.00", "450.00", "399.99"},
        {"a rate below 0 is none", {"100.00"}, {}, "-5", 0, "0.00", "100.00", "100.00"},
    };
    // A fresh document per case, so no line or rate carries over from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JobDocument job;
        for (const QString& price : c.itemPrices)
            job.AddItemLine(item(price));
        for (const QString& amount : c.productAmounts)
            job.AddProduct(product(amount));
        job.SetVatRate(QString::fromLatin1(c.rate));
        job.SetPaidToDate(c.paid);
        // Working the totals out again changes nothing.
        for (int twice = 0; twice < 2; ++twice) {
            const JobTotals t = job.Totals();
            EXPECT_EQ(FormatMoney(t.vat), c.vat);
            EXPECT_EQ(FormatMoney(t.grandTotal), c.grand);
            EXPECT_EQ(FormatMoney(t.balance), c.balance);
        }
    }
}

// Grand total 1,920 as in the worked example: 50% gives 960, 12.5% gives 240, and "10%" gives 192,
// so a trailing percent sign is accepted. An empty percent gives 0.
TEST(JobDocumentTest, TheDepositIsItsShareOfTheGrandTotal) {
    JobDocument job;
    job.AddItemLine(item("800.00"));
    job.AddItemLine(item("700.00"));
    job.AddProduct(product("100.00"));
    job.SetVatRate("20");
    const struct {
        const char* percent;
        const char* deposit;
    } cases[] = {{"50", "960.00"}, {"", "0.00"}, {"12.5", "240.00"}, {"10%", "192.00"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatMoney(job.Deposit(c.percent)), c.deposit) << c.percent;
}

// Each figure as its check reads it: a refused one counts 0, and a refused price stays as typed.
TEST(JobDocumentTest, ALineAmountIsQuantityTimesUnitPriceReadAsTheirChecksReadThem) {
    // "1,000" is read with its thousands separator, but "1,0,0", "0x10", "inf" and "1e400" are
    // refused and count 0. PriceText shows an accepted price to two places without a separator
    // ("1,000" as "1000.00") and a refused one exactly as typed.
    const struct {
        const char *quantity, *price, *amount, *priceShown;
    } cases[] = {{"2", "12.5", "25.00", "12.50"},
                 {"1", "0.00", "0.00", "0.00"},
                 {"1.5", "1,000", "1500.00", "1000.00"},
                 {"1,000", "0.10", "100.00", "0.10"},
                 {"x", "3", "0.00", "3.00"},
                 {"12abc", "3", "0.00", "3.00"},
                 {"1,0,0", "3", "0.00", "3.00"},
                 {"2", "inf", "0.00", "inf"},
                 {"2", "1e400", "0.00", "1e400"},
                 {"2", "0x10", "0.00", "0x10"},
                 {"-1", "10", "-10.00", "10.00"},
                 {"1e12", "10", "10000000000000.00", "10.00"},
                 {"4", "", "0.00", "0.00"},
                 {"0.125", "10.00", "1.25", "10.00"}}; // a quantity counts with every place
    // The trace names the pair, so a failing case shows which quantity and price it was.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.quantity) + " x " + c.price);
        EXPECT_EQ(jobmoney::LineAmount(c.quantity, c.price), c.amount);
        EXPECT_EQ(jobmoney::PriceText(c.price), c.priceShown);
    }
}

// Quantity 10 gains 5%, that is 0.5, to make 10.5. The unit price 12.00 gains the 5.00 surcharge
// to make 17.00.
TEST(JobDocumentTest, AFireTreatedLineGainsFivePercentQuantityAndTheSurchargePerUnit) {
    const jobmoney::FireTreatment t = jobmoney::TreatAgainstFire(
        joblines::ReadLineFigure("10"), joblines::ReadLineFigure("12.00"), joblines::ReadLineFigure("5.00"));
    EXPECT_EQ(t.extraQuantity, "0.5");
    EXPECT_EQ(t.quantity, "10.5");
    EXPECT_EQ(t.unitPrice, "17.00");
    EXPECT_EQ(t.added, "5.50");
}

// The editor refreshes its item grid when told; a refused change tells nobody.
TEST(JobDocumentTest, WizardsHandTheirItemsToTheDocumentAndItsListenerHears) {
    // The listener is called once for each accepted change and never for a refused one, so the
    // count stays at 2 after the out-of-range replacements.
    JobDocument job;
    int heard = 0;
    job.SetItemListener([&heard] { ++heard; });
    IJobItemSink& sink = job;
    // A line given with two fields is padded to the six that ItemLine returns.
    sink.AddItemLine({"120.00", "Curtains"});
    EXPECT_EQ(heard, 1);
    ASSERT_EQ(sink.ItemCount(), 1);
    EXPECT_EQ(sink.ItemLine(1), (QStringList{"120.00", "Curtains", "", "", "", ""}));
    EXPECT_TRUE(sink.ReplaceItemLine(1, item("150.00", "Blinds")));
    EXPECT_EQ(heard, 2);
    // Item lines count from 1, so 0, -1 and one past the end are refused.
    for (int outside : {0, 2, -1})
        EXPECT_FALSE(sink.ReplaceItemLine(outside, item("1.00"))) << outside;
    EXPECT_EQ(heard, 2);
    EXPECT_TRUE(sink.ItemLine(2).isEmpty());
    EXPECT_EQ(job.Totals().items, 150.0);
    EXPECT_TRUE(job.RemoveItem(1));
    EXPECT_FALSE(job.RemoveItem(1));
    EXPECT_EQ(job.Totals().grandTotal, 0.0);
}

TEST(JobDocumentTest, StoredTextsReadIntoLinesAndWriteBackInTheirForm) {
    JobDocument job;
    // An item text of an earlier release (five fields a line) gains an empty sixth field.
    EXPECT_TRUE(job.SetItemText("800.00|Lounge|r~|CurtainWizard|C1|\r\n700.00|Bed|s~|CurtainWizard|C2|\r\n"));
    EXPECT_EQ(job.ItemText(), "800.00|Lounge|r~|CurtainWizard|C1||\r\n700.00|Bed|s~|CurtainWizard|C2||\r\n");
    EXPECT_FALSE(job.SetItemText(job.ItemText()));
    EXPECT_EQ(job.ItemCount(), 2);

    job.SetProductText("Track|1|10.00|10.00|Acme|\r\nHooks|5|0.50|2.50||\r\n");
    ASSERT_EQ(job.Products().size(), 2);
    // Product lines also count from 1, so index 3 is past the two lines.
    EXPECT_TRUE(job.ReplaceProduct(2, JobProductLine::Of({"Hooks", "6", "0.50", "3.00", ""})));
    EXPECT_FALSE(job.ReplaceProduct(3, product("1.00")));
    // Marking a line ordered puts "*" before it in ProductText. A second mark, or an index past
    // the end, is refused.
    EXPECT_TRUE(job.MarkOrdered(1));
    EXPECT_FALSE(job.MarkOrdered(1)); // ordered once only
    EXPECT_FALSE(job.MarkOrdered(5));
    EXPECT_EQ(job.ProductText(), "*Track|1|10.00|10.00|Acme|\r\nHooks|6|0.50|3.00||\r\n");
    EXPECT_TRUE(job.RemoveProduct(1));
    EXPECT_EQ(job.ProductText(), "Hooks|6|0.50|3.00||\r\n");
    EXPECT_EQ(job.Totals().products, 3.0);
}

// The lines a job was stored with are written back exactly as stored, whatever form their
// figures were written in; a figure field that is no figure is held as its text, kept through
// a save and an added line, and counts 0 in the sums.
TEST(JobDocumentTest, StoredLinesAreKeptByteForByteAndAFieldThatIsNoFigureCountsNothing) {
    // Sums take each product line's amount, its fourth field: the everyday lines give 10.00 +
    // 50.00 = 60, and the written forms give 10.00 + 10 = 20. Among the fields that are no figure
    // only 120.00 counts for items and only the Hooks line's 1.00 for products.
    struct Case {
        const char* name;
        const char* items;
        const char* products;
        double itemsTotal;
        double productsTotal;
    };
    const Case cases[] = {
        {"everyday lines",
         "1,600.00|Curtains|Lounge~Pencil~|CurtainWizard|C1||\r\n60|Tie|t~|TieBacksWizard|T1|x|\r\n",
         "Track|1|10.00|10.00|Acme|\r\n*Hooks|1,000|0.05|50.00|Acme, Ltd|\r\n", 1660, 60},
        {"a discount line", "-50.00|Discount|||||\r\n", "Discount|1|-25.00|-25.00||\r\n", -50, -25},
        {"figures as they were written", "1.5e2|Blind|||||\r\n",
         "Pole|2.50|4|10.00||\r\nRail|1e2|0.1|10||\r\n", 150, 20},
        {"a free line and empty figures", "|Note|||||\r\n", "Message|1|0.00|0.00||\r\nNote|||||\r\n", 0, 0},
        {"fields that are no figure", "tbc|Curtains|||||\r\n1e400|Blinds|||||\r\n120.00|Tie|||||\r\n",
         "Odd|abc|1e400|abc||\r\nd|1|x|n/a||\r\ne|1|12abc|12abc||\r\nf|1|1,0,0|1,0,0||\r\n"
         "g|inf|nan|1e13||\r\nHooks|2|0.50|1.00||\r\n",
         120, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JobRecord stored;
        stored.itemLines = QString::fromLatin1(c.items);
        stored.productLines = QString::fromLatin1(c.products);
        JobDocument job;
        // After Load the texts must match the input exactly, whatever form their figures were
        // written in.
        job.Load(stored);
        EXPECT_EQ(job.ItemText(), QString::fromLatin1(c.items));
        EXPECT_EQ(job.ProductText(), QString::fromLatin1(c.products));
        EXPECT_DOUBLE_EQ(job.Totals().items, c.itemsTotal);
        EXPECT_DOUBLE_EQ(job.Totals().products, c.productsTotal);
        const JobRecord saved = job.Saved(job.Record());
        EXPECT_EQ(saved.itemLines, stored.itemLines);
        EXPECT_EQ(saved.productLines, stored.productLines);
        // Another line added leaves every stored line as it was.
        job.AddProduct(product("2.00"));
        job.AddItemLine(item("3.00"));
        EXPECT_EQ(job.Saved(job.Record()).productLines,
                  c.products + QStringLiteral("Track|1|2.00|2.00|Acme|\r\n"));
        EXPECT_EQ(job.Saved(job.Record()).itemLines,
                  c.items + QStringLiteral("3.00|Curtains|Lounge~Pencil~|CurtainWizard|C1||\r\n"));
        EXPECT_DOUBLE_EQ(job.Totals().products, c.productsTotal + 2);
        EXPECT_DOUBLE_EQ(job.Totals().items, c.itemsTotal + 3);
    }
}

// A field that is no figure is held as its text, apart from any figure: nothing reads a number
// from it.
TEST(JobDocumentTest, AProductFieldThatIsNoFigureIsHeldAsItsText) {
    JobDocument job;
    // The quantity and unit price are no figure, but the amount -3 reads.
    job.SetProductText("Odd|12abc|1e400|-3||\r\n");
    const JobProductLine& line = job.Products().value(0);
    EXPECT_EQ(line.quantity.UnreadText(), "12abc");
    EXPECT_FALSE(line.quantity.Value());
    EXPECT_EQ(line.unitPrice.UnreadText(), "1e400");
    ASSERT_TRUE(line.amount.Value());
    EXPECT_EQ(line.amount.Value()->Number(), -3);
    // With the quantity unread the line amount is 0.
    EXPECT_EQ(jobmoney::LineAmount(line.quantity, line.unitPrice), 0);
    // The unread quantity counts 0, so 5% adds nothing and it shows "0". The unread price counts 0
    // and gains the -3 surcharge, giving "-3.00".
    const jobmoney::FireTreatment treated =
        jobmoney::TreatAgainstFire(line.quantity, line.unitPrice, line.amount);
    EXPECT_EQ(treated.quantity, "0");
    EXPECT_EQ(treated.unitPrice, "-3.00");
    // As estimating lines: the texts as stored, the price that is none counting 0.
    EXPECT_EQ(job.ProductEstimatingLines("20", 19).value(0).mid(2, 6),
              (QStringList{"Odd", "12abc", "0.00", "12abc", "0.00", "-3"}));
}

TEST(JobDocumentTest, AJobReadFromItsRecordSavesItsMoneyFromItsLines) {
    JobRecord stored;
    stored.itemLines = "800.00|Lounge|r~|CurtainWizard|C1||\r\n700.00|Bed|s~|CurtainWizard|C2||\r\n";
    stored.productLines = "Pole|1|100.00|100.00||\r\n";
    stored.vatRate = HeldNumber(20, FigureKind::Rate);
    stored.paidToDate = HeldNumber(1200, FigureKind::SignedAmount);
    // Every line figure here reads, so the stored total of 5 is replaced by 1,500 + 100 plus 20%
    // VAT, giving 1,920. The 1,200 paid leaves a balance of 720.
    stored.totalPrice = HeldNumber(5, FigureKind::SignedAmount); // what an older save left: the lines decide
    JobDocument job;
    job.Load(stored);
    EXPECT_EQ(job.VatRate(), "20");
    const JobRecord saved = job.Saved(job.Record());
    EXPECT_EQ(ShownFigure(saved.totalPrice, FigureForm::Value), "1,920.00");
    EXPECT_EQ(ShownFigure(saved.paidToDate, FigureForm::Value), "1,200.00");
    EXPECT_EQ(ShownFigure(saved.balance, FigureForm::Value), "720.00");
    EXPECT_EQ(saved.itemLines, stored.itemLines);
}

TEST(JobDocumentTest, ProductLinesBecomeEstimatingLinesPricedWithoutTheCompanysTax) {
    JobDocument job;
    // Twenty-one products, each 2 at 120.00 for 240.00.
    for (int i = 0; i < 21; ++i)
        job.AddProduct(JobProductLine::Of({QStringLiteral("Line %1").arg(i), "2", "120.00", "240.00", ""}));
    const QList<QStringList> lines = job.ProductEstimatingLines("20", 19);
    ASSERT_EQ(lines.size(), 21);
    for (const QStringList& line : lines)
        ASSERT_EQ(line.size(), 19);
    // With a company rate of 20 the unit price 120.00 is shown without that tax, 120 / 1.2 =
    // 100.00. The amount 240.00 stays as it is.
    EXPECT_EQ(lines[0].mid(0, 8), (QStringList{"NP", "1", "Line 0", "2", "0.00", "2", "100.00", "240.00"}));
    EXPECT_EQ(lines[1][0], "");
    EXPECT_EQ(lines[20][0], "NP");
    EXPECT_EQ(lines[0].mid(17), (QStringList{"Accessory Item", "1500"}));
    // Without a company rate the price stays whole.
    EXPECT_EQ(job.ProductEstimatingLines("", 19)[0][6], "120.00");
}

// What the totals would count as 0 is named where it stands: an item's price, a product line's
// figures, a payment's amount. A save of the lines and rate as read keeps the stored totals; once
// they change the totals are worked out (the editor refuses that save while one is unread).
TEST(JobDocumentTest, AFigureStoredAsNoFigureIsNamedAndKeepsTheStoredTotals) {
    JobRecord stored;
    stored.itemLines = QStringLiteral("abc|Curtains|||||\r\n20.00|Blind|||||\r\n");
    stored.productLines = QStringLiteral("Rail|2|1e400|xyz||\r\nHooks|1|1.00|1.00||\r\n");
    stored.vatRate = HeldNumber(0, FigureKind::Rate);
    stored.totalPrice = HeldNumber(10, FigureKind::SignedAmount);
    stored.paidToDate = HeldNumber(4, FigureKind::SignedAmount);
    stored.balance = HeldNumber(6, FigureKind::SignedAmount);
    JobDocument job;
    job.Load(stored);
    // The payment amount "nan" counts 0 and is named after the item and product figures, with its
    // date shown without the time.
    job.SetPaidToDate(0, jobmoney::UnreadPayments({{{"Cash", "2026-03-15 00:00:00"}, "AmtPaid", "nan"}}));
    QStringList named;
    for (const UnreadFigure& f : job.UnreadFigures())
        named << f.Note();
    EXPECT_EQ(named,
              (QStringList{"item line 1 \"Price\": \"abc\"", "product line 1 \"Unit Price\": \"1e400\"",
                           "product line 1 \"Sub Total\": \"xyz\"",
                           "the payment \"Cash\" of 2026-03-15 \"AmtPaid\": \"nan\""}));
    // The lines and rate are as loaded, so the save keeps the stored 10 / 4 / 6 rather than
    // working totals out from figures that count 0.
    EXPECT_TRUE(job.MoneyAsLoaded());
    const auto totals = [](const JobRecord& r) {
        return QStringList{ShownFigure(r.totalPrice, FigureForm::Value),
                           ShownFigure(r.paidToDate, FigureForm::Value),
                           ShownFigure(r.balance, FigureForm::Value)};
    };
    EXPECT_EQ(totals(job.Saved(job.Record())), (QStringList{"10.00", "4.00", "6.00"}));

    // Once the rate changes, totals are worked out: items 20.00 ("abc" counts 0) and products 1.00
    // ("xyz" counts 0) make 21, plus 20% gives 25.20. With 0 paid the balance is also 25.20.
    job.SetVatRate(QStringLiteral("20"));
    EXPECT_FALSE(job.MoneyAsLoaded());
    EXPECT_EQ(totals(job.Saved(job.Record())), (QStringList{"25.20", "0.00", "25.20"}));
    // Putting the rate back to 0 does not restore the as-loaded state once lines have changed.
    job.SetVatRate(QStringLiteral("0"));
    job.RemoveItem(1);
    EXPECT_FALSE(job.MoneyAsLoaded());
}

} // namespace
