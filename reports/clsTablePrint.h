#pragma once

#include "platform/print/DisplayList.h"

#include <QImage>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace print {
class ReportSurface;
}

// A grid of cells (text, font and picture each) with header rows, an optional footer
// row, merged cells and page breaks, drawn on a report surface in its own units
// (inches). Setting Rows, Cols or HeaderRows re-dimensions every array and clears it;
// an invalid value raises error 380 (rt::ErrorInfo) and changes nothing. Cell setters
// take -1 for "every row" or "every column".
class clsTablePrint {
public:
    clsTablePrint();

    bool PrintHeaderOnEveryPage = false;
    bool CenterMergedHeader = false;
    double RowHeightMin = 0;
    double HeaderRowHeightMin = 0;
    double FooterRowHeightMin = 0;
    bool ResizeCellsToPicHeight = false;

    // Raised when a page is full and rows remain: the 0-based last row drawn; set cancel
    // to stop, topSet when the handler has placed the surface's CurrentY itself.
    std::function<void(int lLastPrintedRow, bool& bCancel, bool& TopMarginAlreadySet, print::ReportSurface&)>
        NewPage;

    QImage PictureMatrix(int Row, int Col) const;
    void PictureMatrix(int Row, int Col, const QImage& picture);
    int HeaderRows() const { return m_headerRows; }
    void HeaderRows(int value);
    double CellXOffset = 0;
    double CellYOffset = 0;
    int FooterLineThickness = 1;
    int HeaderLineThickness = 1;
    int LineThickness = 1;
    double MarginLeft = 0;
    double MarginBottom = 0;
    double MarginTop = 0;
    QString FooterText(int Col) const;
    void FooterText(int Col, const QString& text);
    print::FontSpec FooterFont(int Col) const;
    void FooterFont(int Col, const print::FontSpec& font);
    bool HasFooter = true;
    // 0 left, 1 centred, 2 right.
    int ColAlignment(int Col) const;
    void ColAlignment(int Col, int alignment);
    print::FontSpec HeaderFont(int Row, int Col) const;
    void HeaderFont(int Row, int Col, const print::FontSpec& font);
    QString HeaderText(int Row, int Col) const;
    void HeaderText(int Row, int Col, const QString& text);
    // Reading returns the column's first cell's font.
    print::FontSpec ColFont(int Col) const;
    void ColFont(int Col, const print::FontSpec& font);
    bool MergeHeaderRow(int Row) const;
    void MergeHeaderRow(int Row, bool merge);
    bool MergeHeaderCol(int Col) const;
    void MergeHeaderCol(int Col, bool merge);
    bool MergeRow(int Row) const;
    void MergeRow(int Row, bool merge);
    bool MergeCol(int Col) const;
    void MergeCol(int Col, bool merge);
    QString TextMatrix(int Row, int Col) const;
    void TextMatrix(int Row, int Col, const QString& text);
    print::FontSpec FontMatrix(int Row, int Col) const;
    void FontMatrix(int Row, int Col, const print::FontSpec& font);
    int Rows() const { return m_rows; }
    void Rows(int value);
    int Cols() const { return m_cols; }
    void Cols(int value);
    double ColWidth(int Col) const;
    void ColWidth(int Col, double width);

    // Body rows that fit on a page below MarginTop; 0 when a body row has no height.
    double CalcNumRowsPerPage(print::ReportSurface& objOutput, bool bWithHeader,
                              std::optional<bool> bWithFooter = {});
    // Draws the body from row lRowToStart on at the surface's CurrentY, pages numbered
    // from lStartPage. A row taller than a page is drawn on a page of its own (cut off by
    // the page's edge), so drawing always advances. Leaves CurrentY below what was drawn
    // and the surface's font as it was.
    void DrawTable(print::ReportSurface& objOutput, int lRowToStart, int lStartPage);

private:
    struct Heights {
        double body = 0, header = 0, footer = 0;
    };
    Heights MeasureRows(print::ReportSurface& out) const;
    void Redim(int rows, int cols, int headerRows);
    double ColLeft(int col) const;
    void DrawCell(print::ReportSurface& out, const QRectF& cell, const QString& text,
                  const print::FontSpec& font, const QImage& picture, int alignment);
    double DrawHeader(print::ReportSurface& out, double top, double height);
    void DrawBody(print::ReportSurface& out, double top, double height, int first, int last);
    void DrawFooter(print::ReportSurface& out, double top, double height);

    int m_rows = 5, m_cols = 2, m_headerRows = 1;
    std::vector<std::vector<QString>> m_text, m_headerText;
    std::vector<std::vector<print::FontSpec>> m_font, m_headerFont;
    std::vector<std::vector<QImage>> m_picture;
    std::vector<QString> m_footerText;
    std::vector<print::FontSpec> m_footerFont;
    std::vector<double> m_width;
    std::vector<int> m_align;
    std::vector<bool> m_mergeCol, m_mergeHeaderCol, m_mergeRow, m_mergeHeaderRow;
};
