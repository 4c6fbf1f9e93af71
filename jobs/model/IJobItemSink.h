#pragma once

#include "core/model/OpenMode.h"

#include <QString>
#include <QStringList>

// A job as a make-up wizard sees it (the job's document, JobDocument): the item lines
// (price, description, the wizard's "~" record, wizard tag, item number, estimating-page
// information). A wizard that saves appends a line or replaces the one it was opened on;
// the job editor showing the job then rebuilds its item text and grid, totals the job and
// marks it changed.
class IJobItemSink {
public:
    virtual ~IJobItemSink() = default;
    // Data rows are numbered from 1.
    virtual int ItemCount() const = 0;
    virtual QStringList ItemLine(int row) const = 0;
    virtual void AddItemLine(const QStringList& fields) = 0;
    // False (nothing changed) for a row outside 1..ItemCount().
    virtual bool ReplaceItemLine(int row, const QStringList& fields) = 0;
};

// The job's header as a wizard prints it: its customer's name, code and one-line address
// and the job's order number.
struct JobHeader {
    QString customerName;
    QString customerCode;
    QString address;
    QString orderNumber;
};

// How the job opens a wizard: for a new item, or to edit or view (a posted job) its row
// `row` holding the record `Txtinfo`. Without a sink the wizard cannot hand anything over and
// shows no save button. The wizard knows the job only through this: its lines through the
// sink, its customer through the header.
struct ItemWizardOpening {
    IJobItemSink* sink = nullptr;
    QString Txtinfo; // the item's stored record, when it is opened to edit or to view
    // Opened from the estimating pages, whose row numbers are not the job's: an update finds
    // the job's row by the item number instead.
    bool byItemNumber = false;
    JobHeader job{};
    OpenMode mode = OpenMode::New;
    int row = 0; // the job's item row an edit or a view is of, from 1

    // The existing item `itemRow` holding `record`, to edit or to view.
    void Open(OpenMode how, int itemRow, const QString& record) {
        mode = how;
        row = how == OpenMode::New ? 0 : itemRow;
        Txtinfo = how == OpenMode::New ? QString() : record;
    }
    static ItemWizardOpening Of(IJobItemSink* sink, OpenMode how, int itemRow, const QString& record) {
        ItemWizardOpening opening;
        opening.sink = sink;
        opening.Open(how, itemRow, record);
        return opening;
    }
};

// A wizard window that writes item lines takes its opening from the job before it is shown.
class IJobItemWizard {
public:
    virtual ~IJobItemWizard() = default;
    virtual void OpenForJob(const ItemWizardOpening& opening) = 0;
};
