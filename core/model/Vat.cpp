#include "core/model/Vat.h"

#include "core/model/Values.h"
#include "platform/runtime/VbFormat.h"

#include <cmath>

namespace {

// Beyond this a double no longer holds a whole number of pennies.
constexpr double kLargestInPennies = 1e13;

bool isRate(double rate) {
    return std::isfinite(rate) && rate > 0;
}

double pennies(double amount) {
    return std::fabs(amount) < kLargestInPennies ? rt::RoundTo(amount, 2) : amount;
}

// a × b ÷ c, without running out of range on the way for an amount near the largest.
double scaled(double a, double b, double c) {
    const double product = a * b;
    return std::isfinite(product) ? product / c : a / c * b;
}

} // namespace

namespace vat {

double Rate(const QString& rate) {
    return ReadFigure(rate, FigureKind::Rate).value;
}

double NetOf(double gross, double rate) {
    return pennies(isRate(rate) ? scaled(gross, 100, 100 + rate) : gross);
}

double NetOf(double gross, const QString& rate) {
    return NetOf(gross, Rate(rate));
}

double On(double net, double rate) {
    return isRate(rate) ? pennies(scaled(net, rate, 100)) : 0;
}

double On(double net, const QString& rate) {
    return On(net, Rate(rate));
}

} // namespace vat
