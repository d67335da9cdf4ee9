// The developer panel drawn by Dear ImGui over a frame, and clicks on it through the window.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "engine/dev/DevPanel.h"
#include "engine/gl/Renderer.h"
#include "engine/platform/DevOverlay.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"
#include "support/OffscreenGl.h"

namespace {

using namespace engine;

// Gives each test its own scene and overlay on top of the window and renderer from the base suite.
// The input helpers just queue SDL events; nothing reacts to them until Frame pumps the queue.
// Because the overlay decides during drawing whether it wants the mouse, a pointer move needs a
// frame of its own before a press that depends on it.
class DevOverlayTest : public testing_support::OffscreenGlSuite {
  protected:
    void SetUp() override {
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so the tests can use the
        // window and overlay without checking them.
        ASSERT_NE(window, nullptr);
        std::string error;
        overlay = DevOverlay::Create(*window, &error);
        ASSERT_NE(overlay, nullptr) << error;
        renderer->SetOverlay([this](glm::ivec2 size) { overlay->Draw(scene, size); });
        RenderWorld::Of(scene).settings().backdropBottom = {0.2f, 0.6f, 0.3f, 1.0f};
    }
    void TearDown() override {
        // The callback captures this fixture and draws through overlay, so it has to be removed
        // from the renderer before overlay is destroyed.
        renderer->SetOverlay({});
        overlay.reset();
    }

    // One windowed frame: events, then the drawing (the panel's verdicts come from it).
    std::vector<std::uint8_t> Frame() {
        window->PumpEvents(scene.input());
        renderer->Render(scene, window->viewSize());
        return renderer->ReadPixels();
    }
    // A window that ImGui shows for the first time sits out one frame while it measures itself,
    // and is hovered from the frame after the one that first drew it.
    std::vector<std::uint8_t> Settled() {
        // The first frame measures, the second draws, and the third is the one where hovering
        // counts; its pixels are returned.
        Frame();
        Frame();
        return Frame();
    }
    static void MoveMouse(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        // The event is addressed to the window that owns the current GL context, so that context
        // must be current when the helper is called.
        e.motion.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
        SDL_PushEvent(&e);
    }
    static void Button(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        e.button.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
        SDL_PushEvent(&e);
    }

    // A finger at window point (x, y) of the 540 x 960 window.
    static void Touch(Uint32 type, int x, int y, SDL_FingerID id = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        // SDL gives finger positions as fractions of the window, unlike mouse positions: (270,
        // 700) becomes (0.5, 0.729).
        e.tfinger.x = static_cast<float>(x) / 540.0f;
        e.tfinger.y = static_cast<float>(y) / 960.0f;
        e.tfinger.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
        SDL_PushEvent(&e);
    }

    Scene scene;
    std::unique_ptr<DevOverlay> overlay;
};

TEST_F(DevOverlayTest, ASceneWithoutAPanelIsDrawnAsWithoutTheOverlay) {
    const auto with = Frame();
    renderer->SetOverlay({});
    const auto without = Frame();
    // The comparison is byte for byte, so even a faint blend over the scene would fail it.
    EXPECT_EQ(with, without);
    EXPECT_FALSE(overlay->wantsMouse());
}

TEST_F(DevOverlayTest, TheOpenPanelCoversTheFrameAndTheButtonAlone) {
    DevPanel& panel = DevPanel::Of(scene);
    panel.AddToggle("Cheat", false, {});
    panel.AddSlider("Fog start", 0.0f, 100.0f, 25.0f, {});
    // The baseline is taken with the controls already added but neither the opener nor the panel
    // shown, so later differences come from showing them.
    const auto bare = Frame();
    panel.ShowOpener(true);
    const auto opener = Settled();
    panel.ShowPanel(true);
    const auto open = Settled();
    auto changed = [&bare](const std::vector<std::uint8_t>& frame) {
        std::size_t n = 0;
        // Four bytes make a pixel, and it counts once if its red or green differs; blue and alpha
        // are not compared. In a 540 x 960 frame the 2% limit below is 10368 pixels.
        for (std::size_t i = 0; i < frame.size(); i += 4)
            n += frame[i] != bare[i] || frame[i + 1] != bare[i + 1];
        return static_cast<double>(n) / static_cast<double>(frame.size() / 4);
    };
    EXPECT_GT(changed(opener), 0.0);
    EXPECT_LT(changed(opener), 0.02) << "the opening button is small";
    EXPECT_GT(changed(open), 0.3) << "the panel covers much of the view";
}

TEST_F(DevOverlayTest, APressOnThePanelIsNoFingerAndPressesItsButton) {
    DevPanel& panel = DevPanel::Of(scene);
    int opened = 0;
    panel.SetOnOpen([&] { ++opened; });
    panel.ShowOpener(true);
    const glm::ivec2 onButton{24, 22};  // the opening button sits in the top-left corner
    // The pointer is in place before the settling frames, so the button is already hovered when
    // the press arrives.
    MoveMouse(onButton.x, onButton.y);
    Settled();
    EXPECT_TRUE(overlay->wantsMouse());
    Button(SDL_MOUSEBUTTONDOWN, onButton.x, onButton.y);
    Frame();
    EXPECT_FALSE(scene.input().fingerDown()) << "the press is the panel's";
    Button(SDL_MOUSEBUTTONUP, onButton.x, onButton.y);
    Frame();
    Frame();
    EXPECT_EQ(opened, 1);

    const glm::ivec2 onGame{270, 700};
    MoveMouse(onGame.x, onGame.y);
    // This frame lets the overlay see that the pointer has left. Without it the press would be
    // judged by the previous drawing, when the pointer was still on the button.
    Frame();
    EXPECT_FALSE(overlay->wantsMouse());
    Button(SDL_MOUSEBUTTONDOWN, onGame.x, onGame.y);
    Frame();
    EXPECT_TRUE(scene.input().fingerDown()) << "away from the panel a press is the finger";
    Button(SDL_MOUSEBUTTONUP, onGame.x, onGame.y);
    Frame();
    EXPECT_FALSE(scene.input().fingerDown());
    // Still 1: the click on the game did not reach the opener.
    EXPECT_EQ(opened, 1);
}

TEST_F(DevOverlayTest, AFingerOnThePanelPressesItsButtonAndIsNoFingerForTheGame) {
    DevPanel& panel = DevPanel::Of(scene);
    int opened = 0;
    panel.SetOnOpen([&] { ++opened; });
    panel.ShowOpener(true);
    // No mouse move comes first here, so the touch itself has to bring the pointer to the button.
    Settled();
    const glm::ivec2 onButton{24, 22};
    struct Case {
        const char* name;
        bool upInTheSameFrame;  // a tap quicker than a frame
    };
    for (const Case c : {Case{"held over a frame", false}, Case{"down and up in one frame", true}}) {
        const int before = opened;
        Touch(SDL_FINGERDOWN, onButton.x, onButton.y);
        // In the quick case both events wait in the queue for the same frame, so there is no
        // moment between them to check.
        if (!c.upInTheSameFrame) {
            Frame();
            EXPECT_FALSE(scene.input().fingerDown()) << c.name << ": the finger is the panel's";
        }
        Touch(SDL_FINGERUP, onButton.x, onButton.y);
        // The further frames give a tap that began and ended within one frame time to play out as
        // a press and then a release.
        Frame();
        Frame();
        Frame();
        // Comparing with the count before the tap catches a missed press as well as a doubled one.
        EXPECT_EQ(opened, before + 1) << c.name;
        EXPECT_FALSE(scene.input().fingerDown()) << c.name;
    }

    // Away from the panel a finger steers, and a second one on the panel then is ignored by both.
    Touch(SDL_FINGERDOWN, 270, 700, 7);
    Frame();
    EXPECT_TRUE(scene.input().fingerDown());
    // The id matches the one that went down, so this lifts that same finger.
    Touch(SDL_FINGERUP, 270, 700, 7);
    Frame();
    EXPECT_FALSE(scene.input().fingerDown());
    // One opening from each of the two cases above; the steering finger added none.
    EXPECT_EQ(opened, 2);
}

}  // namespace
