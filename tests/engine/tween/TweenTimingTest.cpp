/*
 * Drives a tween engine by exact steps and checks when values change, when cycles end and which
 * callbacks fire. ToValue builds a tween on the fixture's value, Logged adds callbacks that write
 * to its log, and Run advances the engine. Steps can be coarse: time past a delay or a cycle's end
 * carries on within the same update. A finished tween kills itself unless told otherwise, and its
 * handle then does nothing.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "support/TestScene.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using tween_test::kTol;
using tween_test::TweenFixture;

// Adds the tweened value and two helpers; gtest makes a new fixture for each test, so value starts
// at 0 and the log empty.
class TweenTiming : public TweenFixture {
  protected:
    float value = 0.0f;
    Tween ToValue(float end, float duration) {
        return tweens().To([this] { return value; }, [this](float v) { value = v; }, end, duration, &value);
    }
    Tween Logged(Tween tween) {
        return tween.OnStart([this] { log.push_back("start"); })
            .OnPlay([this] { log.push_back("play"); })
            .OnUpdate([this] { log.push_back("update"); })
            .OnStepComplete([this] { log.push_back("step"); })
            .OnComplete([this] { log.push_back("complete"); })
            .OnPause([this] { log.push_back("pause"); })
            .OnKill([this] { log.push_back("kill"); });
    }
};

TEST_F(TweenTiming, DefaultsToOutQuadAndAutoKill) {
    Tween tween = ToValue(10.0f, 2.0f);
    Run(1.0f);
    // Half way, out-quad gives 1 - 0.5 * 0.5 = 0.75 of the way to 10.
    EXPECT_NEAR(value, 7.5f, kTol);
    Run(1.0f);
    EXPECT_EQ(value, 10.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(TweenTiming, ReadsTheStartValueWhenTheDelayRunsOut) {
    ToValue(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    value = 4.0f;  // gameplay moves the value while the tween waits
    Run(0.25f);
    EXPECT_EQ(value, 4.0f);
    // This later move is the one that counts: the tween starts from 6, and a quarter of a second
    // in it is at 6 + 4 * 0.25 = 7.
    value = 6.0f;
    Run(0.5f);  // 0.25 s past the delay go into the tween in the same update
    EXPECT_NEAR(value, 7.0f, kTol);
    Run(0.75f);
    EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenTiming, ASkippedTweenIsWhereOneMadeThatMuchEarlierIs) {
    float early = 0.0f;
    tweens()
        .To([&] { return early; }, [&](float v) { early = v; }, 10.0f, 1.0f, &early)
        .SetEase(Ease::OutSine)
        .SetDelay(0.25f);
    const double madeAt = tweens().clock();
    Run(0.5f, 5);
    // Made 0.5 s late, through its delay and a quarter of its run at once.
    ToValue(10.0f, 1.0f)
        .SetEase(Ease::OutSine)
        .SetDelay(0.25f)
        .Skip(static_cast<float>(tweens().clock() - madeAt));
    // No update lies between Skip and this check, so Skip itself must write the value.
    EXPECT_NEAR(value, early, kTol);
    EXPECT_GT(value, 0.0f);
    Run(0.25f);
    EXPECT_NEAR(value, early, kTol);
    // Nothing happens to a paused or a killed tween, nor for no time.
    Tween paused = ToValue(5.0f, 1.0f).SetEase(Ease::Linear);
    paused.Pause();
    paused.Skip(0.5f).Skip(0.0f).Skip(-1.0f);
    Run(0.0f);
    EXPECT_NEAR(value, early, kTol);
}

TEST_F(TweenTiming, YoyoOfTwoLoopsComesBackToTheStart) {
    int steps = 0;
    int completes = 0;
    value = 1.0f;
    ToValue(3.0f, 1.0f).SetLoops(2, LoopType::Yoyo).OnStepComplete([&] { ++steps; }).OnComplete([&] {
        ++completes;
    });
    Run(1.25f);
    // The backward leg retraces the out-quad curve: slow first, at OutQuad(0.75) of the way back.
    EXPECT_NEAR(value, 1.0f + 2.0f * 0.9375f, kTol);
    EXPECT_EQ(steps, 1);
    Run(0.75f);
    // An even number of yoyo loops ends on a backward leg, hence at the start value.
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTiming, LoopTypesAtTheEndOfEachCycle) {
    struct Case {
        LoopType type;
        int loops;
        float afterOneAndHalf;
        float atEnd;
    };
    // Loops of one second from 0 to 1, seen at 1.5 s and at the end. Incremental adds each cycle
    // to the last, giving 1.5 and then 3; yoyo ends at 1 after three legs and at 0 after four.
    const Case cases[] = {
        {LoopType::Restart, 3, 0.5f, 1.0f},
        {LoopType::Yoyo, 3, 0.5f, 1.0f},
        {LoopType::Incremental, 3, 1.5f, 3.0f},
        {LoopType::Yoyo, 4, 0.5f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        value = 0.0f;
        ToValue(1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        Run(1.5f, 3);
        EXPECT_NEAR(value, c.afterOneAndHalf, kTol);
        Run(10.0f);
        EXPECT_NEAR(value, c.atEnd, kTol);
    }
}

TEST_F(TweenTiming, LargeUpdatesCarryOverAcrossCycles) {
    int steps = 0;
    int completes = 0;
    ToValue(1.0f, 1.0f).SetLoops(4).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
    // One update covers two whole cycles, each with its step callback, and half of the third,
    // where out-quad stands at 0.75.
    Run(2.5f);
    EXPECT_EQ(steps, 2);
    EXPECT_NEAR(value, 0.75f, kTol);  // half way into the third cycle
    Run(100.0f);
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTiming, InfiniteLoopsNeverComplete) {
    int steps = 0;
    bool completed = false;
    Tween tween = ToValue(1.0f, 0.5f).SetLoops(-1).OnStepComplete([&] { ++steps; }).OnComplete([&] {
        completed = true;
    });
    Run(10.25f);
    EXPECT_EQ(steps, 20);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(tween.IsPlaying());
    tween.Complete();  // cannot be completed
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(completed);
}

TEST_F(TweenTiming, CallbacksFireInOrder) {
    Logged(ToValue(1.0f, 1.0f).SetLoops(2));
    Run(0.5f);
    Run(5.0f);
    // The second update finishes both loops at once: one update callback, then two steps, and the
    // kill comes last because of auto-kill.
    const std::vector<std::string> expected{"start", "play", "update",   "update",
                                            "step",  "step", "complete", "kill"};
    EXPECT_EQ(log, expected);
}

TEST_F(TweenTiming, WithoutAutoKillACompletedTweenPausesAndStays) {
    Tween tween = Logged(ToValue(1.0f, 0.0f).SetAutoKill(false));
    Run(0.1f);  // a zero-length tween completes on its first update
    const std::vector<std::string> expected{"start", "play", "update", "step", "complete", "pause"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTiming, PauseTimeScaleAndTinyStepsHoldTheTween) {
    Tween tween = Logged(ToValue(1.0f, 1.0f).SetEase(Ease::Linear));
    Run(0.25f);
    tween.Pause();
    Run(1.0f);
    EXPECT_NEAR(value, 0.25f, kTol);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    Run(1e-7f);  // too small to count: not even the play callback fires
    EXPECT_EQ(log.back(), "pause");
    tween.SetTimeScale(2.0f);
    // At double speed 0.25 s count as 0.5, on top of the 0.25 from before the pause.
    Run(0.25f);
    EXPECT_NEAR(value, 0.75f, kTol);
    EXPECT_EQ(log.back(), "update");
    EXPECT_EQ(std::count(log.begin(), log.end(), "play"), 2);
}

TEST_F(TweenTiming, LoopsAndDelayAreFixedOnceStarted) {
    Tween tween = ToValue(1.0f, 1.0f).SetEase(Ease::Linear);
    Run(0.5f);
    // Had these been taken, the tween would still be active after the next half second.
    tween.SetLoops(3, LoopType::Yoyo).SetDelay(5.0f);
    Run(0.5f);
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTiming, ANewerTweenOnTheSameValueWinsWhileBothRun) {
    ToValue(10.0f, 1.0f).SetEase(Ease::Linear);
    Run(0.5f);  // value 5
    ToValue(0.0f, 2.0f).SetEase(Ease::Linear);
    // Half a second of the newer tween's 2 s is a quarter of the way from 10 to 0, hence 7.5;
    // after 1.5 s it is at 2.5.
    Run(0.5f);
    // The older one wrote 10, then the newer one (start 10, read at its start-up) wrote its own value.
    EXPECT_NEAR(value, 7.5f, kTol);
    Run(1.0f);
    EXPECT_NEAR(value, 2.5f, kTol);
}

TEST_F(TweenTiming, AStaleHandleDoesNothing) {
    Tween tween = ToValue(1.0f, 0.5f);
    Run(1.0f);
    ASSERT_FALSE(tween.IsActive());
    value = 3.0f;
    // Neither the tween's end value 1 nor the callback's -1 equals 3, so a write through the stale
    // handle would show.
    tween.SetLoops(5).OnComplete([this] { value = -1.0f; }).Kill(true);
    tween.Complete();
    tween.Play();
    EXPECT_EQ(value, 3.0f);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(tween.Duration(), 0.0f);

    Tween orphan;
    {
        // The engine is destroyed before the handle, which must notice this rather than reach into
        // it.
        engine::TweenEngine other;
        orphan = other.To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f);
        EXPECT_TRUE(orphan.IsActive());
    }
    EXPECT_FALSE(orphan.IsActive());
    orphan.Kill(true);
}

TEST_F(TweenTiming, SceneFramesDriveTweensOnGameTime) {
    bool called = false;
    tweens().DelayedCall(0.4f, [&] { called = true; });
    ToValue(1.0f, 1.0f).SetEase(Ease::Linear);
    testing_support::StepFrames(scene, 5, 0.05f);
    scene.time().SetPaused(true);
    // Had the paused frames counted, 0.75 s would have passed and the delayed call at 0.4 s would
    // have fired.
    testing_support::StepFrames(scene, 10, 0.05f);
    EXPECT_NEAR(value, 0.25f, kTol);
    EXPECT_FALSE(called);
    scene.time().SetPaused(false);
    testing_support::StepFrames(scene, 5, 0.05f);
    EXPECT_TRUE(called);
    EXPECT_NEAR(value, 0.5f, kTol);
}

TEST_F(TweenTiming, ValueTweenHandsOutEveryValue) {
    std::vector<float> seen;
    tweens().Value(2.0f, 4.0f, 1.0f, [&](float v) { seen.push_back(v); });
    Run(1.0f, 2);
    // Two updates give two calls, so none is made when the tween is created. The first is at 2 + 2
    // * 0.75 = 3.5.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[0], 3.5f, kTol);  // out-quad by default
    EXPECT_EQ(seen[1], 4.0f);
}

}  // namespace
