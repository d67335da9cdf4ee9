#include "GettextCatalogue.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include "PhraseTable.h"

#ifndef HOOPRUN_LOCALEDIR
#define HOOPRUN_LOCALEDIR "/usr/local/share/locale"
#endif

// GNU gettext keeps found translations in a cache keyed by the locale's name, not by LANGUAGE;
// its manual's way to change the language at run time is to bump this counter, which drops them.
extern "C" int _nl_msg_cat_cntr;

namespace engine::text {

namespace {

constexpr const char* kDomain = "hooprun";

bool HoldsCatalogues(const std::filesystem::path& dir) {
    std::error_code ec;
    for (std::size_t i = 1; i < phrases::kLanguages.size(); ++i)
        if (std::filesystem::is_regular_file(
                dir / phrases::kLanguages[i] / "LC_MESSAGES" / (std::string(kDomain) + ".mo"), ec))
            return true;
    return false;
}

std::string FindDirectory() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const std::filesystem::path beside = exe.parent_path().parent_path() / "share" / "locale";
        if (HoldsCatalogues(beside)) return beside.string();
    }
    if (HoldsCatalogues(HOOPRUN_LOCALEDIR)) return HOOPRUN_LOCALEDIR;
    return {};
}

bool IsPlainC(const char* locale) {
    return locale == nullptr || std::strcmp(locale, "C") == 0 || std::strcmp(locale, "POSIX") == 0;
}

// The C library ignores LANGUAGE while messages are in the "C" locale, which is what a process
// has when the user's locale is unset or not installed; C.UTF-8 keeps English and lets it through.
bool MessagesLocaleHonoursLanguage() {
    const char* current = std::setlocale(LC_MESSAGES, nullptr);
    if (!IsPlainC(current)) return true;
    if (!IsPlainC(std::setlocale(LC_MESSAGES, ""))) return true;
    return std::setlocale(LC_MESSAGES, "C.UTF-8") != nullptr;
}

// Sets LANGUAGE for one lookup and puts the user's value back after it.
class ScopedLanguage {
  public:
    explicit ScopedLanguage(const std::string& language) {
        if (const char* old = std::getenv("LANGUAGE")) old_ = old;
        setenv("LANGUAGE", language.c_str(), 1);
    }
    ~ScopedLanguage() {
        if (old_)
            setenv("LANGUAGE", old_->c_str(), 1);
        else
            unsetenv("LANGUAGE");
    }
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;

  private:
    std::optional<std::string> old_;
};

}  // namespace

GettextCatalogue& GettextCatalogue::Instance() {
    static GettextCatalogue catalogue;
    return catalogue;
}

GettextCatalogue::GettextCatalogue() : directory_(FindDirectory()) {
    ready_ = !directory_.empty() && MessagesLocaleHonoursLanguage() &&
             bindtextdomain(kDomain, directory_.c_str()) != nullptr &&
             bind_textdomain_codeset(kDomain, "UTF-8") != nullptr;
}

const GettextCatalogue::Texts& GettextCatalogue::Load(const std::string& language) {
    if (auto it = languages_.find(language); it != languages_.end()) return it->second;
    Texts& texts = languages_[language];
    if (!ready_ || language == phrases::kLanguages[0]) return texts;
    const ScopedLanguage scoped(language);
    ++_nl_msg_cat_cntr;
    for (const char* phrase : phrases::Table()) texts.emplace(phrase, dgettext(kDomain, phrase));
    return texts;
}

std::string GettextCatalogue::Translate(const std::string& language, const std::string& phrase) {
    const Texts& texts = Load(language);
    const auto it = texts.find(phrase);
    // Only the listed phrases are in the catalogues (a test holds them to it).
    return it != texts.end() ? it->second : phrase;
}

}  // namespace engine::text
