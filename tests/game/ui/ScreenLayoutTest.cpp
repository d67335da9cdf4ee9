#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/TextLayout.h"
#include "engine/canvas/UIText.h"
#include "game/ui/ScreenTour.h"
#include "game/ui/ScreenWorld.h"

namespace {

using testing_support::ScreenStop;
using testing_support::ScreenTour;
using testing_support::ScreenWorld;
using testing_support::WorldOptions;

// Advances of the bold rounded face the canvas draws with, rounded up: capitals and wide
// letters take about two thirds of the line height, most others a little over a half.
class RoundedBoldMetrics : public engine::TextMetrics {
  public:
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
            const glm::vec2 a = glm::vec2(item.toPixels * glm::vec3(item.rect.min, 1.0f));
            const glm::vec2 b = glm::vec2(item.toPixels * glm::vec3(item.rect.max, 1.0f));
            if (item.image) {
                const bool wholeScreen = glm::all(glm::lessThanEqual(glm::min(a, b), glm::vec2(0.5f))) &&
                                         glm::all(glm::greaterThanEqual(glm::max(a, b), screen - 0.5f));
                if (wholeScreen && item.color.a >= kHiding) boxes.clear();
                continue;
            }
            if (!item.text) continue;
            if (item.text->plainText().find_first_not_of(' ') == std::string::npos) continue;
            const engine::TextBlock block = item.text->Layout(metrics, item.rect.size());
            for (const engine::TextLine& line : block.lines) {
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
    for (const glm::vec2 screen : {glm::vec2(540.0f, 960.0f), glm::vec2(540.0f, 1170.0f)}) {
        for (const ScreenStop& phase : ScreenTour()) {
            SCOPED_TRACE(phase.name + " at " + std::to_string(static_cast<int>(screen.y)));
            WorldOptions options;
            options.screen = screen;
            options.level = phase.level;
            options.cohort = phase.cohort;
            options.dailyOffered = phase.daily;
            ScreenWorld world(options);
            phase.reach(world);
            const std::vector<Box> boxes = TextBoxes(world.scene, screen);
            EXPECT_FALSE(boxes.empty());
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                const engine::CanvasRect& r = boxes[i].pixels;
                EXPECT_TRUE(r.min.x >= 0.0f && r.min.y >= 0.0f && r.max.x <= screen.x && r.max.y <= screen.y)
                    << "'" << boxes[i].text << "' leaves the screen";
                for (std::size_t j = i + 1; j < boxes.size(); ++j)
                    EXPECT_FALSE(Overlap(r, boxes[j].pixels))
                        << "'" << boxes[i].text << "' and '" << boxes[j].text << "'";
            }
        }
    }
}

}  // namespace
