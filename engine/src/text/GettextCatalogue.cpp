/*
 * Picks the catalogue folder when the singleton is built, then answers lookups from one table per
 * language. Translate asks Load for the table; Load fills it through MoFile on the first request
 * and returns the kept one afterwards. A phrase without an entry comes back unchanged, so callers
 * need no error handling.
 */
#include "GettextCatalogue.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "MoFile.h"
#include "PhraseTable.h"

#ifndef HOOPRUN_LOCALEDIR
#define HOOPRUN_LOCALEDIR "/usr/local/share/locale"
#endif

namespace engine::text {

namespace {

constexpr const char* kDomain = "hooprun";

bool HoldsCatalogues(const std::filesystem::path& dir) {
    std::error_code ec;
    // Starts at 1 because Load never reads a file for language 0; one catalogue of another
    // language is enough.
    for (std::size_t i = 1; i < phrases::kLanguages.size(); ++i)
        if (std::filesystem::is_regular_file(
                dir / phrases::kLanguages[i] / "LC_MESSAGES" / (std::string(kDomain) + ".mo"), ec))
            return true;
    return false;
}

std::string FindDirectory() {
    if (const char* given = std::getenv("HOOPRUN_LOCALEDIR"); given && HoldsCatalogues(given)) return given;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Two parents up: /opt/game/bin/hooprun gives /opt/game/share/locale.
        const std::filesystem::path beside = exe.parent_path().parent_path() / "share" / "locale";
        if (HoldsCatalogues(beside)) return beside.string();
    }
    if (HoldsCatalogues(HOOPRUN_LOCALEDIR)) return HOOPRUN_LOCALEDIR;
    return {};
}

}  // namespace

GettextCatalogue& GettextCatalogue::Instance() {
    static GettextCatalogue catalogue;
    return catalogue;
}

GettextCatalogue::GettextCatalogue() : directory_(FindDirectory()) {}

const GettextCatalogue::Texts& GettextCatalogue::Load(const std::string& language) {
    if (auto it = languages_.find(language); it != languages_.end()) return it->second;
    // The entry exists before the file is read, so a missing or refused catalogue leaves an empty
    // table and is not tried again. Rehashing an unordered_map keeps references to its elements
    // valid, so tables returned earlier stay usable.
    Texts& texts = languages_[language];
    if (directory_.empty() || language == phrases::kLanguages[0]) return texts;
    const auto path =
        std::filesystem::path(directory_) / language / "LC_MESSAGES" / (std::string(kDomain) + ".mo");
    // A missing or damaged catalogue reads as English, like an untranslated phrase.
    if (auto read = MoFile::Read(path.string())) {
        for (const char* phrase : phrases::Table())
            if (auto it = read->find(phrase); it != read->end() && !it->second.empty())
                texts.emplace(phrase, std::move(it->second));
    }
    return texts;
}

std::string GettextCatalogue::Translate(const std::string& language, const std::string& phrase) {
    const Texts& texts = Load(language);
    const auto it = texts.find(phrase);
    // Only the listed phrases are in the catalogues (a test holds them to it).
    return it != texts.end() ? it->second : phrase;
}

}  // namespace engine::text
