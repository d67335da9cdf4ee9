/*
 * Lets a bot play real sessions, draws them through the GL renderer and checks what appears on
 * screen. The fixture creates a window and a renderer for each test, and its pixel tests measure
 * what share of an area has the hue of an expected colour, which tolerates shading better than
 * exact values would. The last test makes its own tall window and checks camera and layout numbers
 * instead of pixels.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/Session.h"
#include "core/GameLook.h"
#include "core/GameStats.h"
#include "core/RunContext.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIText.h"
#include "engine/gl/Renderer.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "game/GamePlay.h"
#include "services/PublisherServices.h"
#include "support/RunWorld.h"
#include "ui/ProgressBar.h"
#include "ui/SafeArea.h"

namespace {

// Hue (degrees), saturation and value of an 8-bit RGB pixel.
glm::vec3 Hsv(const std::uint8_t* p) {
    return engine::Color::ToHsv({p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f});
}

// Takes hues as fractions of a full turn and returns degrees, going the shorter way round. For
// 0.95 and 0.05 the plain difference is 0.9, the shorter way is 0.1, and the result is 36 degrees.
float HueDistance(float a, float b) {
    const float d = std::fmod(std::abs(a - b), 1.0f);
    return std::min(d, 1.0f - d) * 360.0f;
}

class RenderedGame : public testing::Test {
  protected:
    // A failed assertion in here keeps the test body from running, so the tests can use `window`
    // and `renderer` without checking them.
    void SetUp() override {
        testing_support::RunWorld::ResetRunGlobals();
        hoop::PublisherServices::UseProvider("offline");
        std::string error;
        window = engine::Window::Create({}, &error);
        ASSERT_NE(window, nullptr) << error;
        renderer = engine::Renderer::Create({}, &error);
        ASSERT_NE(renderer, nullptr) << error;
    }

    // Share of the pixels in rows [y0, y1) whose hue is within 12 degrees of `color` and which
    // are clearly coloured.
    double ShareNear(const glm::vec4& color, float y0, float y1) {
        // y0 and y1 are fractions of the picture's height, counted from the top: in a picture 960
        // pixels high, 0.55 to 1 covers rows 528 to 959.
        glm::ivec2 size;
        const auto pixels = renderer->ReadPixels(&size);
        const float hue = engine::Color::ToHsv(color).x;
        int hits = 0, total = 0;
        for (int y = static_cast<int>(y0 * size.y); y < static_cast<int>(y1 * size.y); ++y)
            for (int x = 0; x < size.x; x += 2) {
                // Pixels are four bytes each, stored row by row. Only every second column is
                // sampled, and `total` counts the same samples, so the share is not affected.
                const glm::vec3 hsv = Hsv(&pixels[(static_cast<std::size_t>(y) * size.x + x) * 4]);
                ++total;
                // Nearly grey pixels are left out because their hue means little and could match
                // by chance.
                hits += hsv.y > 0.25f && HueDistance(hsv.x, hue) < 12.0f;
            }
        return total ? static_cast<double>(hits) / total : 0.0;
    }

    void Render(app::Session& session) { renderer->Render(session.scene(), window->viewSize()); }

    // Declared before the renderer, so that the window is destroyed after it.
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Renderer> renderer;
};

TEST_F(RenderedGame, TheFirstPlatformShowsTheLevelColourTheSkinAndTheBackdrop) {
    app::Options options;
    options.autopilot = "smart";
    options.skin = 1;  // a yellow ball on a platform of hues 30 to 280 degrees
    app::Session session(options, 5);
    for (int i = 0; i < 90; ++i) session.Frame(1.0f / 60);
    Render(session);
    EXPECT_GT(ShareNear(hoop::GameStats::color, 0.55f, 1.0f), 0.25) << "the floor in the level colour";
    // The ball is small, so a tiny share is enough: in a 540 by 960 picture this area has 362880
    // pixels, and 0.002 of them is about 726.
    EXPECT_GT(ShareNear(hoop::BallSkins()[1].color, 0.3f, 1.0f), 0.002) << "the ball in its skin colour";

    glm::ivec2 size;
    const auto pixels = renderer->ReadPixels(&size);
    // The middle pixel of the third row from the top. Its three channels can add up to 765, so a
    // sum above 200 rules out a black or nearly black picture.
    const std::uint8_t* top = &pixels[(static_cast<std::size_t>(2) * size.x + size.x / 2) * 4];
    EXPECT_GT(top[0] + top[1] + top[2], 200) << "the backdrop is not empty";
}

TEST_F(RenderedGame, FeverTurnsTheBallsToTheFeverColour) {
    app::Options options;
    options.autopilot = "smart";
    app::Session session(options, 1);
    // Gives the bot up to 2400 frames, or 40 seconds of game time. The loop ends either way, and
    // the assertion after it tells fever from a timeout.
    int frames = 0;
    while (!hoop::GameStats::isFever && frames++ < 60 * 40) session.Frame(1.0f / 60);
    ASSERT_TRUE(hoop::GameStats::isFever) << "a clean first platform starts fever";
    // Half a second more, so that the picture is taken well after fever has begun and not on its
    // first frame.
    for (int i = 0; i < 30; ++i) session.Frame(1.0f / 60);
    Render(session);
    EXPECT_GT(ShareNear(hoop::kFeverColor, 0.3f, 1.0f), 0.002);
}

TEST(TallWindow, IsFilledTheCameraFitsItAndTheTopRowClearsTheNotch) {
    testing_support::RunWorld::ResetRunGlobals();
    hoop::PublisherServices::UseProvider("offline");
    engine::WindowConfig config;
    config.width = 540;
    config.height = 1170;  // 9:19.5
    std::string error;
    auto window = engine::Window::Create(config, &error);
    ASSERT_NE(window, nullptr) << error;
    app::Options options;
    options.autopilot = "smart";
    app::Session session(options, 5);
    // Events are pumped into the session's input before each frame, so the frame runs with the
    // window's latest state.
    for (int i = 0; i < 3; ++i) {
        window->PumpEvents(session.scene().input());
        session.Frame(1.0f / 60);
    }
    EXPECT_EQ(window->viewSize(), window->drawableSize()) << "no letterbox bars";
    EXPECT_FLOAT_EQ(hoop::RunContext::Of(session.scene()).mainCamera->fieldOfView(), 69.0f);

    // Screen y grows upwards here, so max.y is the disc's top edge and has to lie below the screen
    // height less the notch inset. The inset is in canvas units, and the scale factor turns it
    // into pixels. The factor 0.9 allows a tenth of the inset as tolerance.
    const glm::vec2 screen = session.scene().input().screenSize();
    const auto* disc =
        hoop::ProgressBar::Instance->view.levelFromLabel->gameObject().GetComponent<engine::RectTransform>();
    const float scale = disc->canvas()->ScaleFactor(screen);
    EXPECT_LT(disc->ScreenRect().max.y, screen.y - hoop::SafeArea::kNotchInset * scale * 0.9f)
        << "the level pair sits below the notch band";
}

}  // namespace
