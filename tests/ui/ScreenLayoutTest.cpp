/*
 * Drives the game to a series of screens at two portrait sizes and checks that their text stays on
 * the screen and does not collide. Each entry of a phase table takes a fresh ScreenWorld to one
 * screen. TextBoxes then walks the canvases' draw lists and turns each visible line of text into a
 * box in pixels, measured with approximate letter widths instead of a real font. The test holds
 * each box against the screen's edges and against the boxes after it.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/TextLayout.h"
#include "engine/canvas/UIText.h"
#include "ui/BossBar.h"
#include "ui/ProgressBar.h"
#include "ui/ScreenWorld.h"
#include "ui/SponsorCard.h"

namespace {

using hoop::GameStats;
using testing_support::ScreenWorld;
using testing_support::WorldOptions;

// Advances of the bold rounded face the canvas draws with, rounded up: capitals and wide
// letters take about two thirds of the line height, most others a little over a half.
class RoundedBoldMetrics : public engine::TextMetrics {
  public:
    // The order of the tests matters: 'M' and 'W' have to be caught before the range of capitals,
    // or they would get 0.72 instead of 0.9. Characters beyond ASCII count as wide as capitals.
    // "Will" comes to 0.9 + 3 * 0.36 = 1.98.
    float Advance(std::uint32_t c) const override {
        if (c == ' ') return 0.27f;
        if (c == 'M' || c == 'W' || c == 'm' || c == 'w') return 0.9f;
        if ((c >= 'A' && c <= 'Z') || c > 0x7F) return 0.72f;
        if (c == 'i' || c == 'l' || c == 'j' || c == '!' || c == '.' || c == '1') return 0.36f;
        return 0.62f;
    }
};

struct Box {
    std::string text;
    engine::CanvasRect pixels;
};

// The ink of every text the canvases draw now, in pixels, leaving out what lies under a dark
// layer over the whole screen (a pop-up's shadow, a sponsor card).
std::vector<Box> TextBoxes(engine::Scene& scene, glm::vec2 screen) {
    static const RoundedBoldMetrics metrics;
    constexpr float kHiding = 0.75f;  // a layer this opaque leaves nothing below it to read
    std::vector<Box> boxes;
    for (const engine::Canvas* canvas : engine::CanvasSystem::Find(scene)->DrawOrder()) {
        for (const engine::CanvasDrawItem& item : canvas->BuildDrawList(screen)) {
            // The third component of 1 lets the matrix apply its translation as well as its scale.
            const glm::vec2 a = glm::vec2(item.toPixels * glm::vec3(item.rect.min, 1.0f));
            const glm::vec2 b = glm::vec2(item.toPixels * glm::vec3(item.rect.max, 1.0f));
            if (item.image) {
                // The corners are sorted with min and max because the transform may flip an axis.
                // Half a pixel of tolerance absorbs rounding: on a screen 960 high, a layer from
                // 0.4 to 959.6 still covers it.
                const bool wholeScreen = glm::all(glm::lessThanEqual(glm::min(a, b), glm::vec2(0.5f))) &&
                                         glm::all(glm::greaterThanEqual(glm::max(a, b), screen - 0.5f));
                // Dropping the boxes relies on the walk following the draw order: what was
                // gathered so far lies beneath this layer, while text met later is drawn over it
                // and stays in the list.
                if (wholeScreen && item.color.a >= kHiding) boxes.clear();
                continue;
            }
            if (!item.text) continue;
            // Skips empty text as well as text made of spaces, since the search finds nothing in
            // either.
            if (item.text->plainText().find_first_not_of(' ') == std::string::npos) continue;
            const engine::TextBlock block = item.text->Layout(metrics, item.rect.size());
            for (const engine::TextLine& line : block.lines) {
                // A line's box ends at origin.y and begins one line height before it. With an
                // origin of (10, 40), a width of 100 and a height of 30 it runs from (10, 10) to
                // (110, 40), counted from the rectangle's min corner.
                const glm::vec2 min = item.rect.min + glm::vec2(line.origin.x, line.origin.y - line.height);
                const glm::vec2 max = min + glm::vec2(line.width, line.height);
                const glm::vec2 p = glm::vec2(item.toPixels * glm::vec3(min, 1.0f));
                const glm::vec2 q = glm::vec2(item.toPixels * glm::vec3(max, 1.0f));
                boxes.push_back({item.text->plainText(), {glm::min(p, q), glm::max(p, q)}});
            }
        }
    }
    return boxes;
}

bool Overlap(const engine::CanvasRect& a, const engine::CanvasRect& b) {
    // Line boxes include the space above capitals and below the baseline; a sliver is fine.
    const float slack = 0.12f * std::min(a.size().y, b.size().y);
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y + slack < b.max.y && b.min.y + slack < a.max.y;
}

TEST(ScreenLayout, NoTextLeavesTheScreenOrRunsIntoAnotherAtNineBySixteenOrNineByNineteenAndAHalf) {
    // Entries that stop early keep the defaults: level 1, no cohort and no reward calendar.
    struct Phase {
        const char* name;
        std::function<void(ScreenWorld&)> reach;
        int level = 1;
        const char* cohort = "";
        bool daily = false;  // the reward calendar is offered over the menu
    };
    const Phase phases[] = {
        {"menu",
         [](ScreenWorld& w) {
             hoop::Main::SetScoreBest(1234567);
             // The world's first step showed the menu before this best score was set, so the menu
             // is hidden and shown once more.
             w.ui().menu->SetActive(false);
             w.ui().ShowMenu();
         }},
        {"menu after a win",
         [](ScreenWorld& w) {
             // The boss bar is driven to its end before the platform finishes, which makes this a
             // win and not just a finished platform.
             w.ReachBoss();
             while (!hoop::BossBar::Instance->isDone()) hoop::BossBar::Instance->UpdateProgress(true);
             GameStats::score = 98765;
             w.FinishPlatform(1);
             w.StepSeconds(1.6f);
         }},
        {"run in fever",
         [](ScreenWorld& w) {
             w.Tap("PlayButton");
             w.FinishPlatform(2);
             w.StepSeconds(0.6f);
             // The score is written straight into GameStats, so the progress bar has to be told to
             // pick it up before the text is measured.
             GameStats::score = 123456;
             hoop::ProgressBar::Instance->UpdateScore();
         }},
        {"boss", [](ScreenWorld& w) { w.ReachBoss(); }},
        {"end screen without lives",
         [](ScreenWorld& w) {
             w.publisher->videoAvailable = true;
             w.LoseOn(3);
         }},
        {"skip offer",
         [](ScreenWorld& w) {
             // Here the boss platform ends without the bar being driven to its end, unlike in the
             // win above.
             w.ReachBoss();
             w.FinishPlatform(1);
             w.StepSeconds(0.3f);
         },
         3, "Skip boss level"},
        {"mid-game offer",
         [](ScreenWorld& w) {
             w.publisher->interstitialReady = true;
             w.Tap("PlayButton");
             // Stops at 7, where the mid-level offer opens. ReachBoss would tap through that offer
             // and go on.
             while (GameStats::spawnCounter < 7) {
                 w.FinishPlatform(1);
                 w.StepSeconds(0.1f);
             }
             w.StepSeconds(1.6f);
         }},
        {"lives panel",
         [](ScreenWorld& w) {
             w.Tap("LivesButton");
             w.StepSeconds(0.6f);
         }},
        {"skins at level 1", [](ScreenWorld& w) { w.Tap("SkinsButton"); }},
        {"skins at level 30", [](ScreenWorld& w) { w.Tap("SkinsButton"); }, 30},
        {"backgrounds",
         [](ScreenWorld& w) {
             w.Tap("SkinsButton");
             w.Tap("BackgroundsTab");
         }},
        {"challenges", [](ScreenWorld& w) { w.Tap("ChallengesButton"); }},
        {"challenge pop-up",
         [](ScreenWorld& w) {
             w.Tap("ChallengesButton");
             w.Tap("Challenge13");
             w.StepSeconds(0.3f);
         }},
        {"settings",
         [](ScreenWorld& w) {
             w.Tap("SettingsButton");
             w.StepSeconds(0.6f);
         }},
        {"daily rewards", [](ScreenWorld& w) { w.StepSeconds(0.6f); }, 1, "", true},
        {"advert card",
         [](ScreenWorld& w) {
             // Opened directly, because the scripted publisher answers an advert at once without
             // showing a card.
             hoop::SponsorCard::Instance->ShowSponsorCard(engine::PublisherPresenter::Card::Interstitial, {});
             w.Step();
         }},
        {"video card at its end",
         [](ScreenWorld& w) {
             hoop::SponsorCard::Instance->ShowSponsorCard(engine::PublisherPresenter::Card::RewardedVideo,
                                                          {});
             // A tenth of a second past the video's length, so the card is measured in its final
             // state.
             w.StepSeconds(hoop::SponsorCard::kVideoSeconds + 0.1f);
         }},
        {"purchase card",
         [](ScreenWorld& w) {
             hoop::SponsorCard::Instance->ConfirmPurchase(hoop::Main::buylifes, {});
             w.Step();
         }},
    };
    // Both are 540 wide: 540 * 16 / 9 = 960 and 540 * 19.5 / 9 = 1170.
    for (const glm::vec2 screen : {glm::vec2(540.0f, 960.0f), glm::vec2(540.0f, 1170.0f)}) {
        for (const Phase& phase : phases) {
            SCOPED_TRACE(std::string(phase.name) + " at " + std::to_string(static_cast<int>(screen.y)));
            WorldOptions options;
            options.screen = screen;
            options.level = phase.level;
            options.cohort = phase.cohort;
            options.dailyOffered = phase.daily;
            ScreenWorld world(options);
            phase.reach(world);
            const std::vector<Box> boxes = TextBoxes(world.scene, screen);
            // With no boxes the loops below would check nothing and the phase would pass unseen.
            EXPECT_FALSE(boxes.empty());
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                const engine::CanvasRect& r = boxes[i].pixels;
                EXPECT_TRUE(r.min.x >= 0.0f && r.min.y >= 0.0f && r.max.x <= screen.x && r.max.y <= screen.y)
                    << "'" << boxes[i].text << "' leaves the screen";
                // Starting at i + 1 compares each pair once, so 4 boxes take 6 comparisons. The
                // wrapped lines of one text are separate boxes and are held against each other
                // too.
                for (std::size_t j = i + 1; j < boxes.size(); ++j)
                    EXPECT_FALSE(Overlap(r, boxes[j].pixels))
                        << "'" << boxes[i].text << "' and '" << boxes[j].text << "'";
            }
        }
    }
}

}  // namespace
