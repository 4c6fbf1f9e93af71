// The curtain as one document, without widgets: the worked pair (100 in of track by 90 in of
// drop in 54 in fabric at twice fullness, a 9 in hem, 4 widths, 10.0 m of fabric at 12.00,
// tape 0.50, lined at 5.50 a metre, labour 15.00 a width, VAT 20 %) and the other worked
// examples, priced from the record's own figures.
#include "wizards/model/CurtainDocument.h"
#include "wizards/model/CurtainCosting.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Builds the worked pair's record as its boxes hold it, every value a string. The metric track and
// drop are the inch figures times 2.54 (100 gives 254, 90 gives 228.6), and the document is
// expected to price from the widths and metres kept here. The two tie-back flags stand opposite,
// so the count of 2 is carried but not priced in this pair.
CurtainRecord workedPair() {
    CurtainRecord r;
    r.room = QStringLiteral("Lounge");
    r.style = QStringLiteral("Pencil Pleat");
    r.track = QStringLiteral("100");
    r.trackMetric = QStringLiteral("254");
    r.drop = QStringLiteral("90");
    r.dropMetric = QStringLiteral("228.6");
    r.fabricWidth = QStringLiteral("54");
    r.fullness = QStringLiteral("2");
    r.hem = QStringLiteral("9");
    r.widths = QStringLiteral("4");
    r.metres = QStringLiteral("10.0");
    r.fabricName = QStringLiteral("Damask");
    r.fabricPrice = QStringLiteral("12.00");
    r.tapePrice = QStringLiteral("0.50");
    r.labourPrice = QStringLiteral("15.00");
    r.trimPrice = QStringLiteral("0.00");
    r.liningPrice = QStringLiteral("5.50");
    r.interliningPrice = QStringLiteral("0.00");
    r.lining = QStringLiteral("1");
    r.interlining = QStringLiteral("0");
    r.liningByMetres = QStringLiteral("1");
    r.noTieBacks = QStringLiteral("True");
    r.tieBacks = QStringLiteral("False");
    r.tieBackCount = QStringLiteral("2");
    r.tieBackPrice = QStringLiteral("0.00");
    r.trimCostMetres = QStringLiteral("0");
    r.tieBackLabour = QStringLiteral("0.00");
    r.extraLabour = QStringLiteral("0.00");
    r.centimetres = QStringLiteral("True");
    r.millimetres = QStringLiteral("False");
    return r;
}

// Puts the quote's sub total, VAT and total, in that order, through costing::Money, so they are
// compared as text rather than as doubles.
QStringList money(const curtainquote::Quote& q) {
    return {costing::Money(q.subTotal), costing::Money(q.vat), costing::Money(q.total)};
}

TEST(CurtainDocument, TheWorkedPairIsPricedFromTheRecordItKeeps) {
    const CurtainDocument doc(workedPair(), QStringLiteral("20"));
    const CurtainDocument::Worked w = doc.Work();
    EXPECT_DOUBLE_EQ(w.widths, 4);
    EXPECT_DOUBLE_EQ(w.metres, 10);
    EXPECT_EQ(w.tapeMetresText, "5.5");
    EXPECT_DOUBLE_EQ(w.tape, 2.75);
    EXPECT_EQ(w.liningAmountText, "10.0");
    EXPECT_DOUBLE_EQ(w.lining, 55);
    EXPECT_DOUBLE_EQ(w.curtainLabour, 60);
    EXPECT_EQ(money(doc.Quote()), QStringList({"237.75", "47.55", "285.30"}));
    // Nothing in the pair is unreadable or past the largest figure, so both refusal checks come
    // back empty.
    EXPECT_EQ(doc.LimitRefusal(), QString());
    EXPECT_EQ(doc.Refusal().message, QString());

    // Written into the job and read back, the curtain is the same curtain at the same price.
    const CurtainDocument reopened(CurtainRecord::Read(doc.Record().Write()), QStringLiteral("20"));
    // The reopened document is built only from what Write kept and Read gave back, so matching
    // money and description show that nothing priced is lost in the round trip.
    EXPECT_EQ(money(reopened.Quote()), QStringList({"237.75", "47.55", "285.30"}));
    EXPECT_EQ(reopened.Description(), doc.Description());
    // The description is compared character for character, double spaces and the empty section
    // between the two # marks included, so any change to its layout fails here.
    EXPECT_EQ(doc.Description(), "Lounge - Pencil Pleat -  Track Width = 254Cms (100ins) X Drop = "
                                 "228.6Cms (90ins) # Fabric = Damask Qty = 10.0 Mts #  # Lined.");

    // The summary lists each line at the quote's money.
    const curtainsummary::Summary s = doc.Summary(QStringLiteral("£"));
    // Only lines priced above 0.00 are kept. Each label carries its own spacing, and the four
    // prices add up to the 237.75 sub total.
    QStringList prices;
    for (const curtainsummary::Line& line : s.lines)
        if (line.price != QLatin1String("0.00"))
            prices << line.label + line.price;
    EXPECT_EQ(prices, QStringList({"Fabric:120.00", "Tape:2.75", "Lining: 55.00", "Labour: 60.00"}));
}

// The Parts' other worked examples, each a change to the worked pair.
TEST(CurtainDocument, TheWorkedExamplesPriceAsTheWorkroomDoes) {
    // Each case changes a copy of the worked pair, gives the VAT rate as typed and expects the sub
    // total, VAT and total.
    struct Case {
        const char* name;
        std::function<void(CurtainRecord&)> change;
        const char* rate;
        QStringList totals;
    };
    // By widths the lining is 4 at 5.50, or 22, giving 204.75. Two tie-backs at 12.5 add 25, 10 m
    // of interlining at 7 adds 70, and trim of 4.56 m at 7.50 adds 34.20. Tie-back labour of 10
    // and extra labour of 1,000 add 1,010. 17.5 % of 237.75 is 41.60625, shown as 41.61. A priced
    // line whose tick is off adds nothing.
    const Case cases[] = {
        {"lining by widths: 4 at 5.50",
         [](CurtainRecord& r) { r.liningByMetres = "0"; },
         "20",
         {"204.75", "40.95", "245.70"}},
        {"tie-backs needed, 2 at 12.5",
         [](CurtainRecord& r) {
             r.tieBacks = "True";
             r.noTieBacks = "False";
             r.tieBackPrice = "12.5";
         },
         "20",
         {"262.75", "52.55", "315.30"}},
        {"tie-backs priced but not needed",
         [](CurtainRecord& r) { r.tieBackPrice = "12.5"; },
         "20",
         {"237.75", "47.55", "285.30"}},
        {"interlining priced but not ticked",
         [](CurtainRecord& r) { r.interliningPrice = "7"; },
         "20",
         {"237.75", "47.55", "285.30"}},
        {"interlined at 7 a metre",
         [](CurtainRecord& r) {
             r.interlining = "1";
             r.interliningPrice = "7";
         },
         "20",
         {"307.75", "61.55", "369.30"}},
        {"trim 4.56 m at 7.50",
         [](CurtainRecord& r) {
             r.trimCostMetres = "4.56";
             r.trimPrice = "7.50";
         },
         "20",
         {"271.95", "54.39", "326.34"}},
        {"tie-backs and extra labour",
         [](CurtainRecord& r) {
             r.tieBackLabour = "10";
             r.extraLabour = "1,000";
         },
         "20",
         {"1,247.75", "249.55", "1,497.30"}},
        {"VAT at 17.5", [](CurtainRecord&) {}, "17.5", {"237.75", "41.61", "279.36"}},
        {"no VAT", [](CurtainRecord&) {}, "", {"237.75", "0.00", "237.75"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy per case keeps one case's change from reaching the next.
        CurtainRecord r = workedPair();
        c.change(r);
        // The empty rate of the last row becomes an empty string, which must price no VAT at all.
        const CurtainDocument doc(r, QString::fromLatin1(c.rate));
        // Each total is read back with ReadFigure and written again with FormatMoney, so the
        // expected texts are in FormatMoney's form, thousands separator included, as in 1,247.75.
        QStringList totals = money(doc.Quote());
        for (QString& t : totals)
            t = FormatMoney(ReadFigure(t).value);
        EXPECT_EQ(totals, c.totals);
    }
}

// Each typed figure is read once; one that cannot be used is refused by its box's name with
// what was typed, unless its line is out of the price.
TEST(CurtainDocument, RefusesAFigureByNameUnlessItIsOutOfThePrice) {
    // field points at the record member to spoil, step is the number given to Refusal(step), and
    // also makes any further change the refusal depends on.
    struct Case {
        CurtainRecord::Field field;
        const char* typed;
        std::function<void(CurtainRecord&)> also;
        int step;
        const char* refusal; // "" when the figure is not refused
    };
    const auto none = [](CurtainRecord&) {};
    // The rows cover an unreadable figure, a negative one and one past 1,000,000,000,000.00. They
    // also cover two unreadable prices left unrefused because interlining is not ticked and
    // tie-backs are not needed. The fourth row ticks interlining, and the same text is then
    // refused.
    const Case cases[] = {
        {&CurtainRecord::trimCostMetres, "1,0,0", none, 4,
         R"(The amount in "Metres for Costing" must be a number: "1,0,0" cannot be used.)"},
        {&CurtainRecord::extraLabour, "-100", none, 5,
         R"(The amount in "Extra Labour Cost" must be a number of 0 or more: "-100" cannot be used.)"},
        {&CurtainRecord::interliningPrice, "1,0,0", none, 3, ""},
        {&CurtainRecord::interliningPrice, "1,0,0", [](CurtainRecord& r) { r.interlining = "1"; }, 3,
         R"(The amount in "Interlining Price" must be a number: "1,0,0" cannot be used.)"},
        {&CurtainRecord::tieBackPrice, "abc", none, 2, ""},
        {&CurtainRecord::fabricPrice, "1e13", none, 0,
         R"(The amount in "Price per Metre" must be a number from 0 to 1,000,000,000,000.00: "1e13" cannot be used.)"},
    };
    for (const Case& c : cases) {
        // Traced by the expected refusal, which is empty for the two rows that are not refused.
        SCOPED_TRACE(c.refusal);
        CurtainRecord r = workedPair();
        // Writes the typed text through the pointer to member, so one table covers every box.
        r.*c.field = QString::fromLatin1(c.typed);
        c.also(r);
        const CurtainDocument doc(r, QStringLiteral("20"));
        const QString expected = QString::fromUtf8(c.refusal);
        // The same message must come from the figure's own step and from Refusal with no step. The
        // field named must be the one set, or null when nothing is refused.
        EXPECT_EQ(doc.Refusal(c.step).message, expected);
        EXPECT_EQ(doc.Refusal().message, expected);
        EXPECT_EQ(doc.Refusal().field, expected.isEmpty() ? nullptr : c.field);
        // Another step's check passes it by.
        EXPECT_EQ(doc.Refusal(c.step == 5 ? 4 : 5).message, QString());
        // A refused figure prices nothing.
        EXPECT_EQ(doc.FigureOf(c.field).value, 0);
    }
    // The rate is refused under whatever caption the caller passes.
    EXPECT_EQ(
        CurtainDocument(workedPair(), QStringLiteral("abc")).RateRefusal(QStringLiteral("Vat/Tax Rate")),
        R"(The rate in "Vat/Tax Rate" must be a number: "abc" cannot be used.)");
}

// No line, sub total or total past the largest figure: it is refused by name, not dropped.
TEST(CurtainDocument, RefusesAPricePastTheLimitByName) {
    // refused is the caption the limit message must name.
    struct Case {
        const char* name;
        std::function<void(CurtainRecord&)> change;
        const char* refused;
    };
    // Fabric of 3,654,608.8 m at 1,000,000 is past the limit on its own line. Three lines of
    // 900,000,000,000 each stay under it but sum past it. Two labour lines of 900,000,000,000 are
    // expected to name Total Labour, though the sub total is past it too. Fabric of
    // 900,000,000,000 leaves the sub total at 900,000,000,117.75, and 20 % VAT lifts the total to
    // about 1,080,000,000,141.
    const Case cases[] = {
        {"fabric of a 100,000,000 cm track at 1,000,000",
         [](CurtainRecord& r) {
             r.metres = "3654608.8";
             r.fabricPrice = "1,000,000";
         },
         "Fabric Cost"},
        {"three lines at 900,000,000,000",
         [](CurtainRecord& r) {
             r.metres = "900000000000";
             r.fabricPrice = "1";
             r.trimCostMetres = "900000000000";
             r.trimPrice = "1";
             r.tieBackLabour = "900,000,000,000";
         },
         "Sub Total"},
        {"labour lines",
         [](CurtainRecord& r) {
             r.tieBackLabour = "900000000000";
             r.extraLabour = "900000000000";
         },
         "Total Labour"},
        {"the total with VAT",
         [](CurtainRecord& r) {
             r.metres = "900000000000";
             r.fabricPrice = "1";
         },
         "Total with Vat/Tax"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurtainRecord r = workedPair();
        c.change(r);
        const CurtainDocument doc(r, QStringLiteral("20"));
        // Every typed figure is readable and in range, so the per-figure refusal is empty and only
        // LimitRefusal names the total that overflows.
        EXPECT_EQ(doc.Refusal().message, QString());
        const QString refusal = doc.LimitRefusal();
        // Only the caption and the limit at the start of the message are checked.
        EXPECT_TRUE(refusal.startsWith(QStringLiteral("The amount in \"%1\" must be a number from 0 to "
                                                      "1,000,000,000,000.00")
                                           .arg(QString::fromLatin1(c.refused))))
            << refusal.toStdString();
    }
}

} // namespace
