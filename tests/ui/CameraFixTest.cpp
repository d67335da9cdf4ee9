/*
 * Drives CameraFix and CameraRotate through small scenes: each test builds its objects, steps
 * frames and reads the results back. CameraFix stores the scene's values on its first frame, so
 * the settings and the first pixel size have to be in place before that. One test gives each
 * screen shape a new scene; the other resizes the view of a single scene, which also catches
 * changes that add up over repeated fits.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIText.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "ui/CameraFix.h"
#include "ui/CameraRotate.h"
#include "ui/ProgressBar.h"

namespace {

TEST(CameraFix, OnlyScreensNarrowerThanNineBySixteenAreRefitted) {
    struct Case {
        glm::vec2 screen;
        float fov;
        float blend;
        float labelY;
    };
    // The limit is a strict less-than on width over height: 1080 / 1920 is exactly 0.5625 and
    // counts as wide, as does 1440 / 1920 at 0.75.
    const Case cases[] = {
        {{1080, 2340}, 69.0f, 0.9f, -98.0f},  // about 0.46
        {{1080, 1920}, 60.0f, 0.5f, -60.0f},  // exactly 9:16 keeps the scene's values
        {{1440, 1920}, 60.0f, 0.5f, -60.0f},
    };
    // A new scene for each case, so a narrow fit cannot leave values behind for the next case to
    // store as the scene's own.
    for (const Case& c : cases) {
        engine::Scene scene;
        auto* camera = scene.CreateObject("Camera")->AddComponent<engine::Camera>();
        camera->SetFieldOfView(60.0f);
        camera->SetPixelSize(c.screen);
        engine::Canvas* canvas = engine::Canvas::Create(scene, "Canvas");
        canvas->SetMatchWidthOrHeight(0.5f);
        engine::RectTransform* label = engine::RectTransform::Create(canvas->transform(), "Score");
        label->SetAnchoredPosition({12.0f, -60.0f});
        // CameraFix reaches the score label through ProgressBar::Instance, so the bar and its
        // label have to exist before the first frame.
        auto* hud = canvas->gameObject().AddComponent<hoop::ProgressBar>();
        hud->view.scoreLabel = label->gameObject().AddComponent<engine::UIText>();
        auto* fix = scene.CreateObject("Fix")->AddComponent<hoop::CameraFix>();
        fix->main = camera;
        fix->canvasScaler = canvas;
        scene.Frame(1.0f / 60);
        EXPECT_FLOAT_EQ(camera->fieldOfView(), c.fov) << c.screen.x << "x" << c.screen.y;
        EXPECT_FLOAT_EQ(canvas->matchWidthOrHeight(), c.blend);
        EXPECT_FLOAT_EQ(label->anchoredPosition().y, c.labelY);
        EXPECT_FLOAT_EQ(label->anchoredPosition().x, 12.0f) << "the label keeps its x";
    }
}

// A window resized to a phone's tall shape and back is fitted each time: the tall view looks
// further along the run, and the wide one gets the scene's own values back.
TEST(CameraFix, AResizedViewIsRefittedBothWays) {
    engine::Scene scene;
    auto* camera = scene.CreateObject("Camera")->AddComponent<engine::Camera>();
    camera->SetFieldOfView(60.0f);
    camera->transform().SetRotation(engine::Transform::FromEuler({12.0f, 0.0f, 0.0f}));
    // Exactly 9:16, so the first frame stores these settings and changes none of them.
    camera->SetPixelSize({540, 960});
    engine::Canvas* canvas = engine::Canvas::Create(scene, "Canvas");
    canvas->SetMatchWidthOrHeight(0.5f);
    auto* fix = scene.CreateObject("Fix")->AddComponent<hoop::CameraFix>();
    fix->main = camera;
    fix->canvasScaler = canvas;
    auto tilt = [&] { return glm::degrees(glm::pitch(camera->transform().rotation())); };
    scene.Frame(1.0f / 60);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60.0f);
    EXPECT_NEAR(tilt(), 12.0f, 1e-3f);

    struct Step {
        glm::vec2 screen;
        float fov;
        float blend;
        float tilt;
    };
    // A narrow fit takes 2.5 from the 12 degrees and leaves 9.5. A second turn at 720x1600 would
    // give 7, and the wide step has to undo the first turn in full to get back to 12.
    const Step steps[] = {
        {{720, 1560}, 69.0f, 0.9f, 12.0f - hoop::CameraFix::kNarrowTiltLess},
        {{720, 1600}, 69.0f, 0.9f, 12.0f - hoop::CameraFix::kNarrowTiltLess},  // still tall: no second turn
        {{540, 960}, 60.0f, 0.5f, 12.0f},
        {{1080, 2340}, 69.0f, 0.9f, 12.0f - hoop::CameraFix::kNarrowTiltLess},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.screen.x << "x" << step.screen.y);
        camera->SetPixelSize(step.screen);
        scene.Frame(1.0f / 60);
        EXPECT_FLOAT_EQ(camera->fieldOfView(), step.fov);
        EXPECT_FLOAT_EQ(canvas->matchWidthOrHeight(), step.blend);
        EXPECT_NEAR(tilt(), step.tilt, 1e-3f);
    }
}

TEST(CameraRotate, TurnsAboutTheWorldUpAxisBySpeedPerSecond) {
    engine::Scene scene;
    engine::GameObject* object = scene.CreateObject("Turner");
    object->transform().SetEulerAngles({20.0f, 0.0f, 0.0f});
    object->AddComponent<hoop::CameraRotate>()->Speed = 8.0f;
    // Sixty frames of a sixtieth make one second, so 8 degrees per second should end near 8.
    for (int i = 0; i < 60; ++i) scene.Frame(1.0f / 60);
    const glm::vec3 angles = object->transform().eulerAngles();
    EXPECT_NEAR(angles.y, 8.0f, 0.05f);
    EXPECT_NEAR(angles.x, 20.0f, 0.05f) << "the tilt stays: the turn is about world up";
}

}  // namespace
