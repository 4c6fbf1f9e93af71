#include "platform/rtf/RtfReader.h"

#include "platform/rtf/RtfUnits.h"
#include "platform/runtime/Cp1252.h"

#include <QBuffer>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QPainter>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>
#include <QVector>
#include <optional>

namespace rtf {

namespace {

struct CharState {
    int font = -1; // font number of the font table; -1 when none was chosen
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    int foreground = 0; // colour-table index; 0 is the automatic colour
    int background = 0;

    bool operator==(const CharState&) const = default;
};

struct ParaState {
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftIndent = 0; // twips
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int lineSpacing = 0;
    bool lineMultiple = false;
    bool pageBreakBefore = false;
    bool inTable = false;
    QList<std::pair<int, QTextOption::TabType>> tabs; // positions in twips from the left margin
    QTextOption::TabType nextTabType = QTextOption::LeftTab;
};

enum class Dest { Text, Skip, FontTable, ColorTable, Picture };

struct Group {
    CharState chr;
    ParaState para;
    Dest dest = Dest::Text;
    int unicodeSkip = 1; // \ucN: fallback characters after each \uN
    bool ownsPicture = false;
};

struct FontEntry {
    QString name;
    int charset = 0;
};

enum class PictureKind { Unknown, Png, Jpeg, Metafile };

// A paragraph of a table cell as read: its runs (a picture is a run of one object
// character in its image format) and the formats it was given.
struct CellParagraph {
    QList<std::pair<QString, QTextCharFormat>> runs;
    std::optional<QTextBlockFormat> block;
    std::optional<QTextCharFormat> blockChar; // of an empty paragraph
};
using Cell = QList<CellParagraph>;

// A row of a table as it is read: the cell boundaries it was defined with and its cells.
struct PendingRow {
    QList<int> cellx;
    QList<Cell> cells;
};

// A table as it is read. It is made in the document in one step when it ends: a table
// grown a row or a column at a time rebuilds its whole grid each time. Rows of another
// number of columns start a table of their own, so that no row is padded with the cells
// of a wider one.
struct PendingTable {
    bool pageBreak = false;
    QList<PendingRow> rows;
};

struct Picture {
    PictureKind kind = PictureKind::Unknown;
    QByteArray data; // hex digits, or raw bytes after \bin
    bool binary = false;
    int picw = 0, pich = 0;         // the picture's own size (pixels, or 0.01 mm for metafiles)
    int goalw = 0, goalh = 0;       // the size wanted on the page, in twips
    int scalex = 100, scaley = 100; // percent
};

// The most columns a table gets: what word processors allow. Cells beyond go into the
// last column, so that a damaged row cannot make a table of thousands of columns.
constexpr int kMaxColumns = 63;
// A row's cell boundaries lie within the widest row of columns at the largest length.
constexpr int kMaxTableTwips = kMaxColumns * kMaxTwips;
// A picture's own size in pixels or 0.01 mm: 16 bits, as metafile headers hold it.
constexpr int kMaxPictureUnits = 65535;
// The deepest nesting of groups kept apart.
constexpr qsizetype kMaxDepth = 512;
// Picture scales in percent.
constexpr int kMaxScale = 1000;
// The largest picture shown: the largest page, at 96 dpi.
constexpr qreal kMaxPictureSide = kMaxTwips / 15.0;
// The largest picture decoded: bigger ones are decoded at a reduced size.
constexpr int kMaxDecodedSide = 4096;

// Destinations whose text is not part of the document even without "\*".
const QSet<QString>& SkippedDestinations() {
    static const QSet<QString> names = {
        QStringLiteral("stylesheet"), QStringLiteral("info"),
        QStringLiteral("header"),     QStringLiteral("headerl"),
        QStringLiteral("headerr"),    QStringLiteral("headerf"),
        QStringLiteral("footer"),     QStringLiteral("footerl"),
        QStringLiteral("footerr"),    QStringLiteral("footerf"),
        QStringLiteral("footnote"),   QStringLiteral("annotation"),
        QStringLiteral("fldinst"),    QStringLiteral("xe"),
        QStringLiteral("tc"),         QStringLiteral("pn"),
        QStringLiteral("pntxta"),     QStringLiteral("pntxtb"),
        QStringLiteral("listtable"),  QStringLiteral("listoverridetable"),
        QStringLiteral("revtbl"),     QStringLiteral("rsidtbl"),
        QStringLiteral("filetbl"),    QStringLiteral("objdata"),
        QStringLiteral("nonshppict"), QStringLiteral("template"),
        QStringLiteral("bkmkstart"),  QStringLiteral("bkmkend"),
        QStringLiteral("txe"),        QStringLiteral("private"),
    };
    return names;
}

// Characters named by a control word.
const QHash<QString, char16_t>& NamedCharacters() {
    static const QHash<QString, char16_t> chars = {
        {QStringLiteral("tab"), u'\t'},        {QStringLiteral("line"), 0x2028},
        {QStringLiteral("bullet"), 0x2022},    {QStringLiteral("emdash"), 0x2014},
        {QStringLiteral("endash"), 0x2013},    {QStringLiteral("lquote"), 0x2018},
        {QStringLiteral("rquote"), 0x2019},    {QStringLiteral("ldblquote"), 0x201C},
        {QStringLiteral("rdblquote"), 0x201D}, {QStringLiteral("emspace"), 0x2003},
        {QStringLiteral("enspace"), 0x2002},   {QStringLiteral("qmspace"), 0x2005},
        {QStringLiteral("zwj"), 0x200D},       {QStringLiteral("zwnj"), 0x200C},
        {QStringLiteral("zwbo"), 0x200B},      {QStringLiteral("zwnbo"), 0xFEFF},
    };
    return chars;
}

class Reader {
public:
    Reader(const QString& src, QTextDocument& doc) : m_src(src), m_doc(doc), m_cursor(&doc) {}

    void run() {
        m_stack.append(Group{});
        bool started = false;
        while (m_pos < m_src.size()) {
            const QChar c = m_src.at(m_pos);
            if (c == u'{') {
                ++m_pos;
                m_skip = 0;
                started = true;
                // Groups nested deeper than any word processor writes share their
                // parent's state, so that memory does not grow with the nesting.
                if (m_stack.size() >= kMaxDepth) {
                    ++m_sharedDepth;
                    continue;
                }
                m_stack.append(m_stack.last());
                m_stack.last().ownsPicture = false;
            } else if (c == u'}') {
                ++m_pos;
                m_skip = 0;
                if (m_sharedDepth > 0) {
                    --m_sharedDepth;
                    continue;
                }
                popGroup();
                // The document's own group is closed: anything after it is not RTF.
                if (started && m_stack.size() <= 1)
                    break;
            } else if (c == u'\\') {
                controlSequence();
            } else {
                ++m_pos;
                // Blanks before the document's group and line ends are not text.
                if (!started || c == u'\r' || c == u'\n')
                    continue;
                plainChar(c);
            }
        }
        while (m_stack.size() > 1)
            popGroup();
        finish();
    }

private:
    Group& group() { return m_stack.last(); }
    Dest dest() const { return m_stack.last().dest; }

    // --- tokens --------------------------------------------------------------

    void controlSequence() {
        ++m_pos; // the backslash
        if (m_pos >= m_src.size())
            return;
        const QChar c = m_src.at(m_pos);
        if (isAsciiLetter(c)) {
            const qsizetype start = m_pos;
            while (m_pos < m_src.size() && isAsciiLetter(m_src.at(m_pos)) && m_pos - start < 32)
                ++m_pos;
            const QString word = m_src.mid(start, m_pos - start);
            bool hasParam = false;
            qint64 param = 0;
            qsizetype numStart = m_pos;
            if (m_pos < m_src.size() && m_src.at(m_pos) == u'-')
                ++m_pos;
            const qsizetype digits = m_pos;
            while (m_pos < m_src.size() && m_src.at(m_pos) >= u'0' && m_src.at(m_pos) <= u'9' &&
                   m_pos - digits < 10)
                ++m_pos;
            if (m_pos > digits) {
                hasParam = true;
                // At most ten digits: the value fits; each word clamps it to its own range.
                param = m_src.mid(numStart, m_pos - numStart).toLongLong();
            } else {
                m_pos = numStart;
            }
            if (m_pos < m_src.size() && m_src.at(m_pos) == u' ')
                ++m_pos;
            controlWord(word, hasParam, param);
            return;
        }
        ++m_pos;
        if (c == u'\'') {
            const int value = hexByte();
            if (value >= 0)
                byteChar(static_cast<char>(value));
            return;
        }
        if (m_skip > 0) {
            --m_skip;
            return;
        }
        switch (c.unicode()) {
        case u'\\':
        case u'{':
        case u'}':
            textChar(c);
            break;
        case u'~':
            textChar(QChar(0x00A0));
            break;
        case u'-':
            textChar(QChar(0x00AD));
            break;
        case u'_':
            textChar(QChar(0x2011));
            break;
        case u'*':
            m_starred = true;
            break;
        case u'\r':
        case u'\n':
            paragraphEnd();
            break;
        case u'\t':
            textChar(QChar(u'\t'));
            break;
        default:
            break; // \: \| and the like: nothing to show
        }
    }

    static bool isAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

    int hexByte() {
        int value = 0;
        for (int i = 0; i < 2; ++i) {
            if (m_pos >= m_src.size())
                return -1;
            const int digit = hexValue(m_src.at(m_pos));
            if (digit < 0)
                return -1;
            value = value * 16 + digit;
            ++m_pos;
        }
        return value;
    }

    static int hexValue(QChar c) {
        if (c >= u'0' && c <= u'9')
            return c.unicode() - u'0';
        if (c >= u'a' && c <= u'f')
            return c.unicode() - u'a' + 10;
        if (c >= u'A' && c <= u'F')
            return c.unicode() - u'A' + 10;
        return -1;
    }

    void popGroup() {
        if (m_stack.size() <= 1)
            return;
        const Group closing = m_stack.takeLast();
        if (closing.dest == Dest::FontTable)
            finishFont();
        if (closing.ownsPicture)
            finishPicture();
    }

    // --- control words -------------------------------------------------------

    // A numeric parameter brought within [low, high] before any arithmetic on it.
    static int bounded(qint64 value, qint64 low, qint64 high) { return int(qBound(low, value, high)); }
    static int twips(qint64 value) { return bounded(value, -kMaxTwips, kMaxTwips); }
    static int number(qint64 value) { return bounded(value, INT_MIN, INT_MAX); }

    void controlWord(const QString& word, bool hasParam, qint64 param) {
        const bool starred = m_starred;
        m_starred = false;
        // Raw bytes are passed over in every destination: they may hold braces.
        if (word == QLatin1String("bin")) {
            binaryData(hasParam ? param : 0);
            return;
        }
        if (dest() == Dest::Skip)
            return;
        if (m_skip > 0) {
            --m_skip;
            return;
        }
        if (destination(word))
            return;
        if (starred) {
            // An ignorable destination this reader does not know.
            group().dest = Dest::Skip;
            return;
        }
        // Characters count the same in every destination: font names hold them too,
        // and a \uN's fallback is skipped wherever it stands.
        if (characterWord(word, param))
            return;
        switch (dest()) {
        case Dest::FontTable:
            fontTableWord(word, param);
            return;
        case Dest::ColorTable:
            colorTableWord(word, param);
            return;
        case Dest::Picture:
            pictureWord(word, param);
            return;
        default:
            break;
        }
        if (formatWord(word, hasParam, param) || paragraphWord(word, hasParam, param))
            return;
        if (word == QLatin1String("par")) {
            paragraphEnd();
        } else if (word == QLatin1String("sect")) {
            if (paragraphHasContent())
                paragraphEnd();
        } else if (word == QLatin1String("page")) {
            pageBreak();
        } else if (word == QLatin1String("cell")) {
            cellEnd();
        } else if (word == QLatin1String("row")) {
            if (m_table)
                m_rowEnded = true;
        } else if (word == QLatin1String("trowd")) {
            m_cellx.clear();
        } else if (word == QLatin1String("cellx")) {
            m_cellx.append(bounded(param, -kMaxTableTwips, kMaxTableTwips));
        } else if (word == QLatin1String("deff")) {
            m_defaultFont = number(param);
            group().chr.font = m_defaultFont;
        }
    }

    // Handles a word that starts a destination; true when it did.
    bool destination(const QString& word) {
        if (word == QLatin1String("fonttbl")) {
            group().dest = Dest::FontTable;
        } else if (word == QLatin1String("colortbl")) {
            group().dest = Dest::ColorTable;
        } else if (word == QLatin1String("pict")) {
            group().dest = Dest::Picture;
            group().ownsPicture = true;
            m_picture = Picture{};
        } else if (word == QLatin1String("shppict")) {
            // The picture as newer word processors write it: read even though starred.
        } else if (SkippedDestinations().contains(word)) {
            group().dest = Dest::Skip;
        } else {
            return false;
        }
        return true;
    }

    // Handles \uN, \ucN and the words that name a character; true when it did.
    bool characterWord(const QString& word, qint64 param) {
        if (word == QLatin1String("u")) {
            const int code = bounded(param, -32768, 65535);
            textChar(QChar(static_cast<char16_t>(code < 0 ? code + 65536 : code)));
            m_skip = group().unicodeSkip;
        } else if (word == QLatin1String("uc")) {
            group().unicodeSkip = bounded(param, 0, 255);
        } else if (const auto it = NamedCharacters().constFind(word); it != NamedCharacters().constEnd()) {
            textChar(QChar(*it));
        } else {
            return false;
        }
        return true;
    }

    bool formatWord(const QString& word, bool hasParam, qint64 param) {
        CharState& c = group().chr;
        const bool on = !hasParam || param != 0;
        if (word == QLatin1String("plain")) {
            c = CharState{};
            c.font = m_defaultFont;
        } else if (word == QLatin1String("b")) {
            c.bold = on;
        } else if (word == QLatin1String("i")) {
            c.italic = on;
        } else if (word == QLatin1String("ul") || word == QLatin1String("uld") ||
                   word == QLatin1String("uldb") || word == QLatin1String("uldash") ||
                   word == QLatin1String("ulth") || word == QLatin1String("ulw") ||
                   word == QLatin1String("ulwave")) {
            c.underline = on;
        } else if (word == QLatin1String("ulnone")) {
            c.underline = false;
        } else if (word == QLatin1String("strike") || word == QLatin1String("striked")) {
            c.strike = on;
        } else if (word == QLatin1String("v")) {
            c.hidden = on;
        } else if (word == QLatin1String("fs")) {
            c.halfPoints = hasParam && param > 0 ? bounded(param, 1, kMaxHalfPoints) : 24;
        } else if (word == QLatin1String("f")) {
            c.font = number(param);
        } else if (word == QLatin1String("cf")) {
            c.foreground = number(param);
        } else if (word == QLatin1String("highlight") || word == QLatin1String("cb") ||
                   word == QLatin1String("chcbpat")) {
            c.background = number(param);
        } else {
            return false;
        }
        return true;
    }

    bool paragraphWord(const QString& word, bool hasParam, qint64 param) {
        ParaState& p = group().para;
        if (word == QLatin1String("pard")) {
            p = ParaState{};
        } else if (word == QLatin1String("ql")) {
            p.alignment = Qt::AlignLeft;
        } else if (word == QLatin1String("qc")) {
            p.alignment = Qt::AlignHCenter;
        } else if (word == QLatin1String("qr")) {
            p.alignment = Qt::AlignRight;
        } else if (word == QLatin1String("qj") || word == QLatin1String("qd")) {
            p.alignment = Qt::AlignJustify;
        } else if (word == QLatin1String("li")) {
            p.leftIndent = twips(param);
        } else if (word == QLatin1String("ri")) {
            p.rightIndent = twips(param);
        } else if (word == QLatin1String("fi")) {
            p.firstIndent = twips(param);
        } else if (word == QLatin1String("sb")) {
            p.spaceBefore = twips(param);
        } else if (word == QLatin1String("sa")) {
            p.spaceAfter = twips(param);
        } else if (word == QLatin1String("sl")) {
            p.lineSpacing = twips(param);
        } else if (word == QLatin1String("slmult")) {
            p.lineMultiple = !hasParam || param != 0;
        } else if (word == QLatin1String("pagebb")) {
            p.pageBreakBefore = !hasParam || param != 0;
        } else if (word == QLatin1String("intbl")) {
            p.inTable = true;
        } else if (word == QLatin1String("tqr")) {
            p.nextTabType = QTextOption::RightTab;
        } else if (word == QLatin1String("tqc")) {
            p.nextTabType = QTextOption::CenterTab;
        } else if (word == QLatin1String("tqdec")) {
            p.nextTabType = QTextOption::DelimiterTab;
        } else if (word == QLatin1String("tx") || word == QLatin1String("tb")) {
            p.tabs.append({twips(param), p.nextTabType});
            p.nextTabType = QTextOption::LeftTab;
        } else {
            return false;
        }
        return true;
    }

    void fontTableWord(const QString& word, qint64 param) {
        if (word == QLatin1String("f")) {
            finishFont();
            m_fontNumber = number(param);
        } else if (word == QLatin1String("fcharset")) {
            m_fontCharset = bounded(param, 0, 255);
        }
    }

    void colorTableWord(const QString& word, qint64 param) {
        const int value = bounded(param, 0, 255);
        if (word == QLatin1String("red"))
            m_red = value;
        else if (word == QLatin1String("green"))
            m_green = value;
        else if (word == QLatin1String("blue"))
            m_blue = value;
        else
            return;
        m_colorSet = true;
    }

    void pictureWord(const QString& word, qint64 param) {
        Picture& p = m_picture;
        if (word == QLatin1String("pngblip"))
            p.kind = PictureKind::Png;
        else if (word == QLatin1String("jpegblip"))
            p.kind = PictureKind::Jpeg;
        else if (word == QLatin1String("wmetafile") || word == QLatin1String("emfblip") ||
                 word == QLatin1String("pmmetafile") || word == QLatin1String("macpict") ||
                 word == QLatin1String("dibitmap") || word == QLatin1String("wbitmap"))
            p.kind = PictureKind::Metafile;
        else if (word == QLatin1String("picw"))
            p.picw = bounded(param, 0, kMaxPictureUnits);
        else if (word == QLatin1String("pich"))
            p.pich = bounded(param, 0, kMaxPictureUnits);
        else if (word == QLatin1String("picwgoal"))
            p.goalw = bounded(param, 0, kMaxTwips);
        else if (word == QLatin1String("pichgoal"))
            p.goalh = bounded(param, 0, kMaxTwips);
        else if (word == QLatin1String("picscalex"))
            p.scalex = bounded(param, 1, kMaxScale);
        else if (word == QLatin1String("picscaley"))
            p.scaley = bounded(param, 1, kMaxScale);
    }

    // \binN: N raw bytes follow.
    void binaryData(qint64 count) {
        const qsizetype n = qBound(qsizetype(0), qsizetype(count), m_src.size() - m_pos);
        if (dest() == Dest::Picture) {
            m_picture.binary = true;
            m_picture.data.append(rt::ToCp1252(m_src.mid(m_pos, n)));
        }
        m_pos += n;
    }

    // --- text ----------------------------------------------------------------

    void plainChar(QChar c) {
        if (m_skip > 0) {
            --m_skip;
            return;
        }
        switch (dest()) {
        case Dest::Skip:
            return;
        case Dest::FontTable:
            if (c == u';')
                finishFont();
            else
                textChar(c);
            return;
        case Dest::ColorTable:
            if (c == u';')
                finishColor();
            return;
        case Dest::Picture:
            if (hexValue(c) >= 0)
                m_picture.data.append(static_cast<char>(c.unicode()));
            return;
        case Dest::Text:
            textChar(c);
            return;
        }
    }

    void byteChar(char byte) {
        if (m_skip > 0) {
            --m_skip;
            return;
        }
        textChar(rt::FromCp1252(QByteArray(1, byte)).at(0));
    }

    void textChar(QChar c) {
        // Control characters but the tab have no place in a document, and no RTF
        // to write them in: they are dropped.
        if (c.unicode() < 0x20 && c != u'\t')
            return;
        if (dest() == Dest::FontTable) {
            m_fontName.append(c);
            return;
        }
        if (dest() != Dest::Text || group().chr.hidden)
            return;
        // Symbol fonts put their bullet at the middle-dot position.
        if (c == QChar(0x00B7) && m_fonts.value(group().chr.font).charset == 2)
            c = QChar(0x2022);
        if (!m_run.isEmpty() && !(m_runState == group().chr))
            flushRun();
        if (m_run.isEmpty())
            m_runState = group().chr;
        m_run.append(c);
    }

    void flushRun() {
        if (m_run.isEmpty())
            return;
        ensurePosition();
        insertText(m_run, charFormat(m_runState));
        m_run.clear();
        m_pageEndedParagraph = false;
    }

    QTextCharFormat charFormat(const CharState& c) const {
        QTextCharFormat f;
        const auto font = m_fonts.constFind(c.font);
        if (font != m_fonts.constEnd() && !font->name.isEmpty())
            f.setFontFamilies(QStringList{font->name});
        f.setFontPointSize(c.halfPoints / 2.0);
        if (c.bold)
            f.setFontWeight(QFont::Bold);
        if (c.italic)
            f.setFontItalic(true);
        if (c.underline)
            f.setFontUnderline(true);
        if (c.strike)
            f.setFontStrikeOut(true);
        if (const QColor fg = m_colors.value(c.foreground); fg.isValid())
            f.setForeground(fg);
        if (const QColor bg = m_colors.value(c.background); bg.isValid())
            f.setBackground(bg);
        return f;
    }

    QTextBlockFormat blockFormat(const ParaState& p) {
        QTextBlockFormat f;
        f.setAlignment(p.alignment);
        if (p.leftIndent)
            f.setLeftMargin(TwipsToPixels(p.leftIndent));
        if (p.rightIndent)
            f.setRightMargin(TwipsToPixels(p.rightIndent));
        if (p.firstIndent)
            f.setTextIndent(TwipsToPixels(p.firstIndent));
        if (p.spaceBefore)
            f.setTopMargin(TwipsToPixels(p.spaceBefore));
        if (p.spaceAfter)
            f.setBottomMargin(TwipsToPixels(p.spaceAfter));
        if (p.lineSpacing && p.lineMultiple)
            f.setLineHeight(p.lineSpacing * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
        else if (p.lineSpacing > 0)
            f.setLineHeight(TwipsToPixels(p.lineSpacing), QTextBlockFormat::MinimumHeight);
        else if (p.lineSpacing < 0)
            f.setLineHeight(TwipsToPixels(-p.lineSpacing), QTextBlockFormat::FixedHeight);
        if (!p.tabs.isEmpty()) {
            // RTF measures tab stops from the margin, Qt from where the first line starts.
            QList<QTextOption::Tab> tabs;
            for (const auto& [twips, type] : p.tabs) {
                const int position = twips - p.leftIndent - p.firstIndent;
                if (position > 0)
                    tabs.append(QTextOption::Tab(TwipsToPixels(position), type,
                                                 type == QTextOption::DelimiterTab ? QChar(u'.') : QChar()));
            }
            f.setTabPositions(tabs);
        }
        // A page cannot break inside a table: a break asked for there waits for the
        // block after it.
        if (!m_table) {
            if (p.pageBreakBefore || m_pendingPageBreak)
                f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            m_pendingPageBreak = false;
        }
        return f;
    }

    // --- structure -----------------------------------------------------------

    bool paragraphHasContent() const {
        // After \cell or \row the cursor still stands in the cell just ended, but its
        // paragraph is over: a \page there must not end it again.
        return !m_run.isEmpty() ||
               (!m_needNewBlock && !m_cellPending && !m_rowEnded &&
                !(m_table ? paragraph().runs.isEmpty() : m_cursor.block().text().isEmpty()));
    }

    // Moves the cursor to where the next content of the current paragraph goes:
    // into or out of a table, and into a new block after a paragraph end.
    void ensurePosition() {
        const bool inTable = group().para.inTable;
        if (inTable && !m_table) {
            startTable();
        } else if (!inTable && m_table) {
            endTable();
            m_needNewBlock = false;
        }
        if (m_table && (m_rowEnded || m_cellPending)) {
            if (m_rowEnded) {
                m_table->rows.append(PendingRow{m_cellx, {}});
                ++m_row;
                m_column = 0;
                m_rowEnded = false;
            }
            // Cells beyond the last column go on in the last column.
            m_column = qMin(m_column, kMaxColumns - 1);
            QList<Cell>& row = m_table->rows[m_row].cells;
            while (row.size() <= m_column)
                row.append(Cell{CellParagraph{}});
            m_cellPending = false;
            m_needNewBlock = false;
        }
        if (m_needNewBlock) {
            if (m_table) {
                // A new paragraph starts with the formats of the one before, as a block does.
                const CellParagraph& last = paragraph();
                CellParagraph next;
                next.block = last.block;
                next.blockChar = last.runs.isEmpty() ? last.blockChar : last.runs.last().second;
                m_table->rows[m_row].cells[m_column].append(next);
            } else {
                m_cursor.insertBlock();
            }
            m_needNewBlock = false;
        }
    }

    CellParagraph& paragraph() { return m_table->rows[m_row].cells[m_column].last(); }
    const CellParagraph& paragraph() const { return m_table->rows[m_row].cells[m_column].last(); }

    void insertText(const QString& text, const QTextCharFormat& format) {
        if (m_table)
            paragraph().runs.append({text, format});
        else
            m_cursor.insertText(text, format);
    }

    void startTable() {
        m_table = PendingTable{m_pendingPageBreak, {PendingRow{m_cellx, {Cell{CellParagraph{}}}}}};
        m_pendingPageBreak = false;
        m_row = 0;
        m_column = 0;
        m_rowEnded = false;
        m_cellPending = false;
        m_needNewBlock = false;
    }

    // The columns of a row: one a boundary, or more when it has more cells.
    static int columnsOf(const PendingRow& row) {
        return qMax(qBound(1, static_cast<int>(row.cellx.size()), kMaxColumns),
                    static_cast<int>(row.cells.size()));
    }

    static QTextTableFormat tableFormat(const QList<int>& cellx, int columns) {
        QTextTableFormat format;
        format.setCellPadding(2);
        format.setCellSpacing(0);
        format.setBorder(1);
        format.setBorderCollapse(true);
        QList<QTextLength> widths;
        int left = 0;
        for (int x : cellx.mid(0, columns)) {
            // At least a twip, as the writer writes it; boundaries are clamped, so the
            // difference fits.
            const int twips = qBound(1, x - left, kMaxTwips);
            widths.append(QTextLength(QTextLength::FixedLength, TwipsToPixels(twips)));
            left = x;
        }
        if (!widths.isEmpty())
            format.setColumnWidthConstraints(widths);
        format.setAlignment(Qt::AlignLeft);
        return format;
    }

    // Makes the table read so far at the end of the document, a table for each run of rows
    // of the same number of columns, and leaves the cursor after it.
    void endTable() {
        const PendingTable t = std::move(*m_table);
        m_table.reset();
        for (qsizetype first = 0; first < t.rows.size();) {
            const int columns = columnsOf(t.rows[first]);
            qsizetype end = first + 1;
            while (end < t.rows.size() && columnsOf(t.rows[end]) == columns)
                ++end;
            QTextTableFormat format = tableFormat(t.rows[first].cellx, columns);
            if (first == 0 && t.pageBreak)
                format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            makeTable(format, t.rows.mid(first, end - first), columns);
            m_cursor.movePosition(QTextCursor::End);
            first = end;
        }
    }

    // A table of `rows` at the cursor, its size set once and each cell filled in place.
    void makeTable(const QTextTableFormat& format, const QList<PendingRow>& rows, int columns) {
        const int count = int(rows.size());
        QTextTable* table = m_cursor.insertTable(count, columns, format);
        // Every cell's start, taken while the table is empty; filled from the last cell
        // back, the starts of the cells before stay where they are.
        QList<int> starts;
        starts.reserve(qsizetype(count) * columns);
        for (int r = 0; r < count; ++r)
            for (int c = 0; c < columns; ++c)
                starts.append(table->cellAt(r, c).firstCursorPosition().position());
        QTextCursor at(&m_doc);
        for (int r = count - 1; r >= 0; --r) {
            for (int c = columns - 1; c >= 0; --c) {
                at.setPosition(starts[qsizetype(r) * columns + c]);
                if (c < rows[r].cells.size()) {
                    fillCell(at, rows[r].cells[c]);
                } else {
                    // A cell the row's boundaries name but its text never reached.
                    QTextBlockFormat padding = at.blockFormat();
                    padding.setProperty(kPaddingCellProperty, true);
                    at.setBlockFormat(padding);
                }
            }
        }
    }

    static void fillCell(QTextCursor& at, const Cell& cell) {
        for (qsizetype i = 0; i < cell.size(); ++i) {
            const CellParagraph& p = cell[i];
            if (i > 0) {
                at.insertBlock(p.block.value_or(QTextBlockFormat()), p.blockChar.value_or(QTextCharFormat()));
            } else {
                if (p.block)
                    at.setBlockFormat(*p.block);
                if (p.blockChar)
                    at.setBlockCharFormat(*p.blockChar);
            }
            for (const auto& [text, format] : p.runs)
                at.insertText(text, format);
        }
    }

    void applyParagraphFormat() {
        if (m_table) {
            CellParagraph& p = paragraph();
            p.block = blockFormat(group().para);
            if (p.runs.isEmpty())
                p.blockChar = charFormat(group().chr);
            return;
        }
        m_cursor.setBlockFormat(blockFormat(group().para));
        if (m_cursor.block().text().isEmpty())
            m_cursor.setBlockCharFormat(charFormat(group().chr));
    }

    void paragraphEnd() {
        if (m_pageEndedParagraph && m_run.isEmpty()) {
            // The \par that follows a \page ending its paragraph.
            m_pageEndedParagraph = false;
            return;
        }
        flushRun();
        ensurePosition();
        applyParagraphFormat();
        m_needNewBlock = true;
    }

    void pageBreak() {
        const bool content = paragraphHasContent();
        if (content)
            paragraphEnd();
        m_pendingPageBreak = true;
        m_pageEndedParagraph = content;
    }

    void cellEnd() {
        flushRun();
        group().para.inTable = true;
        ensurePosition();
        applyParagraphFormat();
        ++m_column;
        m_cellPending = true;
        m_pageEndedParagraph = false;
    }

    void finishFont() {
        QString name = m_fontName.trimmed();
        if (m_fontNumber >= 0 && !name.isEmpty())
            m_fonts.insert(m_fontNumber, FontEntry{name, m_fontCharset});
        m_fontName.clear();
        if (!name.isEmpty() || m_fontNumber < 0) {
            m_fontNumber = -1;
            m_fontCharset = 0;
        }
    }

    void finishColor() {
        m_colors.append(m_colorSet ? QColor(m_red, m_green, m_blue) : QColor());
        m_red = m_green = m_blue = 0;
        m_colorSet = false;
    }

    // A PNG or JPEG picture, decoded at most kMaxDecodedSide pixels a side; null for
    // other kinds and damaged data.
    QImage decodedPicture() const {
        const Picture& p = m_picture;
        if (p.kind != PictureKind::Png && p.kind != PictureKind::Jpeg)
            return QImage();
        QByteArray bytes = p.binary ? p.data : QByteArray::fromHex(p.data);
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer, p.kind == PictureKind::Png ? "PNG" : "JPEG");
        const QSize size = reader.size();
        if (size.width() > kMaxDecodedSide || size.height() > kMaxDecodedSide)
            reader.setScaledSize(size.scaled(kMaxDecodedSide, kMaxDecodedSide, Qt::KeepAspectRatio));
        return reader.read();
    }

    void finishPicture() {
        const Picture& p = m_picture;
        QImage image = decodedPicture();
        // The size on the page: the goal size in twips, else the picture's own.
        qreal width = p.goalw > 0 ? TwipsToPixels(p.goalw) : 0;
        qreal height = p.goalh > 0 ? TwipsToPixels(p.goalh) : 0;
        if (width <= 0 || height <= 0) {
            if (!image.isNull()) {
                width = image.width();
                height = image.height();
            } else if (p.kind == PictureKind::Metafile) {
                // Metafile sizes are in hundredths of a millimetre.
                width = p.picw * 96.0 / 2540.0;
                height = p.pich * 96.0 / 2540.0;
            } else {
                width = p.picw;
                height = p.pich;
            }
        }
        width *= p.scalex / 100.0;
        height *= p.scaley / 100.0;
        if (width < 1 || height < 1) {
            if (image.isNull())
                return;
            width = image.width();
            height = image.height();
        }
        // No larger than the largest page, keeping the shape, and at least a pixel; in
        // whole twips, as the writer keeps it, so that what is written reads back the same.
        const qreal fit = qMin(1.0, kMaxPictureSide / qMax(width, height));
        width = TwipsToPixels(qMax(15, PixelsToTwips(width * fit)));
        height = TwipsToPixels(qMax(15, PixelsToTwips(height * fit)));
        const bool placeholder = image.isNull();
        if (placeholder) {
            // Metafiles cannot be drawn here: a framed box of the same size keeps the layout.
            // Its bitmap is small and drawn scaled, so that a few bytes of the file cannot
            // ask for megabytes of pixels.
            const QSize side = QSizeF(width, height)
                                   .scaled(kPlaceholderSide, kPlaceholderSide, Qt::KeepAspectRatio)
                                   .toSize();
            image = QImage(side.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setPen(Qt::gray);
            painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
        }
        const QString name = QStringLiteral("rtfpicture:%1").arg(++m_pictureCount);
        m_doc.addResource(QTextDocument::ImageResource, QUrl(name), image);
        QTextImageFormat format;
        format.setName(name);
        format.setWidth(width);
        format.setHeight(height);
        if (placeholder)
            format.setProperty(kPlaceholderProperty, true);
        flushRun();
        ensurePosition();
        insertText(QString(QChar::ObjectReplacementCharacter), format);
        m_pageEndedParagraph = false;
    }

    void finish() {
        flushRun();
        const bool inTable = m_table && group().para.inTable;
        if (m_table)
            endTable();
        // A paragraph after the table that was not ended takes its format.
        if (!m_needNewBlock && !inTable)
            applyParagraphFormat();
    }

    const QString& m_src;
    QTextDocument& m_doc;
    QTextCursor m_cursor;
    qsizetype m_pos = 0;
    QVector<Group> m_stack;
    qsizetype m_sharedDepth = 0; // groups opened beyond kMaxDepth, not yet closed
    bool m_starred = false;
    int m_skip = 0; // fallback characters still to skip after \uN

    QString m_run;
    CharState m_runState;
    bool m_needNewBlock = false;       // the current paragraph has ended; the next content opens a block
    bool m_pendingPageBreak = false;   // the next block starts a page
    bool m_pageEndedParagraph = false; // \page ended a paragraph: a \par right after ends nothing more

    QHash<int, FontEntry> m_fonts;
    int m_defaultFont = -1;
    int m_fontNumber = -1;
    int m_fontCharset = 0;
    QString m_fontName;

    QList<QColor> m_colors;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colorSet = false;

    Picture m_picture;
    int m_pictureCount = 0;

    std::optional<PendingTable> m_table;
    QList<int> m_cellx;
    int m_row = 0;
    int m_column = 0;
    bool m_rowEnded = false;
    bool m_cellPending = false;
};

qsizetype FirstNonBlank(QStringView s) {
    qsizetype i = 0;
    while (i < s.size() && (s.at(i).isSpace() || s.at(i) == QChar(0xFEFF)))
        ++i;
    return i;
}

void Reset(QTextDocument& doc) {
    const QFont font = doc.defaultFont();
    doc.clear();
    doc.setDefaultFont(font);
}

} // namespace

bool IsRtf(const QString& source) {
    return QStringView(source).mid(FirstNonBlank(source)).startsWith(QLatin1String("{\\rtf"));
}

bool IsRtf(const QByteArray& data) {
    qsizetype i = 0;
    if (data.startsWith("\xEF\xBB\xBF"))
        i = 3;
    while (i < data.size() && QChar::isSpace(static_cast<unsigned char>(data.at(i))))
        ++i;
    return data.mid(i, 5) == "{\\rtf";
}

void Read(const QString& source, QTextDocument& doc) {
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    Reset(doc);
    if (IsRtf(source)) {
        // One edit: the document rebuilds its tree of tables once at the end, not after
        // each table made, which costs the whole document each time.
        QTextCursor edit(&doc);
        edit.beginEditBlock();
        Reader reader(source, doc);
        reader.run();
        edit.endEditBlock();
    } else {
        QString text = source;
        text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
        // As in RTF, control characters but tabs and line ends are dropped.
        text.removeIf([](QChar c) { return c.unicode() < 0x20 && c != u'\t' && c != u'\n'; });
        doc.setPlainText(text);
    }
    doc.setUndoRedoEnabled(undo);
    doc.setModified(false);
}

void Read(const QByteArray& data, QTextDocument& doc) {
    // Bytes above 0x7F outside escapes are code-page characters too.
    Read(rt::FromCp1252(data.startsWith("\xEF\xBB\xBF") ? data.mid(3) : data), doc);
}

} // namespace rtf
