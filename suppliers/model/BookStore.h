#pragma once

#include "core/model/PickedName.h"
#include "core/model/RecordStore.h"

#include <QDate>
#include <QString>
#include <optional>

// One pattern book (tbl_IC_Book) as its editor shows and saves it; the several-line
// texts keep CR LF line breaks. OverDue is never written.
struct BookRecord {
    int pk = 0;
    QString bookName;
    QString suppliersName;
    QString description;
    QString customer;
    QString dateOut; // "IN SHOP" or "dd-MMM-yyyy"
    QString dateBack;
    QString remarks; // the loan history
    QString location;
};

// The pattern books' data, without widgets: the editor's row, the loan history and the
// borrowing customer's text.
class BookStore : public RecordStore {
public:
    BookStore() : RecordStore(QStringLiteral("tbl_IC_Book")) {}

    std::optional<BookRecord> Read() const;
    // Refused (kPickedNameGone), with nothing written, when a name picked (SetPicked) no longer
    // names a record.
    SaveResult Save(const BookRecord& record, bool isNew, int userPK);
    void SetPicked(const QList<PickedName>& picked) { m_picked = picked; }

    static const QString kInShop;

    // The history block of a finished loan, written `today`; every line ends with CR LF.
    static QString HistoryBlock(const QString& customer, const QString& dateOut, const QString& dateBack,
                                const QDate& today);
    // The customer as the book records it: the name, then the code, the third address
    // line and the post code, each after a comma and only when not empty.
    static QString CustomerText(const QString& name, const QString& customerID, const QString& address3,
                                const QString& postCode);

private:
    QList<PickedName> m_picked;
};
