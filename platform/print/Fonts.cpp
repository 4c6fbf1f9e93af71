#include "platform/print/Fonts.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QStringList>
#include <QThread>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace print {

namespace {

struct Substitute {
    const char* face;
    const char* family;
};

// Liberation fonts share the advance widths of the faces they replace. "MS Sans Serif"
// has no metric twin; Liberation Sans is the nearest look. Symbol codes are drawn in
// DejaVu Sans, which holds every character they map to.
constexpr std::array<Substitute, 5> kSubstitutes{{
    {"Times New Roman", "Liberation Serif"},
    {"Arial", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Symbol", "DejaVu Sans"},
}};

// Unicode of the Symbol-font codes 0x20..0xFE; 0 where the code has no character.
// Codes the same as ASCII are listed as themselves.
constexpr std::array<char16_t, 0xFF - 0x20> kSymbol{
    // 0x20
    u' ', u'!', 0x2200, u'#', 0x2203, u'%', u'&', 0x220B, u'(', u')', 0x2217, u'+', u',', 0x2212, u'.', u'/',
    // 0x30
    u'0', u'1', u'2', u'3', u'4', u'5', u'6', u'7', u'8', u'9', u':', u';', u'<', u'=', u'>', u'?',
    // 0x40
    0x2245, 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399, 0x03D1, 0x039A, 0x039B,
    0x039C, 0x039D, 0x039F,
    // 0x50
    0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396, u'[', 0x2234,
    u']', 0x22A5, u'_',
    // 0x60
    0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB,
    0x03BC, 0x03BD, 0x03BF,
    // 0x70
    0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6, u'{', u'|', u'}',
    0x223C, 0,
    // 0x80..0x9F: unused
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 0xA0
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663, 0x2666, 0x2665, 0x2660, 0x2194, 0x2190,
    0x2191, 0x2192, 0x2193,
    // 0xB0
    0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022, 0x00F7, 0x2260, 0x2261, 0x2248, 0x2026,
    0x23D0, 0x23AF, 0x21B5,
    // 0xC0
    0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229, 0x222A, 0x2283, 0x2287, 0x2284, 0x2282,
    0x2286, 0x2208, 0x2209,
    // 0xD0
    0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5, 0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0,
    0x21D1, 0x21D2, 0x21D3,
    // 0xE0
    0x25CA, 0x2329, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C, 0x239D, 0x23A1, 0x23A2, 0x23A3, 0x23A7,
    0x23A8, 0x23A9, 0x23AA,
    // 0xF0
    0, 0x232A, 0x222B, 0x2320, 0x23AE, 0x2321, 0x239E, 0x239F, 0x23A0, 0x23A4, 0x23A5, 0x23A6, 0x23AB, 0x23AC,
    0x23AD};

// The device every text is measured against.
const QImage& ReferenceDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMetre = qRound(kMeasureDpi / 0.0254);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return device;
}

// A font as measured: its metrics and, for the Latin-1 characters, the advance of each
// character, found on first use. Without kerning the shipped fonts' advances simply add
// up, so a line of such characters is measured by a sum instead of by shaping it, which
// is most of what a report costs. A font for which a ligature or other shaping changes
// a width (checked on a few probes) is always shaped.
struct MeasuredFont {
    explicit MeasuredFont(const FontSpec& fontSpec)
        : spec(fontSpec), metrics(ToQFont(fontSpec), &ReferenceDevice()) {
        advances.fill(-1);
        static const QStringList probes = {QStringLiteral("fi"),  QStringLiteral("fl"), QStringLiteral("ffi"),
                                           QStringLiteral("ffl"), QStringLiteral("Th"), QStringLiteral("st"),
                                           QStringLiteral("AV"),  QStringLiteral("To"), QStringLiteral("--")};
        additive = true;
        for (const QString& probe : probes) {
            double sum = 0;
            for (const QChar c : probe)
                sum += advance(c.unicode());
            if (std::abs(metrics.horizontalAdvance(probe) - sum) > 1e-6 * kMeasureDpi)
                additive = false;
        }
    }

    double advance(char16_t c) {
        double& known = advances[c];
        if (known < 0)
            known = metrics.horizontalAdvance(QString(QChar(c)));
        return known;
    }

    // The width of a line in device pixels.
    double width(QStringView line) {
        if (additive) {
            double sum = 0;
            bool summed = true;
            for (const QChar c : line) {
                const char16_t u = c.unicode();
                if (u < 0x20 || (u >= 0x7F && u < 0xA0) || u > 0xFF) {
                    summed = false;
                    break;
                }
                sum += advance(u);
            }
            if (summed)
                return sum;
        }
        return metrics.horizontalAdvance(line.toString());
    }

    FontSpec spec;
    QFontMetricsF metrics;
    std::array<double, 256> advances;
    bool additive = false;
};

// The fonts measured so far. Making a font and its metrics costs far more than
// measuring a text, and a report uses few fonts, so each is made once. Kept for the GUI
// thread only (fonts belong to one thread), and let go with the application; another
// thread gets a font of its own for each call.
template <class Fn> auto WithFont(const FontSpec& fontSpec, Fn use) {
    static std::vector<std::unique_ptr<MeasuredFont>> known;
    static size_t last = 0;
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        MeasuredFont own(fontSpec);
        return use(own);
    }
    if (last < known.size() && known[last]->spec == fontSpec)
        return use(*known[last]);
    for (size_t i = 0; i < known.size(); ++i)
        if (known[i]->spec == fontSpec) {
            last = i;
            return use(*known[i]);
        }
    static const bool released = [] {
        qAddPostRoutine([] { known.clear(); });
        return true;
    }();
    (void)released;
    constexpr size_t kKept = 64;
    if (known.size() >= kKept)
        known.clear();
    known.push_back(std::make_unique<MeasuredFont>(fontSpec));
    last = known.size() - 1;
    return use(*known.back());
}

// Calls `line` with each line of the text (split at CR LF, CR or LF; "" is one empty
// line) and returns the number of lines.
template <class Fn> qsizetype ForEachLine(const QString& text, Fn line) {
    qsizetype count = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        line(start, i);
        ++count;
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    line(start, text.size());
    return count + 1;
}

} // namespace

void InstallFontSubstitutions() {
    for (const Substitute& s : kSubstitutes)
        QFont::insertSubstitution(QString::fromLatin1(s.face), QString::fromLatin1(s.family));
}

const QPaintDevice& MeasureDevice() {
    return ReferenceDevice();
}

QString SubstituteFamily(const QString& face) {
    for (const Substitute& s : kSubstitutes)
        if (face.compare(QLatin1String(s.face), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(s.family);
    return face;
}

bool IsSymbolFace(const QString& face) {
    return face.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
}

QString SymbolToUnicode(const QString& text) {
    QString out = text;
    for (QChar& c : out) {
        const char16_t code = c.unicode();
        if (code >= 0x20 && code <= 0xFE && kSymbol[code - 0x20] != 0)
            c = QChar(kSymbol[code - 0x20]);
    }
    return out;
}

QString DisplayText(const QString& face, const QString& text) {
    return IsSymbolFace(face) ? SymbolToUnicode(text) : text;
}

QFont ToQFont(const FontSpec& fontSpec) {
    QFont font(SubstituteFamily(fontSpec.face));
    font.setPointSizeF(fontSpec.sizePt > 0 ? fontSpec.sizePt : 1);
    font.setBold(fontSpec.bold);
    font.setItalic(fontSpec.italic);
    font.setUnderline(fontSpec.underline);
    font.setStrikeOut(fontSpec.strikethru);
    // Hinting would fit glyphs to each device's pixel grid and change the widths.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

double TextWidth(const FontSpec& fontSpec, const QString& text) {
    const QString shown = DisplayText(fontSpec.face, text);
    return WithFont(fontSpec, [&](MeasuredFont& font) {
        double widest = 0;
        ForEachLine(shown, [&](qsizetype from, qsizetype to) {
            widest = std::max(widest, font.width(QStringView(shown).sliced(from, to - from)));
        });
        return widest / kMeasureDpi;
    });
}

double TextHeight(const FontSpec& fontSpec, const QString& text) {
    const qsizetype lines = ForEachLine(text, [](qsizetype, qsizetype) {});
    return WithFont(fontSpec,
                    [&](MeasuredFont& font) { return font.metrics.height() * lines / kMeasureDpi; });
}

double TextAscent(const FontSpec& fontSpec) {
    return WithFont(fontSpec, [](MeasuredFont& font) { return font.metrics.ascent() / kMeasureDpi; });
}

} // namespace print
