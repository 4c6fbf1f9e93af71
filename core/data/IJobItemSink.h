#pragma once

#include <QString>
#include <QStringList>

// The job's item lines as a make-up wizard sees them: the job editor's item grid, rows 1 to
// ItemRows() below its header, columns 1 to 6 (price, description, record, tag, item number,
// extra text). The wizard writes its row here and then tells the job it changed, so it never
// needs the job editor's class.
class IJobItemSink {
public:
    virtual ~IJobItemSink() = default;

    virtual int ItemRows() const = 0;
    // The row selected in the grid (0 when none).
    virtual int CurrentItemRow() const = 0;
    virtual QString ItemCell(int row, int column) const = 0;
    // A new last row with `columns` as its columns 1, 2, ...
    virtual void AppendItemRow(const QStringList& columns) = 0;
    // Overwrites columns 1 to columns.size() of `row`; the others stay.
    virtual void SetItemCells(int row, const QStringList& columns) = 0;
    // The grid changed: write the job's item text again, reload it with its totals and mark
    // the job as changed.
    virtual void ItemsChanged() = 0;
};

// How the job opens a wizard: for a new item (State 0) or for its row `TxtRow` holding the
// record `Txtinfo` (State 1), view only for a posted job. Without a sink the wizard cannot
// hand anything over and shows no save button.
struct ItemWizardOpening {
    IJobItemSink* sink = nullptr;
    int State = 0;
    QString Txtinfo;
    QString TxtRow;
    bool viewOnly = false;
};

// A wizard window that the job can open by name and then hand its opening.
class IItemWizard {
public:
    virtual ~IItemWizard() = default;
    virtual void OpenForJob(const ItemWizardOpening& opening) = 0;
};
