#include "ui/StringExtension.h"

#include <charconv>
#include <cmath>

namespace hoop {

namespace {

std::string TwoDecimals(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return std::string(buffer, result.ptr);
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
    // Halves round away from zero. to_chars ignores the C locale, so the decimal separator is
    // always '.', the same on every device.
    return TwoDecimals(std::round(x * 100) / 100) + std::string(formatting[i]);
}

}  // namespace hoop
