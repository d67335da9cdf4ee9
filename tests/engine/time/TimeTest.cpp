/*
 * Drives the clock by hand with BeginFrame and then TakeFixedSteps, checking fixed steps, pausing,
 * the cap on long frames and the time scale.
 */
#include <gtest/gtest.h>

#include "engine/time/Time.h"

namespace {

TEST(Time, OneFixedStepPerHeadlessFrameAndNoneWhilePaused) {
    engine::Time time;
    int steps = 0;
    // 600 frames of one default step add up to 10 s, so a step lasts 1/60 s.
    for (int i = 0; i < 600; ++i) {
        time.BeginFrame(engine::Time::kDefaultStep);
        steps += time.TakeFixedSteps();
    }
    EXPECT_EQ(steps, 600);
    EXPECT_NEAR(time.time(), 10.0, 1e-3);

    time.SetPaused(true);
    time.BeginFrame(engine::Time::kDefaultStep);
    EXPECT_EQ(time.deltaTime(), 0.0f);
    EXPECT_EQ(time.smoothDeltaTime(), 0.0f) << "nothing moves by the smoothed step while paused";
    EXPECT_EQ(time.TakeFixedSteps(), 0);
    EXPECT_NEAR(time.time(), 10.0, 1e-3);
}

TEST(Time, LongStallIsCappedAndSlowMotionScalesGameTime) {
    engine::Time time;
    time.BeginFrame(5.0f);
    EXPECT_LE(time.deltaTime(), 0.1f);
    EXPECT_LE(time.TakeFixedSteps(), 8);

    time.SetTimeScale(0.5f);
    // 0.02 s at scale 0.5 is 0.01 s of game time.
    time.BeginFrame(0.02f);
    EXPECT_FLOAT_EQ(time.deltaTime(), 0.01f);
    EXPECT_FLOAT_EQ(time.unscaledDeltaTime(), 0.02f);
}

}  // namespace
