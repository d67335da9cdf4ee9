#include <gtest/gtest.h>

#include "engine/platform/Window.h"

namespace {

using engine::Window;

struct FitCase {
    glm::ivec2 drawable;
    glm::ivec4 view;
};

TEST(WindowTest, ViewKeepsNineBySixteenWithCentredBars) {
    const FitCase cases[] = {
        {{540, 960}, {0, 0, 540, 960}},       // exact
        {{1080, 1920}, {0, 0, 1080, 1920}},   // high-DPI drawable
        {{1920, 1080}, {656, 0, 608, 1080}},  // landscape: bars left and right
        {{540, 1200}, {0, 120, 540, 960}},    // tall phone: bars top and bottom
        {{0, 0}, {0, 0, 1, 1}},               // minimised
    };
    for (const FitCase& c : cases)
        EXPECT_EQ(Window::FitView(c.drawable, 9.0f / 16.0f), c.view) << c.drawable.x << "x" << c.drawable.y;
}

TEST(WindowTest, TallWindowsAreFilledAndOnlyShapesOutsideTheRangeGetBars) {
    const float widest = 9.0f / 16.0f, narrowest = 9.0f / 22.0f;
    const FitCase cases[] = {
        {{540, 960}, {0, 0, 540, 960}},       // 9:16
        {{540, 1170}, {0, 0, 540, 1170}},     // 9:19.5, a tall phone: filled
        {{1080, 2400}, {0, 0, 1080, 2400}},   // 9:20
        {{1920, 1080}, {656, 0, 608, 1080}},  // landscape: bars left and right, as before
        {{300, 1000}, {0, 133, 300, 733}},    // narrower than 9:22: bars top and bottom
    };
    for (const FitCase& c : cases)
        EXPECT_EQ(Window::FitView(c.drawable, widest, narrowest), c.view)
            << c.drawable.x << "x" << c.drawable.y;
}

TEST(WindowTest, WindowPointsBecomeViewPixelsWithYUp) {
    // A 960 x 540 point window with a 2x drawable: the view is 608 x 1080 pixels from x = 656.
    const glm::ivec2 window(960, 540), drawable(1920, 1080);
    const glm::ivec4 view = Window::FitView(drawable, 9.0f / 16.0f);
    EXPECT_EQ(Window::WindowToView({480.0f, 270.0f}, window, drawable, view), glm::vec2(304.0f, 540.0f));
    EXPECT_EQ(Window::WindowToView({328.0f, 540.0f}, window, drawable, view), glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(Window::WindowToView({632.0f, 0.0f}, window, drawable, view), glm::vec2(608.0f, 1080.0f));
    // On a bar: clamped to the view's edge.
    EXPECT_EQ(Window::WindowToView({10.0f, 100.0f}, window, drawable, view).x, 0.0f);
    EXPECT_EQ(Window::WindowToView({950.0f, 100.0f}, window, drawable, view).x, 608.0f);
}

}  // namespace
