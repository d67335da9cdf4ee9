#include "ui/StringExtension.h"

#include <cmath>

#include "engine/text/Localization.h"

namespace hoop {

namespace {

// `value` is already rounded to hundredths and under 1000: its digits are whole numbers, which
// know no locale, so the language's own mark goes between them.
std::string TwoDecimals(double value, std::string_view decimalMark) {
    const long long cents = std::llround(value * 100);
    const int fraction = static_cast<int>(cents % 100);
    return std::to_string(cents / 100) + std::string(decimalMark) + (fraction < 10 ? "0" : "") +
           std::to_string(fraction);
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

std::string StringExtension::BalancedLines(std::string_view text, std::size_t lineLength) {
    std::string lines(text);
    if (text.size() <= lineLength) return lines;
    const std::size_t middle = text.size() / 2;
    std::size_t best = std::string::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ' ') continue;
        const auto distance = [middle](std::size_t at) { return at > middle ? at - middle : middle - at; };
        if (best == std::string::npos || distance(i) < distance(best)) best = i;
    }
    if (best != std::string::npos) lines[best] = '\n';
    return lines;
}

}  // namespace hoop
