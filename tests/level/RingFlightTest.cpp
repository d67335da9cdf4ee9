#include <gtest/gtest.h>

#include "RingWorld.h"
#include "level/PlatformTemplates.h"

namespace {

using hoop::GameStats;
using testing_support::kRampEnd;
using testing_support::RingWorld;

const char* const kAllShapes[] = {"Ring0", "Ring1", "Ring2", "Ring3", "RingFunnel", "RingBoss"};
const char* const kRegularShapes[] = {"Ring0", "Ring1", "Ring2", "Ring3"};

class RingFlight : public RingWorld {
  protected:
    struct Outcome {
        bool ended = false;  // in, missed or burst: the ball's life in play is over
        bool in = false;
    };
    // Spawns the ring, lets it move for `wait` seconds (or stands it still), launches one ball
    // from `from` with (0, 7, 7) and steps until the ball has ended, for at most 6 s.
    Outcome Fly(const char* shape, const glm::vec3& from, float wait, bool still) {
        hoop::Rings* rings = SpawnRing(shape);
        Step();
        if (still) Still(*rings);
        StepSeconds(wait);
        hoop::Player* player = MakePlayer(2);
        GameStats::spheresIn = 0;
        hoop::Sphere* ball = Launch(*player, from);
        for (int i = 0; i < 360 && !ball->exploded; ++i) Step();
        Outcome outcome{ball->exploded, GameStats::spheresIn == 1};
        scene.Destroy(&rings->gameObject());
        player->Explode();
        Step();
        return outcome;
    }
};

TEST_F(RingFlight, ACentredBallFromTheRampEndFliesIntoEveryShapesHole) {
    // The release point moves up the ramp's 45-degree line with the frame it happens in; the
    // pair of snakes in a fever streak runs 0.3 either side of the centre.
    const glm::vec3 releases[] = {
        kRampEnd, kRampEnd + glm::vec3(0.0f, 0.17f, 0.17f), kRampEnd + glm::vec3(0.0f, 0.35f, 0.35f),
        kRampEnd + glm::vec3(0.3f, 0.0f, 0.0f), kRampEnd + glm::vec3(-0.3f, 0.2f, 0.2f)};
    for (const char* shape : kAllShapes) {
        for (int seed = 1; seed <= 3; ++seed) {
            for (const glm::vec3& from : releases) {
                SCOPED_TRACE(testing::Message() << shape << " seed " << seed << " from " << from.x << ", "
                                                << from.y << ", " << from.z);
                engine::Random::Shared().Seed(static_cast<std::uint64_t>(seed));
                const Outcome o = Fly(shape, from, 0.6f * static_cast<float>(seed), false);
                EXPECT_TRUE(o.in) << "the ball reached the hole's volume";
            }
        }
    }
}

TEST_F(RingFlight, OnAStillRingSteeringDecides) {
    struct Case {
        float x;
        bool in;
    };
    // Wherever the ball comes down on the disc within the hit radius, clear of the spikes, it is
    // in, hole or not; wide of the disc it misses.
    const Case cases[] = {{0.0f, true},  {0.6f, true},   {-0.6f, true},   {-1.0f, true},
                          {1.25f, true}, {2.75f, false}, {-2.75f, false}, {3.5f, false}};
    for (const char* shape : kRegularShapes) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << shape << " x " << c.x);
            const Outcome o = Fly(shape, kRampEnd + glm::vec3(c.x, 0.0f, 0.0f), 0.0f, true);
            EXPECT_TRUE(o.ended);
            EXPECT_EQ(o.in, c.in);
            if (!c.in) {
                EXPECT_TRUE(GameStats::ringMissed) << "missed or burst on a hazard: the platform is missed";
            }
        }
    }
}

TEST_F(RingFlight, EveryLaunchedBallEndsWhereverItFlies) {
    for (const char* shape : kAllShapes) {
        for (float x = -2.0f; x <= 2.01f; x += 0.5f) {
            SCOPED_TRACE(testing::Message() << shape << " x " << x);
            engine::Random::Shared().Seed(static_cast<std::uint64_t>(100.0f + x * 10.0f));
            const Outcome o = Fly(shape, kRampEnd + glm::vec3(x, 0.1f, 0.1f), 1.0f, false);
            EXPECT_TRUE(o.ended) << "the controller waits for every ball";
        }
    }
}

TEST_F(RingFlight, GemsOverTheDiscAreTakenInFlight) {
    hoop::RegisterPlatformTemplates(scene.templates());  // the real gem
    struct Case {
        const char* shape;
        float x;
        bool in;
    };
    // Ring2's gems sit beside the straight path, over the disc within the hit radius; Ring3's
    // gem sits over its hole. A ball that takes one lands in the ring.
    const Case cases[] = {{"Ring2", -1.35f, true}, {"Ring2", 1.35f, true}, {"Ring3", 0.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shape << " x " << c.x);
        GameStats::score = 0;
        const Outcome o = Fly(c.shape, kRampEnd + glm::vec3(c.x, 0.0f, 0.0f), 0.0f, true);
        EXPECT_EQ(GameStats::score, 2 + (c.in ? 1 : 0)) << "a gem is worth the level + 1";
        EXPECT_EQ(o.in, c.in);
    }
}

}  // namespace
