/*
 * Draws a UIBall to an offscreen target and judges its shape, shading, gloss, emission and texture
 * from the pixels read back. BallScreen builds the lit scene, the fixture's Draw renders it into a
 * Frame, and the tests probe the Frame at offsets from the screen's middle. The last test needs no
 * renderer and inspects the canvas's draw list instead.
 */
#include <gtest/gtest.h>

#include "support/OffscreenGl.h"

#include <algorithm>
#include <vector>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIBall.h"
#include "engine/canvas/UIButton.h"
#include "engine/gl/Renderer.h"
#include "engine/render/Color.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Material.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

constexpr glm::ivec2 kSize{400, 400};
const glm::vec4 kBackground{0.10f, 0.12f, 0.20f, 1.0f};
const glm::vec4 kRed{0.90f, 0.20f, 0.20f, 1.0f};

// One ball filling the middle of a square screen, lit from the upper left and the front.
struct BallScreen {
    explicit BallScreen(std::shared_ptr<Material> material) {
        // Screen size and reference resolution are the same, so one canvas unit is one pixel and
        // the probe offsets can be read as distances on the ball.
        scene.input().SetScreenSize(glm::vec2(kSize));
        RenderSettings& settings = RenderWorld::Of(scene).settings();
        // A flat backdrop gives every pixel outside the ball the same known colour to compare
        // with.
        settings.backdropGradient = false;
        settings.backdropBottom = kBackground;
        scene.CreateObject("Sun")->AddComponent<DirectionalLight>()->SetDirection({0.6f, -0.6f, 0.5f});
        Canvas* canvas = Canvas::Create(scene, "Canvas");
        canvas->SetReferenceResolution(glm::vec2(kSize));
        RectTransform* rect = RectTransform::Create(canvas->transform(), "Ball");
        // A wide rectangle: the ball is the disc of its height.
        rect->Place({0.5f, 0.5f}, glm::vec2(0.0f), {360.0f, 300.0f});
        ball = rect->gameObject().AddComponent<UIBall>(std::move(material));
    }
    Scene scene;
    // Not owned: the component belongs to the scene above and lives as long as it does.
    UIBall* ball = nullptr;
};

struct Frame {
    std::vector<std::uint8_t> rgba;
    glm::ivec2 size{0};
    // The pixel at an offset in pixels from the middle of the screen (y up).
    glm::vec4 At(glm::vec2 offset) const {
        const glm::vec2 p = glm::vec2(size) * 0.5f + offset;
        const int x = std::clamp(static_cast<int>(p.x), 0, size.x - 1);
        // Rows are stored from the top while offsets count upwards, hence the flip: an offset of
        // 140 gives p.y = 340 and row 400 - 1 - 340 = 59. Clamping keeps probes beyond the edge
        // inside the buffer.
        const int y = std::clamp(size.y - 1 - static_cast<int>(p.y), 0, size.y - 1);
        const std::size_t i = (static_cast<std::size_t>(y) * size.x + x) * 4;
        return Color::FromBytes(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]);
    }
    // The brightest green over the ball: a white highlight lifts the channel the red skin lacks.
    float HighlightGreen() const {
        float best = 0.0f;
        // Scans a disc of radius 140, just inside the ball's 150, so the edge and the backdrop
        // stay out of the result.
        for (float x = -140.0f; x <= 140.0f; x += 4.0f)
            for (float y = -140.0f; y <= 140.0f; y += 4.0f)
                if (x * x + y * y < 140.0f * 140.0f) best = std::max(best, At({x, y}).g);
        return best;
    }
};

float Brightness(const glm::vec4& c) {
    return c.r + c.g + c.b;
}

class CanvasBallTest : public testing_support::OffscreenGlSuite {
  protected:
    // A failed assertion here keeps the test body from running, so Draw can use the renderer
    // without checking it.
    void SetUp() override { ASSERT_NE(renderer, nullptr); }
    static Frame Draw(BallScreen& screen) {
        renderer->Render(screen.scene, kSize);
        Frame f;
        // ReadPixels also fills in the size, which At needs to turn an offset into an index.
        f.rgba = renderer->ReadPixels(&f.size);
        return f;
    }
};

TEST_F(CanvasBallTest, TheDiscOfTheShorterSideIsShadedTowardsTheLight) {
    BallScreen screen(Material::Create("red", kRed));
    const Frame f = Draw(screen);
    const glm::vec4 centre = f.At({0.0f, 0.0f});
    EXPECT_GT(centre.r, 2.0f * centre.g) << "the material's own hue";
    // Both points lie about 106 pixels from the middle, well within the disc, on opposite sides
    // along the light's diagonal.
    EXPECT_GT(Brightness(f.At({-75.0f, 75.0f})), Brightness(f.At({75.0f, -75.0f})) + 0.3f)
        << "the side facing the light is brighter";
    // The first two points are inside the rectangle but outside the disc: 165 is beyond the radius
    // of 150, and (120, 120) is about 170 away. The third is above both.
    for (const glm::vec2 outside :
         {glm::vec2(165.0f, 0.0f), glm::vec2(120.0f, 120.0f), glm::vec2(0.0f, 160.0f)})
        EXPECT_LT(glm::length(glm::vec3(f.At(outside) - kBackground)), 0.02f) << "round, not the rectangle";
    EXPECT_GT(f.At({0.0f, 140.0f}).r, kBackground.r + 0.2f) << "the disc reaches the rectangle's height";
}

TEST_F(CanvasBallTest, GlossMakesTheHighlightAndEmissionLightsTheDarkSide) {
    auto matte = Material::Create("matte", kRed);
    matte->SetGlossiness(0.0f);
    // Clones differ from the matte material in one property each, so a change between frames can
    // be put down to that property.
    auto glossy = matte->Clone();
    glossy->SetGlossiness(1.0f);
    auto glowing = matte->Clone();
    glowing->SetEmission({0.3f, 0.3f, 0.0f});
    BallScreen screen(matte);
    const Frame matteFrame = Draw(screen);
    screen.ball->SetMaterial(glossy);
    const Frame glossyFrame = Draw(screen);
    screen.ball->SetMaterial(glowing);
    const Frame glowingFrame = Draw(screen);
    EXPECT_GT(glossyFrame.HighlightGreen(), matteFrame.HighlightGreen() + 0.3f);
    const glm::vec2 darkSide(90.0f, -90.0f);
    // Emission is added regardless of the light, so the green rises by the full 0.3 even on the
    // side turned away.
    EXPECT_NEAR(glowingFrame.At(darkSide).g - matteFrame.At(darkSide).g, 0.3f, 0.03f);
}

TEST_F(CanvasBallTest, ATextureWrapsTheBallAsOnTheSphereMeshAndTheYawTurnsIt) {
    // Left half of the picture (u below 0.5) red, right half blue: around the ball, two halves.
    auto halves = Texture::Create(2, 1, "halves");
    halves->SetPixel(0, 0, {1.0f, 0.0f, 0.0f, 1.0f});
    halves->SetPixel(1, 0, {0.0f, 0.0f, 1.0f, 1.0f});
    // With only two texels, smooth filtering would blend red and blue across much of the ball;
    // nearest keeps the halves distinct.
    halves->SetFilter(Texture::Filter::Nearest);
    auto material = Material::Create("halves");
    material->SetTexture(halves);
    BallScreen screen(material);
    auto redness = [](const glm::vec4& c) { return c.r - c.b; };
    // The side facing the viewer is the mesh's -z half, u from 0.5 to 1: all blue; half a turn
    // brings the red half round.
    for (float yaw : {0.0f, 180.0f}) {
        SCOPED_TRACE(yaw);
        screen.ball->SetYaw(yaw);
        const Frame f = Draw(screen);
        // All three points lie on the disc, the farthest about 117 pixels out. Each must be red at
        // yaw 180 and not at 0, which the comparison with 90 expresses.
        for (const glm::vec2 p : {glm::vec2(-110.0f, 0.0f), glm::vec2(0.0f, 0.0f), glm::vec2(110.0f, 40.0f)})
            EXPECT_EQ(redness(f.At(p)) > 0.1f, yaw > 90.0f);
    }
}

TEST(UIBallDrawList, ABallIsDrawnWithItsMaterialColourAndTheOpacityAboveIt) {
    Scene scene;
    scene.input().SetScreenSize({540.0f, 960.0f});
    Canvas* canvas = Canvas::Create(scene, "Canvas");
    RectTransform* group = RectTransform::Create(canvas->transform(), "Group");
    group->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    RectTransform* rect = RectTransform::Create(group->transform(), "Ball");
    auto* ball = rect->gameObject().AddComponent<UIBall>();
    // The ball was added without a material, and an item must appear as soon as one is set.
    EXPECT_TRUE(canvas->BuildDrawList({540.0f, 960.0f}).empty()) << "no material, nothing to draw";
    ball->SetMaterial(Material::Create("red", kRed));
    const std::vector<CanvasDrawItem> items = canvas->BuildDrawList({540.0f, 960.0f});
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].ball, ball);
    EXPECT_EQ(items[0].image, nullptr);
    // The material's colour arrives unchanged; the group's alpha travels separately in the
    // opacity.
    EXPECT_EQ(glm::vec3(items[0].color), glm::vec3(kRed));
    EXPECT_FLOAT_EQ(items[0].opacity, 0.5f);
}

}  // namespace
