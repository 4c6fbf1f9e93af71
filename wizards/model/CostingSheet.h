#pragma once

#include <QString>

// The curtain wizard's costing sheet: plain text, lines joined by CR LF, for the print
// window. With prices it carries the summary with prices and the totals; without, the
// summary without prices only. A wizard opened without a job has lines to fill in by hand
// instead of the customer, and no estimate or item number.
namespace costingsheet {

struct Job {
    QString customerName; // the job's customer name
    QString customerCode;
    QString address;     // one line
    QString orderNumber; // the estimate reference
};

struct Inputs {
    bool withPrices = true;
    bool withJob = true;
    Job job;
    QString date; // today, in the system's short form
    QString itemNumber;
    QString room;
    QString description;
    QString summary; // the summary text with or without prices, as withPrices says
    QString subTotal;
    QString vatTotal;
    QString total;
};

QString Compose(const Inputs& in);

} // namespace costingsheet
