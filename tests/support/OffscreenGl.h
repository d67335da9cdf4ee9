/*
 * Opens one engine window and renderer before a suite's first test and deletes them after its
 * last, so the tests in between share them through static pointers. The renderer is created after
 * the window and deleted before it.
 */
#pragma once
// One window and renderer for a whole test suite, through SDL's offscreen driver.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/gl/Renderer.h"
#include "engine/platform/Window.h"

namespace testing_support {

class OffscreenGlSuite : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The final 0 keeps a driver already set in the environment, so a run can choose another
        // one.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        std::string error;
        // Ownership passes to the raw static pointer here, and TearDownTestSuite deletes it.
        window = engine::Window::Create({}, &error).release();
        ASSERT_NE(window, nullptr) << error;
        renderer = engine::Renderer::Create({}, &error).release();
        ASSERT_NE(renderer, nullptr) << error;
    }
    static void TearDownTestSuite() {
        delete renderer;
        delete window;
        renderer = nullptr;
        window = nullptr;
    }

    static inline engine::Window* window = nullptr;
    static inline engine::Renderer* renderer = nullptr;
};

}  // namespace testing_support
