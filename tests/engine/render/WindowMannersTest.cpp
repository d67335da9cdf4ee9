/*
 * Feeds SDL events to a real window and checks how it treats the input and its icon. Events go
 * into SDL's queue and take effect only when PumpEvents reads them, so each step pushes first,
 * then pumps, then looks at the input. EndFrame closes a frame, so that a release is reported in
 * one frame only.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "support/TempDir.h"

namespace {

using engine::Input;
using engine::Window;
using testing_support::TempDir;
using testing_support::WriteFile;

std::unique_ptr<Window> OpenWindow(const engine::WindowConfig& config = {}) {
    // The last argument of 0 keeps a driver already set in the environment; offscreen is only the
    // default.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    auto window = Window::Create(config, &error);
    // ASSERT can't be used in a function that returns a value, so the caller has to check for null
    // before using the window.
    EXPECT_TRUE(window) << error;
    return window;
}

void Push(SDL_Event event) {
    // SDL copies the event into its queue, so a local one will do. A return of 1 means it was
    // queued; 0 means it was filtered out.
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void PushWindowEvent(SDL_WindowEventID what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(what);
    Push(e);
}

TEST(WindowManners, AFingerHeldWhenTheFocusGoesIsLifted) {
    auto window = OpenWindow();
    ASSERT_TRUE(window);
    struct Case {
        const char* how;
        SDL_EventType press;
        SDL_WindowEventID away;
    };
    const Case cases[] = {
        {"mouse, focus lost", SDL_MOUSEBUTTONDOWN, SDL_WINDOWEVENT_FOCUS_LOST},
        {"mouse, minimised", SDL_MOUSEBUTTONDOWN, SDL_WINDOWEVENT_MINIMIZED},
        {"touch, focus lost", SDL_FINGERDOWN, SDL_WINDOWEVENT_FOCUS_LOST},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Input input;
        // Takes in whatever is still queued from opening the window or from the case before, so
        // that it can't mix with the press.
        window->PumpEvents(input);
        SDL_Event press{};
        press.type = c.press;
        if (c.press == SDL_MOUSEBUTTONDOWN) {
            press.button.button = SDL_BUTTON_LEFT;
            // The mouse is given in window pixels, the touch below as a fraction of the window
            // from 0 to 1.
            press.button.x = 100;
            press.button.y = 200;
        } else {
            press.tfinger.fingerId = 3;
            press.tfinger.x = 0.5f;
            press.tfinger.y = 0.5f;
        }
        Push(press);
        window->PumpEvents(input);
        ASSERT_TRUE(input.fingerDown());
        // Kept because the loss of focus carries no position of its own; the lift must report the
        // last one known.
        const glm::vec2 held = input.fingerPosition();
        input.EndFrame();

        PushWindowEvent(c.away);
        const engine::WindowEvents events = window->PumpEvents(input);
        EXPECT_TRUE(events.focusLost);
        EXPECT_FALSE(input.fingerDown());
        EXPECT_TRUE(input.releasedThisFrame());
        EXPECT_EQ(input.fingerPosition(), held) << "lifted where it was";
        input.EndFrame();

        // Nothing is lifted twice, and the next press starts afresh.
        PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
        // The window is shared by all cases, so getting the focus back also readies it for the
        // next one.
        EXPECT_TRUE(window->PumpEvents(input).focusGained);
        EXPECT_FALSE(input.releasedThisFrame());
    }
}

TEST(WindowManners, TheIconIsTakenFromAReadablePngOnly) {
    // A 2 x 2 RGBA PNG.
    const unsigned char png[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49,
                                 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06,
                                 0x00, 0x00, 0x00, 0x72, 0xb6, 0x0d, 0x24, 0x00, 0x00, 0x00, 0x11, 0x49, 0x44,
                                 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xef, 0xa0, 0xf0, 0x1f, 0x84, 0x19, 0x60,
                                 0x0c, 0x00, 0x55, 0x8a, 0x09, 0x79, 0x05, 0xc4, 0xf5, 0x30, 0x00, 0x00, 0x00,
                                 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    TempDir dir;
    // The length is passed because the data holds zero bytes, at the first of which a plain C
    // string would end.
    WriteFile(dir.File("icon.png"), std::string(reinterpret_cast<const char*>(png), sizeof png));
    // Only the first 20 bytes: the file exists and begins like the good one, but can't be decoded.
    WriteFile(dir.File("broken.png"), std::string(reinterpret_cast<const char*>(png), 20));
    struct Case {
        std::string path;
        bool icon;
    };
    const Case cases[] = {
        {dir.File("icon.png"), true},
        {dir.File("broken.png"), false},
        {dir.File("missing.png"), false},
        {"", false},
    };
    for (const Case& c : cases) {
        engine::WindowConfig config;
        config.appId = "io.github.hooprun.HoopRun";
        config.iconPath = c.path;
        auto window = OpenWindow(config);
        // An icon that can't be loaded must not stop the window from opening; only hasIcon tells
        // the difference.
        ASSERT_TRUE(window) << c.path;
        EXPECT_EQ(window->hasIcon(), c.icon) << c.path;
    }
}

}  // namespace
