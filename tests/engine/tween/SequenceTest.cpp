/*
 * Checks how sequences place tweens, intervals and callbacks on one timeline and play them as a
 * unit. A test builds the timeline first, then advances it with Run and compares positions and the
 * log of callbacks with times worked out by hand. Building has to come before the first update,
 * because a running sequence takes no more children. Children read their start values when the
 * playhead reaches them, so the result of one child feeds the next.
 */
#include <gtest/gtest.h>

#include "TweenTestSupport.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using tween_test::ExpectVec;
using tween_test::kTol;
using tween_test::TweenFixture;

class Sequences : public TweenFixture {
  protected:
    // Linear moves keep the expected values simple: half the time is half the way.
    Tween X(float to, float duration) { return tweens().MoveX(t, to, duration).SetEase(Ease::Linear); }
    Tween Y(float to, float duration) { return tweens().MoveY(t, to, duration).SetEase(Ease::Linear); }
    Sequence Make() { return tweens().CreateSequence(); }
    void Mark(const char* name) { log.push_back(name); }
};

TEST_F(Sequences, AppendJoinIntervalsAndCallbacksLineUp) {
    Sequence s = Make()
                     .Append(X(1.0f, 1.0f))
                     .Join(Y(1.0f, 0.5f))
                     .AppendInterval(0.5f)
                     .Join(Y(3.0f, 0.5f))  // joins the interval: starts where it starts
                     .AppendCallback([this] { Mark("callback"); })
                     .Append(X(3.0f, 1.0f))
                     .InsertCallback(0.25f, [this] { Mark("early"); });
    // The parts lie at x [0, 1], y [0, 0.5], interval and second y [1, 1.5], callback 1.5 and last
    // x [1.5, 2.5]. The callback at 0.25 adds no length.
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    Run(0.5f);
    ExpectVec(t.position(), {0.5f, 1.0f, 0});
    EXPECT_EQ(log, std::vector<std::string>{"early"});
    Run(0.75f);
    // At 1.25 s the second y move is half way from 1 to 3.
    ExpectVec(t.position(), {1.0f, 2.0f, 0});
    EXPECT_EQ(log.size(), 1u);
    Run(0.5f);  // 1.75 s: past the callback at 1.5 s
    ExpectVec(t.position(), {1.5f, 3.0f, 0});
    EXPECT_EQ(log.back(), "callback");
    Run(1.0f);
    ExpectVec(t.position(), {3.0f, 3.0f, 0});
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Sequences, InsertAndPrependPlaceByTime) {
    // A prepend pushes back all that is already placed, the insert included: 2 s + 0.5 + 0.5 puts
    // it at 3 s.
    Sequence s = Make()
                     .Append(X(1.0f, 1.0f))
                     .Insert(2.0f, Y(1.0f, 1.0f))
                     .Prepend(X(-1.0f, 0.5f))
                     .PrependInterval(0.5f);
    EXPECT_FLOAT_EQ(s.Duration(), 4.0f);
    // Interval [0, 0.5], prepended move [0.5, 1], first append [1, 2], insert [3, 4].
    Run(0.75f);
    EXPECT_NEAR(t.position().x, -0.5f, kTol);
    Run(0.75f);  // the first append, started from -1
    // At 1.5 s this move is half way from -1 to 1.
    EXPECT_NEAR(t.position().x, 0.0f, kTol);
    Run(2.0f);
    ExpectVec(t.position(), {1.0f, 0.5f, 0});
}

TEST_F(Sequences, ChildrenReadTheirStartWhenThePlayheadReachesThem) {
    Make().Append(X(1.0f, 1.0f)).AppendInterval(1.0f).Append(Y(2.0f, 1.0f).SetRelative());
    Run(1.5f);
    t.SetPosition({1.0f, 5.0f, 0.0f});  // gameplay moves it before the last child starts
    // The relative move starts at 2 s, inside this update, and reads y = 5, so it ends at 5 + 2 =
    // 7.
    Run(1.5f);
    ExpectVec(t.position(), {1.0f, 7.0f, 0});
}

TEST_F(Sequences, SequenceEaseRemapsTheWholeTimeline) {
    Make().Append(X(1.0f, 1.0f)).Append(X(3.0f, 1.0f)).SetEase(Ease::InQuad);
    Run(1.0f);  // timeline at 2 * InQuad(0.5) = 0.5 s
    EXPECT_NEAR(t.position().x, 0.5f, kTol);
    Run(0.5f);  // 2 * InQuad(0.75) = 1.125 s: into the second child
    // The second child has run 0.125 s of its way from 1 to 3: 1 + 2 * 0.125 = 1.25.
    EXPECT_NEAR(t.position().x, 1.25f, kTol);
}

TEST_F(Sequences, DelayRepeatsEachLoopUnlessOneTime) {
    struct Case {
        bool oneTime;
        float duration;
        float at125;  // x after 1.25 s and after 1.75 s, for two loops of a 0.5 s move to 1
        float at175;
    };
    // Repeated: [wait 0.5, move 0.5] twice. Once: wait 0.5, then two moves.
    const Case cases[] = {{false, 1.0f, 0.0f, 0.5f}, {true, 0.5f, 0.5f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oneTime);
        t.SetPosition(glm::vec3(0.0f));
        Sequence s = Make().Append(X(1.0f, 0.5f)).SetLoops(2);
        if (c.oneTime)
            s.SetOneTimeDelay(0.5f);
        else
            s.SetDelay(0.5f);
        // Duration(false) covers a single loop. A repeated delay is part of each loop, 0.5 + 0.5 =
        // 1 s, while a one-time delay is not.
        EXPECT_FLOAT_EQ(s.Duration(false), c.duration);
        Run(0.75f, 3);
        EXPECT_NEAR(t.position().x, 0.5f, kTol);
        Run(0.5f, 2);
        // At 1.25 s the repeated delay is in its second wait, with x back at its start of 0. With
        // the one-time delay the second move is already half done.
        EXPECT_NEAR(t.position().x, c.at125, kTol);
        Run(0.5f, 2);
        EXPECT_NEAR(t.position().x, c.at175, kTol);
        // Plays the sequence out, so that it can't write to the transform during the next case.
        Run(1.0f);
    }
}

TEST_F(Sequences, RestartLoopsReplayChildrenAndCallbacksEachCycle) {
    int calls = 0;
    int steps = 0;
    // The lid pattern: rise, wait, drop, wait, forever.
    t.SetLocalScale({1, 0.1f, 1});
    Make()
        .Append(tweens().ScaleY(t, 1.75f, 0.25f))
        .AppendInterval(1.0f)
        .Append(tweens().ScaleY(t, 0.01f, 0.25f))
        .AppendInterval(1.0f)
        .InsertCallback(0.0f, [&] { ++calls; })
        .SetLoops(-1)
        .OnStepComplete([&] { ++steps; });
    // One cycle lasts 0.25 + 1 + 0.25 + 1 = 2.5 s, so this stops in the second wait, with the
    // scale down.
    Run(2.25f, 9);
    EXPECT_NEAR(t.localScale().y, 0.01f, kTol);
    Run(0.5f);
    EXPECT_NEAR(t.localScale().y, 1.75f, kTol);  // replayed from the first child's start
    Run(5.0f);                                   // one update across two whole cycles
    // 7.75 s have passed in all. Cycles ended at 2.5, 5 and 7.5 s, which makes three steps, and
    // the callback at 0 ran once for each of the four cycles begun.
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(calls, 4);
    EXPECT_NEAR(t.localScale().y, 1.75f, kTol);
}

TEST_F(Sequences, YoyoPlaysTheTimelineBackward) {
    Make()
        .Append(X(1.0f, 1.0f))
        .Append(Y(1.0f, 1.0f))
        .AppendCallback([this] { Mark("end"); })
        .InsertCallback(0.0f, [this] { Mark("start"); })
        .SetLoops(3, LoopType::Yoyo);
    Run(2.5f, 5);
    // A cycle lasts 2 s. At 2.5 s the second one has run back to 1.5 s on the timeline: x is done
    // and y is half way.
    ExpectVec(t.position(), {1.0f, 0.5f, 0});
    Run(1.0f);
    // At 3.5 s the playhead is back at 0.5 s, so y has returned to 0 and x is half undone.
    ExpectVec(t.position(), {0.5f, 0.0f, 0});
    Run(2.5f, 5);
    ExpectVec(t.position(), {1.0f, 1.0f, 0});
    // Each turning point fires once.
    const std::vector<std::string> expected{"start", "end", "start", "end"};
    EXPECT_EQ(log, expected);
}

TEST_F(Sequences, IncrementalLoopsMoveEveryChildOn) {
    Make().Append(X(1.0f, 1.0f)).Join(Y(2.0f, 0.5f)).SetLoops(3, LoopType::Incremental);
    Run(1.5f, 3);
    // At 1.5 s the second cycle is half over: x = 1 + 0.5, and y, which needs half a cycle, has
    // made both of its steps of 2.
    ExpectVec(t.position(), {1.5f, 4.0f, 0});
    Run(2.0f);
    ExpectVec(t.position(), {3.0f, 6.0f, 0});
}

TEST_F(Sequences, ChildrenGiveUpTheirOwnControl) {
    Tween child = X(1.0f, 1.0f).SetLoops(-1).SetDelay(0.5f);
    Sequence s = Make().Append(child).AppendInterval(1.0f);
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);  // delay offset + one cycle (the infinite loop is cut) + 1 s
    // A child in a sequence ignores its own Kill, Pause and SetLoops; if any of them worked, the
    // positions and states below would differ.
    child.Kill();
    child.Pause();
    child.SetLoops(4);
    Run(1.75f);
    EXPECT_TRUE(child.IsActive());
    EXPECT_TRUE(child.IsComplete());  // complete, but kept for the sequence
    EXPECT_NEAR(t.position().x, 1.0f, kTol);
    // At 2.75 s the sequence has ended and released its child with it.
    Run(1.0f);
    EXPECT_FALSE(child.IsActive());
    EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(Sequences, RejectsStartedTweensAndLateAdditions) {
    Tween running = X(2.0f, 1.0f);
    Run(0.5f);
    // The running tween is refused, so the sequence holds just the y move, which starts at once.
    Sequence s = Make().Append(running).Append(Y(1.0f, 1.0f));
    Run(0.25f);
    s.Append(Y(5.0f, 1.0f));  // too late: this tween stays on its own
    // Both y moves end within this update. The separate one was made later and writes last, so 5
    // stays.
    Run(1.0f);
    EXPECT_NEAR(t.position().x, 2.0f, kTol);
    EXPECT_NEAR(t.position().y, 5.0f, kTol);
    EXPECT_FALSE(running.IsActive());
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Sequences, EmptySequencesAreDiscarded) {
    Sequence empty = Make();
    Sequence intervalOnly = Make().AppendInterval(1.0f);
    Sequence withCallback = Make().AppendInterval(1.0f).OnComplete([this] { Mark("done"); });
    Run(0.5f);
    // A sequence with no tween and no callback goes away at an update, even when its interval
    // isn't over. An OnComplete is enough to keep one alive.
    EXPECT_FALSE(empty.IsActive());
    EXPECT_FALSE(intervalOnly.IsActive());
    EXPECT_TRUE(withCallback.IsActive());
    Run(0.5f);
    EXPECT_EQ(log, std::vector<std::string>{"done"});
}

TEST_F(Sequences, NestedSequencesPlayInside) {
    Sequence inner = Make().Append(X(1.0f, 0.5f)).AppendCallback([this] { Mark("inner"); });
    // The inner sequence takes [0.5, 1] and its callback sits on the turning point at 1 s, where
    // it must fire once and not again on the way back.
    Make().Append(Y(1.0f, 0.5f)).Append(inner).SetLoops(2, LoopType::Yoyo);
    Run(1.0f, 4);
    ExpectVec(t.position(), {1.0f, 1.0f, 0});
    Run(1.0f, 4);
    ExpectVec(t.position(), {0.0f, 0.0f, 0});
    EXPECT_EQ(log, std::vector<std::string>{"inner"});
}

TEST_F(Sequences, DelayedCallsRunOnceAfterTheirDelay) {
    Tween call = tweens().DelayedCall(0.5f, [this] { Mark("once"); });
    tweens().DelayedCall(0.0f, [this] { Mark("now"); });
    tweens().DelayedCall(0.3f, [this] { Mark("each"); }).SetLoops(3);
    Run(0.25f);
    EXPECT_EQ(log, std::vector<std::string>{"now"});
    Run(0.25f);
    Run(1.0f);
    // At 0.5 s both "once" and the first "each", due at 0.3 s, are waiting. They run in order of
    // creation, not by due time. The other two, due at 0.6 and 0.9 s, come in the last update.
    const std::vector<std::string> expected{"now", "once", "each", "each", "each"};
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(call.IsActive());
}

}  // namespace
