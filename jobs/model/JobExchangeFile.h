#pragma once

#include "jobs/model/JobLines.h"
#include "platform/runtime/ErrorInfo.h"

#include <QString>
#include <QStringList>

// A job's item lines with a few customer details, as the exchange file (".vel") carries
// them from one job to another: an INI text with [Details] (OrderID, Address, Contact,
// "Tele No", "Fitting Date") and [Estimate] (Rowscount and the lines as Row1, Row2, ...).
// An item line is longer than a setting, so the lines are read whole.
struct JobExchange {
    QString orderID;
    QString name;
    QString contact;
    QString telephone;
    QString fittingDate;
    QStringList rows; // item lines without their line ends
};

// What an exchange file gives for import.
struct JobExchangeRows {
    QStringList rows; // the complete item lines, in file order
    // The same lines read as the job reads a typed line, each price in the form a typed line
    // keeps it ("  7  " and "1,000" are "7.00" and "1000.00").
    QList<JobItemLine> items;
    int skipped = 0; // lines left out: missing, or not ending in "|" (cut short)
    // Its description is not empty when the file gives no lines at all: the row count is
    // unreadable, or a row holds a figure that is no figure (each such row named, with its field).
    rt::ErrorInfo error;
};

namespace jobexchange {

// The file's lines for `job`. A line break inside a value becomes a blank.
QStringList Lines(const JobExchange& job);

// The item lines of a file's lines. Files of earlier releases named the lines String1,
// String2, ...; they are read when RowN is missing. A row count that is missing or not a
// whole number is an error; a negative count gives no lines. A row whose price is no figure
// ("abc", "1e400") is an error too: the file gives no lines, and the error names every such row.
JobExchangeRows Rows(const QStringList& lines);

// Writes or reads the file at `path` (an absolute path). Write replaces the file whole,
// readable and writable by its owner alone, or leaves it as it was and fills `error`;
// Read gives the error of an unreadable file.
bool Write(const QString& path, const JobExchange& job, rt::ErrorInfo* error);
JobExchangeRows Read(const QString& path);

} // namespace jobexchange
