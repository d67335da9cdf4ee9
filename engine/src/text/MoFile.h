#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine::text {

// A compiled gettext catalogue (.mo), read by the engine itself so that every platform, the
// browser included, translates the same way. Rules:
// - Both byte orders are read; the header entry (empty original) and entries with a context or
//   plural forms are left out, since the game's phrases have neither.
// - Anything malformed (wrong magic, a table or string past the end, a string without its
//   closing NUL) refuses the whole file: nullopt, and `error` says what.
class MoFile {
  public:
    using Texts = std::unordered_map<std::string, std::string>;  // original -> translation

    static std::optional<Texts> Parse(std::string_view bytes, std::string* error = nullptr);
    // The file's texts; nullopt and `error` when it cannot be read or parsed.
    static std::optional<Texts> Read(const std::string& path, std::string* error = nullptr);
};

}  // namespace engine::text
