#pragma once

#include <QString>

// Prices with and without VAT, by one rule wherever a price is taken apart or VAT is added:
// a rate is read by the one reader as a rate ("17.5%" is 17.5; "", "abc", "17,5" and a rate past
// 100 are 0), and a rate that is not a number above 0 is no VAT at all, so no price is ever
// divided by zero or grown by a negative rate. Amounts are worked to the penny, except those
// too large to hold pennies, which are kept as they are.
namespace vat {

// The rate a text holds (ReadFigure, FigureKind::Rate); 0 when it holds none.
double Rate(const QString& rate);

// A price that includes VAT at `rate` percent, without it: gross × 100 ÷ (100 + rate).
double NetOf(double gross, double rate);
double NetOf(double gross, const QString& rate);

// The VAT at `rate` percent on a net amount: net × rate ÷ 100.
double On(double net, double rate);
double On(double net, const QString& rate);

} // namespace vat
