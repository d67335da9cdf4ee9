#pragma once
#include <array>
#include <cstddef>
#include <span>

namespace engine::phrases {

// Columns of the phrase table, in this order. English (column 0) doubles as the phrase name.
inline constexpr std::array<const char*, 3> kLanguages = {"en", "de", "fr"};

using Row = std::array<const char*, kLanguages.size()>;

std::span<const Row> Table();

}  // namespace engine::phrases
