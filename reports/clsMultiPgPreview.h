#pragma once

#include "platform/print/DisplayList.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace print {
class PageSink;
}

// The report engine. A report tells it, line by line, what to write where, in inches
// from the top-left corner of the printable area of the current printer; the engine
// records each page as a display list and hands finished pages to the printer or to
// the preview's page images (reports/ReportHosts.h). Every report runs the loop of
// reports::RunReport around it.
//
// Coordinates: x to the right, y downwards. Writing text "on the same line" leaves
// CurrentX at its end; writing it "with a line end" puts CurrentX at 0 and moves
// CurrentY down one line of the current font. Wherever a position argument is -1 it
// means the current position unless a verb says otherwise. Text is measured once
// against a fixed reference device, so the preview and the printer break lines and
// pages alike.
//
// The printer and the preview canvas each keep their own font, colour and line
// settings (the canvas starts each preview from the printer's face, size and colour);
// the properties read and write those of the current destination.
//
// Failures of the destination (a page image that cannot be kept, a print job that
// fails) are thrown as rt::ErrorInfo.
class clsMultiPgPreview {
public:
    // Resets the current printer to portrait and one copy; the destination is the
    // printer and report titles are italic until told otherwise.
    clsMultiPgPreview();
    ~clsMultiPgPreview();
    clsMultiPgPreview(const clsMultiPgPreview&) = delete;
    clsMultiPgPreview& operator=(const clsMultiPgPreview&) = delete;

    // --- Document and pages
    // Begins a document on the destination: page 1, position (0, 0), the paper size
    // read from the current printer (so it follows the orientation set before).
    void pStartDoc();
    void pNewPage();
    // True when the next line would not fit above the footer: CurrentY + one line +
    // the reserve + Less reaches the paper height. The reserve is one line, or two
    // 10-point lines with SaveRoomForFooter.
    bool pEndOfPage(double Less, bool SaveRoomForFooter);
    int GetPage() const;
    // Title block at the top of the page. A non-empty MainTitle, a SubTitle that is
    // passed (even empty) and an ItalicMain that is passed are stored; an empty
    // MainTitle repeats the stored block, and with none stored nothing happens.
    void pHeader(const QString& MainTitle, const std::optional<QString>& SubTitle = std::nullopt,
                 std::optional<bool> ItalicMain = std::nullopt);
    // A rule two lines above the bottom, FooterText at 0.5 inch and "Pg. n" ending 0.5
    // inch before the right edge; the caller's font is kept.
    void pFooter(const QString& FooterText);
    // Printer: ends the job (a failed job is thrown) and clears SendToPrinter.
    // Preview: keeps the last page and shows the preview; returns when it closes, with
    // SendToPrinter true when the user chose "Print All". The preview is always modal.
    void pEndDoc(int oModal, QWidget* OwnerForm = nullptr);

    bool SendToPrinter() const { return m_toPrinter; }
    void SendToPrinter(bool vNewValue) { m_toPrinter = vNewValue; }
    // 1 portrait, 2 landscape; also sets the printer's (a refusal is ignored).
    int Orientation() const { return m_orientation; }
    void Orientation(int vNewValue);
    // 1 monochrome, 2 colour; sets the printer's only while drawing on the printer.
    int ColorMode() const { return m_colorMode; }
    void ColorMode(int vNewValue);
    QString ReportTitle() const { return m_title; }
    // The print job's name (and the PDF file's suggested name): the one the report gave,
    // else the program's title and the report's.
    QString DocumentName() const;
    void DocumentName(const QString& name) { m_documentName = name; }
    void ReportTitle(const QString& vNewValue) { m_title = vNewValue; }
    QString ReportSubTitle() const { return m_subTitle; }
    void ReportSubTitle(const QString& vNewValue) { m_subTitle = vNewValue; }
    double CurrentX() const { return st().x; }
    void CurrentX(double NewXvalue) { st().x = NewXvalue; }
    double CurrentY() const { return st().y; }
    void CurrentY(double NewYvalue) { st().y = NewYvalue; }
    double GetPaperWidth() const { return m_paperW; }
    double GetPaperHeight() const { return m_paperH; }

    // --- Font, colour and line settings
    QString FontName() const { return st().font.face; }
    void FontName(const QString& NewFont) { st().font.face = NewFont; }
    void pFontName(const QString& pFontName) { FontName(pFontName); }
    // Whole points.
    int FontSize() const;
    void FontSize(int pSize) { st().font.sizePt = pSize; }
    bool FontBold() const { return st().font.bold; }
    void FontBold(bool YesNo) { st().font.bold = YesNo; }
    bool FontItalic() const { return st().font.italic; }
    void FontItalic(bool YesNo) { st().font.italic = YesNo; }
    bool FontUnderline() const { return st().font.underline; }
    void FontUnderline(bool YesNo) { st().font.underline = YesNo; }
    bool FontStrikethru() const { return st().font.strikethru; }
    void FontStrikethru(bool YesNo) { st().font.strikethru = YesNo; }
    // Colours are 0x00BBGGRR (255 red, 65280 green).
    int ForeColor() const { return st().foreColor; }
    void ForeColor(int NewColor) { st().foreColor = NewColor; }
    // A colour makes the text background opaque in it; -1 makes it transparent (white).
    int BackColor() const { return st().backColor; }
    void BackColor(int NewColor);
    bool FontTransparent() const { return st().fontTransparent; }
    void FontTransparent(bool vNewValue);
    // Line width. On the printer as set (in 1/600 inch); on the preview canvas half the
    // value in pixels, rounded half to even and at least 1, read back doubled so that
    // reading and setting again changes nothing. 0 or less counts as 1.
    int DrawWidth() const;
    void DrawWidth(int NewWidth);
    // The printer's number of copies; the preview is not involved.
    int PrintCopies() const;
    void PrintCopies(int pNumber);

    // --- Text
    // A text with CR or LF, or passing the paper's right edge, goes to pMultiline
    // (right margin 0.1 inch inside the paper, with page breaks).
    void pPrint(const QString& PrintVar, double LeftMargin, bool SameLine);
    // Word wrap between the margins: lines end at CR and after the last blank, control
    // character or hyphen between words that fits (inside a word only when the word alone
    // is wider than the margins); IndentChar starts the second and later lines; with
    // UsePageBreaks a full page gets the footer, a new page and the stored title block.
    void pMultiline(const QString& PrintVar, double LeftMargin, double RightMargin, const QString& IndentChar,
                    bool SameLine, bool UsePageBreaks);
    // The lines pMultiline writes for `PrintVar` between the margins, without an indent,
    // in the current font; an empty text is one empty line.
    QStringList WrapLines(const QString& PrintVar, double LeftMargin, double RightMargin) const;
    // Centred in the column (ColWidth -1: to the right edge); a text wider than the
    // paper is wrapped by pCenterMultiline.
    void pCenter(const QString& PrintVar, bool SameLine, double ColWidth, double LeftMargin);
    // RightMargin -1: the paper width.
    void pCenterMultiline(const QString& PrintVar, double LeftMargin, double RightMargin, bool RemoveCrLf,
                          bool SameLine);
    // Ends at RightMargin (-1: written at the current position).
    void pRightJust(const QString& PrintVar, double RightMargin, bool SameLine);
    // Ends xFromRight inches before the right edge.
    void pRightTab(const QString& PrintVar, double xFromRight, bool SameLine);
    // Turned anticlockwise by Degree (0..359) about the top-left corner of its cell, in
    // the current face and size; the position does not move.
    void pPrintRotate(const QString& PrintVar, int Degree, double LeftMargin);
    // "Printed: Tue. Mar. 5, 2024 @ 3:07 PM" in 9 points.
    void pPrintedDate(bool PrintCentered, double LeftMargin, bool SameLine);
    void pCancled();
    void pBullet(double LeftMargin);
    // Fillers up to RightMargin: they stop at the paper's right edge and when a write
    // does not move the position.
    void pDots(double RightMargin, double LeftMargin);
    void pSpaces(double RightMargin, double LeftMargin, bool UseSymbol);
    void pHalfSpace();
    void pQuarterSpace();
    void p15Space();

    // --- Rules and shapes (the position is kept unless said otherwise)
    // The space pLine with IncludeSpace leaves above its rule and again below it.
    static constexpr double kRuleGap = 0.03;
    // LineWidth above 0 applies to this line only; otherwise DrawWidth.
    void pLine(double LeftMargin, double RightMargin, int LineWidth, bool IncludeSpace);
    void pDoubleLine(double LeftPos, double RightPos, int LineWidth, bool IncludeSpace);
    // BottomPos -1: the footer's line.
    void pVerticalLine(double LeftPos, double TopPos, double BottomPos, int LineWidth);
    // FilledBox is a fill style: 1 outline only, 0 solid, 2..7 hatches.
    void pBox(double bLeft, double bTop, double bWidth, double bHeight, int ColorLine, int ColorFill,
              int FilledBox);
    // Ends with the position at the centre.
    void pCircle(double bLeft, double bTop, double bRadius, int ColorLine, int ColorFill, int FilledCircle,
                 double AspectRatio);
    // An empty picture draws nothing.
    void pPrintPicture(const QImage& NewPic, double LeftMargin, double TopMargin, double pWidth,
                       double pHeight, bool ScaleToFit, bool MaintainRatio);

    // --- Measures and string functions
    double GetTextWidth(const QString& TextString) const;
    double GetTextHeight(const QString& TextString) const;
    static QString GetRemoveCRLF(const QString& TextString);
    static QString GetStripQuotes(const QString& TextString);
    static QString GetFormalCase(const QString& TextString);

    // --- For the preview window and tests
    // The image of a finished preview page while the preview is shown; "" otherwise.
    QString PageFile(int index) const;
    // The page being drawn.
    const print::Page& CurrentPage() const { return m_page; }
    // A finished page of the document on preview, while the preview is shown (the
    // preview prints single pages from it at the printer's resolution); nullptr
    // otherwise.
    const print::Page* FinishedPage(int index) const;
    // The clock of pPrintedDate (nullptr: the system's).
    static void SetClock(std::function<QDateTime()> clock);

private:
    struct DrawState {
        print::FontSpec font{QStringLiteral("Arial"), 10};
        double x = 0;
        double y = 0;
        int foreColor = 0;
        int backColor = 0xFFFFFF;
        bool fontTransparent = true;
        int drawWidth = 1; // printer: as set; canvas: pixels
    };

    DrawState& st() { return m_toPrinter ? m_printer : m_canvas; }
    const DrawState& st() const { return m_toPrinter ? m_printer : m_canvas; }

    double TW(const QString& text) const { return GetTextWidth(text); }
    double TH(const QString& text) const { return GetTextHeight(text); }
    // `width` is the text's width when the caller has measured it already.
    void Write(const QString& text, bool sameLine, std::optional<double> width = std::nullopt);
    void FillTo(double rightMargin, const QString& filler);
    void AddLine(double x1, double y1, double x2, double y2, int lineWidth);
    int PenFor(int width) const;
    print::ShapeStyle StyleFor(int colorLine, int colorFill, int fillStyle) const;
    void PrimeBackground();
    void EndPage();

    DrawState m_printer;
    DrawState m_canvas;
    bool m_toPrinter = true;
    int m_orientation = 1;
    int m_colorMode = 2;
    double m_paperW = 0;
    double m_paperH = 0;
    QString m_title;
    QString m_subTitle;
    QString m_documentName;
    bool m_titleItalic = true;
    int m_pageIndex = 0;
    print::Page m_page;
    std::vector<print::Page> m_finished;
    std::unique_ptr<print::PageSink> m_sink;
};
