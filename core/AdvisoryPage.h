#pragma once

#include <QString>

// The advisory page the main window writes into the program's own temporary folder: one
// line of HTML.
namespace AdvisoryPage {

QString Empty();

// The ticker with the company name and database path (escaped for HTML) and the three
// counts, written as plain numbers.
QString Ticker(const QString& company, const QString& dbPath, long newCustomers, long totalCustomers,
               long totalProducts);

} // namespace AdvisoryPage
