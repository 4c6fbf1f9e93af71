#pragma once

#include "core/model/HeldFigure.h"
#include "core/model/JobOrderLine.h"
#include "core/model/RecordStore.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

// One purchase order (tbl_AR_StockOnOrder). The quantity is a figure, stored as a plain number;
// every other column but the key and the audit columns is the text of its box; the notes keep
// CR LF line breaks.
struct PurchaseOrderRecord {
    int pk = 0;
    QString reference;
    QString customerIDName;
    QString suppliersName;
    QString product;
    HeldFigure qty;
    QString dateCreated; // "dd-MMM-yyyy"
    QString dateOrdered;
    QString dateReceived;
    QString memo;
    QString status;
};

// The purchase orders' data, without widgets: the editor's row, the statuses, the dated
// note lines and what an order raised from a job line holds.
class PurchaseOrderStore : public RecordStore {
public:
    PurchaseOrderStore() : RecordStore(QStringLiteral("tbl_AR_StockOnOrder")) {}

    std::optional<PurchaseOrderRecord> Read() const;
    SaveResult Save(const PurchaseOrderRecord& record, bool isNew, int userPK);

    // The editor's status list, in order; the first is a new order's status.
    static const QStringList& Statuses();
    // The status an order raised from a job starts with (not one of the list's items).
    static const QString kFromJob;
    static const QString kOrdered;
    static const QString kReceived;

    // An order raised from a job line, created `today`: the supplier is the description
    // up to its first "," (the whole description when it has none).
    static PurchaseOrderRecord FromJobLine(const JobOrderLine& line, const QDate& today);
    // The two note lines of the "Ordered" (or "Received") button, each ended by CR LF.
    static QString NoteLines(bool received, const QDate& today);
    // A stored date as the editor shows it, "dd-MMM-yyyy"; a text that is no date as it is.
    static QString ShownDate(const QString& stored);
};
