// Font stand-ins, Symbol codes and the one measurement of text.
#include "platform/print/Fonts.h"
#include "tests/support/PrintTest.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>

namespace {

class FontsTest : public test::PrintTest {};

// Each Windows face name must resolve to the listed installed family, both through plain QFont and
// through print::ToQFont.
TEST_F(FontsTest, WindowsFacesResolveToTheirInstalledStandIns) {
    const struct {
        const char* face;
        const char* family;
    } cases[] = {
        {"Times New Roman", "Liberation Serif"},
        {"Arial", "Liberation Sans"},
        {"Courier New", "Liberation Mono"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Symbol", "DejaVu Sans"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.face);
        // Through Qt, as widgets and rich text ask ...
        EXPECT_EQ(QFontInfo(QFont(QString::fromLatin1(c.face))).family(), QString::fromLatin1(c.family));
        // ... and through the fonts printed pages are measured and drawn with.
        EXPECT_EQ(QFontInfo(print::ToQFont({QString::fromLatin1(c.face), 10})).family(),
                  QString::fromLatin1(c.family));
    }
}

// Symbol-font character codes are mapped to their Unicode equivalents. Letters map to Greek, and
// digits and space pass through unchanged.
TEST_F(FontsTest, SymbolCodesBecomeUnicode) {
    const struct {
        QChar code;
        char16_t unicode;
    } cases[] = {
        {QChar(183), 0x2022},        // the bullet of pBullet
        {QLatin1Char('\\'), 0x2234}, // the mark of pSpaces
        {QLatin1Char('a'), 0x03B1},  {QLatin1Char('D'), 0x0394},
        {QChar(0xB4), 0x00D7},       {QChar(0xFE), 0x23AD}, // the last code
        {QLatin1Char('1'), u'1'},    {QLatin1Char(' '), u' '},
    };
    for (const auto& c : cases)
        EXPECT_EQ(print::SymbolToUnicode(QString(c.code)), QString(QChar(c.unicode)))
            << int(c.code.unicode());
    // The face is matched without regard to letter case: "symbol" still triggers the mapping.
    EXPECT_EQ(print::DisplayText(QStringLiteral("symbol"), QStringLiteral("a")), QString(QChar(0x03B1)));
    // Any other face keeps code 183 as it is rather than turning it into a bullet.
    EXPECT_EQ(print::DisplayText(QStringLiteral("Arial"), QString(QChar(183))), QString(QChar(183)));
}

// Symbol text is measured in DejaVu Sans, the family Symbol resolves to, after mapping '\\' to
// U+2234, so the width matches what is drawn.
TEST_F(FontsTest, SymbolTextIsMeasuredAsItIsDrawn) {
    const print::FontSpec symbol{QStringLiteral("Symbol"), 12};
    const print::FontSpec drawn{QStringLiteral("DejaVu Sans"), 12};
    EXPECT_DOUBLE_EQ(print::TextWidth(symbol, QStringLiteral("\\")),
                     print::TextWidth(drawn, QString(QChar(0x2234))));
}

TEST_F(FontsTest, TextWithLineBreaksMeasuresItsLines) {
    const print::FontSpec font{QStringLiteral("Arial"), 10};
    // The height of one line, used as the unit for multi-line heights below.
    const double line = print::TextHeight(font, QStringLiteral("x"));
    EXPECT_GT(line, 0.1);
    // Empty text still measures as one line high.
    EXPECT_DOUBLE_EQ(print::TextHeight(font, QString()), line);
    // CR LF, a lone CR and a lone LF each break a line.
    for (const char* text :
         {"short\r\nthe longest\r\nmid", "short\rthe longest\rmid", "short\nthe longest\nmid"}) {
        SCOPED_TRACE(text);
        // Width is that of the widest line, and height is three lines for these three-line texts.
        EXPECT_DOUBLE_EQ(print::TextWidth(font, QString::fromLatin1(text)),
                         print::TextWidth(font, QStringLiteral("the longest")));
        EXPECT_DOUBLE_EQ(print::TextHeight(font, QString::fromLatin1(text)), 3 * line);
    }
}

// Texts are measured by adding up character advances where that gives what shaping
// gives; every face, style and kind of text must still measure as Qt shapes it.
TEST_F(FontsTest, TextMeasuresAsQtShapesIt) {
    QImage reference(1, 1, QImage::Format_RGB32);
    // kMeasureDpi is dots per inch. Dividing by 0.0254 gives the dots per metre QImage stores, so
    // the metrics below measure at that resolution.
    reference.setDotsPerMeterX(qRound(print::kMeasureDpi / 0.0254));
    reference.setDotsPerMeterY(qRound(print::kMeasureDpi / 0.0254));
    const QString texts[] = {
        QStringLiteral("Customer 4711 Smith-Jones, 12 High Street"),
        QStringLiteral("office affluent fjord AVATAR To Th -- ..."),
        QString::fromLatin1("Caf\xe9 cr\xe8me \xa3 12.50 \xbd \xd7 \xff"),
        QStringLiteral("Price \u20ac 12 \u2013 \u0141\u00f3d\u017a"), // beyond Latin-1
        QStringLiteral("tab\there"),
        QStringLiteral(" "),
    };
    // Five faces times bold and italic times six texts gives 120 combinations, covering tabs, a
    // lone space and characters beyond Latin-1.
    for (const char* face : {"Arial", "Times New Roman", "Courier New", "MS Sans Serif", "DejaVu Sans"})
        for (const bool bold : {false, true})
            for (const bool italic : {false, true})
                for (const QString& text : texts) {
                    // A fractional point size, so rounding differences in the measurement would
                    // show up.
                    print::FontSpec font{QString::fromLatin1(face), 9.75};
                    font.bold = bold;
                    font.italic = italic;
                    SCOPED_TRACE(QStringLiteral("%1 %2 %3: %4")
                                     .arg(face)
                                     .arg(bold)
                                     .arg(italic)
                                     .arg(text)
                                     .toStdString());
                    // Qt's shaped advance in device dots, divided by kMeasureDpi to give inches,
                    // the unit TextWidth returns.
                    const double shaped =
                        QFontMetricsF(print::ToQFont(font), &reference).horizontalAdvance(text) /
                        print::kMeasureDpi;
                    EXPECT_NEAR(print::TextWidth(font, text), shaped, 1e-9);
                }
}

} // namespace
