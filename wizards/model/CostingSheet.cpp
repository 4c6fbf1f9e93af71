/*
 * Builds the costing sheet by appending lines to a list in a fixed order, then joining them. The
 * order is: the customer block, the date, the job numbers, the room and description, the summary,
 * the optional totals block, and a closing "Office Use" line. Empty strings become the blank lines
 * between blocks.
 */
#include "wizards/model/CostingSheet.h"

#include <QStringList>

namespace costingsheet {

QString Compose(const Inputs& in) {
    QStringList lines;
    if (in.withJob) {
        lines << QStringLiteral("Customers Name: ") + in.job.customerName << QString()
              << QStringLiteral("Customers Ref Number: ") + in.job.customerCode << QString()
              << QStringLiteral("Customers Address: ") + in.job.address;
    } else {
        lines << QStringLiteral("Customers Name: __________________________________________") << QString()
              << QStringLiteral("Customers Ref Number: ____________________________________________ ");
    }
    // This blank line and the date appear whether or not there is a job. Only the estimate and
    // item numbers depend on withJob.
    lines << QString() << QStringLiteral("Date: ") + in.date;
    if (in.withJob)
        lines << QStringLiteral("Estimate Ref Number: ") + in.job.orderNumber
              << QStringLiteral("Item Number: ") + in.itemNumber;
    lines << QString() << QStringLiteral("Room Ref: ") + in.room << QString()
          << QStringLiteral("Room Description: ") + in.description << QString() << in.summary << QString();
    // The totals block is added only with prices and ends with its own blank line. The rule lines
    // are fixed text and do not depend on the values.
    if (in.withPrices)
        lines << QStringLiteral("Summary ==================================================") << QString()
              << QStringLiteral("Sub Total ............. ") + in.subTotal
              << QStringLiteral("Vat/Tax Total ........ ") + in.vatTotal
              << QStringLiteral("Total Price ........... ") + in.total << QString()
              << QStringLiteral("==========================================================") << QString();
    lines << QStringLiteral("Office Use");
    // Joining leaves no CR LF after the final "Office Use" line.
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace costingsheet
