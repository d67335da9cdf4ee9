#pragma once
#include <string>
#include <unordered_map>

namespace engine::text {

// The game's gettext domain, its compiled catalogues read by MoFile (no C library gettext, so
// the browser translates as the desktop does). Rules:
// - The catalogues are looked for in $HOOPRUN_LOCALEDIR when set (tests of builds whose
//   executables are elsewhere), beside the executable (<exe>/../share/locale, which holds in
//   the build tree and in a relocated install) and then in the configured install prefix.
// - Lookups are in the language asked for, whatever the process locale says; numbers and
//   other categories of the locale are left as they are ("C"), so traces stay the same.
// - A language's phrases are read all at once, the first time it is asked for, and kept; the
//   environment is never touched.
// - Without catalogues, or with a damaged one, texts read as English.
class GettextCatalogue {
  public:
    static GettextCatalogue& Instance();

    // The folder holding <lang>/LC_MESSAGES/hooprun.mo; empty when none was found.
    const std::string& directory() const { return directory_; }
    // `phrase` in `language` (a gettext code, "pt_BR"); the phrase itself without a translation.
    std::string Translate(const std::string& language, const std::string& phrase);

  private:
    GettextCatalogue();

    using Texts = std::unordered_map<std::string, std::string>;  // phrase -> translation
    const Texts& Load(const std::string& language);

    std::string directory_;
    std::unordered_map<std::string, Texts> languages_;
};

}  // namespace engine::text
