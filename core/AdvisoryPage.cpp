/*
 * Builds the advisory page as HTML strings. Empty is only the shared opening and closing tags.
 * Ticker puts a scrolling marquee of coloured font runs between them, escapes the company name and
 * path, and writes the counts with QString::number.
 */
#include "core/AdvisoryPage.h"

namespace AdvisoryPage {

namespace {

const QString kOpening = QStringLiteral("<html><body topmargin=9 leftmargin=0 bgcolor=#505050><b>");
const QString kClosing = QStringLiteral("</b></body></html>");
const QString kArrow = QStringLiteral("<img src='ar.bmp'></img>");

// Uses non-breaking spaces so the gaps between runs stay as wide as written instead of collapsing
// in HTML; spaces(3) gives three.
QString spaces(int n) {
    return QStringLiteral("&nbsp;").repeated(n);
}

// `colour` is six hex digits without the '#', and `text` is inserted as given. For example,
// run("80BF1C", t) gives <font face='tahoma' size=2 color=#80BF1C>t</font>.
QString run(const char* colour, const QString& text) {
    return QStringLiteral("<font face='tahoma' size=2 color=#") + QLatin1String(colour) + QLatin1Char('>') +
           text + QStringLiteral("</font>");
}

} // namespace

QString Empty() {
    return kOpening + kClosing;
}

QString Ticker(const QString& company, const QString& dbPath, long newCustomers, long totalCustomers,
               long totalProducts) {
    return kOpening + QStringLiteral("<marquee direction=left scrolldelay=150>") +
           run("EEEEEE", QStringLiteral("Company Name / Database path is : = ") + company.toHtmlEscaped() +
                             QStringLiteral(" - ") + dbPath.toHtmlEscaped() + spaces(10)) +
           run("FF931F", kArrow + spaces(5) + QStringLiteral("New customers = ") +
                             QString::number(newCustomers) + spaces(3)) +
           run("80BF1C", QStringLiteral("Total customers = ") + QString::number(totalCustomers) + spaces(3)) +
           run("FF931F", kArrow + spaces(5) + QStringLiteral("Total products = ") +
                             QString::number(totalProducts) + spaces(3)) +
           QStringLiteral("</marquee></marquee>") + kClosing;
}

} // namespace AdvisoryPage
