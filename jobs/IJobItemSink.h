#pragma once

#include <QStringList>

// The job editor as a make-up wizard sees it: the item lines (price, description, the
// wizard's "~" record, wizard tag, item number, estimating-page information). A wizard
// that saves appends a line or replaces the one it was opened on; the editor rebuilds its
// item text, totals the job and marks it changed.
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

// A wizard window that writes item lines takes the editor's sink before it is shown.
class IJobItemWizard {
public:
    virtual ~IJobItemWizard() = default;
    virtual void SetItemSink(IJobItemSink* sink) = 0;
};
