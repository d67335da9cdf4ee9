#include "ui/StringExtension.h"

#include <cmath>

namespace hoop {

namespace {

// `value` is already rounded to hundredths and under 1000: its digits are whole numbers.
std::string TwoDecimals(double value) {
    const long long cents = std::llround(value * 100);
    const int fraction = static_cast<int>(cents % 100);
    return std::to_string(cents / 100) + (fraction < 10 ? ".0" : ".") + std::to_string(fraction);
}

}  // namespace

std::string StringExtension::ToCurrency(std::int32_t value) {
    if (value < 1000) return std::to_string(value);
    // An int32 is below 1000^4, so at most three divisions: the table never runs out.
    static_assert(formatting.size() > 3);
    double x = value;
    std::size_t i = 0;
    while (x >= 1000) {
        x /= 1000;
        ++i;
    }
    // Halves round away from zero. Whole numbers know no locale, so the decimal separator is
    // always '.', the same on every device.
    return TwoDecimals(std::round(x * 100) / 100) + std::string(formatting[i]);
}

}  // namespace hoop
