#pragma once
#include <array>
#include <span>

namespace engine::phrases {

// The languages we ship catalogues for, English (the phrases themselves) first. Codes are
// gettext's: a language, or a language and a territory where the territory matters.
inline constexpr std::array<const char*, 6> kLanguages = {"en", "de", "fr", "es", "pt_BR", "ru"};
// How each of them writes the decimal point, in the same order.
inline constexpr std::array<const char*, kLanguages.size()> kDecimalMarks = {".", ",", ",", ",", ",", ","};

// Every phrase the game translates, by its English text; po/hooprun.pot holds the same list.
std::span<const char* const> Table();

}  // namespace engine::phrases
