#pragma once
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Floats to text and back, the same on every platform the game builds for (the browser's C++
// library has no floating-point to_chars/from_chars). Both keep to the "C" locale the game runs
// in, so '.' is always the decimal separator.

// The shortest "%g" text that reads back as exactly `v`.
inline std::string FloatText(float v) {
    char buffer[32];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(v));
        if (std::strtof(buffer, nullptr) == v) break;
    }
    return buffer;
}

// A decimal number as from_chars reads one: the whole text, no leading space or '+', no hex;
// "inf" and "nan" are numbers too (the caller decides whether to take them).
inline std::optional<float> ParseFloat(std::string_view text) {
    if (text.empty() || text.size() > 64 || text.front() == '+' || text.front() == ' ') return std::nullopt;
    for (const char c : text)
        if (c == 'x' || c == 'X' || c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' ||
            c == '\v' || c == '\0')
            return std::nullopt;
    const std::string copy(text);
    char* end = nullptr;
    const float v = std::strtof(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return std::nullopt;
    return v;
}

}  // namespace engine
