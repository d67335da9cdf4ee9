#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Phrase name -> text in the player's language. A phrase's name is its English text; placeholders
// are written "{0}". Rules:
// - The translations are gettext catalogues (po/*.po, compiled to hooprun.mo), read through the
//   C library. English is always complete; a phrase without a translation, or a language we do
//   not ship, reads as English; a phrase we do not know reads as its own name.
// - The shared instance takes its language from the environment as gettext orders it: LANGUAGE
//   (a colon-separated list: its first shipped language, else English), then the first set of
//   LC_ALL, LC_MESSAGES and LANG. SetLanguage overrides it.
// - "ll_CC" picks that shipped language, else the shipped "ll", else the one shipped "ll_XX"
//   ("pt" and "pt_PT" read Brazilian Portuguese).
class Localization {
  public:
    static Localization& Instance();

    explicit Localization(std::string_view language = "en");

    // The shipped language codes, English first.
    static const std::vector<std::string>& Languages();
    // Every phrase name the catalogues translate.
    static std::vector<std::string> Phrases();
    // The shipped language the variables ask for; null or empty variables are unset.
    static std::string LanguageFromLocale(const char* language, const char* lcAll, const char* lcMessages,
                                          const char* lang);
    static std::string SystemLanguage();

    // Unknown codes select English. Returns the language now in use.
    const std::string& SetLanguage(std::string_view code);
    const std::string& language() const { return language_; }
    // The language's decimal point: "." in English, "," in the others we ship.
    std::string_view decimalMark() const;

    std::string Get(std::string_view phrase) const;
    // Get(phrase) with its "{0}" replaced by `value`.
    std::string Format(std::string_view phrase, std::string_view value) const;

  private:
    std::string language_;
};

}  // namespace engine
