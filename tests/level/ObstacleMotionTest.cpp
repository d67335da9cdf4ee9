/*
 * Checks how the moving, popping and swinging obstacles animate over time and how they respond to
 * balls. Tests step the world to chosen moments and compare transforms with heights and positions
 * worked out beforehand, or with values from a second generator that has the same seed as the
 * shared one. Those predictions hold only while the obstacle code draws its random numbers in the
 * order repeated here. PlaceSeeded notes the time of placing, and Elapsed and StepUntil measure
 * the age of an animation from it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "ObstacleTestSupport.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "level/AnimationPlayer.h"
#include "level/ObstacleAxe.h"
#include "level/ObstacleMoving.h"
#include "level/ObstacleMovingBase.h"
#include "level/ObstaclePop.h"
#include "level/ObstaclePopBase.h"

namespace {

using hoop::ObstaclePop;
using level_test::PieceWorld;
namespace names = hoop::level_templates;

constexpr float kDt = engine::Time::kDefaultStep;

class ObstacleMotion : public testing::Test {
  protected:
    // Places a template after reseeding, and returns a generator that predicts its first draws.
    engine::Random PlaceSeeded(const std::string& name, const glm::vec3& at, float turn, std::uint64_t seed,
                               engine::GameObject** piece) {
        // Seeding directly before placing makes the piece's own draws the first of the sequence,
        // so the generator returned below yields the same values. A draw slipped in between would
        // shift every prediction.
        engine::Random::Shared().Seed(seed);
        *piece = world.Place(name, at, turn);
        // Place has already stepped one frame, so this clock reading is one step late; Elapsed
        // adds kDt to make up for it and gives kDt, not 0, right after placing.
        placedAt = world.scene.time().time();
        return engine::Random(seed);
    }

    // Seconds a tween made on the placing frame has run by now.
    float Elapsed() const { return static_cast<float>(world.scene.time().time() - placedAt) + kDt; }

    // Stops on the frame nearest to the target, at most half a step before or after it. Time only
    // runs forward, so a target already passed returns at once and calls must come in rising
    // order.
    void StepUntil(float elapsed) {
        while (Elapsed() + kDt * 0.5f < elapsed) world.Step();
    }

    PieceWorld world;
    double placedAt = 0.0;
};

TEST_F(ObstacleMotion, MovingBlockStandsSquareAndSweepsLinearlyAfterItsDelay) {
    engine::GameObject* piece = nullptr;
    engine::Random r = PlaceSeeded(names::kObstacles[3], {0.7f, -0.3f, 10.0f}, 40.0f, 21, &piece);
    ASSERT_NE(piece, nullptr);
    // Duration is drawn before delay, as the block does it; swapping these two lines would predict
    // a different sweep.
    const float duration = r.Range(0.5f, 2.0f);
    const float delay = r.Range(0.0f, 1.0f);
    // The base undid the platform's jitter, sink and turn.
    EXPECT_EQ(piece->transform().localPosition(), glm::vec3(0.0f, 0.0f, 10.0f));
    // Placed with a turn of 40 degrees, so an angle of 0 shows that it was undone.
    EXPECT_NEAR(glm::angle(piece->transform().rotation()), 0.0f, 1e-4f);

    auto* block = piece->GetComponentInChildren<hoop::ObstacleMoving>();
    ASSERT_NE(block, nullptr);
    engine::Transform& node = block->coll->transform();
    // One frame after placing the block is still exactly at the left end, as the sweep waits for
    // its delay.
    EXPECT_EQ(node.localPosition().x, -1.5f);
    struct Sample {
        float at;  // seconds into the sweep, after the delay
        float x;
    };
    // One pass from -1.5 to 1.5 takes `duration`, and the way back takes as long again. A quarter
    // of a pass covers 0.75 and gives -0.75; at 1.5 durations the block is half way back, at 0.
    const Sample samples[] = {{0.0f, -1.5f},    {0.25f * duration, -0.75f}, {0.5f * duration, 0.0f},
                              {duration, 1.5f}, {1.5f * duration, 0.0f},    {2.0f * duration, -1.5f}};
    for (const Sample& s : samples) {
        StepUntil(delay + s.at);
        const float exact = delay + s.at;
        // Linear: the frame's offset from the sample time moves it by at most 3 / duration a second.
        const float slack = 3.0f / duration * std::abs(Elapsed() - exact) + 1e-3f;
        EXPECT_NEAR(node.localPosition().x, s.x, slack) << "at " << s.at;
    }
}

TEST_F(ObstacleMotion, MovingBlockSinksOnceABallEntersItsBaseAndSweepsOn) {
    engine::GameObject* piece = nullptr;
    PlaceSeeded(names::kObstacles[3], {0.0f, 0.0f, 10.0f}, 0.0f, 3, &piece);
    auto* block = piece->GetComponentInChildren<hoop::ObstacleMoving>();
    ASSERT_NE(block, nullptr);
    engine::Transform& node = block->coll->transform();
    // Half a second without a ball shows that the sweep alone leaves the height at 0.
    world.StepSeconds(0.5f);
    EXPECT_EQ(node.localPosition().y, 0.0f);
    // A ball dropped just past the sweep, at the edge of the platform.
    world.AddBall({2.0f, 0.6f, 11.0f});
    world.StepSeconds(0.15f);
    // Compared with the position 0.55 s later: a different x proves that sinking did not stop the
    // sweep.
    const float sweepX = node.localPosition().x;
    world.StepSeconds(0.25f);
    // The sink has finished 0.4 s after the ball was added, and the same check at the end shows
    // that the block does not come up again.
    EXPECT_FLOAT_EQ(node.localPosition().y, hoop::ObstacleMoving::kSinkDepth);
    world.StepSeconds(0.3f);
    EXPECT_NE(node.localPosition().x, sweepX);
    EXPECT_FLOAT_EQ(node.localPosition().y, hoop::ObstacleMoving::kSinkDepth);
}

TEST_F(ObstacleMotion, BrokenMovingBlockLeavesABaseThatStillTriggersSafely) {
    engine::GameObject* piece = nullptr;
    PlaceSeeded(names::kObstacles[3], {0.0f, 0.0f, 10.0f}, 0.0f, 3, &piece);
    piece->GetComponentInChildren<hoop::ObstacleMoving>()->Explode();
    // The wait lets the broken block be removed before the ball arrives, so the base is entered
    // when its block is no longer there.
    world.StepSeconds(1.2f);
    world.AddBall({0.0f, 0.6f, 11.0f});
    world.StepSeconds(0.5f);
    EXPECT_TRUE(world.scene.IsAlive(piece->id()));
}

// The blocks of one piece, sorted by the way they moved first. The pointers are borrowed from the
// scene and are good only while those blocks live.
struct PopGroup {
    std::vector<ObstaclePop*> rising;  // started low, rising first
    std::vector<ObstaclePop*> dropping;
};

float Height(const ObstaclePop* pop) {
    return pop->coll->transform().localScale().y;
}

// On the placing frame the rising blocks have left their low start and the others have begun to
// drop from the template's height.
PopGroup Split(engine::GameObject& piece) {
    PopGroup group;
    // One frame in, rising blocks are still close to kLowScale and dropping ones close to 1, so
    // 0.6 parts them. Later the heights cross, so Split must be called right after placing.
    for (ObstaclePop* pop : piece.GetComponent<hoop::ObstaclePopBase>()->obstacles)
        (Height(pop) < 0.6f ? group.rising : group.dropping).push_back(pop);
    return group;
}

TEST_F(ObstacleMotion, PopGroupStartsOneToThreeBlocksRisingAndTheRestDropping) {
    std::set<std::size_t> risingCounts;
    // Thirty seeds give each of the counts 1, 2 and 3 a chance to turn up; the set compared at the
    // end also shows that no other count did.
    for (std::uint64_t seed = 0; seed < 30; ++seed) {
        engine::GameObject* piece = nullptr;
        PlaceSeeded(names::kObstacles[4], {0.3f, 0.0f, 10.0f + static_cast<float>(seed)}, 20.0f, seed,
                    &piece);
        ASSERT_NE(piece, nullptr);
        // Placed at x = 0.3, so a zero here shows that the base moved the piece back to the centre
        // line.
        EXPECT_EQ(piece->transform().localPosition().x, 0.0f);
        const PopGroup group = Split(*piece);
        EXPECT_EQ(group.rising.size() + group.dropping.size(), 5u);
        for (const ObstaclePop* pop : group.dropping) EXPECT_LT(Height(pop), 1.0f);
        for (const ObstaclePop* pop : group.rising) EXPECT_GT(Height(pop), ObstaclePop::kLowScale);
        for (const ObstaclePop* pop : piece->GetComponent<hoop::ObstaclePopBase>()->obstacles)
            EXPECT_TRUE(pop->sequence.has_value());
        risingCounts.insert(group.rising.size());
        world.scene.Destroy(piece);
    }
    EXPECT_EQ(risingCounts, (std::set<std::size_t>{1, 2, 3}));
}

TEST_F(ObstacleMotion, PopBlocksAlternateInOppositePhasesEveryTwoAndAHalfSeconds) {
    engine::GameObject* piece = nullptr;
    PlaceSeeded(names::kObstacles[4], {0.0f, 0.0f, 10.0f}, 0.0f, 8, &piece);
    const PopGroup group = Split(*piece);
    struct Phase {
        float at;
        float rising;  // height of the rising-first blocks then
        float dropping;
    };
    // The two sets swap between 1.75 and 0.01, and rows 2.5 s apart agree: 0.8 with 3.3, and 2.0
    // with 4.5. StepUntil can be half a frame off, so the tight tolerance below needs moments at
    // which the blocks rest.
    const Phase phases[] = {
        {0.8f, 1.75f, 0.01f}, {2.0f, 0.01f, 1.75f}, {3.3f, 1.75f, 0.01f}, {4.5f, 0.01f, 1.75f}};
    for (const Phase& p : phases) {
        StepUntil(p.at);
        SCOPED_TRACE(p.at);
        for (const ObstaclePop* pop : group.rising) EXPECT_NEAR(Height(pop), p.rising, 1e-4f);
        for (const ObstaclePop* pop : group.dropping) EXPECT_NEAR(Height(pop), p.dropping, 1e-4f);
    }
}

TEST_F(ObstacleMotion, PopGroupFlattensWithinAQuarterSecondOfABallAndStaysFlat) {
    engine::GameObject* piece = nullptr;
    PlaceSeeded(names::kObstacles[4], {0.0f, 0.0f, 10.0f}, 0.0f, 12, &piece);
    world.StepSeconds(0.6f);
    ObstaclePop* broken = piece->GetComponent<hoop::ObstaclePopBase>()->obstacles.front();
    broken->Explode();
    world.StepSeconds(1.1f);  // gone before the ball comes
    world.AddBall({-2.0f, 0.6f, 11.0f});
    // The first 0.1 s lets the ball reach the base; the next 0.25 s is the time allowed for
    // flattening.
    world.StepSeconds(0.1f);
    world.StepSeconds(0.25f);
    for (const ObstaclePop* pop : piece->GetComponent<hoop::ObstaclePopBase>()->obstacles) {
        // The broken block's object is gone by now, so its pointer may be compared but not read
        // through.
        if (pop == broken) continue;
        EXPECT_NEAR(Height(pop), ObstaclePop::kFlatScale, 1e-4f);
    }
    // Three more seconds exceed the 2.5 s cycle, so a group that had merely paused would have had
    // time to start rising again.
    world.StepSeconds(3.0f);
    for (const ObstaclePop* pop : piece->GetComponent<hoop::ObstaclePopBase>()->obstacles) {
        if (pop == broken) continue;
        EXPECT_NEAR(Height(pop), ObstaclePop::kFlatScale, 1e-4f);
    }
}

TEST_F(ObstacleMotion, FlatPopBlocksLetABallRollOver) {
    engine::GameObject* piece = nullptr;
    PlaceSeeded(names::kObstacles[4], {0.0f, 0.0f, 10.0f}, 0.0f, 12, &piece);
    // Stopping the blocks directly stands in for a ball entering the base, so they are flat before
    // the snake's ball gets there.
    for (ObstaclePop* pop : piece->GetComponent<hoop::ObstaclePopBase>()->obstacles) pop->StopAnimation();
    world.StepSeconds(0.3f);
    // At 5 units a second for 1.3 s the ball can get from z = 8 to about 14.5, so passing 11 means
    // that it crossed the group at z = 10.
    hoop::Sphere* ball = world.AddSnakeBall({0.0f, 0.25f, 8.0f}, {0.0f, 0.0f, 5.0f});
    world.StepSeconds(1.3f);
    EXPECT_FALSE(ball->exploded);
    EXPECT_GT(ball->transform().position().z, 11.0f);
}

TEST_F(ObstacleMotion, SmallPopGroupAnimatesEveryMember) {
    engine::GameObject* root = world.scene.CreateObject("SmallGroup", &world.platform->transform());
    auto* base = root->AddComponent<hoop::ObstaclePopBase>();
    // Two blocks are fewer than the three that may be picked to rise first, so the pick has to
    // cope with a group smaller than its largest draw.
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* block = world.scene.CreateObject("Block", &root->transform());
        auto* pop = block->AddComponent<ObstaclePop>();
        pop->coll = block->AddComponent<engine::BoxCollider>();
        base->obstacles.push_back(pop);
    }
    world.Step();
    for (const ObstaclePop* pop : base->obstacles) EXPECT_TRUE(pop->sequence.has_value());
}

TEST_F(ObstacleMotion, AxesSwingFromIndependentRandomPhases) {
    engine::Random::Shared().Seed(40);
    engine::Random r(40);
    // Spawned directly and not through Place, which would step after the first axe and give it a
    // frame more than the second.
    engine::GameObject* first =
        world.scene.Spawn(names::kAxe, {0.0f, 0.0f, 10.0f}, {1, 0, 0, 0}, &world.platform->transform());
    engine::GameObject* second =
        world.scene.Spawn(names::kAxe, {0.0f, 0.0f, 20.0f}, {1, 0, 0, 0}, &world.platform->transform());
    world.Step();
    const auto* firstAnim = first->GetComponent<hoop::AnimationPlayer>();
    const auto* secondAnim = second->GetComponent<hoop::AnimationPlayer>();
    ASSERT_TRUE(firstAnim && secondAnim);
    EXPECT_EQ(firstAnim->state(), hoop::ObstacleAxe::kSwingState);
    // Each axe drew its phase when it started, in creation order.
    const float firstPhase = r.Range(0.0f, 1.0f);
    const float secondPhase = r.Range(0.0f, 1.0f);
    const float cycle = 2.0f;
    // One step of a 2 s cycle adds kDt / 2 to the phase. The remainder wraps a phase that passes
    // 1: a draw of 0.995 and a gain of 0.01 would give 0.005.
    EXPECT_NEAR(firstAnim->normalizedTime(), std::fmod(firstPhase + kDt / cycle, 1.0f), 1e-4f);
    EXPECT_NEAR(secondAnim->normalizedTime(), std::fmod(secondPhase + kDt / cycle, 1.0f), 1e-4f);

    // The blade swings across the platform, out to both sides.
    engine::Transform* pivot = first->transform().Find("Pivot");
    ASSERT_NE(pivot, nullptr);
    float lowest = 1e9f, highest = -1e9f;
    // The starting phase is random and either extreme may come last, so the loop has to span about
    // a whole cycle.
    for (int frame = 0; frame < 130; ++frame) {
        world.Step();
        float z = pivot->localEulerAngles().z;
        // Angles past half a turn are brought to the negative side, so 310 degrees counts as -50.
        if (z > 180.0f) z -= 360.0f;
        lowest = std::min(lowest, z);
        highest = std::max(highest, z);
    }
    // Together the four bounds keep each extreme between 50 and 55 degrees, with 0.01 left for
    // rounding.
    EXPECT_LT(lowest, -50.0f);
    EXPECT_GT(highest, 50.0f);
    EXPECT_GE(lowest, -55.01f);
    EXPECT_LE(highest, 55.01f);
}

TEST_F(ObstacleMotion, SwingingAxeBurstsABallUnderIt) {
    engine::GameObject* axe = world.Place(names::kAxe, {0.0f, 0.0f, 10.0f});
    auto* anim = axe->GetComponent<hoop::AnimationPlayer>();
    // Play replaces the random starting phase. The 0.5 s stepped below is a quarter of the 2 s
    // cycle and carries the phase from 0.2 to 0.45, past the bottom.
    anim->Play(hoop::ObstacleAxe::kSwingState, 0.2f);  // just before the bottom of its swing
    hoop::Sphere* ball = world.AddSnakeBall({0.0f, 0.25f, 10.0f}, glm::vec3(0.0f));
    world.StepSeconds(0.5f);
    EXPECT_TRUE(ball->exploded);
}

}  // namespace
