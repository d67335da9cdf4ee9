/*
 * Checks the ways a tween can end early: by its own handle, by target, with its object, or all at
 * once. Killing either leaves the target where it is or, with completion asked for, first moves it
 * to its final state. Callbacks count or log what happens, so a test can tell a single completion
 * or kill from a repeated one. Handles stay usable after the tween has ended and then report it as
 * inactive.
 */
#include <gtest/gtest.h>

#include "TweenTestSupport.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using tween_test::ExpectVec;
using tween_test::kTol;
using tween_test::TweenFixture;

class Kill : public TweenFixture {
  protected:
    int updates = 0;
    int completes = 0;
    int kills = 0;
    // Attaches the three counters and returns the handle, so that a test can wrap a tween where it
    // creates it.
    Tween Counted(Tween tween) {
        return tween.OnUpdate([this] { ++updates; }).OnComplete([this] { ++completes; }).OnKill([this] {
            ++kills;
        });
    }
};

TEST_F(Kill, WithoutCompletionLeavesTheTargetWhereItIs) {
    Tween tween = Counted(tweens().MoveX(t, 4.0f, 1.0f).SetEase(Ease::Linear));
    Run(0.25f);
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
    Run(1.0f);
    EXPECT_NEAR(t.position().x, 1.0f, kTol);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
    // A second Kill on a dead handle does nothing and fires no callback.
    tween.Kill();
    EXPECT_EQ(kills, 1);
}

TEST_F(Kill, WithCompletionJumpsToTheFinalStateOfTheLastLoop) {
    struct Case {
        int loops;
        LoopType type;
        float end;
    };
    // Each loop moves x by 4. Three incremental loops build on one another and end at 3 * 4 = 12,
    // while an odd yoyo ends on its far side.
    const Case cases[] = {
        {1, LoopType::Restart, 4.0f},
        {3, LoopType::Yoyo, 4.0f},
        {2, LoopType::Yoyo, 0.0f},  // an even yoyo ends on its start
        {3, LoopType::Incremental, 12.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loops * 10 + static_cast<int>(c.type));
        t.SetPosition(glm::vec3(0.0f));
        // The cases share the fixture's counters and transform, so both are reset for each one.
        updates = completes = kills = 0;
        Tween tween = Counted(tweens().MoveX(t, 4.0f, 1.0f).SetLoops(c.loops, c.type));
        Run(0.3f);
        tween.Kill(true);
        EXPECT_NEAR(t.position().x, c.end, kTol);
        // One update comes from Run and one from the jump to the end.
        EXPECT_EQ(updates, 2);
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(kills, 1);
    }
}

TEST_F(Kill, CompletingAnUnstartedTweenReadsItsStartFirst) {
    Tween tween = tweens().MoveBy(t, {0, 1, 0}, 1.0f).SetDelay(2.0f);
    Tween relative = tweens().MoveX(t, 2.0f, 1.0f).SetRelative().SetDelay(2.0f);
    Run(0.5f);
    // Neither tween has started after 0.5 s of its 2 s delay, so both must read the position set
    // here. The first gives (3, 6, 0), the second adds 2 to x and gives (5, 6, 0). A start read at
    // creation would lead elsewhere.
    t.SetPosition({3, 5, 0});
    tween.Kill(true);
    relative.Kill(true);
    ExpectVec(t.position(), {5, 6, 0});
}

TEST_F(Kill, CompleteKeepsATweenWithoutAutoKill) {
    Tween tween = Counted(tweens().MoveY(t, 2.0f, 1.0f).SetAutoKill(false));
    tween.Complete();
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_NEAR(t.position().y, 2.0f, kTol);
    // Completing twice, or killing with completion after that, must not fire OnComplete again; the
    // last Kill adds just its own callback.
    tween.Complete();
    EXPECT_EQ(completes, 1);
    tween.Kill(true);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
}

TEST_F(Kill, ByTargetCountsWhatItKilled) {
    engine::Transform& other = scene.CreateObject("other")->transform();
    float alpha = 1.0f;
    tweens().MoveX(t, 1.0f, 1.0f);
    tweens().Scale(t, 2.0f, 1.0f);
    tweens().MoveX(other, 1.0f, 1.0f);
    tweens().To([&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 1.0f, &alpha);
    tweens().ShakeRotation(t, 1.0f).SetLoops(-1);
    EXPECT_TRUE(tweens().IsTweening(&t));
    // Move, scale and the endless shake all have t as target. The tween on other survives and is
    // the one still active at the end.
    EXPECT_EQ(tweens().Kill(&t), 3);
    EXPECT_FALSE(tweens().IsTweening(&t));
    EXPECT_EQ(tweens().Kill(&t), 0);
    // A null target matches nothing, not even tweens without a target.
    EXPECT_EQ(tweens().Kill(nullptr), 0);
    EXPECT_EQ(tweens().Kill(&alpha, true), 1);
    EXPECT_EQ(alpha, 0.0f);
    EXPECT_EQ(tweens().activeCount(), 1u);
}

TEST_F(Kill, ByTargetTakesTheSequencesHoldingIt) {
    engine::Transform& other = scene.CreateObject("other")->transform();
    engine::Sequence sequence = tweens().CreateSequence();
    sequence.Append(tweens().MoveX(other, 1.0f, 1.0f)).Append(tweens().MoveX(t, 1.0f, 1.0f));
    Run(0.5f);
    // The sequence counts as one, although it has two children. Completing it finishes the first
    // move, which was half done, and also plays the second, which had not begun.
    EXPECT_EQ(tweens().Kill(&t, true), 1);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_NEAR(other.position().x, 1.0f, kTol);
    EXPECT_NEAR(t.position().x, 1.0f, kTol);
}

TEST_F(Kill, DestroyingAnObjectKillsItsTweens) {
    engine::GameObject* doomed = scene.CreateObject("doomed");
    Tween move = tweens().Move(doomed->transform(), {1, 2, 3}, 1.0f);
    // Here the target is the object itself and above it is the object's transform; destroying the
    // object must end both kinds.
    Tween onObject = tweens().DelayedCall(5.0f, [] {}).SetTarget(doomed);
    scene.Destroy(doomed);
    scene.Frame(0.1f);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(onObject.IsActive());
    // One more frame checks that nothing still updates the destroyed object.
    scene.Frame(0.1f);
}

TEST_F(Kill, KillAllKillsEverythingOnce) {
    tweens().MoveX(t, 1.0f, 1.0f).OnKill([this] { log.push_back("move"); });
    tweens().DelayedCall(1.0f, [this] { log.push_back("called"); });
    // Completion runs the delayed call before its time. The log follows the order in which the
    // tweens were created.
    EXPECT_EQ(tweens().KillAll(true), 2);
    const std::vector<std::string> expected{"move", "called"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(tweens().activeCount(), 0u);
}

}  // namespace
