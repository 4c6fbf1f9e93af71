/*
 * Turns a QTextDocument into RTF bytes. Write builds a Writer, which walks the root frame's tables
 * and blocks once, appending paragraph and run control words to m_body while collecting each font
 * family and colour it meets. Only after that is the header with the font and colour tables built
 * and put in front, because those tables are complete only once the body is done. Each block
 * becomes one \pard paragraph whose fragments are merged into runs of equal RunProps, and pictures
 * are embedded as hex PNG. rtfEscape turns text into ASCII-only RTF source, using a character's
 * Windows-1252 byte where it has one.
 */
#include "platform/rtf/RtfWriter.h"

#include "platform/rtf/RtfUnits.h"
#include "platform/runtime/Cp1252.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

namespace rtf {

namespace {

// The character formatting the writer expresses; fragments that agree on it are
// written as one run.
struct RunProps {
    QString family;
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    QColor foreground; // invalid: the automatic colour
    QColor background;

    // Fragments merge only when every field, both colours included, compares equal; an invalid
    // colour differs from any valid one.
    bool operator==(const RunProps&) const = default;
};

// Width of a table whose columns carry no fixed widths: a page of 6.25 inches.
constexpr int kTableWidthTwips = 9000;

QByteArray Number(qint64 n) {
    return QByteArray::number(n);
}

// A character as \uN with "?" for readers without Unicode.
QString UnicodeEscape(QChar c) {
    return QStringLiteral("\\u%1?").arg(static_cast<qint16>(c.unicode()));
}

// A font name as the font table holds it: ";" would end the name there, and a
// paragraph mark has no place in it, so both are written as \uN.
QByteArray FontNameEscape(const QString& name) {
    QString out;
    qsizetype from = 0;
    for (qsizetype i = 0; i <= name.size(); ++i) {
        if (i < name.size() && name.at(i) != u';' && name.at(i) != QChar(0x2029))
            continue;
        out += rtfEscape(name.mid(from, i - from));
        if (i < name.size())
            out += UnicodeEscape(name.at(i));
        from = i + 1;
    }
    return out.toLatin1();
}

// Holds the document by reference, so the document must outlive the Writer.
class Writer {
public:
    // Font 0 is the default font's family, matching \deff0 in the header, so text in that family
    // is written as \f0.
    explicit Writer(const QTextDocument& doc) : m_doc(doc) { m_fonts.append(doc.defaultFont().family()); }

    QByteArray run() {
        const QTextFrame* root = m_doc.rootFrame();
        // Walks the root frame's top-level children in order: a QTextTable is written as rows and
        // cells, and any other frame is flattened into plain paragraphs.
        for (auto it = root->begin(); !it.atEnd(); ++it) {
            if (QTextTable* table = qobject_cast<QTextTable*>(it.currentFrame())) {
                writeTable(*table);
            } else if (QTextFrame* frame = it.currentFrame()) {
                for (const QTextBlock& block : blocksFrom(frame->begin()))
                    writeBlock(block, false, "\\par");
            } else {
                // A document that starts with a table has an empty block before it; it
                // is written too, as it may carry a format, and reads back as that block.
                writeBlock(it.currentBlock(), false, "\\par");
            }
        }
        // The header is built last but goes first: only now do m_fonts and m_colors hold every
        // entry the body refers to.
        return header() + m_body + "}\r\n";
    }

private:
    // Every block from `it` on, in order; frames inside (nested tables) flattened.
    static QList<QTextBlock> blocksFrom(QTextFrame::iterator it) {
        QList<QTextBlock> blocks;
        for (; !it.atEnd(); ++it) {
            if (const QTextFrame* child = it.currentFrame())
                blocks.append(blocksFrom(child->begin()));
            else
                blocks.append(it.currentBlock());
        }
        return blocks;
    }

    QByteArray header() const {
        QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n{\\fonttbl";
        for (int i = 0; i < m_fonts.size(); ++i)
            out += "{\\f" + Number(i) + "\\fnil\\fcharset0 " + FontNameEscape(m_fonts.at(i)) + ";}";
        // The empty first entry of the colour table is the automatic colour, which is why
        // colorIndex counts from 1.
        out += "}\r\n{\\colortbl ;";
        for (const QColor& c : m_colors)
            out +=
                "\\red" + Number(c.red()) + "\\green" + Number(c.green()) + "\\blue" + Number(c.blue()) + ";";
        out += "}\r\n";
        return out;
    }

    // Searches by exact family name; a new family is appended, so the indexes already written into
    // the body stay valid.
    int fontIndex(const QString& family) {
        const int i = static_cast<int>(m_fonts.indexOf(family));
        if (i >= 0)
            return i;
        m_fonts.append(family);
        return static_cast<int>(m_fonts.size()) - 1;
    }

    // Compares colours as QRgb, and rgb() reports every colour as opaque, so two colours that
    // differ only in alpha share one entry.
    int colorIndex(const QColor& color) {
        const QColor rgb = color.toRgb();
        for (int i = 0; i < m_colors.size(); ++i)
            if (m_colors.at(i).rgb() == rgb.rgb())
                return i + 1;
        m_colors.append(rgb);
        return static_cast<int>(m_colors.size());
    }

    // Takes each field from the format where it sets that property and from the document's default
    // font otherwise, so a run that sets nothing still gets an explicit font, size and style.
    RunProps propsOf(const QTextCharFormat& f) const {
        const QFont def = m_doc.defaultFont();
        RunProps p;
        p.family = f.fontFamilies().toStringList().value(0);
        if (p.family.isEmpty())
            p.family = def.family();
        // Falls back to the default font's point size, then to 12 when that font is sized in
        // pixels (pointSizeF is -1). The size is then doubled to half-points and clamped, so 10.5
        // pt gives 21 and 12 pt gives 24.
        qreal size = f.fontPointSize();
        if (size <= 0)
            size = def.pointSizeF() > 0 ? def.pointSizeF() : 12;
        p.halfPoints = qRound(qBound(1.0, size * 2, double(kMaxHalfPoints)));
        // Any weight from DemiBold up counts as bold, because RTF has only \b on or off.
        p.bold = (f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() : def.weight()) >= QFont::DemiBold;
        p.italic = f.hasProperty(QTextFormat::FontItalic) ? f.fontItalic() : def.italic();
        p.underline = f.hasProperty(QTextFormat::TextUnderlineStyle) ? f.fontUnderline() : def.underline();
        p.strike = f.hasProperty(QTextFormat::FontStrikeOut) ? f.fontStrikeOut() : def.strikeOut();
        // With NoBrush the colour stays invalid, so propsWords writes no \cf or \highlight and the
        // reader uses its default.
        if (f.foreground().style() != Qt::NoBrush)
            p.foreground = f.foreground().color();
        if (f.background().style() != Qt::NoBrush)
            p.background = f.background().color();
        return p;
    }

    QByteArray propsWords(const RunProps& p) {
        // Each run is written as its own {...} group, so nothing set in one run carries into the
        // next, and only the style words that are on need writing.
        QByteArray out = "\\f" + Number(fontIndex(p.family)) + "\\fs" + Number(p.halfPoints);
        if (p.bold)
            out += "\\b";
        if (p.italic)
            out += "\\i";
        if (p.underline)
            out += "\\ul";
        if (p.strike)
            out += "\\strike";
        if (p.foreground.isValid())
            out += "\\cf" + Number(colorIndex(p.foreground));
        if (p.background.isValid())
            out += "\\highlight" + Number(colorIndex(p.background));
        return out;
    }

    static QByteArray paragraphWords(const QTextBlockFormat& f) {
        QByteArray out;
        const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
        // Justify is tested first, then centre, then right; anything else, including AlignLeft and
        // AlignLeading, gives \ql.
        if (a & Qt::AlignJustify)
            out += "\\qj";
        else if (a & Qt::AlignHCenter)
            out += "\\qc";
        else if (a & Qt::AlignRight)
            out += "\\qr";
        else
            out += "\\ql";
        // A length that rounds to zero twips writes nothing, since zero is RTF's default for each
        // of these words.
        const auto length = [&out](const char* word, qreal pixels) {
            if (const int twips = PixelsToTwips(pixels))
                out += QByteArray(word) + Number(twips);
        };
        length("\\li", f.leftMargin());
        length("\\ri", f.rightMargin());
        length("\\fi", f.textIndent());
        length("\\sb", f.topMargin());
        length("\\sa", f.bottomMargin());
        switch (f.lineHeightType()) {
        // Qt gives a percentage and RTF counts in 240ths of single spacing, so 150% gives
        // \sl360\slmult1.
        case QTextBlockFormat::ProportionalHeight:
            // Even at 100%: the reader keeps \sl240\slmult1 as a proportional height.
            out += "\\sl" + Number(ClampTwips(f.lineHeight() * 240 / 100)) + "\\slmult1";
            break;
        case QTextBlockFormat::FixedHeight:
            // A negative \sl means exactly this height; the positive form below means at least
            // this height.
            out += "\\sl-" + Number(PixelsToTwips(f.lineHeight())) + "\\slmult0";
            break;
        case QTextBlockFormat::MinimumHeight:
            out += "\\sl" + Number(PixelsToTwips(f.lineHeight())) + "\\slmult0";
            break;
        default:
            break;
        }
        // Qt measures tab stops from where the first line starts, RTF from the margin.
        const qreal lineStart = f.leftMargin() + f.textIndent();
        // A left tab needs no type word, as it is RTF's default.
        for (const QTextOption::Tab& tab : f.tabPositions()) {
            if (tab.type == QTextOption::RightTab)
                out += "\\tqr";
            else if (tab.type == QTextOption::CenterTab)
                out += "\\tqc";
            else if (tab.type == QTextOption::DelimiterTab)
                out += "\\tqdec";
            // For example, leftMargin 20 px, textIndent 10 px and a tab at 50 px give a stop 80 px
            // from the margin, which is then converted to twips.
            out += "\\tx" + Number(PixelsToTwips(tab.position + lineStart));
        }
        return out;
    }

    // terminator ends the paragraph: \par normally, or \cell for the last block of a table cell.
    // inTable adds \intbl and keeps page breaks out of cells.
    void writeBlock(const QTextBlock& block, bool inTable, const char* terminator) {
        const QTextBlockFormat bf = block.blockFormat();
        if (!inTable && (bf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore))
            m_body += "\\page";
        m_body += "\\pard";
        if (inTable)
            m_body += "\\intbl";
        m_body += paragraphWords(bf);
        // length() counts the block's separator, so a length of 1 means the block has no text.
        if (block.length() <= 1) {
            // An empty paragraph keeps its font so that it keeps its height.
            m_body += "{" + propsWords(propsOf(block.charFormat())) + terminator + "}\r\n";
            return;
        }
        QString text;
        RunProps props;
        // Writes the pending text as one group with its props; it is called on a format change,
        // before a picture and at the end of the block.
        const auto flush = [&] {
            if (!text.isEmpty())
                m_body += "{" + propsWords(props) + " " + rtfEscape(text).toLatin1() + "}";
            text.clear();
        };
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat()) {
                flush();
                // Each object replacement character in an image fragment is one picture, so a
                // fragment of length 2 writes the picture twice.
                for (int i = 0; i < fragment.length(); ++i)
                    writePicture(format.toImageFormat());
                continue;
            }
            const RunProps p = propsOf(format);
            // Neighbours with equal props keep accumulating, so a tag such as "#Name#" spread over
            // fragments of one format stays one unbroken run in the source.
            if (!text.isEmpty() && !(p == props))
                flush();
            props = p;
            text += fragment.text();
        }
        flush();
        m_body += terminator;
        m_body += "\r\n";
    }

    void writePicture(const QTextImageFormat& f) {
        // A placeholder picture keeps only its display size, written as an empty metafile group
        // with the goal width and height.
        if (f.boolProperty(kPlaceholderProperty)) {
            m_body += "{\\pict\\wmetafile8\\picwgoal" + Number(PixelsToTwips(f.width())) + "\\pichgoal" +
                      Number(PixelsToTwips(f.height())) + " }";
            return;
        }
        // Looks the image up as a document resource by the format's name, stored either as a
        // QImage or a QPixmap. When neither is found, or PNG encoding fails, the picture is left
        // out and the rest of the paragraph is still written.
        const QVariant resource = m_doc.resource(QTextDocument::ImageResource, QUrl(f.name()));
        QImage image = resource.value<QImage>();
        if (image.isNull())
            image = resource.value<QPixmap>().toImage();
        if (image.isNull())
            return;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG"))
            return;
        // \picw and \pich are the PNG's own pixel size. The goal size is the format's width and
        // height where set, else the image's own, so a scaled image reads back at its shown size.
        const qreal width = f.width() > 0 ? f.width() : image.width();
        const qreal height = f.height() > 0 ? f.height() : image.height();
        m_body += "{\\pict\\pngblip\\picw" + Number(image.width()) + "\\pich" + Number(image.height()) +
                  "\\picwgoal" + Number(PixelsToTwips(width)) + "\\pichgoal" + Number(PixelsToTwips(height));
        const QByteArray hex = png.toHex();
        // Splits the hex into lines of 128 characters (64 bytes each); readers skip line breaks
        // inside picture data.
        for (qsizetype i = 0; i < hex.size(); i += 128)
            m_body += "\r\n" + hex.mid(i, 128);
        m_body += "}";
    }

    void writeTable(const QTextTable& table) {
        if (table.format().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            m_body += "\\page";
        const QList<QTextLength> widths = table.format().columnWidthConstraints();
        QList<QByteArray> boundaries;
        qint64 right = 0;
        for (int c = 0; c < table.columns(); ++c) {
            const QTextLength w = widths.value(c);
            // Each column gets an equal share by default, for example 3000 twips each for three
            // columns. A fixed width is converted from pixels, and a percentage is taken of
            // kTableWidthTwips, so 50% gives 4500.
            int twips = kTableWidthTwips / table.columns();
            if (w.type() == QTextLength::FixedLength)
                twips = PixelsToTwips(w.rawValue());
            else if (w.type() == QTextLength::PercentageLength)
                twips = ClampTwips(kTableWidthTwips * w.rawValue() / 100);
            // Edges accumulate, so widths 3000 and 4500 give \cellx3000\cellx7500; qMax keeps each
            // edge at least one twip right of the one before.
            right += qMax(1, twips);
            boundaries.append("\\cellx" + Number(right));
        }
        for (int r = 0; r < table.rows(); ++r) {
            // A row ends with its last cell of its own, the cells it was padded with left out.
            // Every row still names every column: a row's columns are read from its own
            // boundaries, and a row of fewer would be read back as a table of its own.
            int cells = table.columns();
            // Stops at one cell, so a row always keeps at least its first cell.
            while (cells > 1 && isPadding(table, r, cells - 1))
                --cells;
            m_body += "\\trowd\\trgaph30" + boundaries.join() + "\r\n";
            for (int c = 0; c < cells; ++c) {
                const QTextTableCell cell = table.cellAt(r, c);
                QList<QTextBlock> blocks;
                // For a position covered by a span, cellAt returns the spanning cell. Only the
                // cell's own top-left position writes its blocks; every covered position is
                // written as an empty cell.
                if (cell.row() == r && cell.column() == c)
                    blocks = blocksFrom(cell.begin());
                if (blocks.isEmpty()) {
                    m_body += "\\pard\\intbl\\cell\r\n";
                    continue;
                }
                for (int i = 0; i < blocks.size(); ++i)
                    writeBlock(blocks.at(i), true, i + 1 == blocks.size() ? "\\cell" : "\\par");
            }
            m_body += "\\row\r\n";
        }
    }

    // A cell is padding only if it starts at this position, holds one empty block and has
    // kPaddingCellProperty set on that block's format; any text or a span keeps the cell.
    static bool isPadding(const QTextTable& table, int row, int column) {
        const QTextTableCell cell = table.cellAt(row, column);
        return cell.row() == row && cell.column() == column &&
               cell.firstCursorPosition().block() == cell.lastCursorPosition().block() &&
               cell.firstCursorPosition().block().length() <= 1 &&
               cell.firstCursorPosition().block().blockFormat().boolProperty(kPaddingCellProperty);
    }

    const QTextDocument& m_doc;
    QStringList m_fonts;
    QList<QColor> m_colors;
    QByteArray m_body;
};

} // namespace

// A new Writer per call, so font and colour tables never carry over from one document to the next.
QByteArray Write(const QTextDocument& doc) {
    return Writer(doc).run();
}

QString rtfEscape(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        const char16_t u = c.unicode();
        switch (u) {
        case u'\\':
        case u'{':
        case u'}':
            out += u'\\';
            out += c;
            continue;
        case u'\t':
            out += QLatin1String("\\tab ");
            continue;
        case u'\r':
            // \r\n counts as one line end, so Windows text gives one \line rather than two.
            if (i + 1 < value.size() && value.at(i + 1) == u'\n')
                ++i;
            out += QLatin1String("\\line ");
            continue;
        case u'\n':
        case 0x2028:
            out += QLatin1String("\\line ");
            continue;
        case 0x2029:
            // U+2029, Qt's paragraph separator, ends the paragraph.
            out += QLatin1String("\\par ");
            continue;
        // Non-breaking space, soft hyphen and non-breaking hyphen each have an RTF control symbol
        // of their own.
        case 0x00A0:
            out += QLatin1String("\\~");
            continue;
        case 0x00AD:
            out += QLatin1String("\\-");
            continue;
        case 0x2011:
            out += QLatin1String("\\_");
            continue;
        default:
            break;
        }
        // Any other control character is dropped.
        if (u < 0x20)
            continue;
        if (u < 0x80) {
            out += c;
            continue;
        }
        // The code page's own characters as \'hh; the C1 controls it leaves undefined
        // and everything else as \uN with "?" for readers without Unicode.
        const int byte = rt::Cp1252Byte(c);
        // Cp1252Byte gives either -1 or a byte of 0x80 or more here, since ASCII was handled
        // above. For example é (U+00E9) gives \'e9; arg writes two lower-case hex digits.
        if (byte >= 0x80 && !(u >= 0x80 && u <= 0x9F))
            out += QStringLiteral("\\'%1").arg(byte, 2, 16, QChar(u'0'));
        else
            out += UnicodeEscape(c);
    }
    return out;
}

} // namespace rtf
