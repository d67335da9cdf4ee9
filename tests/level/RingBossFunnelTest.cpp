/*
 * Checks how the funnel and the boss ring differ from the regular rings: their lids, swing, turn,
 * colour, and the ways they leave the level. Each test sets the cohort, level or colour it depends
 * on, spawns a ring and steps simulated time, then compares the poses and flags it finds. Cohort,
 * level and GameStats are shared state, so they are set before the first frame that reads them.
 * Where a loop spawns several rings, destroying one takes a further step before the next case
 * starts. Object ids are saved before a ring leaves, because the pointer cannot be used once the
 * ring is gone.
 */
#include <gtest/gtest.h>

#include "RingBossFunnelWorld.h"
#include "core/Main.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "level/HoleOpener.h"
#include "level/RingsBoss.h"
#include "level/RingsFunnel.h"
#include "snake/GravityAttractor.h"

namespace {

using hoop::GameStats;
using testing_support::AxisAngle;
using testing_support::RingBossFunnel;

constexpr const char* kSkip = "Skip boss level";

TEST_F(RingBossFunnel, TheBossLidsOpenForGoodOrKeepMovingByCohortAndLevel) {
    struct Case {
        const char* cohort;
        int level;
        bool keepMoving;
    };
    // The lids keep looping when the skip cohort meets a level divisible by three: 3 and 6 loop, 4
    // and 1 open once. Level 3 under another cohort, or under none, also opens once, so neither
    // condition is enough alone.
    const Case cases[] = {{kSkip, 3, true},  {kSkip, 6, true}, {kSkip, 4, false},
                          {kSkip, 1, false}, {"", 3, false},   {"Levels countdown", 3, false},
                          {"", 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cohort '" << c.cohort << "' level " << c.level);
        hoop::PublisherServices::SetCohort(c.cohort);
        hoop::Main::SetLevel(c.level);
        auto* boss = SpawnRing<hoop::RingsBoss>("RingBoss");
        ASSERT_EQ(boss->openers.size(), 1u);
        hoop::HoleOpener& opener = *boss->openers.front();
        const Lids lids = WatchLids(opener, 6.0f);
        EXPECT_TRUE(lids.opened);
        // WatchLids sets closedAgain after it has seen both lids open, so the closed pose at spawn
        // does not count as a second closing.
        EXPECT_EQ(lids.closedAgain, c.keepMoving);
        EXPECT_EQ(opener.animating(), c.keepMoving);
        if (!c.keepMoving) {
            EXPECT_TRUE(lids.openAtEnd);
        }
        scene.Destroy(&boss->gameObject());
        Step();
    }
}

TEST_F(RingBossFunnel, ClosedLidsCoverTheHoleAndKeepOpenedStopsTheLoop) {
    hoop::PublisherServices::SetCohort(kSkip);
    hoop::Main::SetLevel(9);
    auto* boss = SpawnRing<hoop::RingsBoss>("RingBoss");
    // The start point is taken once, at the spawn pose, while the direction is read from the disc
    // at each cast. The ray starts 3 above the disc and is 5 long, so it reaches past the disc's
    // plane.
    const glm::vec3 above = boss->ring->TransformPoint({0.3f, 3.0f, -0.2f});
    auto lidHit = [&] {
        return physics->Raycast(above, -boss->ring->up(), 5.0f, engine::LayerMask({hoop::layers::kSurface}));
    };
    EXPECT_TRUE(lidHit().has_value()) << "the template's lids start closed, and they are solid";

    // The lid loop starts on the first frame, so KeepOpened needs this step to have something to
    // stop. animating() turns false at once, but the lids still travel to their open pose
    // afterwards.
    Step();
    hoop::HoleOpener& opener = *boss->openers.front();
    ASSERT_TRUE(opener.animating());
    opener.KeepOpened();
    EXPECT_FALSE(opener.animating());
    const Lids lids = WatchLids(opener, 4.0f);
    EXPECT_TRUE(lids.openAtEnd);
    EXPECT_FALSE(lids.closedAgain);
    EXPECT_FALSE(lidHit().has_value());
}

TEST_F(RingBossFunnel, TheFunnelPlaysTheInEffectLikeARegularRing) {
    for (const char* shape : {"RingFunnel", "Ring2"}) {
        SCOPED_TRACE(shape);
        hoop::Rings* rings = SpawnRing(shape);
        Step();
        ASSERT_NE(rings->inParticles, nullptr);
        EXPECT_FALSE(rings->inParticles->IsPlaying());
        BallIn(*rings);
        EXPECT_TRUE(rings->inParticles->IsPlaying());
        EXPECT_EQ(GameStats::spheresIn, 1);
        // The count is static and outlives the ring, so without this reset the second shape would
        // read 2.
        GameStats::spheresIn = 0;
    }
}

TEST_F(RingBossFunnel, FunnelAndBossSwingOnEveryThirdLevelAndTurnFromLevelTen) {
    struct Case {
        int level;
        bool swings;
        bool turns;
    };
    // Swinging follows divisibility by three and turning starts at level 10, independently of each
    // other: 9 swings without turning, 10 turns without swinging, 12 does both. The swing is read
    // from the rotator and the turn from the disc.
    const Case cases[] = {{1, false, false}, {2, false, false}, {4, false, false}, {5, false, false},
                          {3, true, false},  {6, true, false},  {9, true, false},  {10, false, true},
                          {11, false, true}, {12, true, true}};
    for (const char* shape : {"RingFunnel", "RingBoss"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << shape << " level " << c.level);
            hoop::Main::SetLevel(c.level);
            hoop::Rings* rings = SpawnRing(shape);
            const Motion m = WatchMotion(*rings);
            EXPECT_EQ(m.swings, c.swings);
            EXPECT_EQ(m.turns, c.turns);
            EXPECT_TRUE(rings->attractor->gameObject().activeInHierarchy()) << "it keeps pulling";
            scene.Destroy(&rings->gameObject());
            Step();
        }
    }
}

TEST_F(RingBossFunnel, FunnelAndBossKeepTheirTemplateColourOnTheFirstFrame) {
    GameStats::color = {0.1f, 0.8f, 0.3f, 1.0f};
    for (const char* shape : {"RingFunnel", "RingBoss"}) {
        SCOPED_TRACE(shape);
        hoop::Rings* rings = SpawnRing(shape);
        Step();
        // A regular ring takes the run's colour on its first frame, while these two wait for an
        // explicit UpdateColor. The run colour has to differ from the template's for this check to
        // mean anything.
        EXPECT_NE(rings->hole->material()->color(), GameStats::color);
        rings->UpdateColor();  // the controller's skin change still tints them
        EXPECT_EQ(rings->hole->material()->color(), GameStats::color);
    }
}

TEST_F(RingBossFunnel, TheFunnelDropsOutOfSightWithoutTheCentreOffset) {
    // Level 12 both swings and turns, so there is a real rotation for the move to undo.
    hoop::Main::SetLevel(12);
    auto* funnel = SpawnRing<hoop::RingsFunnel>("RingFunnel");
    StepSeconds(1.2f);
    funnel->centerOffset = {0.7f, 0.0f, 0.0f};
    const glm::vec3 start = funnel->transform().position();
    const std::uint32_t id = funnel->gameObject().id();
    funnel->MoveOnNext();
    EXPECT_FALSE(funnel->attractor->gameObject().activeSelf());
    EXPECT_FALSE(funnel->checker->enabled());
    StepSeconds(1.0f);
    EXPECT_LT(
        glm::distance(funnel->transform().position(), start - glm::vec3(0.0f, hoop::Rings::kLeaveSink, 0.0f)),
        0.02f)
        << "straight down, no nearer the camera";
    // centerOffset is left out here, unlike for a regular ring. If the funnel applied it, the
    // rotator would be 0.7 off in x, far beyond the 0.02 tolerance.
    const glm::vec3 shift = -funnel->holeCenter->localPosition() + glm::vec3(0.0f, 0.0f, 0.5f);
    EXPECT_LT(glm::distance(funnel->rotator->position() - funnel->transform().position(), shift), 0.02f);
    EXPECT_LT(std::abs(AxisAngle(funnel->ring->localRotation(), 1)), 0.1f);
    // With the second already stepped this makes 2.05 s, just past the two seconds a leaving ring
    // lives.
    StepSeconds(1.05f);
    EXPECT_FALSE(scene.IsAlive(id));
}

TEST_F(RingBossFunnel, TheBossMovingOnOpensItsLidsAndBurstsItsEffect) {
    hoop::PublisherServices::SetCohort(kSkip);
    hoop::Main::SetLevel(3);
    auto* boss = SpawnRing<hoop::RingsBoss>("RingBoss");
    StepSeconds(0.8f);
    hoop::HoleOpener& opener = *boss->openers.front();
    ASSERT_TRUE(opener.animating());
    const glm::vec3 start = boss->transform().position();
    // The lids are in their endless loop at this point. Moving on has to end the loop and leave
    // them open, and it plays the in effect although no ball went in.
    boss->MoveOnNext();
    EXPECT_FALSE(opener.animating());
    EXPECT_TRUE(boss->inParticles->IsPlaying());
    EXPECT_FALSE(boss->attractor->gameObject().activeSelf());
    StepSeconds(0.5f);
    EXPECT_LT(opener.lid1->localScale().x, 1e-3f);
    EXPECT_LT(opener.lid2->localScale().x, 1e-3f);
    StepSeconds(1.05f);
    EXPECT_LT(
        glm::distance(boss->transform().position(), start - glm::vec3(0.0f, hoop::Rings::kLeaveSink, 0.0f)),
        0.02f);
}

TEST_F(RingBossFunnel, BossAndFunnelExplodeByAQuarterTurnAndASink) {
    for (const char* shape : {"RingBoss", "RingFunnel"}) {
        SCOPED_TRACE(shape);
        hoop::Rings* rings = SpawnRing(shape);
        Step();
        const std::uint32_t id = rings->gameObject().id();
        rings->Explode();
        StepSeconds(0.5f);
        EXPECT_NEAR(rings->transform().position().y, -5.0f, 0.01f);
        // The sink is done at 0.5 s but the turn takes longer, so the angle is read at 0.95 s,
        // shortly before the ring is destroyed. The last step brings the time to 1.05 s.
        StepSeconds(0.45f);
        EXPECT_NEAR(AxisAngle(rings->transform().rotation(), 0), 45.0f, 0.5f) << "-45 + 90 about x";
        if (auto* boss = dynamic_cast<hoop::RingsBoss*>(rings)) {
            EXPECT_TRUE(boss->isExploded());
        }
        StepSeconds(0.1f);
        EXPECT_FALSE(scene.IsAlive(id));
    }
}

TEST_F(RingBossFunnel, TheSlowTurnIgnoresRingRotationAndNeverStops) {
    // At level 1 the funnel does not turn by itself, so the motion measured below comes from
    // AddRingRotationSlow alone.
    hoop::Main::SetLevel(1);
    auto* funnel = SpawnRing<hoop::RingsFunnel>("RingFunnel");
    funnel->ringRotation = false;
    Step();
    funnel->AddRingRotationSlow();
    float total = 0.0f;
    glm::quat previous = funnel->ring->localRotation();
    // 10.2 s covers a full turn even at the slowest pace of 10 s. Adding up the steps between
    // frames avoids the jump an absolute yaw makes at half a turn.
    for (int i = 0; i < static_cast<int>(10.2f / kDt); ++i) {
        Step();
        const glm::quat q = funnel->ring->localRotation();
        const float step = AxisAngle(glm::inverse(previous) * q, 1);
        ASSERT_GT(std::abs(step), 1e-4f);
        ASSERT_GE(step * total, 0.0f) << "one way only";
        total += step;
        previous = q;
    }
    EXPECT_GE(std::abs(total), 360.0f) << "a turn every 5 to 10 s";
}

}  // namespace
