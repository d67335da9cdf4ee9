/*
 * Renders small canvases offscreen, reads the pixels back and compares colours at chosen points,
 * and also counts draw calls to check batching. Screen builds the scene for a given pixel size,
 * Draw renders it into a Frame, and EXPECT_COLOR samples that Frame. Sample points are derived
 * from ScreenRect, so the layout code decides where to look and the renderer must have drawn
 * there. The size given to Screen and to Draw has to be the same, or the two would disagree.
 */
#include <gtest/gtest.h>

#include "support/OffscreenGl.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIButton.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/gl/Renderer.h"
#include "engine/platform/Window.h"
#include "engine/render/Color.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

const glm::vec4 kBackground{0.10f, 0.12f, 0.20f, 1.0f};
const glm::vec4 kFace{0.95f, 0.55f, 0.10f, 1.0f};
const glm::vec4 kRing{0.20f, 0.80f, 0.30f, 1.0f};
const glm::vec4 kWhite{1.0f};

class CanvasRenderTest : public testing_support::OffscreenGlSuite {
  protected:
    // A failed ASSERT here keeps the test body from running, so Draw can use the renderer without
    // checking it.
    void SetUp() override { ASSERT_NE(renderer, nullptr); }

    // A rounded "PLAY" button in the upper half and a half-drained countdown disc below it.
    struct Screen {
        explicit Screen(glm::ivec2 size) {
            scene.input().SetScreenSize(glm::vec2(size));
            RenderSettings& settings = RenderWorld::Of(scene).settings();
            // With the gradient off the backdrop is one flat colour, so kBackground can be
            // expected wherever nothing is drawn.
            settings.backdropGradient = false;
            settings.backdropBottom = kBackground;
            Canvas* canvas = Canvas::Create(scene, "Canvas");
            // At 540 x 960 both ratios are 0.5 and so is the scale. At 540 x 1170 it is the square
            // root of 0.5 * 0.609375, about 0.552, which gives fractional edges.
            canvas->SetMatchWidthOrHeight(0.5f);  // a scale that puts edges between pixels
            button = RectTransform::Create(canvas->transform(), "Play");
            button->Place({0.5f, 0.5f}, {0.0f, 300.0f}, {700.0f, 260.0f});
            button->gameObject().AddComponent<UIImage>(kFace)->SetCornerRadius(80.0f);
            button->gameObject().AddComponent<UIButton>();
            RectTransform* label = RectTransform::Create(button->transform(), "Label");
            label->Stretch();
            auto* text = label->gameObject().AddComponent<UIText>("PLAY");
            text->SetFontSize(140.0f);
            text->SetColor(kWhite);
            ring = RectTransform::Create(canvas->transform(), "Countdown");
            ring->Place({0.5f, 0.5f}, {0.0f, -350.0f}, {400.0f, 400.0f});
            auto* disc = ring->gameObject().AddComponent<UIImage>(kRing);
            // The radius is half the side of the 400 x 400 rect, which turns the square into a
            // full disc.
            disc->SetCornerRadius(200.0f);
            disc->SetFillMethod(UIImage::FillMethod::Radial360);
            disc->SetFillAmount(0.5f);
        }
        Scene scene;
        RectTransform* button = nullptr;
        RectTransform* ring = nullptr;
    };

    struct Frame {
        std::vector<std::uint8_t> rgba;
        glm::ivec2 size{0};
        // The pixel at a point in screen pixels (y up).
        glm::vec4 At(glm::vec2 p) const {
            const int x = std::clamp(static_cast<int>(p.x), 0, size.x - 1);
            // Rows are stored from the top down while points have y up, so the row is flipped: in
            // a 960 high frame y = 0.5 reads row 959. Clamping means that a point off the frame
            // reads the nearest edge pixel and does not fail by itself.
            const int y = std::clamp(size.y - 1 - static_cast<int>(p.y), 0, size.y - 1);
            const std::size_t i = (static_cast<std::size_t>(y) * size.x + x) * 4;
            return Color::FromBytes(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]);
        }
    };
    // ReadPixels fills in the size it really read, which lets a test check it against the size it
    // asked for.
    static Frame Draw(Screen& screen, glm::ivec2 size) {
        renderer->Render(screen.scene, size);
        Frame f;
        f.rgba = renderer->ReadPixels(&f.size);
        return f;
    }
    // Alpha is left out, so this compares what is seen on the screen. The default tolerance of
    // 0.05 is about 13 steps of a 0 to 255 channel.
    static bool Near(const glm::vec4& a, const glm::vec4& b, float tolerance = 0.05f) {
        return glm::all(glm::lessThanEqual(glm::abs(glm::vec3(a) - glm::vec3(b)), glm::vec3(tolerance)));
    }
};

// As a macro it reports the line of the calling check. The frame and point are evaluated more than
// once, so pass expressions without side effects.
#define EXPECT_COLOR(frame, point, color, what)   \
    EXPECT_TRUE(Near((frame).At(point), (color))) \
        << what << " at " << (point).x << "," << (point).y << " is " << Color::ToHtml((frame).At(point))

TEST_F(CanvasRenderTest, DrawsARoundedButtonWithALabelAndAHalfRadialFillCrisplyAtBothAspects) {
    // The second size is taller and has a scale that is not a round number, so edges that happen
    // to fall on whole pixels in the first get tested between pixels in the second.
    for (const glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(540, 1170)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Screen screen(size);
        const Frame frame = Draw(screen, size);
        ASSERT_EQ(frame.size, size);

        const CanvasRect b = screen.button->ScreenRect(glm::vec2(size));
        const glm::vec2 mid = b.center();
        // Six percent of the width is 21 pixels in from the left at the first size: clear of the
        // edge, and left of the centred letters.
        EXPECT_COLOR(frame, glm::vec2(b.min.x + 0.06f * b.size().x, mid.y), kFace, "button face");
        // The corner radius is 40 pixels at the first size. A point 3 pixels in from both sides is
        // about 52 from the centre of that arc, so it lies outside the rounded shape though inside
        // the rect.
        EXPECT_COLOR(frame, b.min + glm::vec2(3.0f), kBackground, "rounded-off corner");
        EXPECT_COLOR(frame, b.max - glm::vec2(3.0f), kBackground, "rounded-off corner");
        // Crisp: two pixels either side of a straight edge are wholly one or the other.
        EXPECT_COLOR(frame, glm::vec2(b.min.x + 2.0f, mid.y), kFace, "inside the left edge");
        EXPECT_COLOR(frame, glm::vec2(b.min.x - 2.0f, mid.y), kBackground, "outside the left edge");
        // Three tenths of the width left of the middle is still 70 pixels from the left side at
        // the first size, beyond the rounded corner, so the top edge is straight there.
        EXPECT_COLOR(frame, glm::vec2(mid.x - 0.3f * b.size().x, b.max.y - 2.0f), kFace,
                     "inside the top edge");
        EXPECT_COLOR(frame, glm::vec2(mid.x - 0.3f * b.size().x, b.max.y + 2.0f), kBackground,
                     "above the top");

        // The label: white glyphs centred on the button.
        int white = 0;
        glm::vec2 sum(0.0f);
        for (int y = static_cast<int>(b.min.y); y < static_cast<int>(b.max.y); ++y)
            for (int x = static_cast<int>(b.min.x); x < static_cast<int>(b.max.x); ++x) {
                // Adding a half samples pixel centres, which keeps the centroid free of a
                // half-pixel shift to the lower left.
                const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                if (!Near(frame.At(p), kWhite, 0.1f)) continue;
                ++white;
                sum += p;
            }
        // This has to be an ASSERT: with no white pixels the division below would be by zero.
        ASSERT_GT(white, 800) << "the label is drawn";
        const glm::vec2 centroid = sum / static_cast<float>(white);
        // The bounds scale with the button. At the first size they allow 17.5 pixels across and
        // 19.5 up or down.
        EXPECT_NEAR(centroid.x, mid.x, 0.05f * b.size().x);
        EXPECT_NEAR(centroid.y, mid.y, 0.15f * b.size().y);

        // The disc, drained from twelve o'clock: the right half stays.
        const CanvasRect r = screen.ring->ScreenRect(glm::vec2(size));
        const glm::vec2 c = r.center();
        const float radius = r.size().x * 0.5f;
        // A point half a radius out on both axes is about 0.71 of the radius from the centre, well
        // within the disc, so only the fill decides its colour.
        EXPECT_COLOR(frame, c + glm::vec2(0.5f, 0.5f) * radius, kRing, "upper right quarter");
        EXPECT_COLOR(frame, c + glm::vec2(0.5f, -0.5f) * radius, kRing, "lower right quarter");
        EXPECT_COLOR(frame, c + glm::vec2(-0.5f, 0.5f) * radius, kBackground, "upper left quarter");
        EXPECT_COLOR(frame, c + glm::vec2(-0.5f, -0.5f) * radius, kBackground, "lower left quarter");
        EXPECT_COLOR(frame, c + glm::vec2(2.0f, 0.5f * radius), kRing, "right of the twelve o'clock edge");
        EXPECT_COLOR(frame, c + glm::vec2(-2.0f, 0.5f * radius), kBackground,
                     "left of the twelve o'clock edge");
        // At 0.8 on both axes the distance is about 1.13 radii: inside the square rect but outside
        // the disc, so this fails if the corners are not rounded.
        EXPECT_COLOR(frame, c + glm::vec2(0.8f, 0.8f) * radius, kBackground, "outside the disc");
        EXPECT_COLOR(frame, c + glm::vec2(radius - 2.0f, 0.0f), kRing, "inside the rim");
        EXPECT_COLOR(frame, c + glm::vec2(radius + 2.0f, 0.0f), kBackground, "outside the rim");
    }
}

TEST_F(CanvasRenderTest, GroupOpacityAndHorizontalFillShowInPixels) {
    const glm::ivec2 size(540, 960);
    Screen screen(size);
    // The group sits on the button's own object and must fade that object's image as well as its
    // children.
    screen.button->gameObject().AddComponent<CanvasGroup>(0.5f);
    auto* disc = screen.ring->gameObject().GetComponent<UIImage>();
    disc->SetCornerRadius(0.0f);
    disc->SetFillMethod(UIImage::FillMethod::Horizontal);
    disc->SetFillAmount(0.25f);
    const Frame frame = Draw(screen, size);

    const CanvasRect b = screen.button->ScreenRect(glm::vec2(size));
    EXPECT_COLOR(frame, glm::vec2(b.min.x + 0.06f * b.size().x, b.center().y),
                 glm::mix(kBackground, kFace, 0.5f), "half-faded face");
    const CanvasRect r = screen.ring->ScreenRect(glm::vec2(size));
    // The fill grows from the left. The rect is 200 pixels wide from x = 170, so a quarter ends at
    // 220, and the samples are taken 2 pixels to either side.
    const float quarter = r.min.x + 0.25f * r.size().x;
    EXPECT_COLOR(frame, glm::vec2(quarter - 2.0f, r.center().y), kRing, "inside the fill");
    EXPECT_COLOR(frame, glm::vec2(quarter + 2.0f, r.center().y), kBackground, "past the fill");
    // With the radius set back to zero the fill must reach right into the corner, which a leftover
    // rounding would cut off.
    EXPECT_COLOR(frame, glm::vec2(r.min.x + 2.0f, r.max.y - 2.0f), kRing, "a square corner");
}

// Plain images sample no texture, so they share the text's draw: the face, its label and the disc
// after it go in one call, and still show in their own colours.
TEST_F(CanvasRenderTest, PlainImagesAndTextShareOneDraw) {
    const glm::ivec2 size(540, 960);
    Screen screen(size);
    const Frame frame = Draw(screen, size);
    // The count covers the whole frame, so the flat backdrop must not add a call of its own.
    EXPECT_EQ(renderer->stats().drawCalls, 1);
    const CanvasRect b = screen.button->ScreenRect(glm::vec2(size));
    EXPECT_COLOR(frame, glm::vec2(b.min.x + 0.06f * b.size().x, b.center().y), kFace, "the face");
    const CanvasRect r = screen.ring->ScreenRect(glm::vec2(size));
    // This point is in the lower right quarter, about 57 pixels from the centre of a disc with a
    // radius of 100.
    EXPECT_COLOR(frame, glm::vec2(r.center().x + 40.0f, r.center().y - 40.0f), kRing,
                 "the disc's filled half");
}

// Text samples the font on a unit of its own, so labels between icons of one sprite leave the
// icons in one draw; only another sprite opens another. Icons and text still show their colours.
TEST_F(CanvasRenderTest, LabelsBetweenIconsOfOneSpriteShareTheirDraw) {
    const glm::ivec2 size(540, 960);
    Screen screen(size);
    // The standard button and disc are hidden so that the draws counted below come from the icons
    // and labels alone.
    screen.button->gameObject().SetActive(false);
    screen.ring->gameObject().SetActive(false);
    Canvas* canvas = screen.button->transform().parent()->gameObject().GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    const glm::vec4 blue{0.1f, 0.3f, 0.9f, 1.0f};
    // The sprite is plain white, so multiplying it by the image's colour leaves that colour, and
    // blue can be expected on the screen.
    auto icon = Texture::Solid(glm::vec4(1.0f));
    std::vector<RectTransform*> icons, labels;
    // Icons and labels are created in turn, so they also alternate in drawing order. If text
    // needed a texture switch, each label would end the run of icons.
    for (int row = 0; row < 3; ++row) {
        const float y = 300.0f - 300.0f * static_cast<float>(row);
        RectTransform* i = RectTransform::Create(canvas->transform(), "Icon");
        i->Place({0.5f, 0.5f}, {-250.0f, y}, {200.0f, 200.0f});
        i->gameObject().AddComponent<UIImage>(blue)->SetSprite(icon);
        icons.push_back(i);
        RectTransform* l = RectTransform::Create(canvas->transform(), "Label");
        l->Place({0.5f, 0.5f}, {150.0f, y}, {500.0f, 200.0f});
        l->gameObject().AddComponent<UIText>("MMM")->SetFontSize(160.0f);
        labels.push_back(l);
    }
    const Frame frame = Draw(screen, size);
    EXPECT_EQ(renderer->stats().drawCalls, 1);
    for (RectTransform* i : icons)
        EXPECT_COLOR(frame, i->ScreenRect(glm::vec2(size)).center(), blue, "an icon");
    int white = 0;
    const CanvasRect text = labels[1]->ScreenRect(glm::vec2(size));
    // Walks one row through the middle of the label in steps of 2 pixels. The label is 250 pixels
    // wide, which gives about 125 samples, of which more than 20 must hit a letter.
    for (float x = text.min.x; x < text.max.x; x += 2.0f)
        white += Near(frame.At({x, text.center().y}), kWhite) ? 1 : 0;
    EXPECT_GT(white, 20) << "the middle label's glyphs";

    // The new texture looks just like the old one but is a separate object, so it is the texture's
    // identity that breaks the batch and not its contents.
    icons[1]->gameObject().GetComponent<UIImage>()->SetSprite(Texture::Solid(glm::vec4(1.0f)));
    Draw(screen, size);
    // The sprites now run first, second, first, and drawing order must be kept, so the outer two
    // icons cannot be joined. The count is per frame, or the earlier call would be added to it.
    EXPECT_EQ(renderer->stats().drawCalls, 3) << "the other sprite in the middle splits the run";
}

}  // namespace
