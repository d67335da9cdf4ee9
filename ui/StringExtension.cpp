#include "ui/StringExtension.h"

#include <charconv>
#include <cmath>

#include "engine/text/Localization.h"

namespace hoop {

namespace {

// to_chars ignores the C locale: the '.' it writes is swapped for the language's own mark.
std::string TwoDecimals(double value, std::string_view decimalMark) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    std::string text(buffer, result.ptr);
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, decimalMark);
    return text;
}

}  // namespace

std::string StringExtension::ToCurrency(std::int32_t value) {
    return ToCurrency(value, engine::Localization::Instance().decimalMark());
}

std::string StringExtension::ToCurrency(std::int32_t value, std::string_view decimalMark) {
    if (value < 1000) return std::to_string(value);
    // An int32 is below 1000^4, so at most three divisions: the table never runs out.
    static_assert(formatting.size() > 3);
    double x = value;
    std::size_t i = 0;
    while (x >= 1000) {
        x /= 1000;
        ++i;
    }
    // Halves round away from zero.
    return TwoDecimals(std::round(x * 100) / 100, decimalMark) + std::string(formatting[i]);
}

}  // namespace hoop
