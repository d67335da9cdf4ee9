#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/scene/Scene.h"
#include "engine/tween/TweenEngine.h"

namespace tween_test {

inline constexpr float kTol = 1e-5f;

inline void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, float tolerance = kTol) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A scene with one object; the tests drive its tween engine with exact steps.
class TweenFixture : public ::testing::Test {
  protected:
    engine::TweenEngine& tweens() { return scene.tweens(); }
    // Advances the engine by `seconds` in `steps` equal updates.
    void Run(float seconds, int steps = 1) {
        for (int i = 0; i < steps; ++i) tweens().Update(seconds / static_cast<float>(steps));
    }

    engine::Scene scene;
    engine::GameObject* object = scene.CreateObject("box");
    engine::Transform& t = object->transform();
    std::vector<std::string> log;
};

}  // namespace tween_test
