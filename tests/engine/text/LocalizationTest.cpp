/*
 * Checks how the language is chosen from the locale variables, how phrases are looked up and
 * filled in, and that each shipped language covers the whole phrase list. LanguageFromLocale is
 * tested with plain arguments and SystemLanguage with a changed environment. The lookups go
 * through gettext, whose state belongs to the whole process, so several tests keep objects of
 * different languages alive together and take turns between them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>

#include "engine/text/Localization.h"
#include "support/ScopedEnv.h"

namespace {

using engine::Localization;
using testing_support::ScopedEnv;

TEST(Localization, LanguageFollowsGettextsOrderOfTheVariables) {
    struct Case {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* expected;
    };
    // The first variable that is neither null nor empty decides alone, and a language that is not
    // shipped gives English instead of a look at the next variable. Region, encoding and modifier
    // are cut off and case is ignored: "DE_at.utf8@euro" becomes "de". In "sv:ru:de" the first
    // entry is not shipped, so "ru" wins. "_:." names no language at all, yet it still keeps
    // LANG's "de_DE" from being used.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", "de"},
        {nullptr, nullptr, nullptr, "fr_CA", "fr"},
        {nullptr, nullptr, nullptr, "es", "es"},
        {nullptr, nullptr, nullptr, "DE_at.utf8@euro", "de"},
        {nullptr, nullptr, "fr_FR.UTF-8", "de_DE.UTF-8", "fr"},     // LC_MESSAGES before LANG
        {nullptr, "ru_RU.UTF-8", "fr_FR.UTF-8", "fr_FR", "ru"},     // LC_ALL before both
        {"es", "ru_RU.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8", "es"},  // LANGUAGE before all
        {"", "", "", "fr_BE.UTF-8", "fr"},                          // empty means unset
        {nullptr, "sv_SE.UTF-8", nullptr, "de_DE.UTF-8", "en"},     // the deciding one is not shipped
        {"sv:ru:de", nullptr, nullptr, "fr_FR.UTF-8", "ru"},        // LANGUAGE is a priority list
        {"sv:fi", nullptr, nullptr, "fr_FR.UTF-8", "en"},           // none of it shipped: English
        {"en:de", nullptr, nullptr, nullptr, "en"},
        {"::de", nullptr, nullptr, nullptr, "de"},
        {nullptr, nullptr, nullptr, "pt_BR.UTF-8", "pt_BR"},
        {"pt_BR:pt", nullptr, nullptr, nullptr, "pt_BR"},
        {nullptr, nullptr, nullptr, "pt_PT.UTF-8", "pt_BR"},  // the one Portuguese we ship
        {nullptr, nullptr, nullptr, "pt", "pt_BR"},
        {nullptr, nullptr, nullptr, "ru_UA.KOI8-U", "ru"},
        {nullptr, "C", nullptr, "de_DE.UTF-8", "en"},
        {nullptr, nullptr, nullptr, "POSIX", "en"},
        {nullptr, nullptr, nullptr, "C.UTF-8", "en"},
        {nullptr, nullptr, nullptr, nullptr, "en"},
        {nullptr, nullptr, nullptr, "_.@", "en"},
        {"_:.", nullptr, nullptr, "de_DE", "en"},
    };
    // Streaming a null pointer is undefined, and "-" also tells an unset variable from an empty
    // one in the failure message.
    auto shown = [](const char* v) { return v ? v : "-"; };
    for (const Case& c : cases)
        EXPECT_EQ(Localization::LanguageFromLocale(c.language, c.lcAll, c.lcMessages, c.lang), c.expected)
            << shown(c.language) << " / " << shown(c.lcAll) << " / " << shown(c.lcMessages) << " / "
            << shown(c.lang);
}

TEST(Localization, SystemLanguageReadsTheEnvironment) {
    // All four variables are fixed, since a LANGUAGE or LC_ALL from the tester's own shell would
    // override the two that matter here.
    ScopedEnv language("LANGUAGE", nullptr), all("LC_ALL", nullptr), messages("LC_MESSAGES", "fr_FR.UTF-8"),
        lang("LANG", "de_DE.UTF-8");
    EXPECT_EQ(Localization::SystemLanguage(), "fr");
    ScopedEnv chosen("LANGUAGE", "ru");
    EXPECT_EQ(Localization::SystemLanguage(), "ru");
}

TEST(Localization, LookupsInOneLanguageLeaveTheUsersVariablesAlone) {
    // gettext reads LANGUAGE by itself and would look for Swedish or Finnish texts. The Russian
    // lookup must succeed in spite of it and leave the value as it was.
    ScopedEnv language("LANGUAGE", "sv:fi");
    Localization russian("ru");
    EXPECT_EQ(russian.Get("Play"), "Играть");
    ASSERT_NE(std::getenv("LANGUAGE"), nullptr);
    EXPECT_STREQ(std::getenv("LANGUAGE"), "sv:fi");
    ScopedEnv unset("LANGUAGE", nullptr);
    EXPECT_EQ(russian.Get("Back"), "Назад");
    // Unset has to stay unset; an empty string left behind would be a change too.
    EXPECT_EQ(std::getenv("LANGUAGE"), nullptr);
}

TEST(Localization, TranslatesAndFallsBackToEnglish) {
    Localization german("de"), french("fr"), english("en");
    EXPECT_EQ(german.Get("FEVER!"), "FIEBER!");
    EXPECT_EQ(french.Get("Level"), "Niveau");
    EXPECT_EQ(english.Get("FEVER!"), "FEVER!");
    // The phrase is looked up with its placeholder still in it and filled in afterwards; "Day 7"
    // itself is not a phrase in the catalogue.
    EXPECT_EQ(french.Format("Day {0}", "7"), "Jour 7");
    EXPECT_EQ(german.Format("Day {0}", "3"), "Tag 3");

    for (const Localization* l : {&german, &french, &english})
        EXPECT_EQ(l->Get("No such phrase"), "No such phrase") << l->language();

    Localization unknown("xx");
    EXPECT_EQ(unknown.language(), "en");
    EXPECT_EQ(unknown.Get("Level"), "Level");
    // SetLanguage returns the language now in force, not the one asked for. The object named
    // german reads English from here on.
    EXPECT_EQ(german.SetLanguage("xx"), "en");
    EXPECT_EQ(german.Get("FEVER!"), "FEVER!");
}

TEST(Localization, LanguagesTakeTurnsWithoutMixingTheirTexts) {
    // Each switch of language must drop gettext's cached translations of the last one.
    const Localization german("de"), spanish("es"), brazilian("pt_BR"), russian("ru");
    // The second round returns to each language after the others have been used, where a text kept
    // from another language would show.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(german.Get("Settings"), "Einstellungen");
        EXPECT_EQ(spanish.Get("Settings"), "Ajustes");
        EXPECT_EQ(brazilian.Get("Settings"), "Configurações");
        EXPECT_EQ(russian.Get("Settings"), "Настройки");
        EXPECT_EQ(Localization("en").Get("Settings"), "Settings");
    }
    // gettext answers an empty id with the catalogue's header text, which must not end up on the
    // screen.
    EXPECT_EQ(spanish.Get(""), "") << "the empty id is the catalogue's header";
}

TEST(Localization, EveryPhraseIsTranslatedIntoEveryLanguage) {
    const auto phrases = Localization::Phrases();
    // A set drops repeats, so the sizes differ as soon as one phrase is listed twice.
    EXPECT_EQ(std::set<std::string>(phrases.begin(), phrases.end()).size(), phrases.size())
        << "duplicate row";
    // With English alone the loop below would compare no translation at all.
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
            // A missing translation falls back to English; only these read the same in another
            // language.
            static const std::set<std::pair<std::string, std::string>> same = {
                {"de", "Level"}, {"de", "Skins"},   {"de", "Vibration"}, {"fr", "Vibration"},
                {"fr", "Menu"},  {"pt_BR", "Menu"}, {"pt_BR", "replay"}};
            // English is left out because the phrases are themselves the English texts. The
            // exceptions hold for one language each: "Menu" may stay as it is in French, but in
            // German it would count as untranslated.
            if (code != "en" && !same.count({code, phrase})) {
                EXPECT_NE(text, phrase) << code;
            }
        }
    }
}

TEST(Localization, HoldsTheTextsTheGameShows) {
    const auto phrases = Localization::Phrases();
    // The test above checks only the phrases that are listed, so a phrase dropped from the list
    // would go unnoticed there. These must be present by their exact text.
    for (const char* needed : {"Level", "FEVER!", "Failed", "Complete", "Paused", "Resume", "Menu"})
        EXPECT_NE(std::find(phrases.begin(), phrases.end(), needed), phrases.end()) << needed;
}

TEST(Localization, TheBannersChallengesAndReplayTextsFollowTheLanguage) {
    // Once left in English everywhere; a player of another language read them untranslated.
    const Localization german("de"), russian("ru");
    EXPECT_EQ(german.Get("YOU WON!"), "GEWONNEN!");
    EXPECT_EQ(german.Get("Watch AD"), "Werbung ansehen");
    EXPECT_EQ(german.Get("Replay last run"), "Letzten Lauf ansehen");
    EXPECT_EQ(german.Format("challenge {0}", "7"), "Herausforderung 7");
    EXPECT_EQ(german.Format("collect {0} balls", "24"), "sammle 24 Kugeln");
    // The number stands last here, though it is in the middle of the English phrase: the
    // placeholder goes where the translation puts it.
    EXPECT_EQ(russian.Format("destroy {0} obstacles", "15"), "разбейте препятствия: 15");
}

TEST(Localization, DecimalMarkFollowsTheLanguage) {
    const std::pair<const char*, const char*> marks[] = {{"en", "."}, {"de", ","},    {"fr", ","},
                                                         {"es", ","}, {"pt_BR", ","}, {"ru", ","}};
    for (const auto& [code, mark] : marks) EXPECT_EQ(Localization(code).decimalMark(), mark) << code;
    EXPECT_EQ(Localization("xx").decimalMark(), ".") << "an unknown language reads as English";
    // Ties the first row to the language that heads the shipped list.
    EXPECT_EQ(marks[0].first, Localization::Languages().front());
}

}  // namespace
