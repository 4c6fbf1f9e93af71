/*
 * Holds a connection to a price book and the business details read when it opens. Open reads the
 * first TBL_BUSINESS_INFO row into a company line and the Zell code and server path; Close drops
 * the connection and clears all three. FindByBookCode turns a book code into one of thirty Book
 * columns and lists the products filed under it. TradePrice and OrderUrl use no connection state:
 * one works out a discounted price, the other the online order address.
 */
#include "suppliers/PriceBook.h"

#include "core/data/modFunction.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/VbFormat.h"

#include <QUrl>

namespace {

// The highest book number; BookColumn accepts 0001 to 0030.
constexpr int kBooks = 30;

// A null field reads as an empty string, so the joined company line and product texts never hold a
// null.
QString fieldText(const db::Recordset& rs, const char* field) {
    const db::Variant v = rs.Fields(QString::fromLatin1(field)).Value();
    return v.IsNull() ? QString() : v.Text();
}

} // namespace

bool PriceBook::Open(const QString& path, QString* error) {
    // Closing first means reopening drops the previous connection and its business details before
    // anything is read.
    Close();
    try {
        m_connection.Open(path);
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM TBL_BUSINESS_INFO"), m_connection);
        // With no business row, Open still succeeds and the three texts stay empty.
        if (!rs.IsEOF()) {
            m_companyLine = fieldText(rs, "CompanyName") + QStringLiteral(", Tele: ") +
                            fieldText(rs, "Contactinfo") + QStringLiteral(", Website: ") +
                            fieldText(rs, "Webaddress") + QStringLiteral(", Email: ") +
                            fieldText(rs, "emailaddress");
            m_zellCode = fieldText(rs, "ZellCode");
            m_zellServerPath = fieldText(rs, "ZellServerPath");
        }
        return true;
    } catch (const db::DbError& e) {
        // error may be null, in which case the description is dropped.
        if (error)
            *error = e.description;
        // Close releases the connection if it got as far as opening, and clears the details, so a
        // failed Open leaves nothing half-read.
        Close();
        return false;
    }
}

void PriceBook::Close() {
    if (IsOpen())
        m_connection.Close();
    m_companyLine.clear();
    m_zellCode.clear();
    m_zellServerPath.clear();
}

std::optional<QList<PriceBookProduct>> PriceBook::FindByBookCode(const QString& bookCode) const {
    const std::optional<QString> column = BookColumn(bookCode);
    // A bad code gives nullopt, which callers can tell apart from a valid book with no products
    // (an empty list).
    if (!column)
        return std::nullopt;
    // The column is one of the thirty checked above; the code itself is bound.
    db::Recordset rs;
    // The query matches the trimmed code against the chosen column, with products in key order.
    rs.Open(
        QStringLiteral("SELECT SName, ProductNameCode, ProductReference, SuppliersRRP, DesignName, Category, "
                       "Collection FROM tbl_AR_Products WHERE %1 = ? ORDER BY PK ASC")
            .arg(*column),
        m_connection, {bookCode.trimmed()});
    QList<PriceBookProduct> products;
    for (; !rs.IsEOF(); rs.MoveNext())
        products.append({fieldText(rs, "SName"), fieldText(rs, "ProductNameCode"),
                         fieldText(rs, "ProductReference"), fieldText(rs, "SuppliersRRP"),
                         fieldText(rs, "DesignName"), fieldText(rs, "Category"),
                         fieldText(rs, "Collection")});
    return products;
}

std::optional<QString> PriceBook::BookColumn(const QString& bookCode) {
    // Only the first four characters of the trimmed code name the book: "0012ABC" uses "0012",
    // which is Book0012.
    const QString book = bookCode.trimmed().left(4);
    bool number = false;
    const int n = book.toInt(&number);
    // toInt accepts a leading sign, so "+012" is refused here by hand. "-001" and "0000" fail the
    // lower bound, "0031" the upper, and "12" the length.
    if (book.size() != 4 || !number || book.front() == QLatin1Char('+') || n < 1 || n > kBooks)
        return std::nullopt;
    // The column keeps the digits as typed, zeros included: "0007" gives "Book0007".
    return QStringLiteral("Book") + book;
}

QString PriceBook::TradePrice(const QString& rrp, const QString& rate) {
    const double price = MoneyVal(rrp);
    // The discount is rounded to cents before it is subtracted. With rrp "100.00" and rate "12.5"
    // the discount is 12.50 and the result is "87.50".
    const double discount = rt::RoundTo(price * MoneyVal(rate) / 100, 2);
    return rt::Format(price - discount, QStringLiteral("#,##0.00"));
}

std::optional<QString> PriceBook::OrderUrl(const OnlineOrder& order) {
    // Only a quantity that trims to exactly "0" gives no address; "00" or an empty quantity still
    // gives one.
    if (order.qty.trimmed() == QLatin1String("0"))
        return std::nullopt;
    QString server = order.serverPath.trimmed();
    // A server path missing its trailing slash gets one, so "srv" and "srv/" both lead to
    // "srv/cf/add.cfm?".
    if (!server.endsWith(QLatin1Char('/')))
        server += QLatin1Char('/');
    // The '+' signs joining supplier, product, category and code are literal. Percent-encoding
    // later sends them as %2B.
    const QString product = QStringLiteral("Account No: ") + order.accountRef.trimmed() +
                            QStringLiteral(" Order Info : ") + order.supplierName + QLatin1Char('+') +
                            order.productName + QLatin1Char('+') + order.category + QLatin1Char('+') +
                            order.productCode;
    // The parameters keep this order. Units is always "2", and price and qty are passed untrimmed.
    const std::pair<const char*, QString> items[] = {{"userid", order.userID.trimmed()},
                                                     {"product", product},
                                                     {"price", order.price},
                                                     {"units", QStringLiteral("2")},
                                                     {"qty", order.qty}};
    QString text;
    for (const auto& [name, value] : items) {
        if (!text.isEmpty())
            text += QLatin1Char('&');
        // Every value is encoded whole, "+" and "&" included, so none can add a parameter.
        text += QString::fromLatin1(name) + QLatin1Char('=') +
                QString::fromLatin1(QUrl::toPercentEncoding(value));
    }
    return server + QStringLiteral("cf/add.cfm?") + text;
}
