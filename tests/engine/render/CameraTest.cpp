/*
 * Checks how the camera maps between world, clip and screen space. Screen points hold pixels in x
 * and y, counted from the bottom left, and in z the depth in front of the camera in world units.
 * The conversions are checked against hand-worked positions, against the projection matrix and
 * against each other as a round trip. The last tests cover the aspect ratio and the choice of main
 * camera.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Camera;

// Gives each test a fresh scene with a portrait screen and one camera; the tests place the camera
// themselves through object.
class CameraTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scene.input().SetScreenSize({540.0f, 960.0f});
        object = scene.CreateObject("Main Camera");
        camera = object->AddComponent<Camera>();
        camera->SetFieldOfView(60.0f);
    }
    engine::Scene scene;
    engine::GameObject* object = nullptr;
    Camera* camera = nullptr;
};

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tol) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(CameraTest, WorldRightAndUpShowRightAndUpOnScreen) {
    object->transform().SetPosition({0.0f, 2.5f, -5.5f});
    // The point lies straight ahead at distance 5.5, so it must land mid-screen at (270, 480) with
    // depth 5.5.
    const glm::vec3 centre = camera->WorldToScreenPoint({0.0f, 2.5f, 0.0f});
    EXPECT_NEAR(centre.x, 270.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 480.0f, 1e-3f);
    EXPECT_NEAR(centre.z, 5.5f, 1e-5f);
    const glm::vec3 right = camera->WorldToScreenPoint({1.0f, 2.5f, 0.0f});
    const glm::vec3 up = camera->WorldToScreenPoint({0.0f, 3.5f, 0.0f});
    // One unit at this depth is about 151 pixels, so a margin of 10 only proves the direction.
    EXPECT_GT(right.x, centre.x + 10.0f);
    EXPECT_NEAR(right.y, centre.y, 1e-3f);
    EXPECT_GT(up.y, centre.y + 10.0f);
    // Farther along +z is deeper into the screen.
    EXPECT_GT(camera->WorldToScreenPoint({0.0f, 2.5f, 10.0f}).z, centre.z);
}

TEST_F(CameraTest, ProjectionMatrixAgreesWithScreenConversion) {
    object->transform().SetPosition({0.3f, 2.5f, -5.5f});
    object->transform().SetEulerAngles({20.0f, 10.0f, 0.0f});
    const glm::vec3 world(1.2f, 0.4f, 3.0f);
    const glm::vec4 clip = camera->viewProjectionMatrix() * glm::vec4(world, 1.0f);
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    // Dividing by w gives -1 to 1 across the screen; halving and adding 0.5 makes that 0 to 1,
    // then pixels. An ndc.x of 0 becomes 270.
    EXPECT_NEAR((ndc.x * 0.5f + 0.5f) * 540.0f, screen.x, 1e-2f);
    EXPECT_NEAR((ndc.y * 0.5f + 0.5f) * 960.0f, screen.y, 1e-2f);
    // The w of the clip position is the depth along the view, the same number the screen point
    // carries in z.
    EXPECT_NEAR(clip.w, screen.z, 1e-4f);
}

TEST_F(CameraTest, ScreenToWorldRoundTripsForTurnedCamera) {
    object->transform().SetPosition({-2.0f, 4.0f, 10.0f});
    object->transform().SetEulerAngles({35.0f, -20.0f, 5.0f});
    const glm::vec3 cases[] = {
        {0.0f, 0.0f, 5.5f}, {540.0f, 960.0f, 1.0f}, {123.0f, 777.0f, 40.0f}, {270.0f, 480.0f, 0.5f}};
    for (const glm::vec3& screen : cases) {
        const glm::vec3 world = camera->ScreenToWorldPoint(screen);
        // The tolerance grows with depth because float error does: 0.002 up to depth 1, 0.08 at
        // depth 40.
        ExpectNear(camera->WorldToScreenPoint(world), screen, 2e-3f * std::max(1.0f, screen.z));
    }
}

TEST_F(CameraTest, ScreenToWorldAtDepthSpansTheFrustum) {
    object->transform().SetPosition({0.0f, 0.0f, 0.0f});
    // At depth d the view is 2 d tan(30 deg) high and aspect times that wide; left edge is -x.
    const float halfH = 5.5f * std::tan(glm::radians(30.0f));
    // With halfH about 3.175, the left edge is at x = -1.786 and, below, the top edge at y =
    // 3.175.
    ExpectNear(camera->ScreenToWorldPoint({0.0f, 480.0f, 5.5f}), {-halfH * 540.0f / 960.0f, 0.0f, 5.5f},
               1e-4f);
    ExpectNear(camera->ScreenToWorldPoint({270.0f, 960.0f, 5.5f}), {0.0f, halfH, 5.5f}, 1e-4f);
}

TEST_F(CameraTest, AspectFollowsTheScreenUnlessFixed) {
    EXPECT_NEAR(camera->aspect(), 540.0f / 960.0f, 1e-6f);
    // The camera is not told about the new size; the aspect has to be read from the screen on
    // request.
    scene.input().SetScreenSize({1000.0f, 500.0f});
    EXPECT_NEAR(camera->aspect(), 2.0f, 1e-6f);
    camera->SetAspect(0.75f);
    // The fixed value wins although the screen is still 2 to 1.
    EXPECT_NEAR(camera->aspect(), 0.75f, 1e-6f);
}

TEST_F(CameraTest, FirstActiveCameraIsMain) {
    EXPECT_EQ(Camera::Main(scene), camera);
    engine::GameObject* second = scene.CreateObject("Second");
    Camera* other = second->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(scene), camera);
    // Switching off the object, not the camera component, is enough to pass the role on.
    object->SetActive(false);
    EXPECT_EQ(Camera::Main(scene), other);
}

}  // namespace
