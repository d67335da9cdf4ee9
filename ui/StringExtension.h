#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace hoop {

// The short form of scores and counts: 999, 1.23k, 1.50m, 2.15b; "1,23k" where the player's
// language writes a decimal comma.
class StringExtension {
  public:
    // Suffix by the number of divisions by 1000; with 32-bit values only k, m and b occur.
    static constexpr std::array<std::string_view, 19> formatting = {
        "", "k", "m", "b", "t", "q", "Q", "u", "U", "p", "P", "s", "S", "r", "R", "c", "C", "x", "X"};

    // Values below 1000 (every negative one too) as plain integers; larger ones divided by 1000
    // until below 1000, with two decimals and the suffix. The suffix is chosen before rounding,
    // so 999999 gives "1000.00k". The decimal mark is the player's language's.
    static std::string ToCurrency(std::int32_t value);
    static std::string ToCurrency(std::int32_t value, std::string_view decimalMark);

    // A text longer than `lineLength` characters broken into two lines at the space nearest its
    // middle, so that a wrapped goal never leaves one word alone on its second line; shorter
    // texts, and texts without a space, as they are.
    static std::string BalancedLines(std::string_view text, std::size_t lineLength);
};

}  // namespace hoop
