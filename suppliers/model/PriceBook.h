#pragma once

#include "platform/runtime/ErrorInfo.h"

#include "core/model/HeldFigure.h"
#include "platform/db/Connection.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// One product of a supplier's price book (tbl_AR_Products).
struct PriceBookProduct {
    int pk = 0;
    QString sName;
    QString productNameCode;
    QString productReference;
    HeldFigure suppliersRRP; // a price as the supplier's book holds it
    QString designName;
    QString category;
    QString collection;
    QString compostion;
    QString discountinued;
    QString rubtest;
    QStringList books; // its code in each pattern book, Book0001 to Book0030
};

// What an online order sends: the supplier's ordering server and the workroom's identity
// there, the account reference and the product.
struct OnlineOrder {
    QString serverPath; // ZellServerPath
    QString userID;     // ZellCode
    QString accountRef;
    QString supplierName;
    QString productName;
    QString category;
    QString productCode;
    QString price; // the RRP box
    QString qty;
};

// A supplier's price book: a database file of its own, opened on its own connection so
// that the program's main connection always serves the main database. The file holds the
// supplier's business row (TBL_BUSINESS_INFO) and its products.
class PriceBook {
public:
    // Opens the file and reads its business row. False, with the reason in `error`, when
    // it cannot be opened or read; the book is then closed.
    bool Open(const QString& path, rt::ErrorInfo* error = nullptr);
    void Close();
    bool IsOpen() const { return m_connection.State() != 0; }

    // "CompanyName, Tele: Contactinfo, Website: Webaddress, Email: emailaddress".
    QString CompanyLine() const { return m_companyLine; }
    QString ZellCode() const { return m_zellCode; }
    QString ZellServerPath() const { return m_zellServerPath; }
    // Whether the supplier takes orders online (both the identity and the server are known).
    bool OrdersOnline() const { return !m_zellCode.isEmpty() && !m_zellServerPath.isEmpty(); }

    // The products in key order: all of them for an empty `bookCode`, else those whose
    // code in the pattern book of `bookCode` is the code itself. Read one at a time by
    // position (0-based), so a large book is never read whole. Nothing when the code names
    // no book (see BookColumn) or the position is past the end; nothing, with the reason in
    // `error`, when the book cannot be read (a book without the product table or a field).
    std::optional<long long> ProductCount(const QString& bookCode = QString(),
                                          rt::ErrorInfo* error = nullptr) const;
    std::optional<PriceBookProduct> ProductAt(long long position, const QString& bookCode = QString(),
                                              rt::ErrorInfo* error = nullptr) const;

    // The column of the pattern book a code belongs to: "Book" and its first four
    // characters, which must be "0001" to "0030" ("0012-45" → "Book0012").
    static std::optional<QString> BookColumn(const QString& bookCode);
    // The trade price: the RRP less the rate in percent of it, the discount rounded to
    // pence first; "#,##0.00". Texts that are no number count 0.
    static QString TradePrice(const QString& rrp, const QString& rate);
    // The address that places an online order, each value percent-encoded; nothing for a
    // quantity of "0" ("Select Qty").
    static std::optional<QString> OrderUrl(const OnlineOrder& order);

private:
    // The WHERE part and its value for a book code ("" and none for all products).
    std::optional<std::pair<QString, QList<db::Variant>>> condition(const QString& bookCode) const;

    db::Connection m_connection;
    QString m_companyLine;
    QString m_zellCode;
    QString m_zellServerPath;
};
