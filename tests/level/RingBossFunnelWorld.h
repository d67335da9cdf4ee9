#pragma once
// The funnel's and the boss ring's world: the ring world with helpers to judge a ball in and to
// watch the lids and the swings over a stretch of play.
#include <cmath>

#include "level/HoleOpener.h"
#include "level/RingCollider.h"
#include "level/RingWorld.h"
#include "level/Rings.h"
#include "snake/Player.h"
#include "snake/Snake.h"
#include "snake/Sphere.h"

namespace testing_support {

class RingBossFunnel : public RingWorld {
  protected:
    // Judges a ball as in, at the disc's centre.
    void BallIn(hoop::Rings& rings) {
        hoop::Player* player = MakePlayer(1);
        hoop::Sphere* ball = player->snake1->spheres.front();
        ball->transform().SetPosition(rings.ring->position());
        JudgeOf(rings)->OnTriggerEnter(*ball->coll);
    }

    // What the lids did over a stretch of play.
    struct Lids {
        bool opened = false;       // both reached open
        bool closedAgain = false;  // and later both closed
        bool openAtEnd = false;
    };
    Lids WatchLids(hoop::HoleOpener& opener, float seconds) {
        Lids lids;
        auto open = [&] {
            return opener.lid1->localScale().x < 1e-3f && opener.lid2->localScale().x < 1e-3f &&
                   std::abs(opener.lid1->localPosition().x + hoop::HoleOpener::kOpenX) < 1e-3f &&
                   std::abs(opener.lid2->localPosition().x - hoop::HoleOpener::kOpenX) < 1e-3f;
        };
        auto closed = [&] {
            return opener.lid1->localScale().x > hoop::HoleOpener::kClosedScale - 1e-3f &&
                   opener.lid2->localScale().x > hoop::HoleOpener::kClosedScale - 1e-3f &&
                   std::abs(opener.lid1->localPosition().x + hoop::HoleOpener::kClosedX) < 1e-3f;
        };
        for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) {
            Step();
            if (open()) lids.opened = true;
            if (lids.opened && closed()) lids.closedAgain = true;
        }
        lids.openAtEnd = open();
        return lids;
    }

    // Whether the side swing and the disc's turn run after the first frame.
    struct Motion {
        bool swings;
        bool turns;
    };
    Motion WatchMotion(hoop::Rings& rings) {
        Motion m{false, false};
        for (int i = 0; i < 90; ++i) {
            Step();
            m.swings = m.swings || std::abs(AxisAngle(rings.rotator->localRotation(), 1)) > 0.01f ||
                       std::abs(AxisAngle(rings.rotator->localRotation(), 2)) > 0.01f;
            m.turns = m.turns || std::abs(AxisAngle(rings.ring->localRotation(), 1)) > 0.01f;
        }
        return m;
    }
};

}  // namespace testing_support
