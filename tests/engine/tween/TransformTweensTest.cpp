/*
 * Checks the tweens that move, turn and scale a transform, by stepping the fixture's engine exact
 * amounts of time and comparing the pose with a known one. A test sets the start pose, creates its
 * tweens, then alternates Run with expectations. Time passes only inside Run, so a write to the
 * transform between two Runs stands for gameplay acting while a tween is under way. Headings that
 * may land on the 180 degree seam are compared through a cosine instead of directly.
 */
#include <cmath>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "TweenTestSupport.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::RotateMode;
using engine::Transform;
using tween_test::ExpectVec;
using tween_test::kTol;
using tween_test::TweenFixture;

// Heading about the vertical axis, in degrees (-180, 180].
float Yaw(const Transform& transform) {
    // With x as the first atan2 argument, facing +z reads as 0 and facing +x as 90.
    const glm::vec3 f = transform.forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

class TransformTweens : public TweenFixture {};

TEST_F(TransformTweens, AxisMovesKeepTheOtherAxes) {
    t.SetPosition({1, 2, 3});
    tweens().MoveY(t, 10.0f, 1.0f).SetEase(Ease::Linear);
    Run(0.5f);
    // y is written back as read, so the tween's own progress stays; 7 and 9 must survive the
    // second half.
    t.SetPosition({7, t.position().y, 9});  // gameplay moves x and z meanwhile
    Run(0.5f);
    ExpectVec(t.position(), {7, 10, 9});
}

TEST_F(TransformTweens, LocalAndWorldMovesUseTheirOwnSpace) {
    engine::GameObject* parent = scene.CreateObject("parent");
    parent->transform().SetPosition({10, 0, 0});
    t.SetParent(&parent->transform(), false);
    tweens().LocalMove(t, {0, 1, 0}, 0.5f);
    Run(1.0f);
    ExpectVec(t.position(), {10, 1, 0});
    tweens().Move(t, {0, 0, 0}, 0.5f);
    Run(1.0f);
    // World 0 under a parent at x = 10 is local -10.
    ExpectVec(t.localPosition(), {-10, 0, 0});
}

TEST_F(TransformTweens, RelativeEndsAreWorkedOutAtStartUp) {
    t.SetPosition({1, 0, 0});
    tweens().MoveX(t, 2.0f, 1.0f).SetRelative().SetDelay(0.5f);
    // The offset counts from here: 5 + 2 = 7. Counting from the position at creation would give 3.
    t.SetPosition({5, 0, 0});  // before start-up
    Run(2.0f);
    EXPECT_NEAR(t.position().x, 7.0f, kTol);

    // Incremental loops keep adding the same offset.
    tweens().LocalMoveZ(t, 1.5f, 1.0f).SetRelative().SetLoops(3, LoopType::Incremental);
    // Six updates of 0.5 s cover three loops, each adding 1.5 to z: 4.5.
    Run(3.0f, 6);
    EXPECT_NEAR(t.localPosition().z, 4.5f, kTol);
}

TEST_F(TransformTweens, BlendableMovesAddUpWithEachOtherAndGameplay) {
    t.SetPosition({0, 1, 0});
    // A rise and fall (two yoyo legs) beside a forward glide, as a camera moving on does.
    tweens().MoveBy(t, {0, 3.25f, 0}, 0.75f).SetLoops(2, LoopType::Yoyo);
    tweens().MoveBy(t, {0, 0, 9.45f}, 1.5f);
    // Thirty steps of 0.05 s make 1.5 s, the length of both yoyo legs and of the glide. The nudges
    // add 30 * 0.1 = 3 to x, and no tween may overwrite them.
    for (int i = 0; i < 30; ++i) {
        t.SetPosition(t.position() + glm::vec3(0.1f, 0, 0));  // gameplay nudges it too
        Run(0.05f);
    }
    ExpectVec(t.position(), {3.0f, 1.0f, 9.45f}, 1e-4f);
    tweens().LocalMoveBy(t, {1, 1, 1}, 0.2f);
    tweens().LocalMoveBy(t, {-2, 0, 0}, 0.4f);
    // Seven updates fit neither 0.2 s nor 0.4 s evenly, so both tweens end inside an update and
    // must still add their exact totals: x is 3 + 1 - 2 = 2.
    Run(0.6f, 7);
    ExpectVec(t.localPosition(), {2.0f, 2.0f, 10.45f}, 1e-4f);
}

TEST_F(TransformTweens, FastRotationTakesTheShortestWayPerAxis) {
    struct Case {
        float from, to, halfway;
    };
    const Case cases[] = {
        {-20.0f, 20.0f, 0.0f},     // through zero, not the long way round
        {0.0f, 270.0f, -45.0f},    // 270 is -90 away
        {10.0f, -450.0f, -40.0f},  // -450 is -90
        {170.0f, -170.0f, 180.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        // The previous case left the object at its own end angle, so the start is set again.
        t.SetLocalEulerAngles({0, c.from, 0});
        tweens().LocalRotate(t, {0, c.to, 0}, 1.0f).SetEase(Ease::Linear);
        Run(0.5f);
        // The cosine is 1 when two headings agree modulo 360, so -180 passes for 180. A tolerance
        // of 1e-5 allows about a quarter of a degree.
        EXPECT_NEAR(std::cos(glm::radians(Yaw(t) - c.halfway)), 1.0f, 1e-5f);
        Run(0.5f);
        EXPECT_NEAR(std::cos(glm::radians(Yaw(t) - c.to)), 1.0f, 1e-5f);
    }
}

TEST_F(TransformTweens, BeyondThreeSixtySpinsTheWholeWay) {
    std::vector<float> fast;
    std::vector<float> beyond;
    engine::Transform& other = scene.CreateObject("other")->transform();
    tweens().Rotate(t, {0, 720, 0}, 1.0f).SetEase(Ease::Linear);
    tweens().Rotate(other, {0, 720, 0}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    for (int i = 0; i < 8; ++i) {
        // An eighth of 720 degrees is 90 per sample, small enough to tell turning from standing
        // still.
        Run(0.125f);
        fast.push_back(Yaw(t));
        beyond.push_back(Yaw(other));
    }
    const float expected[] = {90, 180, -90, 0, 90, 180, -90, 0};  // two full turns
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(fast[i], 0.0f, 1e-3f);  // 720 is 0 the shortest way: no turn at all
        EXPECT_NEAR(std::cos(glm::radians(beyond[i] - expected[i])), 1.0f, 1e-5f);
    }
}

TEST_F(TransformTweens, AxisAddModesTurnAboutWorldOrOwnAxes) {
    engine::Transform& local = scene.CreateObject("local")->transform();
    // After this yaw the object's own x axis points along world -z, so the two modes turn about
    // different axes.
    t.SetEulerAngles({0, 90, 0});
    local.SetEulerAngles({0, 90, 0});
    tweens().Rotate(t, {90, 0, 0}, 1.0f, RotateMode::WorldAxisAdd);
    tweens().Rotate(local, {90, 0, 0}, 1.0f, RotateMode::LocalAxisAdd);
    Run(1.0f);
    ExpectVec(t.forward(), {1, 0, 0});       // facing +x, then tipped about the world x axis
    ExpectVec(local.forward(), {0, -1, 0});  // tipped about its own x axis: nose down
}

TEST_F(TransformTweens, IncrementalLocalSpinKeepsTurning) {
    tweens()
        .LocalRotate(t, {0, 360, 0}, 2.0f, RotateMode::LocalAxisAdd)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    // 360 degrees in 2 s is 90 per sample. The fourth sample falls on the loop's end, and the
    // later ones show the turn going on from there.
    const float expected[] = {90, 180, -90, 0, 90, 180, -90};
    for (float yaw : expected) {
        Run(0.5f);
        EXPECT_NEAR(std::cos(glm::radians(Yaw(t) - yaw)), 1.0f, 1e-4f);
    }
}

TEST_F(TransformTweens, YoyoRotationReturnsToItsStartOrientation) {
    t.SetLocalEulerAngles({0, -25, 0});
    const glm::quat start = t.localRotation();
    tweens().LocalRotate(t, {0, 25, 0}, 0.75f).SetLoops(2, LoopType::Yoyo);
    Run(0.75f, 3);
    EXPECT_NEAR(Yaw(t), 25.0f, 1e-3f);
    Run(0.75f, 3);
    const glm::quat end = t.localRotation();
    // Comparing components is stricter than comparing headings: q and -q are the same orientation
    // but would fail here.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(end[i], start[i], 1e-6f);
}

TEST_F(TransformTweens, QuaternionRotationSlerpsAndClampsOvershoot) {
    const glm::quat end = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    tweens().RotateQuaternion(t, end, 1.0f).SetEase(Ease::OutBack);
    Run(0.25f);
    // 0.817410 is OutBack at 0.25, used as the slerp weight from yaw 0.
    EXPECT_NEAR(Yaw(t), 90.0f * 0.817410f, 1e-2f);
    // OutBack(0.75) is about 1.064, which unclamped would give nearly 96 degrees.
    Run(0.5f);  // OutBack is past 1 here: the slerp holds at the end
    EXPECT_NEAR(Yaw(t), 90.0f, 1e-3f);
}

TEST_F(TransformTweens, BlendableRotationsCompose) {
    tweens().RotateBy(t, {0, 90, 0}, 1.0f);
    tweens().RotateBy(t, {0, -30, 0}, 0.5f).SetEase(Ease::InOutSine);
    // Both turns share the y axis, so their order does not matter: 90 - 30 = 60. The shorter one
    // ends inside the fifth of the nine updates.
    Run(1.0f, 9);
    EXPECT_NEAR(Yaw(t), 60.0f, 1e-3f);
}

TEST_F(TransformTweens, ScalesUniformAxisAndBlendable) {
    t.SetLocalScale({1, 0.1f, 1});
    tweens().ScaleY(t, 1.75f, 0.25f);
    Run(0.25f);
    ExpectVec(t.localScale(), {1, 1.75f, 1});
    tweens().Scale(t, 0.0f, 0.5f);
    Run(0.5f);
    ExpectVec(t.localScale(), {0, 0, 0});
    // The amounts are added, not multiplied, or a scale of 0 would stay 0. On y they sum to 1.5 +
    // 1 = 2.5.
    tweens().ScaleBy(t, 1.5f, 0.5f);
    tweens().ScaleBy(t, {0, 1, 0}, 0.5f);
    Run(0.5f, 4);
    ExpectVec(t.localScale(), {1.5f, 2.5f, 1.5f});
}

}  // namespace
