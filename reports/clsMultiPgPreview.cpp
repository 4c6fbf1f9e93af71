#include "reports/clsMultiPgPreview.h"

#include "platform/print/Fonts.h"
#include "platform/print/PageSink.h"
#include "platform/print/Printer.h"
#include "platform/runtime/AppInfo.h"
#include "platform/runtime/ErrorInfo.h"
#include "platform/runtime/VbFormat.h"
#include "reports/ReportHosts.h"

#include <cmath>

namespace {

const QString kSampleText = QStringLiteral("Sample Text");
const QString kProbeText = QStringLiteral("TextString");
constexpr int kWhite = 0xFFFFFF;
constexpr int kRed = 255;
constexpr int kGreen = 65280;
constexpr long long kInvalidPropertyValue = 380;

std::function<QDateTime()>& Clock() {
    static std::function<QDateTime()> clock;
    return clock;
}

// Trims spaces only; tabs and other characters stay.
QString TrimSpaces(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

bool IsBreakable(QChar c) {
    return c.unicode() < u'!';
}

bool HasLineBreak(const QString& text) {
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

// Fill style numbers the shapes accept; anything else is an invalid property value.
void CheckFillStyle(int style) {
    if (style < 0 || style > 7)
        throw rt::ErrorInfo{kInvalidPropertyValue, QStringLiteral("Invalid property value"),
                            QStringLiteral("clsMultiPgPreview")};
}

// Whether a line that began at `from` and is full at `full` may end after text[k]: after
// a blank or control character, or after a hyphen inside a word ("PO-2026-" /
// "BAY-WINDOW") that fits on the line, never after one that begins the line or follows a
// blank (a minus sign).
bool EndsWrappedLine(const QString& text, int k, int from, int full) {
    if (IsBreakable(text.at(k)))
        return true;
    return text.at(k) == QLatin1Char('-') && k > from && k < full && !IsBreakable(text.at(k - 1));
}

// The cut of the two word wraps. A line is cut when the character read is a carriage
// return that ends lines, or when `full` says the characters since the line began
// fill it. The cut falls after the last blank, control character or hyphen between words
// read since the line began (EndsWrappedLine), or else, when one word fills the line
// alone, `hardCut(n)` characters in. The scan reads each character once,
// so it ends even when nothing fits. A text only gets wider as characters are added,
// so the first length that fills a line is found by halving instead of measuring
// every length up to it.
struct WrapScan {
    bool crEndsLine = true;
    std::function<bool(const QString& piece)> full;
    std::function<int(int n)> hardCut;
    std::function<void(const QString& piece)> line;
    std::function<void(const QString& rest)> last;

    void run(const QString& text) const {
        const int length = int(text.size());
        int consumed = 0;
        int from = 0; // the first character not read yet
        while (from < length) {
            // The line ends at the first carriage return read, or at the first
            // character that makes the line full, whichever comes first.
            int end = from;
            while (end < length && !(crEndsLine && text.at(end) == QLatin1Char('\r')))
                ++end;
            const bool crFound = end < length;
            int i = firstFull(text, consumed, from, crFound ? end : length - 1);
            if (i < 0) {
                if (!crFound)
                    break;
                i = end;
            }
            int cut = length;
            for (int k = from; k <= i; ++k)
                if (EndsWrappedLine(text, k, consumed, i))
                    cut = k + 1 - consumed;
            const int n = i + 1 - consumed;
            if (cut > n)
                cut = std::max(0, hardCut(n));
            line(text.mid(consumed, cut));
            consumed += cut;
            from = i + 1;
        }
        last(text.mid(consumed));
    }

    // The first position in from..to at which the characters from `consumed` fill the
    // line; -1 when none does.
    int firstFull(const QString& text, int consumed, int from, int to) const {
        const auto fills = [&](int i) { return full(text.mid(consumed, i + 1 - consumed)); };
        if (from > to || !fills(to))
            return -1;
        int low = from;
        int high = to; // fills(high) holds
        while (low < high) {
            const int mid = low + (high - low) / 2;
            if (fills(mid))
                high = mid;
            else
                low = mid + 1;
        }
        return high;
    }
};

} // namespace

clsMultiPgPreview::clsMultiPgPreview() {
    Orientation(1);
    PrintCopies(1);
}

clsMultiPgPreview::~clsMultiPgPreview() = default;

void clsMultiPgPreview::SetClock(std::function<QDateTime()> clock) {
    Clock() = std::move(clock);
}

// ---------------------------------------------------------------- document and pages

void clsMultiPgPreview::pStartDoc() {
    m_pageIndex = 0;
    print::Printer& printer = print::CurrentPrinter();
    const QSizeF paper = printer.PrintableSize();
    m_paperW = paper.width();
    m_paperH = paper.height();
    if (!m_toPrinter) {
        m_canvas = DrawState{};
        m_canvas.font.face = m_printer.font.face;
        m_canvas.font.sizePt = m_printer.font.sizePt;
        m_canvas.foreColor = m_printer.foreColor;
    }
    st().x = 0;
    st().y = 0;
    m_page = print::Page{paper, {}};
    m_finished.clear();
    m_sink = reports::MakePageSink(m_toPrinter, DocumentName());
    m_sink->BeginDoc(paper);
}

QString clsMultiPgPreview::DocumentName() const {
    if (!m_documentName.isEmpty())
        return m_documentName;
    return m_title.isEmpty() ? rt::AppTitle() : rt::AppTitle() + QStringLiteral(" - ") + m_title;
}

void clsMultiPgPreview::EndPage() {
    if (m_sink) {
        m_sink->AddPage(m_page);
        if (!m_toPrinter)
            m_finished.push_back(m_page);
    }
    m_page.ops.clear();
}

void clsMultiPgPreview::pNewPage() {
    EndPage();
    st().x = 0;
    st().y = 0;
    ++m_pageIndex;
}

bool clsMultiPgPreview::pEndOfPage(double Less, bool SaveRoomForFooter) {
    const double line = TH(kProbeText);
    double reserve = line;
    if (SaveRoomForFooter) {
        const int size = FontSize();
        FontSize(10);
        reserve = 2 * TH(kProbeText);
        FontSize(size);
    }
    return st().y + line + reserve + Less >= m_paperH;
}

int clsMultiPgPreview::GetPage() const {
    return m_pageIndex + 1;
}

void clsMultiPgPreview::pHeader(const QString& MainTitle, const std::optional<QString>& SubTitle,
                                std::optional<bool> ItalicMain) {
    if (MainTitle.isEmpty() && m_title.isEmpty())
        return;
    const print::FontSpec saved = st().font;
    st().x = 0;
    st().y = 0;
    if (!MainTitle.isEmpty())
        m_title = MainTitle;
    if (SubTitle)
        m_subTitle = *SubTitle;
    if (ItalicMain)
        m_titleItalic = *ItalicMain;

    FontName(QStringLiteral("Times New Roman"));
    FontSize(16);
    FontBold(true);
    FontItalic(m_titleItalic);
    pCenter(m_title, false, -1, 0);
    FontSize(11);
    FontBold(false);
    FontItalic(false);
    if (!m_subTitle.isEmpty())
        pCenter(m_subTitle, false, -1, 0);
    pDoubleLine(0, -1, 1, true);
    pHalfSpace();
    st().font = saved;
}

void clsMultiPgPreview::pFooter(const QString& FooterText) {
    const print::FontSpec saved = st().font;
    st().font = print::FontSpec{QStringLiteral("Times New Roman"), 10};
    st().y = m_paperH - 2 * TH(kSampleText);
    pLine(0, -1, 6, true);
    pPrint(FooterText, 0.5, true);
    pRightJust(QStringLiteral("Pg. %1").arg(GetPage()), m_paperW - 0.5, false);
    st().font = saved;
}

void clsMultiPgPreview::pEndDoc(int oModal, QWidget* OwnerForm) {
    (void)oModal; // every report previews modally: the report waits here for the preview
    if (!m_sink) {
        m_toPrinter = false;
        return;
    }
    if (m_toPrinter) {
        const std::unique_ptr<print::PageSink> sink = std::move(m_sink);
        // Cleared first, so that a report's loop ends even when the job fails.
        m_toPrinter = false;
        // A page left empty after pNewPage is not printed.
        if (!m_page.ops.empty())
            sink->AddPage(m_page);
        m_page.ops.clear();
        sink->EndDoc();
        return;
    }
    EndPage();
    m_sink->EndDoc();
    reports::CurrentPreviewHost().ShowPreview(*this, m_pageIndex, OwnerForm);
    m_sink.reset(); // the page images of this document go with it
    m_finished.clear();
}

void clsMultiPgPreview::Orientation(int vNewValue) {
    print::CurrentPrinter().SetOrientation(vNewValue);
    m_orientation = vNewValue;
}

void clsMultiPgPreview::ColorMode(int vNewValue) {
    m_colorMode = vNewValue;
    if (m_toPrinter)
        print::CurrentPrinter().SetColorMode(vNewValue);
}

// ---------------------------------------------------------------- settings

int clsMultiPgPreview::FontSize() const {
    return int(std::lround(st().font.sizePt));
}

void clsMultiPgPreview::BackColor(int NewColor) {
    if (NewColor == -1) {
        if (m_toPrinter)
            PrimeBackground();
        st().backColor = kWhite;
        st().fontTransparent = true;
    } else {
        st().backColor = NewColor;
        st().fontTransparent = false;
    }
}

void clsMultiPgPreview::FontTransparent(bool vNewValue) {
    if (m_toPrinter && vNewValue) {
        PrimeBackground();
        BackColor(-1);
    } else {
        st().fontTransparent = vNewValue;
    }
}

// The printer's background is set opaque white and a quarter line written before it
// goes transparent; the drawing keeps only the final state.
void clsMultiPgPreview::PrimeBackground() {
    const double x = st().x;
    const double y = st().y;
    BackColor(kWhite);
    pQuarterSpace();
    st().x = x;
    st().y = y;
}

int clsMultiPgPreview::PenFor(int width) const {
    if (width <= 0)
        width = 1;
    if (m_toPrinter)
        return width;
    return std::max(1, int(std::nearbyint(width / 2.0))); // nearbyint rounds halves to even
}

int clsMultiPgPreview::DrawWidth() const {
    return m_toPrinter ? st().drawWidth : 2 * st().drawWidth;
}

void clsMultiPgPreview::DrawWidth(int NewWidth) {
    st().drawWidth = PenFor(NewWidth);
}

int clsMultiPgPreview::PrintCopies() const {
    return print::CurrentPrinter().Copies();
}

void clsMultiPgPreview::PrintCopies(int pNumber) {
    print::CurrentPrinter().SetCopies(pNumber);
}

// ---------------------------------------------------------------- text

void clsMultiPgPreview::Write(const QString& text, bool sameLine, std::optional<double> measured) {
    DrawState& s = st();
    const double width = measured ? *measured : TW(text);
    if (!text.isEmpty()) {
        print::TextOp op;
        op.x = s.x;
        op.yTop = s.y;
        op.w = width;
        op.h = TH(text);
        op.text = print::DisplayText(s.font.face, text);
        op.font = s.font;
        op.fg = print::FromVbColor(s.foreColor);
        op.opaque = !s.fontTransparent;
        op.bg = print::FromVbColor(s.backColor);
        m_page.ops.emplace_back(std::move(op));
    }
    if (sameLine) {
        s.x += width;
    } else {
        s.x = 0;
        s.y += TH(QString());
    }
}

void clsMultiPgPreview::pPrint(const QString& PrintVar, double LeftMargin, bool SameLine) {
    std::optional<double> width;
    if (!PrintVar.isEmpty()) {
        if (LeftMargin == -1)
            LeftMargin = st().x;
        if (!HasLineBreak(PrintVar))
            width = TW(PrintVar);
        if (!width || LeftMargin + *width > m_paperW) {
            pMultiline(PrintVar, LeftMargin, m_paperW - 0.1, QString(), SameLine, true);
            return;
        }
    }
    if (LeftMargin >= 0)
        st().x = LeftMargin;
    Write(PrintVar, SameLine, width);
}

void clsMultiPgPreview::pMultiline(const QString& PrintVar, double LeftMargin, double RightMargin,
                                   const QString& IndentChar, bool SameLine, bool UsePageBreaks) {
    if (LeftMargin == -1)
        LeftMargin = st().x;
    if (LeftMargin > m_paperW - 0.1)
        LeftMargin = m_paperW - 0.5;
    if (LeftMargin > RightMargin)
        RightMargin = m_paperW - 0.1;
    if (PrintVar.isEmpty()) {
        Write(QString(), SameLine);
        return;
    }
    const bool broken = HasLineBreak(PrintVar);
    const double width = RightMargin - LeftMargin;
    QString indent;
    auto lineOf = [&](const QString& piece) {
        return indent + (broken ? TrimSpaces(GetRemoveCRLF(piece)) : piece);
    };

    WrapScan scan;
    scan.full = [&](const QString& piece) { return TW(indent) + TW(piece) >= width; };
    scan.hardCut = [&](int n) { return n - int(indent.size()) - 1; };
    scan.line = [&](const QString& piece) {
        st().x = LeftMargin;
        Write(lineOf(piece), false);
        indent = IndentChar;
        if (UsePageBreaks && pEndOfPage(0, true)) {
            pFooter(QString());
            pNewPage();
            pHeader(QString());
        }
    };
    scan.last = [&](const QString& rest) {
        st().x = LeftMargin;
        Write(lineOf(rest), SameLine);
    };
    scan.run(PrintVar);
}

QStringList clsMultiPgPreview::WrapLines(const QString& PrintVar, double LeftMargin,
                                         double RightMargin) const {
    if (PrintVar.isEmpty())
        return {QString()};
    const bool broken = HasLineBreak(PrintVar);
    const double width = RightMargin - LeftMargin;
    QStringList lines;
    auto add = [&](const QString& piece) { lines << (broken ? TrimSpaces(GetRemoveCRLF(piece)) : piece); };
    WrapScan scan;
    scan.full = [&](const QString& piece) { return TW(piece) >= width; };
    scan.hardCut = [](int n) { return n - 1; };
    scan.line = add;
    scan.last = add;
    scan.run(PrintVar);
    return lines;
}

void clsMultiPgPreview::pCenter(const QString& PrintVar, bool SameLine, double ColWidth, double LeftMargin) {
    if (ColWidth == -1)
        ColWidth = m_paperW - LeftMargin;
    const double width = TW(PrintVar);
    if (width > m_paperW) {
        pCenterMultiline(PrintVar, LeftMargin, LeftMargin + ColWidth, true, SameLine);
        return;
    }
    st().x = LeftMargin + (ColWidth - width) / 2;
    pPrint(PrintVar, -1, SameLine);
}

void clsMultiPgPreview::pCenterMultiline(const QString& PrintVar, double LeftMargin, double RightMargin,
                                         bool RemoveCrLf, bool SameLine) {
    if (RightMargin == -1)
        RightMargin = m_paperW;
    if (PrintVar.isEmpty()) {
        Write(QString(), false);
        return;
    }
    const bool broken = HasLineBreak(PrintVar);
    const double width = RightMargin - LeftMargin;
    auto writeCentred = [&](const QString& piece, bool sameLine) {
        QString line = TrimSpaces(piece);
        if (broken)
            line = GetRemoveCRLF(line);
        st().x = LeftMargin + (width - TW(line)) / 2;
        Write(line, sameLine);
    };

    WrapScan scan;
    scan.crEndsLine = !RemoveCrLf;
    scan.full = [&](const QString& piece) { return TW(piece) >= width; };
    scan.hardCut = [](int n) { return n - 1; };
    scan.line = [&](const QString& piece) { writeCentred(piece, false); };
    scan.last = [&](const QString& rest) { writeCentred(rest, SameLine); };
    scan.run(PrintVar);
}

void clsMultiPgPreview::pRightJust(const QString& PrintVar, double RightMargin, bool SameLine) {
    const double width = TW(PrintVar);
    if (RightMargin == -1)
        RightMargin = st().x + width;
    st().x = RightMargin - width;
    Write(PrintVar, SameLine, width);
}

void clsMultiPgPreview::pRightTab(const QString& PrintVar, double xFromRight, bool SameLine) {
    const double width = TW(PrintVar);
    st().x = m_paperW - (width + xFromRight);
    Write(PrintVar, SameLine, width);
}

void clsMultiPgPreview::pPrintRotate(const QString& PrintVar, int Degree, double LeftMargin) {
    if (PrintVar.isEmpty())
        return;
    Degree = std::clamp(Degree, 0, 359);
    if (LeftMargin != -1)
        st().x = LeftMargin;
    // Only the face and size apply to rotated text.
    print::RotTextOp op;
    op.x = st().x;
    op.y = st().y;
    op.font = print::FontSpec{st().font.face, st().font.sizePt};
    op.text = print::DisplayText(op.font.face, PrintVar);
    op.degrees = Degree;
    op.fg = print::FromVbColor(st().foreColor);
    m_page.ops.emplace_back(std::move(op));
}

void clsMultiPgPreview::pPrintedDate(bool PrintCentered, double LeftMargin, bool SameLine) {
    const print::FontSpec saved = st().font;
    st().font = print::FontSpec{saved.face, 9};
    const QDateTime now = Clock() ? Clock()() : QDateTime::currentDateTime();
    const QString text =
        QStringLiteral("Printed: ") + rt::FormatDate(now, QStringLiteral("ddd. mmm. d, yyyy @ h:mm AMPM"));
    if (PrintCentered)
        pCenter(text, SameLine, -1, 0);
    else
        pPrint(text, LeftMargin, SameLine);
    st().font = saved;
}

void clsMultiPgPreview::pCancled() {
    FontSize(12);
    FontBold(true);
    ForeColor(kRed);
    pPrint(QString(), -1, false);
    pPrint(QStringLiteral("**** PRINTING CANCLED ****"), 0.5, false);
}

void clsMultiPgPreview::pBullet(double LeftMargin) {
    const print::FontSpec saved = st().font;
    st().font = print::FontSpec{QStringLiteral("Symbol"), saved.sizePt};
    pPrint(QString(QChar(183)) + QStringLiteral("  "), LeftMargin, true);
    st().font = saved;
}

// Writes the filler while CurrentX < RightMargin. A plain loop would never end for a
// margin text cannot reach or a filler that does not move the position, so the whole
// fillers that fit are written at once, the rest one by one up to the paper's right
// edge, stopping as soon as a write makes no progress.
void clsMultiPgPreview::FillTo(double rightMargin, const QString& filler) {
    const double target = std::min(rightMargin, m_paperW);
    const double width = TW(filler);
    if (width <= 0)
        return;
    if (st().x < target) {
        const int whole = int(std::floor((target - st().x) / width));
        if (whole > 0)
            Write(filler.repeated(whole), true);
    }
    while (st().x < target) {
        const double before = st().x;
        Write(filler, true);
        if (!(st().x > before))
            break;
    }
}

void clsMultiPgPreview::pDots(double RightMargin, double LeftMargin) {
    if (LeftMargin > 0)
        st().x = LeftMargin;
    if (RightMargin == -1)
        return;
    FillTo(RightMargin, QStringLiteral("."));
}

void clsMultiPgPreview::pSpaces(double RightMargin, double LeftMargin, bool UseSymbol) {
    const QString face = st().font.face;
    const int colour = st().foreColor;
    if (LeftMargin != -1)
        st().x = LeftMargin;
    if (RightMargin == -1)
        RightMargin = m_paperW;
    if (UseSymbol) {
        st().font.face = QStringLiteral("Symbol");
        st().foreColor = kGreen;
    }
    FillTo(RightMargin, UseSymbol ? QStringLiteral("\\") : QStringLiteral(" "));
    st().font.face = face;
    st().foreColor = colour;
}

void clsMultiPgPreview::pHalfSpace() {
    const double size = st().font.sizePt;
    st().font.sizePt = std::max(1.0, std::floor(size / 2));
    Write(QString(), false);
    st().font.sizePt = size;
}

void clsMultiPgPreview::pQuarterSpace() {
    const double size = st().font.sizePt;
    st().font.sizePt = std::max(1.0, std::floor(size / 4));
    Write(QString(), false);
    st().font.sizePt = size;
}

void clsMultiPgPreview::p15Space() {
    Write(QString(), false);
    pHalfSpace();
}

// ---------------------------------------------------------------- rules and shapes

void clsMultiPgPreview::AddLine(double x1, double y1, double x2, double y2, int lineWidth) {
    print::LineOp op;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.pen = lineWidth > 0 ? PenFor(lineWidth) : st().drawWidth;
    op.colour = print::FromVbColor(st().foreColor);
    m_page.ops.emplace_back(op);
}

void clsMultiPgPreview::pLine(double LeftMargin, double RightMargin, int LineWidth, bool IncludeSpace) {
    const double x = st().x;
    if (LeftMargin == -1)
        LeftMargin = x;
    if (LeftMargin >= RightMargin)
        RightMargin = m_paperW;
    if (IncludeSpace)
        st().y += kRuleGap;
    AddLine(LeftMargin, st().y, RightMargin, st().y, LineWidth);
    if (IncludeSpace)
        st().y += kRuleGap;
    st().x = x;
}

void clsMultiPgPreview::pDoubleLine(double LeftPos, double RightPos, int LineWidth, bool IncludeSpace) {
    const double x = st().x;
    if (RightPos <= LeftPos)
        RightPos = m_paperW;
    for (int rule = 0; rule < 2; ++rule) {
        st().y += kRuleGap;
        AddLine(LeftPos, st().y, RightPos, st().y, LineWidth);
    }
    st().y += kRuleGap;
    if (IncludeSpace)
        st().y += kRuleGap;
    st().x = x;
}

void clsMultiPgPreview::pVerticalLine(double LeftPos, double TopPos, double BottomPos, int LineWidth) {
    const double x = st().x;
    const double y = st().y;
    if (LeftPos == -1)
        LeftPos = x;
    if (LeftPos > m_paperW)
        LeftPos = m_paperW - 0.01;
    if (TopPos == -1)
        TopPos = y;
    if (BottomPos == -1) {
        const double size = st().font.sizePt;
        st().font.sizePt = 10;
        BottomPos = m_paperH - 2 * TH(kSampleText);
        st().font.sizePt = size;
    }
    AddLine(LeftPos, TopPos, LeftPos, BottomPos, LineWidth);
    st().x = x;
    st().y = y;
}

// The outline in ColorLine (-1: ForeColor) and the fill in ColorFill (-1: the line
// colour) for one shape; the fill style goes back to none after it.
print::ShapeStyle clsMultiPgPreview::StyleFor(int colorLine, int colorFill, int fillStyle) const {
    CheckFillStyle(fillStyle);
    if (colorLine == -1)
        colorLine = st().foreColor;
    if (colorFill == -1)
        colorFill = colorLine;
    return {st().drawWidth, print::FromVbColor(colorLine), fillStyle, print::FromVbColor(colorFill)};
}

void clsMultiPgPreview::pBox(double bLeft, double bTop, double bWidth, double bHeight, int ColorLine,
                             int ColorFill, int FilledBox) {
    print::RectOp op;
    op.style = StyleFor(ColorLine, ColorFill, FilledBox);
    op.x = bLeft == -1 ? st().x : bLeft;
    op.y = bTop == -1 ? st().y : bTop;
    op.w = bWidth == -1 ? m_paperW : bWidth;
    op.h = bHeight == -1 ? TH(kSampleText) : bHeight;
    m_page.ops.emplace_back(op);
}

void clsMultiPgPreview::pCircle(double bLeft, double bTop, double bRadius, int ColorLine, int ColorFill,
                                int FilledCircle, double AspectRatio) {
    print::EllipseOp op;
    op.style = StyleFor(ColorLine, ColorFill, FilledCircle);
    op.cx = bLeft;
    op.cy = bTop;
    op.rx = AspectRatio > 1 ? bRadius / AspectRatio : bRadius;
    op.ry = AspectRatio > 1 ? bRadius : bRadius * AspectRatio;
    m_page.ops.emplace_back(op);
    st().x = bLeft;
    st().y = bTop;
}

void clsMultiPgPreview::pPrintPicture(const QImage& NewPic, double LeftMargin, double TopMargin,
                                      double pWidth, double pHeight, bool ScaleToFit, bool MaintainRatio) {
    // An empty picture has no aspect to keep: nothing to divide by.
    if (NewPic.isNull() || NewPic.width() <= 0 || NewPic.height() <= 0)
        return;
    if (pWidth == 0)
        pWidth = pHeight;
    if (pHeight == 0)
        pHeight = pWidth;
    if (pWidth == 0 && pHeight == 0)
        ScaleToFit = true;
    const double ratio = double(NewPic.height()) / NewPic.width();
    double w = ScaleToFit ? m_paperW : pWidth;
    double h = ScaleToFit ? m_paperH : pHeight;
    double x = LeftMargin == -1 ? 0 : LeftMargin;
    double y = TopMargin == -1 ? (m_paperH - h) / 2 : TopMargin;
    if (MaintainRatio) {
        if (h / w > ratio) {
            h = ratio * w;
            y = TopMargin == -1 ? (m_paperH - h) / 2 : TopMargin;
        } else {
            w = h / ratio;
            x = LeftMargin == -1 ? (m_paperW - w) / 2 : LeftMargin;
            y = TopMargin == -1 ? 0 : TopMargin;
        }
    }
    m_page.ops.emplace_back(print::ImageOp{x, y, w, h, NewPic});
}

// ---------------------------------------------------------------- measures and strings

double clsMultiPgPreview::GetTextWidth(const QString& TextString) const {
    return print::TextWidth(st().font, TextString);
}

double clsMultiPgPreview::GetTextHeight(const QString& TextString) const {
    return print::TextHeight(st().font, TextString);
}

// Every CR LF pair becomes one space, a lone CR or LF a space, and line feeds at the
// very start disappear. Each LF is judged by what stands before it, so a lone LF after
// a lone CR still separates its words ("a", CR, "b", LF, "c" gives "a b c").
QString clsMultiPgPreview::GetRemoveCRLF(const QString& TextString) {
    QString text;
    text.reserve(TextString.size());
    for (qsizetype i = 0; i < TextString.size(); ++i) {
        const QChar c = TextString.at(i);
        if (c == QLatin1Char('\r'))
            text += QLatin1Char(' ');
        else if (c != QLatin1Char('\n'))
            text += c;
        else if (!text.isEmpty() && TextString.at(i - 1) != QLatin1Char('\r'))
            text += QLatin1Char(' ');
    }
    return text;
}

QString clsMultiPgPreview::GetStripQuotes(const QString& TextString) {
    QString text = TextString;
    if (text.startsWith(QLatin1Char('"')))
        text.remove(0, 1);
    if (text.endsWith(QLatin1Char('"')))
        text.chop(1);
    return text;
}

QString clsMultiPgPreview::GetFormalCase(const QString& TextString) {
    if (TextString.isEmpty())
        return TextString;
    QString text = TextString.left(1).toUpper() + TextString.mid(1).toLower();
    // The character `offset` places after every `mark` becomes upper case; a mark at
    // the very end has nothing to change.
    auto raiseAfter = [&text](QLatin1String mark, qsizetype offset) {
        for (qsizetype at = text.indexOf(mark); at >= 0; at = text.indexOf(mark, at + 1))
            if (at + offset < text.size())
                text[at + offset] = text.at(at + offset).toUpper();
    };
    raiseAfter(QLatin1String(" "), 1);
    raiseAfter(QLatin1String("."), 1);
    raiseAfter(QLatin1String("Mc"), 2);
    raiseAfter(QLatin1String("O'"), 2);
    raiseAfter(QLatin1String("-"), 1);
    qsizetype lead = 0;
    while (lead < text.size() && text.at(lead) == QLatin1Char(' '))
        ++lead;
    return text.mid(lead);
}

const print::Page* clsMultiPgPreview::FinishedPage(int index) const {
    if (!m_sink || index < 0 || index >= int(m_finished.size()))
        return nullptr;
    return &m_finished[std::size_t(index)];
}

QString clsMultiPgPreview::PageFile(int index) const {
    return m_sink ? m_sink->PageFile(index) : QString();
}
