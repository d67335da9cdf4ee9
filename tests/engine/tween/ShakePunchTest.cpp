/*
 * Checks punches, which swing along a given vector, and shakes, which take random directions, on
 * position, rotation and scale. Both split their duration into segments, and both must leave the
 * transform where it started. The tests work out the segment ends on their own, step the tweens to
 * those times and compare the offsets there. Shake directions come from the shared random
 * generator, so tests that depend on them seed it first.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "engine/random/Random.h"

namespace {

using engine::LoopType;
using engine::Tween;
using tween_test::ExpectVec;
using tween_test::TweenFixture;

// Growing segments: duration * 2(i + 1) / (N(N + 1)).
std::vector<float> GrowingEnds(float duration, int n) {
    // With 0.5 s and 5 segments the first lasts 0.5 * 2 * 1 / 30 = 1/30 s and the last five times
    // as long. The shares add up to 1, so the last end is the duration itself.
    std::vector<float> ends;
    float end = 0.0f;
    for (int i = 0; i < n; ++i) {
        end += duration * 2.0f * static_cast<float>(i + 1) / static_cast<float>(n * (n + 1));
        ends.push_back(end);
    }
    return ends;
}

class ShakePunch : public TweenFixture {
  protected:
    // Samples the local position at each of the given times (seconds from the start).
    std::vector<glm::vec3> PositionsAt(const std::vector<float>& times) {
        std::vector<glm::vec3> samples;
        float now = 0.0f;
        for (float time : times) {
            // Update takes the time since the previous call, so the given times have to ascend.
            tweens().Update(time - now);
            now = time;
            samples.push_back(t.localPosition());
        }
        return samples;
    }
};

TEST_F(ShakePunch, PunchScaleSwingsBackAndForthWithGrowingSegments) {
    struct Case {
        float elasticity;
        float swings[5];
    };
    // The swings shrink by a fifth of the strength: 0.2, 0.16, 0.12, 0.08, and the last returns to
    // 0. The ones in the opposite direction are also multiplied by the elasticity, so 0.16 becomes
    // 0.08 at 0.5.
    const Case cases[] = {
        {1.0f, {0.2f, -0.16f, 0.12f, -0.08f, 0.0f}},
        {0.5f, {0.2f, -0.08f, 0.12f, -0.04f, 0.0f}},
        {0.0f, {0.2f, 0.0f, 0.12f, 0.0f, 0.0f}},  // never below the start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elasticity);
        t.SetLocalScale(glm::vec3(1.0f));
        Tween punch = tweens().PunchScale(t, glm::vec3(0.2f), 0.5f, 10, c.elasticity);
        // 0.5 s at vibrato 10: 5 segments of 1/30, 2/30, ... 5/30 s.
        const std::vector<float> ends = GrowingEnds(0.5f, 5);
        EXPECT_NEAR(ends[0], 1.0f / 30.0f, 1e-7f);
        float now = 0.0f;
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            // Half way through a segment it is out-quad (3/4) of the way to the segment's target.
            const float from = i == 0 ? 0.0f : c.swings[i - 1];
            const float start = i == 0 ? 0.0f : ends[i - 1];
            tweens().Update((start + ends[i]) * 0.5f - now);
            // For the second segment at elasticity 1 this gives 1 + 0.2 + (-0.16 - 0.2) * 0.75 =
            // 0.93.
            ExpectVec(t.localScale(), glm::vec3(1.0f + from + (c.swings[i] - from) * 0.75f), 1e-5f);
            tweens().Update(ends[i] - (start + ends[i]) * 0.5f);
            now = ends[i];
            ExpectVec(t.localScale(), glm::vec3(1.0f + c.swings[i]), 1e-5f);
        }
        // A little extra time takes the tween past its end despite rounding in the sum of the
        // steps. The scale must then be exactly 1 again.
        tweens().Update(0.01f);
        EXPECT_FALSE(punch.IsActive());
        EXPECT_EQ(t.localScale(), glm::vec3(1.0f));
    }
}

TEST_F(ShakePunch, PunchPositionAndRotationEndWhereTheyStarted) {
    t.SetLocalPosition({1, 2, 3});
    t.SetLocalEulerAngles({0, 30, 0});
    const glm::quat rotation = t.localRotation();
    tweens().PunchPosition(t, {0, 0, 1}, 1.0f, 2, 0.1f);
    tweens().PunchRotation(t, {0, 0, 45}, 0.3f);
    tweens().Update(0.25f);  // two segments of 1/3 and 2/3 s: still rising into the first
    // 0.25 s is three quarters of the first segment, where out-quad gives 0.9375, so z is near
    // 3.94.
    EXPECT_GT(t.localPosition().z, 3.5f);
    tweens().Update(1.0f);
    EXPECT_EQ(t.localPosition(), glm::vec3(1, 2, 3));
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(t.localRotation()[i], rotation[i], 1e-6f);
}

TEST_F(ShakePunch, ShakeFadesOutOverGrowingSegmentsAndEndsAtTheStart) {
    engine::Random::Shared().Seed(7);
    t.SetLocalPosition({0, 5, 0});
    tweens().ShakePosition(t, 0.5f, 1.0f);
    const std::vector<glm::vec3> points = PositionsAt(GrowingEnds(0.5f, 5));
    // Each segment's offset is a fifth of the strength shorter than the one before, and the last
    // goes home. Just the lengths are compared, as the directions are random.
    const float magnitudes[] = {1.0f, 0.8f, 0.6f, 0.4f, 0.0f};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(glm::length(points[i] - glm::vec3(0, 5, 0)), magnitudes[i], 1e-5f);
    }
    tweens().Update(0.1f);
    EXPECT_EQ(t.localPosition(), glm::vec3(0, 5, 0));
}

TEST_F(ShakePunch, ShakeWithoutFadeKeepsItsStrengthOverEqualSegmentsMovingLinearly) {
    engine::Random::Shared().Seed(3);
    tweens().ShakePosition(t, 0.4f, 2.0f, 10, 90.0f, false, {.ignoreZ = true});
    // 4 segments of 0.1 s; sample each end and each middle.
    const std::vector<glm::vec3> points = PositionsAt({0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.35f, 0.45f});
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const glm::vec3 end = points[2 * i + 1];
        EXPECT_NEAR(glm::length(end), 2.0f, 1e-5f);
        EXPECT_EQ(end.z, 0.0f);  // a flat shake stays in the x-y plane
        const glm::vec3 previous = i == 0 ? glm::vec3(0.0f) : points[2 * i - 1];
        // A linear move is at the mean of its two ends half way through; an eased one would not
        // be.
        ExpectVec(points[2 * i], (previous + end) * 0.5f, 1e-5f);
    }
    EXPECT_EQ(points.back(), glm::vec3(0.0f));
}

TEST_F(ShakePunch, WithoutRandomnessTheShakeGoesBackAndForthOnOneLine) {
    tweens().ShakePosition(t, 1.0f, 1.0f, 6, 0.0f);
    const std::vector<glm::vec3> points = PositionsAt(GrowingEnds(1.0f, 6));
    const glm::vec3 line = glm::normalize(points[0]);
    // Stops before the sixth point, which is the start itself and has no direction.
    for (int i = 1; i < 5; ++i) {
        SCOPED_TRACE(i);
        const float along = glm::dot(points[i], line);
        // The projection on the line is as long as the vector just when the two are parallel.
        EXPECT_NEAR(std::abs(along), glm::length(points[i]), 1e-5f);
        EXPECT_EQ(along < 0.0f, i % 2 == 1);  // each step turns right round
    }
}

TEST_F(ShakePunch, VectorStrengthHoldsEachAxis) {
    tweens().ShakePosition(t, 1.0f, glm::vec3(0, 0.5f, 0), 8);
    // 40 updates of 0.025 s cover the whole second, so the limits are checked between segment ends
    // too.
    for (int i = 0; i < 40; ++i) {
        tweens().Update(0.025f);
        EXPECT_EQ(t.localPosition().x, 0.0f);
        EXPECT_EQ(t.localPosition().z, 0.0f);
        EXPECT_LE(std::abs(t.localPosition().y), 0.5f + 1e-6f);
    }
}

TEST_F(ShakePunch, DirectionsComeFromTheSharedGeneratorAtStartUp) {
    const auto run = [this](bool drawBetween) {
        t.SetLocalEulerAngles({0, 0, 0});
        engine::Random::Shared().Seed(drawBetween ? 1 : 42);
        tweens().ShakeRotation(t, 0.25f, 20.0f, 25, 360.0f);
        // Made under another seed, drawn at its first update.
        if (drawBetween) engine::Random::Shared().Seed(42);
        // The second run is created under seed 1 and first updated under seed 42, yet must match
        // the first run. That holds just if the directions are drawn at this update.
        tweens().Update(0.05f);
        const glm::quat sample = t.localRotation();
        // Finishes the shake, so that the next run starts from the same rotation with no old tween
        // left.
        tweens().Update(1.0f);
        return sample;
    };
    const glm::quat first = run(false);
    EXPECT_EQ(run(true), first);
    EXPECT_EQ(t.localRotation(), glm::quat(1, 0, 0, 0));
}

TEST_F(ShakePunch, ShakeScaleAndYoyoLoopsReturnHome) {
    tweens().ShakeScale(t, 0.3f, 0.5f).SetLoops(2, LoopType::Yoyo);
    // One loop lasts 0.3 s, and a shake is home at both of its ends, so the turning point shows no
    // offset. The 0.1 s after it lies inside the backward loop.
    tweens().Update(0.3f);
    EXPECT_EQ(t.localScale(), glm::vec3(1.0f));
    tweens().Update(0.1f);
    EXPECT_NE(t.localScale(), glm::vec3(1.0f));
    // A scale shake leaves z alone by default.
    EXPECT_EQ(t.localScale().z, 1.0f);
    tweens().Update(0.5f);
    EXPECT_EQ(t.localScale(), glm::vec3(1.0f));
}

}  // namespace
