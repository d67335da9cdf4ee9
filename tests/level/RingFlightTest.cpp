#include <gtest/gtest.h>

#include "RingWorld.h"

namespace {

using hoop::GameStats;
using testing_support::kRampEnd;
using testing_support::RingWorld;

class RingFlight : public RingWorld {
protected:
    struct Outcome {
        bool judged = false;
        bool in = false;
        bool burst = false;
    };
    // Launches one ball from `from` and steps until the ring has ended it.
    Outcome Fly(const std::string& shape, const glm::vec3& from, bool still) {
        hoop::Rings* rings = SpawnRing(shape);
        EXPECT_NE(rings, nullptr);
        Step();
        if (still) Still(*rings);
        hoop::Player* player = MakePlayer(2);
        GameStats::spheresIn = 0;
        GameStats::ringMissed = false;
        hoop::Sphere* ball = Launch(*player, from);
        Outcome outcome;
        for (int i = 0; i < 240 && !ball->exploded; ++i) Step();
        outcome.judged = ball->exploded;
        outcome.in = GameStats::spheresIn == 1;
        outcome.burst = ball->exploded && !GameStats::ringMissed && GameStats::spheresIn == 0;
        scene.Destroy(&rings->gameObject());
        player->Explode();
        Step();
        return outcome;
    }
};

TEST_F(RingFlight, Probe) {
    for (const char* shape : {"Ring0", "Ring1", "Ring2", "Ring3", "RingFunnel", "RingBoss"}) {
        for (float x : {0.0f, 0.5f, 0.8f, 1.0f, 1.25f, 1.75f}) {
            for (float dz : {0.0f, 0.35f}) {
                const Outcome o = Fly(shape, kRampEnd + glm::vec3(x, dz, dz), true);
                printf("%s x=%.2f dz=%.2f judged=%d in=%d burst=%d missed=%d\n", shape, x, dz, o.judged, o.in, o.burst, GameStats::ringMissed);
            }
        }
    }
}

}  // namespace
