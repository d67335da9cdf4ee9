/*
 * Checks that setting a light's direction turns its object to match, and that the scene finds the
 * light as its main one.
 */
#include <gtest/gtest.h>

#include "engine/render/DirectionalLight.h"
#include "engine/scene/Scene.h"

namespace {

TEST(DirectionalLightTest, SetDirectionTurnsTheObjectSoForwardIsTheLight) {
    engine::Scene scene;
    auto* light = scene.CreateObject("Sun")->AddComponent<engine::DirectionalLight>();
    // Straight down and straight up are the awkward cases, being parallel to the world's up axis.
    // The others are not unit length, so the result must be normalised.
    const glm::vec3 cases[] = {{0.0f, -1.0f, 0.0f}, {0.3f, -1.0f, 0.5f}, {-2.0f, -0.5f, -1.0f}, {0.0f, 1.0f, 0.0f}};
    for (const glm::vec3& d : cases) {
        light->SetDirection(d);
        const glm::vec3 got = light->direction();
        const glm::vec3 want = glm::normalize(d);
        EXPECT_NEAR(got.x, want.x, 1e-5f);
        EXPECT_NEAR(got.y, want.y, 1e-5f);
        EXPECT_NEAR(got.z, want.z, 1e-5f);
    }
    // A zero vector cannot be normalised; the light must keep a usable unit direction.
    light->SetDirection(glm::vec3(0.0f));
    EXPECT_NEAR(glm::length(light->direction()), 1.0f, 1e-5f) << "a zero direction is ignored";
    EXPECT_EQ(engine::DirectionalLight::Main(scene), light);
}

}  // namespace
