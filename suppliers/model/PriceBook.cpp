/*
 * Reads a supplier's price book over a connection of its own. Open checks the file and keeps the
 * business row's company line and ordering code and server; Close drops the connection and clears
 * those texts. Products are counted and fetched one row at a time, optionally filtered on one
 * pattern-book column that condition builds from BookColumn. The static helpers compute a trade
 * price and an online order address without touching the database.
 */
#include "suppliers/model/PriceBook.h"

#include "core/model/DatabaseFiles.h"
#include "core/model/Values.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Schema.h"
#include "platform/runtime/VbFormat.h"

#include <QUrl>

namespace {

// The pattern books Book0001 to Book0030; this bounds both the codes BookColumn accepts and the
// columns ProductAt reads.
constexpr int kBooks = 30;

QString text(const db::Variant& v) {
    // A null reads as an empty string.
    return v.IsNull() ? QString() : v.Text();
}
QString fieldText(const db::Recordset& rs, const char* field) {
    return text(rs.Fields(QString::fromLatin1(field)).Value());
}
QString fieldText(const db::Recordset& rs, int field) {
    return text(rs.Fields(field).Value());
}

} // namespace

bool PriceBook::Open(const QString& path, rt::ErrorInfo* error) {
    // Closing first drops any earlier book's connection and texts, so nothing from it survives a
    // failed open.
    Close();
    // Checked and upgraded like every other database file of the program.
    if (!db::OpenDatabase(m_connection, path, PriceBookSchema(), error))
        return false;
    try {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM TBL_BUSINESS_INFO"), m_connection);
        // With no business row the three texts stay empty, so OrdersOnline is false while the open
        // still succeeds.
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
        // A failed read closes the freshly opened connection, so IsOpen is false whenever Open
        // returns false.
        Close();
        return rt::Fail(error, e.description, e.number, e.source);
    }
}

void PriceBook::Close() {
    if (IsOpen())
        m_connection.Close();
    m_companyLine.clear();
    m_zellCode.clear();
    m_zellServerPath.clear();
}

std::optional<std::pair<QString, QList<db::Variant>>> PriceBook::condition(const QString& bookCode) const {
    if (bookCode.trimmed().isEmpty())
        return std::pair<QString, QList<db::Variant>>{};
    const std::optional<QString> column = BookColumn(bookCode);
    if (!column)
        return std::nullopt;
    // The column is one of the thirty checked above; the code itself is bound.
    return std::pair<QString, QList<db::Variant>>{QStringLiteral(" WHERE %1 = ?").arg(*column),
                                                  {bookCode.trimmed()}};
}

std::optional<long long> PriceBook::ProductCount(const QString& bookCode, rt::ErrorInfo* error) const {
    const auto where = condition(bookCode);
    if (!where)
        return std::nullopt;
    return db::Try(error, [&] {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT COUNT(*) FROM tbl_AR_Products") + where->first, m_connection,
                where->second);
        return rs.Fields(0).Value().ToLong();
    });
}

std::optional<PriceBookProduct> PriceBook::ProductAt(long long position, const QString& bookCode,
                                                     rt::ErrorInfo* error) const {
    const auto where = condition(bookCode);
    // A negative position would make the OFFSET invalid, so it is refused before any query.
    if (!where || position < 0)
        return std::nullopt;
    QString books;
    // Builds ", Book0001" through ", Book0030", each number padded with zeros to four digits.
    for (int i = 1; i <= kBooks; ++i)
        books += QStringLiteral(", Book%1").arg(i, 4, 10, QLatin1Char('0'));
    return db::Try(error,
                   [&]() -> std::optional<PriceBookProduct> {
                       db::Recordset rs;
                       // LIMIT 1 OFFSET over PK order yields the row at that 0-based position, the
                       // same ordering ProductCount counts over. The position is bound after the
                       // book code, matching the placeholders' order.
                       rs.Open(QStringLiteral(
                                   "SELECT PK, SName, ProductNameCode, ProductReference, SuppliersRRP, "
                                   "DesignName, Category, Collection, Compostion, Discountinued, Rubtest") +
                                   books + QStringLiteral(" FROM tbl_AR_Products") + where->first +
                                   QStringLiteral(" ORDER BY PK ASC LIMIT 1 OFFSET ?"),
                               m_connection, where->second + QList<db::Variant>{position});
                       if (rs.IsEOF())
                           return std::nullopt;
                       PriceBookProduct p;
                       // A null PK reads as 0.
                       p.pk = rs.Fields(0).Value().IsNull() ? 0 : int(rs.Fields(0).Value().ToLong());
                       // One slot per selected column from 1 to 10. The null slot is column 4,
                       // SuppliersRRP, which is read as a held amount rather than text.
                       QString* const texts[] = {&p.sName,      &p.productNameCode, &p.productReference,
                                                 nullptr,       &p.designName,      &p.category,
                                                 &p.collection, &p.compostion,      &p.discountinued,
                                                 &p.rubtest};
                       int field = 1;
                       for (QString* box : texts) {
                           if (box)
                               *box = fieldText(rs, field);
                           else
                               p.suppliersRRP = ReadHeldFigure(rs.Fields(field).Value(), FigureKind::Amount);
                           ++field;
                       }
                       // After the loop field is 11, the first book column, so books holds
                       // Book0001 to Book0030 in order.
                       for (int i = 0; i < kBooks; ++i)
                           p.books << fieldText(rs, field++);
                       return p;
                   })
        .value_or(std::nullopt);
}

std::optional<QString> PriceBook::BookColumn(const QString& bookCode) {
    // Only the first four characters after trimming count; for example, " 0007/A " gives "0007"
    // and so "Book0007".
    const QString book = bookCode.trimmed().left(4);
    bool number = false;
    const int n = book.toInt(&number);
    // The size check refuses codes shorter than four characters. The '+' check refuses a text like
    // "+012", which toInt would read as 12. A leading '-' gives a negative number, which n < 1
    // refuses.
    if (book.size() != 4 || !number || book.front() == QLatin1Char('+') || n < 1 || n > kBooks)
        return std::nullopt;
    return QStringLiteral("Book") + book;
}

QString PriceBook::TradePrice(const QString& rrp, const QString& rate) {
    // Example: RRP "9.99" and rate "33" give a discount of 3.2967, rounded to 3.30 before
    // subtracting, so the result is "6.69".
    const double price = MoneyVal(rrp);
    const double discount = rt::RoundTo(price * MoneyVal(rate) / 100, 2);
    return rt::Format(price - discount, QStringLiteral("#,##0.00"));
}

std::optional<QString> PriceBook::OrderUrl(const OnlineOrder& order) {
    // Only the exact text "0" after trimming is refused; an empty or non-numeric quantity still
    // builds an address.
    if (order.qty.trimmed() == QLatin1String("0"))
        return std::nullopt;
    QString server = order.serverPath.trimmed();
    // A slash is added only when the path lacks one, so the script path always follows a
    // separator.
    if (!server.endsWith(QLatin1Char('/')))
        server += QLatin1Char('/');
    // The '+' signs join the order parts inside one product value; encoding later turns them into
    // %2B.
    const QString product = QStringLiteral("Account No: ") + order.accountRef.trimmed() +
                            QStringLiteral(" Order Info : ") + order.supplierName + QLatin1Char('+') +
                            order.productName + QLatin1Char('+') + order.category + QLatin1Char('+') +
                            order.productCode;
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
