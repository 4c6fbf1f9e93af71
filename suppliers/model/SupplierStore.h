#pragma once

#include "platform/runtime/ErrorInfo.h"

#include "core/model/HeldFigure.h"
#include "core/model/RecordStore.h"

#include <QString>
#include <QStringList>
#include <optional>

// One supplier (tbl_AP_Supplier) as the supplier editor shows and saves it. The discount rates
// and the quantities they apply from are figures stored as plain numbers; every other column but
// the key, the account summary and the audit columns is the text of its box.
struct SupplierRecord {
    int pk = 0;
    QString supplierID; // "SUP-" and at least five digits; written only with a new supplier
    QString name;
    QString address;
    QString address1;
    QString address2;
    QString postCode;
    QString contactPerson;
    QString contactNo;
    QString memo; // "Remarks": lines end with CR LF
    QString suppliersDatabasePath;
    QString faxNumber;
    QString accountRef;
    QString repName;
    QString repNo;
    QString webAddress;
    QString emailAddress;
    HeldFigure intDiscount[3];
    HeldFigure intAmount[3];
    HeldFigure suppliersDiscountRate;
    // The account summary, stored as numbers so that the balance list compares them as
    // numbers. An empty one is stored Null.
    HeldFigure balance;
    HeldFigure totalDebt;
    HeldFigure prevPaid;
};

// The suppliers' data, without widgets: the supplier editor's row, the supplier codes,
// the delete rule and the store-category file of the supplier list.
class SupplierStore : public EditedRecordStore<SupplierRecord> {
public:
    SupplierStore() : EditedRecordStore(QStringLiteral("tbl_AP_Supplier"), QString(), &NewSuppliers()) {}
    // A new supplier, numbered when the editor opens: the payments to it and invoices from it
    // entered in its account history may be written under its code before its first save, and
    // go with it when it is never saved.
    static const NewRecordKind& NewSuppliers();

    // The figure columns: the member of a record holding each, its kind and its stored form.
    struct Figure {
        QString column;
        HeldFigure& (*of)(SupplierRecord&);
        FigureKind kind;
        FigureForm form;
    };
    static const QList<Figure>& Figures();

    // The open supplier; nothing when there is no row. Null texts read as empty.
    std::optional<SupplierRecord> Read() const;
    // Writes every column of the record; a new supplier also gets its key and code.
    // The audit columns name `userPK`. May be called again after a new supplier was
    // saved: the next save adds another row.
    SaveResult Save(const SupplierRecord& record, bool isNew, int userPK) override;

    // "SUP-" and the key padded to five digits: 12 → "SUP-00012", 123456 → "SUP-123456".
    static QString SupplierID(int pk);
    // A supplier still owed money (a stored balance above 0) cannot be deleted, whoever
    // asks; only an administrator may delete one that is not. Nothing, with the database's
    // error in `error`, when the balance cannot be read.
    static std::optional<DeleteVerdict> CheckDelete(int pk, bool isAdmin, rt::ErrorInfo* error = nullptr);
    static const QString kOwedMoney;

    // The line of the store-category file that adds a category named `name` to the
    // outside web-store database; the name is written as db::StoreSqlValue writes it.
    static QString CategoryLine(const QString& name);
    // Writes Category-list.txt (UTF-8) in the program folder, one line per name, replacing
    // any earlier file. False, with the reason in `error`, when it cannot be written (the
    // earlier file is then left as it was).
    static bool WriteCategoryFile(const QStringList& names, rt::ErrorInfo* error = nullptr);

    // The supplier's columns the editor shows, by the captions of their boxes.
    QList<ShownColumn> ShownColumns() const override;

protected:
    RowWriter Writer(const SupplierRecord& record) const override;
    // The account summary, worked from the supplier's ledger.
    QStringList workedColumns() const override { return accountColumns(); }
    std::optional<RowWriter> reworker(const QStringList& changedHere, rt::ErrorInfo* error) override;
};
