#pragma once

#include <functional>

#include <QList>
#include <QString>
#include <QStringList>

class clsMultiPgPreview;

// The product list's three printouts, without widgets. A row is the list's columns after
// the first (1 = SName ... 13 = the key), so rows[i][n - 1] is column n.
enum class ProductPrintout { List, YourCodeLarge, YourCodeSmall };

struct ProductReportHeading {
    QString caption;
    double position; // inches
};

// What a printout shows: its title, font size, headings and the list columns of each row
// (0 = an empty column), one to a heading.
struct ProductReportLayout {
    QString title;
    int fontSize;
    QList<ProductReportHeading> headings;
    QList<int> columns;
};
ProductReportLayout ProductReportLayoutOf(ProductPrintout printout);

// Draws every page of the printout: header and headings on each page, a line before each
// row, a footer where a page ends. `subtitle` is under the title on every page. `progress`,
// when given, hears the number of rows drawn after each row.
void DrawProductReport(clsMultiPgPreview& rp, ProductPrintout printout, const QString& subtitle,
                       const QList<QStringList>& rows, const std::function<void(int)>& progress = {});
