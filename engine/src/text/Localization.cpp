/*
 * Chooses one of the shipped languages and hands out phrases in it. The shared instance takes its
 * first language from the environment: the locale variables go through LanguageFromLocale and
 * Match, and the result through SetLanguage. Get and Format then pass the current language to
 * GettextCatalogue on each call, so a language change shows in the next text fetched, while
 * strings already returned stay as they were.
 */
#include "engine/text/Localization.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "GettextCatalogue.h"
#include "PhraseTable.h"

namespace engine {

namespace {

bool IsSet(const char* variable) {
    return variable != nullptr && *variable != '\0';
}

bool Ships(std::string_view code) {
    return std::find(phrases::kLanguages.begin(), phrases::kLanguages.end(), code) !=
           phrases::kLanguages.end();
}

// The shipped language for one locale name ("pt_BR.UTF-8@euro", "de", "C"); empty for none.
std::string Match(std::string_view locale) {
    std::string language, territory;
    // Letters only, so the scan stops at '_', '.' or '@': "pt_BR.UTF-8" gives "pt" and "BR", and
    // the encoding is ignored.
    std::size_t i = 0;
    for (; i < locale.size() && std::isalpha(static_cast<unsigned char>(locale[i])); ++i)
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(locale[i])));
    if (i < locale.size() && locale[i] == '_')
        for (++i; i < locale.size() && std::isalpha(static_cast<unsigned char>(locale[i])); ++i)
            territory += static_cast<char>(std::toupper(static_cast<unsigned char>(locale[i])));
    if (language.empty()) return {};
    // From exact to loose: language with territory, the bare language, then the first shipped
    // territory of that language. With "pt_BR" shipped and "pt" not, "pt_PT" ends at "pt_BR".
    if (const std::string full = language + "_" + territory; !territory.empty() && Ships(full)) return full;
    if (Ships(language)) return language;
    for (const char* code : phrases::kLanguages)
        if (std::string_view(code).starts_with(language + "_")) return code;
    return {};
}

}  // namespace

Localization& Localization::Instance() {
    // The environment is read once, on the first call; later changes to it are not seen here.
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
    const auto table = phrases::Table();
    return {table.begin(), table.end()};
}

std::string Localization::LanguageFromLocale(const char* language, const char* lcAll, const char* lcMessages,
                                             const char* lang) {
    const std::string english = phrases::kLanguages[0];
    if (IsSet(language)) {
        // A priority list, as gettext reads it: none of it shipped means English.
        std::string_view list(language);
        while (!list.empty()) {
            // Without a colon, find gives npos and substr takes the whole rest. An empty entry, as
            // in "fr::de", matches nothing and is passed over.
            const std::size_t colon = list.find(':');
            const std::string code = Match(list.substr(0, colon));
            if (!code.empty()) return code;
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        }
        return english;
    }
    // The first set variable decides, even when it names a language we do not ship.
    const char* locale = IsSet(lcAll) ? lcAll : IsSet(lcMessages) ? lcMessages : IsSet(lang) ? lang : "";
    const std::string code = Match(locale);
    return code.empty() ? english : code;
}

std::string Localization::SystemLanguage() {
    return LanguageFromLocale(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                              std::getenv("LANG"));
}

const std::string& Localization::SetLanguage(std::string_view code) {
    // Needs an exact shipped code, unlike Match: "pt_BR.UTF-8" would fall back to language 0. The
    // return value tells the caller which language was really taken.
    language_ = Ships(code) ? std::string(code) : std::string(phrases::kLanguages[0]);
    return language_;
}

std::string_view Localization::decimalMark() const {
    // kDecimalMarks runs parallel to kLanguages, so the two must keep the same order and length.
    for (std::size_t i = 0; i < phrases::kLanguages.size(); ++i)
        if (language_ == phrases::kLanguages[i]) return phrases::kDecimalMarks[i];
    return phrases::kDecimalMarks[0];
}

std::string Localization::Get(std::string_view phrase) const {
    return text::GettextCatalogue::Instance().Translate(language_, std::string(phrase));
}

std::string Localization::Format(std::string_view phrase, std::string_view value) const {
    std::string text = Get(phrase);
    const std::size_t at = text.find("{0}");
    // Only the first "{0}" is replaced, and the inserted value is not searched again. A text
    // without the placeholder comes back without the value.
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}

}  // namespace engine
