/*
 * Lays out the texts of the toured screens with the game's font in each language and checks that
 * they fit their boxes, then checks that the phrases under the canvases are in the translation
 * catalogues. The fitting test sets a language, builds a new world for each tour stop, brings it
 * to that stop and measures what the canvases would draw. The language is process-wide state, so a
 * scope object sets it before the worlds are built and puts it back afterwards.
 */
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/UIButton.h"
#include "engine/canvas/UIText.h"
#include "engine/gl/FontMetrics.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Localization.h"
#include "game/ui/ScreenTour.h"
#include "game/ui/ScreenWorld.h"
#include "ui/LocalizedText.h"

namespace {

using testing_support::ScreenStop;
using testing_support::ScreenTour;
using testing_support::ScreenWorld;
using testing_support::WorldOptions;

// Below this a shrunk label is too small to read at a glance: its phrase wants a shorter
// translation or its box a new size.
constexpr float kSmallestReadableScale = 0.6f;
constexpr float kSlack = 1e-2f;  // of the line height: rounding, not a visible overrun

// The player's language for one scope.
class LanguageScope {
  public:
    // The old code is saved in the initialiser list, before the body replaces it; the other way
    // round, the destructor would restore the wrong language.
    explicit LanguageScope(const std::string& code) : before_(engine::Localization::Instance().language()) {
        engine::Localization::Instance().SetLanguage(code);
    }
    ~LanguageScope() { engine::Localization::Instance().SetLanguage(before_); }

  private:
    std::string before_;
};

// The font is opened on the first call and kept, so the many layouts of the tour do not load it
// again.
const engine::FontMetrics& GameFont() {
    static const std::unique_ptr<engine::FontMetrics> font = [] {
        std::string error;
        auto metrics = engine::FontMetrics::OpenGameFont(&error);
        EXPECT_NE(metrics, nullptr) << error;
        return metrics;
    }();
    return *font;
}

// Starts at the object itself and climbs to the root, so the nearest button wins; null means that
// no button holds the text. The result only names the place in failure messages.
const engine::UIButton* ButtonAbove(const engine::GameObject& object) {
    for (const engine::Transform* t = &object.transform(); t; t = t->parent())
        if (const auto* button = t->gameObject().GetComponent<engine::UIButton>()) return button;
    return nullptr;
}

// Does not ask whether an object is active, so phrases on closed screens count too. The set folds
// repeats into one.
void CollectPhrases(const engine::GameObject& object, std::set<std::string>& phrases) {
    if (const auto* localized = object.GetComponent<hoop::LocalizedText>()) phrases.insert(localized->phrase);
    for (const engine::Transform* child : object.transform().children())
        CollectPhrases(child->gameObject(), phrases);
}

// Every text drawn now, laid out with the game's own font, stays inside its own box: a
// button's caption in the button, a badge's word in the badge.
void ExpectEveryTextInsideItsBox(engine::Scene& scene, glm::vec2 screen) {
    for (const engine::Canvas* canvas : engine::CanvasSystem::Find(scene)->DrawOrder()) {
        for (const engine::CanvasDrawItem& item : canvas->BuildDrawList(screen)) {
            if (!item.text || item.text->plainText().find_first_not_of(' ') == std::string::npos) continue;
            const engine::UIButton* button = ButtonAbove(item.text->gameObject());
            const std::string where = button ? " on " + button->gameObject().name() : std::string();
            const std::string text = "'" + item.text->plainText() + "'" + where;
            const engine::TextBlock block = item.text->Layout(GameFont(), item.rect.size());
            EXPECT_GE(block.scale, kSmallestReadableScale) << text << " shrinks too far";
            // The slack grows with the font size: at size 50 a line may overrun by 0.5 on each
            // side.
            const glm::vec2 slack(kSlack * item.text->fontSize());
            for (const engine::TextLine& line : block.lines) {
                // A line's origin is its top left corner, measured from the box's minimum with y
                // upwards. With the box at (100, 200), an origin of (10, 50), a width of 80 and a
                // height of 20, the line spans (110, 230) to (190, 250).
                const glm::vec2 min = item.rect.min + glm::vec2(line.origin.x, line.origin.y - line.height);
                const glm::vec2 max = min + glm::vec2(line.width, line.height);
                EXPECT_TRUE(glm::all(glm::greaterThanEqual(min, item.rect.min - slack)) &&
                            glm::all(glm::lessThanEqual(max, item.rect.max + slack)))
                    << text << " runs past its box";
            }
        }
    }
}

TEST(LabelFit, EveryTextOfEveryScreenStaysInsideItsBoxInEveryLanguage) {
    const std::vector<ScreenStop> tour = ScreenTour();
    for (const std::string& language : engine::Localization::Languages()) {
        // Outlives each world built below, so no screen is made or torn down in another language.
        const LanguageScope scope(language);
        // Equal widths with two heights, 9:16 and 9:19.5.
        for (const glm::vec2 screen : {glm::vec2(540.0f, 960.0f), glm::vec2(540.0f, 1170.0f)}) {
            for (const ScreenStop& stop : tour) {
                SCOPED_TRACE(language + ": " + stop.name + " at " +
                             std::to_string(static_cast<int>(screen.y)));
                WorldOptions options;
                options.screen = screen;
                options.level = stop.level;
                options.cohort = stop.cohort;
                options.dailyOffered = stop.daily;
                // A new world for each stop, so that nothing opened at one stop is still there at
                // the next.
                ScreenWorld world(options);
                stop.reach(world);
                ExpectEveryTextInsideItsBox(world.scene, screen);
            }
        }
    }
}

TEST(LabelFit, EveryPhraseTheScreensAskForIsInTheCatalogues) {
    ScreenWorld world;
    std::set<std::string> asked;
    for (const engine::Canvas* canvas : engine::CanvasSystem::Find(world.scene)->DrawOrder())
        CollectPhrases(canvas->gameObject(), asked);
    // Without this, an empty set would skip the loop below and the test would pass having checked
    // nothing.
    ASSERT_FALSE(asked.empty());
    const std::vector<std::string> known = engine::Localization::Phrases();
    for (const std::string& phrase : asked)
        EXPECT_NE(std::find(known.begin(), known.end(), phrase), known.end())
            << "'" << phrase << "' is shown in English in every language";
}

}  // namespace
