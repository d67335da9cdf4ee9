#include "engine/text/Localization.h"

#include <cctype>
#include <cstdlib>
#include <string>
#include <unordered_map>

#include "PhraseTable.h"

namespace engine {

namespace {

const std::unordered_map<std::string_view, const phrases::Row*>& RowsByName() {
    static const auto rows = [] {
        std::unordered_map<std::string_view, const phrases::Row*> byName;
        for (const phrases::Row& row : phrases::Table()) byName.emplace(row[0], &row);
        return byName;
    }();
    return rows;
}

std::size_t ColumnOf(std::string_view code) {
    for (std::size_t i = 0; i < phrases::kLanguages.size(); ++i)
        if (code == phrases::kLanguages[i]) return i;
    return 0;
}

bool IsSet(const char* variable) {
    return variable != nullptr && *variable != '\0';
}

}  // namespace

Localization& Localization::Instance() {
    static Localization localization(SystemLanguage());
    return localization;
}

Localization::Localization(std::string_view language) {
    SetLanguage(language);
}

const std::vector<std::string>& Localization::Languages() {
    static const std::vector<std::string> codes(phrases::kLanguages.begin(), phrases::kLanguages.end());
    return codes;
}

std::vector<std::string> Localization::Phrases() {
    std::vector<std::string> names;
    for (const phrases::Row& row : phrases::Table()) names.emplace_back(row[0]);
    return names;
}

std::string Localization::LanguageFromLocale(const char* lcAll, const char* lcMessages, const char* lang) {
    // The first set variable decides, even when it names a language we do not ship.
    const char* locale = IsSet(lcAll) ? lcAll : IsSet(lcMessages) ? lcMessages : IsSet(lang) ? lang : "";
    // "de_AT.UTF-8@euro" -> "de"; "C" and "POSIX" fall through to English.
    std::string code;
    for (const char* c = locale; *c != '\0' && std::isalpha(static_cast<unsigned char>(*c)); ++c)
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    return phrases::kLanguages[ColumnOf(code)];
}

std::string Localization::SystemLanguage() {
    return LanguageFromLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

const std::string& Localization::SetLanguage(std::string_view code) {
    column_ = ColumnOf(code);
    language_ = phrases::kLanguages[column_];
    return language_;
}

std::string Localization::Get(std::string_view phrase) const {
    const auto& rows = RowsByName();
    const auto it = rows.find(phrase);
    if (it == rows.end()) return std::string(phrase);
    const char* text = (*it->second)[column_];
    return (text != nullptr && *text != '\0') ? text : (*it->second)[0];
}

std::string Localization::Format(std::string_view phrase, std::string_view value) const {
    std::string text = Get(phrase);
    const std::size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}

}  // namespace engine
