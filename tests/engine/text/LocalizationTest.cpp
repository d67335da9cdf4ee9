#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>

#include "engine/text/Localization.h"

namespace {

using engine::Localization;

TEST(Localization, LanguageFollowsThePosixOrderOfTheLocaleVariables) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* expected;
    };
    const Case cases[] = {
        {nullptr, nullptr, "de_DE.UTF-8", "de"},
        {nullptr, nullptr, "fr_CA", "fr"},
        {nullptr, nullptr, "fr", "fr"},
        {nullptr, nullptr, "DE_at.utf8@euro", "de"},
        {nullptr, "fr_FR.UTF-8", "de_DE.UTF-8", "fr"},  // LC_MESSAGES before LANG
        {"de_CH.UTF-8", "fr_FR.UTF-8", "fr_FR", "de"},  // LC_ALL before both
        {"", "", "fr_BE.UTF-8", "fr"},                  // empty means unset
        {"pt_BR.UTF-8", nullptr, "de_DE.UTF-8", "en"},  // the deciding one is not shipped
        {"C", nullptr, "de_DE.UTF-8", "en"},
        {nullptr, nullptr, "POSIX", "en"},
        {nullptr, nullptr, "C.UTF-8", "en"},
        {nullptr, nullptr, nullptr, "en"},
        {nullptr, nullptr, "_.@", "en"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Localization::LanguageFromLocale(c.lcAll, c.lcMessages, c.lang), c.expected)
            << (c.lcAll ? c.lcAll : "-") << " / " << (c.lcMessages ? c.lcMessages : "-") << " / "
            << (c.lang ? c.lang : "-");
}

class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(Localization, SystemLanguageReadsTheEnvironment) {
    ScopedEnv all("LC_ALL", nullptr), messages("LC_MESSAGES", "fr_FR.UTF-8"), lang("LANG", "de_DE.UTF-8");
    EXPECT_EQ(Localization::SystemLanguage(), "fr");
}

TEST(Localization, TranslatesAndFallsBackToEnglish) {
    Localization german("de"), french("fr"), english("en");
    EXPECT_EQ(german.Get("FEVER!"), "FIEBER!");
    EXPECT_EQ(french.Get("Level"), "Niveau");
    EXPECT_EQ(english.Get("FEVER!"), "FEVER!");
    EXPECT_EQ(french.Format("challenge {0}", "7"), "défi 7");
    EXPECT_EQ(german.Format("go through {0} holes", "3"), "geh durch 3 Löcher");

    for (const Localization* l : {&german, &french, &english})
        EXPECT_EQ(l->Get("No such phrase"), "No such phrase") << l->language();

    Localization unknown("pt");
    EXPECT_EQ(unknown.language(), "en");
    EXPECT_EQ(unknown.Get("Level"), "Level");
    EXPECT_EQ(german.SetLanguage("xx"), "en");
    EXPECT_EQ(german.Get("FEVER!"), "FEVER!");
}

TEST(Localization, EveryPhraseIsTranslatedIntoEveryLanguage) {
    const auto phrases = Localization::Phrases();
    EXPECT_EQ(std::set<std::string>(phrases.begin(), phrases.end()).size(), phrases.size())
        << "duplicate row";
    ASSERT_GE(Localization::Languages().size(), 2u);
    EXPECT_EQ(Localization::Languages().front(), "en");
    for (const std::string& code : Localization::Languages()) {
        Localization l(code);
        for (const std::string& phrase : phrases) {
            const std::string text = l.Get(phrase);
            EXPECT_FALSE(text.empty()) << code << ": " << phrase;
            // A placeholder lost in translation would drop the number from the screen.
            EXPECT_EQ(text.find("{0}") != std::string::npos, phrase.find("{0}") != std::string::npos)
                << code << ": " << phrase;
            // A row that is missing its translation falls back to English; only these few read
            // the same in a language we ship.
            static const std::set<std::string> sameEverywhere = {"Level", "Skins", "Vibration"};
            if (code != "en" && !sameEverywhere.count(phrase)) {
                EXPECT_NE(text, phrase) << code;
            }
        }
    }
}

TEST(Localization, HoldsTheTextsTheGameShows) {
    const auto phrases = Localization::Phrases();
    for (const char* needed :
         {"Level", "FEVER!", "YOU WON!", "Watch AD", "Failed", "Complete", "challenge {0}",
          "go through {0} holes", "collect {0} balls", "destroy {0} obstacles", "get a snake of {0} balls"})
        EXPECT_NE(std::find(phrases.begin(), phrases.end(), needed), phrases.end()) << needed;
}

}  // namespace
