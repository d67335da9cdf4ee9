/*
 * Checks the band kept free at the top of tall screens twice over: first the inset computed from a
 * screen size alone, then its effect on a real menu button in a built game.
 */
#include <gtest/gtest.h>

#include "game/ui/ScreenWorld.h"
#include "ui/SafeArea.h"

namespace {

using testing_support::ScreenWorld;
using testing_support::WorldOptions;

TEST(SafeArea, OnlyScreensTallerThanNineBySixteenGiveUpABandAtTheTop) {
    struct Case {
        glm::vec2 screen;
        float inset;
    };
    // Height over width decides, not the pixel count: 1920/1080 is 1.78 and gives no band, while
    // 1170/540 (2.17) and 2400/1080 (2.22) give the same one.
    const Case cases[] = {{{540.0f, 960.0f}, 0.0f},
                          {{1080.0f, 1920.0f}, 0.0f},
                          {{960.0f, 540.0f}, 0.0f},
                          {{540.0f, 1170.0f}, hoop::SafeArea::kNotchInset},
                          {{1080.0f, 2400.0f}, hoop::SafeArea::kNotchInset}};
    for (const Case& c : cases)
        EXPECT_EQ(hoop::SafeArea::TopInset(c.screen), c.inset) << c.screen.x << "x" << c.screen.y;
}

TEST(SafeArea, TheMenusTopRowMovesDownByTheBandOnATallScreen) {
    float top[2];
    const glm::vec2 screens[] = {{540.0f, 960.0f}, {540.0f, 1170.0f}};
    for (int i = 0; i < 2; ++i) {
        WorldOptions options;
        options.screen = screens[i];
        ScreenWorld world(options);
        world.Step();
        const auto* lives = engine::Canvas::FindButton(world.scene, "LivesButton")->rect();
        const float scale = lives->canvas()->ScaleFactor(screens[i]);
        // Screen y grows upwards, so the gap is the height less the button's top edge. Dividing by
        // the scale makes it comparable with kNotchInset.
        top[i] = (screens[i].y - lives->ScreenRect().max.y) / scale;  // canvas units under the top edge
    }
    EXPECT_NEAR(top[1] - top[0], hoop::SafeArea::kNotchInset, 1.0f);
}

}  // namespace
