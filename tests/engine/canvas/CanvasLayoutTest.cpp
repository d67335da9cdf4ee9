/*
 * Checks canvas layout as plain arithmetic: how a screen size becomes a scale, and how anchors,
 * pivot, offset and size become a rectangle in screen pixels with y up. No frame is run, so the
 * rects must be worked out on demand from the current settings. The expected numbers follow from
 * the 1080 x 1920 reference, at which one canvas unit is one pixel.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

// Compares edge by edge in pixels, so a failure names the side that is off. The tolerance absorbs
// float rounding.
void ExpectRect(const CanvasRect& actual, glm::vec2 min, glm::vec2 max, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.min.x, min.x, tolerance);
    EXPECT_NEAR(actual.min.y, min.y, tolerance);
    EXPECT_NEAR(actual.max.x, max.x, tolerance);
    EXPECT_NEAR(actual.max.y, max.y, tolerance);
}

// The scale is (width / 1080)^(1 - match) * (height / 1920)^match. For 1080 x 2340 the ratios are
// 1 and 1.21875, so a match of 0.5 gives the square root, 1.10397; a linear blend would give
// 1.10938 and fail. An empty screen counts as one pixel per side, which keeps the logarithm finite
// and the scale above zero.
TEST(CanvasScale, BlendsWidthAndHeightRatiosInLogSpace) {
    struct Case {
        glm::vec2 screen;
        float match;
        float scale;
    };
    const Case cases[] = {
        {{1080, 1920}, 0.0f, 1.0f},
        {{1080, 1920}, 1.0f, 1.0f},
        {{540, 960}, 0.0f, 0.5f},
        {{540, 960}, 1.0f, 0.5f},
        {{1080, 2340}, 0.0f, 1.0f},
        {{1080, 2340}, 1.0f, 1.21875f},
        {{1080, 2340}, 0.5f, 1.10397f},
        {{1080, 2340}, 0.9f, 1.19487f},
        {{1440, 1920}, 0.0f, 1.33333f},
        {{1440, 1920}, 1.0f, 1.0f},
        {{0, 0}, 0.5f, 1.0f / std::sqrt(1080.0f * 1920.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        EXPECT_NEAR(Canvas::ScaleFor(c.screen, Canvas::kDefaultReference, c.match), c.scale, 1e-4f);
    }
}

TEST(CanvasScale, ClampsTheBlend) {
    Scene scene;
    Canvas* canvas = Canvas::Create(scene, "Canvas");
    // Values outside 0 to 1 are pulled to the nearer end, so the blend never goes past pure width
    // or pure height.
    canvas->SetMatchWidthOrHeight(3.0f);
    EXPECT_EQ(canvas->matchWidthOrHeight(), 1.0f);
    canvas->SetMatchWidthOrHeight(-1.0f);
    EXPECT_EQ(canvas->matchWidthOrHeight(), 0.0f);
}

class CanvasLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        canvas = Canvas::Create(scene, "Canvas");
        button = RectTransform::Create(canvas->transform(), "Button");
        button->SetAnchor({0.5f, 1.0f});
        button->SetPivot({0.5f, 1.0f});
        button->SetAnchoredPosition({0.0f, -100.0f});
        button->SetSizeDelta({400.0f, 150.0f});
        bar = RectTransform::Create(canvas->transform(), "Bar");
        bar->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
        bar->SetPivot({0.5f, 0.0f});
        bar->SetAnchoredPosition({0.0f, 50.0f});
        // On a stretched axis the size is added to the span between the anchors: -100 on a 1080
        // wide canvas leaves 980, or 50 on either side. On the y axis the anchors coincide, so 80
        // is the height itself.
        bar->SetSizeDelta({-100.0f, 80.0f});
    }
    Scene scene;
    Canvas* canvas = nullptr;
    RectTransform* button = nullptr;  // pinned below the top centre
    RectTransform* bar = nullptr;     // stretched along the bottom with margins
};

TEST_F(CanvasLayoutTest, PlacesPinnedAndStretchedRectsOnBothScreensAndBlends) {
    struct Case {
        glm::vec2 screen;
        float match;
        glm::vec2 buttonMin, buttonMax, barMin, barMax;  // pixels
    };
    // In the last row the scale is 1.21875. The button's half width of 200 becomes 243.75, so its
    // left edge is 540 - 243.75 = 296.25, and its top is 2340 - 121.875 = 2218.125.
    const Case cases[] = {
        {{1080, 1920}, 0.0f, {340, 1670}, {740, 1820}, {50, 50}, {1030, 130}},
        {{1080, 1920}, 1.0f, {340, 1670}, {740, 1820}, {50, 50}, {1030, 130}},
        {{540, 960}, 1.0f, {170, 835}, {370, 910}, {25, 25}, {515, 65}},
        // 9:19.5 by width: the canvas grows taller, the top button keeps its distance from the top.
        {{1080, 2340}, 0.0f, {340, 2090}, {740, 2240}, {50, 50}, {1030, 130}},
        // By height: everything grows by 2340 / 1920 and the canvas is narrower in its units.
        {{1080, 2340},
         1.0f,
         {296.25f, 2035.3125f},
         {783.75f, 2218.125f},
         {60.9375f, 60.9375f},
         {1019.0625f, 158.4375f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        canvas->SetMatchWidthOrHeight(c.match);
        ExpectRect(button->ScreenRect(c.screen), c.buttonMin, c.buttonMax);
        ExpectRect(bar->ScreenRect(c.screen), c.barMin, c.barMax);
    }
}

TEST_F(CanvasLayoutTest, UsesTheInputScreenSizeByDefault) {
    scene.input().SetScreenSize({540.0f, 960.0f});
    ExpectRect(button->ScreenRect(), {170, 835}, {370, 910});
    // The rect's own coordinates are in canvas units from the pivot. The pivot is at the top
    // centre, so y runs from -150 up to 0 and the screen scale plays no part.
    ExpectRect(button->rect(), {-200, -150}, {200, 0});
    // The button's top edge is at 910 pixels, so these two points lie just inside and just outside
    // it.
    EXPECT_TRUE(button->ContainsScreenPoint({270.0f, 900.0f}));
    EXPECT_FALSE(button->ContainsScreenPoint({270.0f, 920.0f}));
    EXPECT_EQ(button->canvas(), canvas);
}

TEST_F(CanvasLayoutTest, NestsRectsAndScalesThemAboutThePivot) {
    const glm::vec2 screen(1080.0f, 1920.0f);
    RectTransform* panel = RectTransform::Create(canvas->transform(), "Panel");
    panel->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {600.0f, 400.0f});
    // A plain object in between stretches over its parent and changes nothing.
    GameObject* group = scene.CreateObject("Group", &panel->transform());
    RectTransform* inner = RectTransform::Create(group->transform(), "Inner");
    inner->Stretch(20.0f);
    RectTransform* badge = RectTransform::Create(inner->transform(), "Badge");
    // The badge hangs on the top right corner of inner by its own bottom left corner. From (820,
    // 1140) the offset of -10 gives (810, 1130), and its size takes it beyond the parent, which
    // does not clip the rect.
    badge->SetAnchor({1.0f, 1.0f});
    badge->SetPivot({0.0f, 0.0f});
    badge->SetAnchoredPosition({-10.0f, -10.0f});
    badge->SetSizeDelta({50.0f, 50.0f});

    ExpectRect(panel->ScreenRect(screen), {240, 760}, {840, 1160});
    ExpectRect(inner->ScreenRect(screen), {260, 780}, {820, 1140});
    ExpectRect(badge->ScreenRect(screen), {810, 1130}, {860, 1180});

    // Everything below the panel shrinks towards the panel's pivot at (540, 960). The left edge of
    // inner was 280 away and is now 140 away, at 400.
    panel->transform().SetLocalScale(glm::vec3(0.5f));
    ExpectRect(inner->ScreenRect(screen), {400, 870}, {680, 1050});
    ExpectRect(badge->ScreenRect(screen), {675, 1045}, {700, 1070});
    EXPECT_EQ(inner->size(), glm::vec2(560.0f, 360.0f)) << "scale leaves the rect's own units alone";
}

TEST_F(CanvasLayoutTest, TurnsAboutZ) {
    const glm::vec2 screen(1080.0f, 1920.0f);
    RectTransform* box = RectTransform::Create(canvas->transform(), "Box");
    box->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 100.0f});
    box->transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    // A quarter turn swaps width and height, and ScreenRect gives the upright box around the
    // result. A turn the other way would give the same box, so the corner check below settles the
    // direction.
    ExpectRect(box->ScreenRect(screen), {490, 860}, {590, 1060});
    // Counter-clockwise: the rect's bottom-left corner swings to the bottom right.
    const auto corners = box->ScreenCorners(screen);
    EXPECT_NEAR(corners[0].x, 590.0f, 0.01f);
    EXPECT_NEAR(corners[0].y, 860.0f, 0.01f);
}

TEST(RectTransform, OutsideACanvasOneUnitIsOnePixel) {
    Scene scene;
    GameObject* root = scene.CreateObject("Root");
    RectTransform* box = RectTransform::Create(root->transform(), "Box");
    // The point given to Place serves as both anchor and pivot, so the box's lower left corner
    // sits at its offset, (10, 20).
    box->Place({0.0f, 0.0f}, {10.0f, 20.0f}, {30.0f, 40.0f});
    ExpectRect(box->ScreenRect({100.0f, 100.0f}), {10, 20}, {40, 60});
    EXPECT_EQ(box->canvas(), nullptr);
}

}  // namespace
