/*
 * Checks how the regular rings swing, turn, take their colour and leave the level. The side swing
 * is read from the rotator and the disc's own turn from the ring transform, so the two motions can
 * be judged apart. WatchSwing and WatchTurn step the scene frame by frame and reduce the motion to
 * peaks, sums and flags, which the tests compare with the allowed ranges. Ring motion is drawn
 * from the shared random generator, so tests that need a spread of outcomes seed it before each
 * spawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "RingWorld.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "snake/GravityAttractor.h"

namespace {

using hoop::GameStats;
using testing_support::AxisAngle;
using testing_support::RingWorld;

// Angle in degrees between two orientations.
float AngleBetween(const glm::quat& a, const glm::quat& b) {
    // The dot product of two unit quaternions is the cosine of half the angle: for a 90 degree
    // turn it is 0.707, acos gives 45, and doubling gives 90. The absolute value is needed because
    // q and -q are the same orientation. The cap at 1 keeps rounding from pushing acos out of its
    // domain, which would give NaN.
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

class RingMotion : public RingWorld {
  protected:
    // What the side swing did over a stretch of play.
    struct Swing {
        float maxYaw = 0.0f;
        float maxRoll = 0.0f;
        // The ring's own sideRotation flag, to be compared with the motion actually seen.
        bool yawFlag = false;
    };
    // Spawns its own ring and removes it again, so the caller must seed the generator first. The
    // peaks are absolute angles in degrees, about y for yaw and about z for roll.
    Swing WatchSwing(const std::string& shape, float seconds) {
        hoop::Rings* rings = SpawnRing(shape);
        Swing swing;
        for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) {
            Step();
            const glm::quat q = rings->rotator->localRotation();
            swing.maxYaw = std::max(swing.maxYaw, std::abs(AxisAngle(q, 1)));
            swing.maxRoll = std::max(swing.maxRoll, std::abs(AxisAngle(q, 2)));
        }
        swing.yawFlag = rings->sideRotation;
        scene.Destroy(&rings->gameObject());
        // Lets the destruction take effect before the caller spawns the next ring.
        Step();
        return swing;
    }

    // How the disc turned, frame by frame, about its own up axis.
    struct Turn {
        float first = 0.0f;     // yaw after the first frame
        float minAbs = 1e9f;    // smallest |yaw| seen
        float maxAbs = 0.0f;    // largest |yaw| seen
        float total = 0.0f;     // accumulated turn
        float maxTotal = 0.0f;  // largest |accumulated turn| on the way
        bool oneWay = true;     // every frame turned the same way, never standing still
        bool reversed = false;
        bool still = true;  // never left the template's orientation
    };
    // Call it before the ring's first frame if turn.first is to hold the starting heading. The
    // jump from the template's pose to that heading is part of total and maxTotal.
    Turn WatchTurn(hoop::Rings& rings, float seconds) {
        Turn turn;
        glm::quat previous = rings.ring->localRotation();
        float lastStep = 0.0f;
        for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) {
            Step();
            const glm::quat q = rings.ring->localRotation();
            const float yaw = AxisAngle(q, 1);
            if (i == 0) turn.first = yaw;
            turn.minAbs = std::min(turn.minAbs, std::abs(yaw));
            turn.maxAbs = std::max(turn.maxAbs, std::abs(yaw));
            // Comparing whole orientations also catches a tilt that the yaw would miss. The bound
            // is tighter than it looks: the float just below 1 already reads as about 0.04
            // degrees, so this passes only when the dot product comes out as 1.
            turn.still = turn.still && AngleBetween(q, glm::quat(1, 0, 0, 0)) < 1e-3f;
            // The turn since the last frame, in the disc's own frame. Going from 179 to -179
            // degrees gives a step of 2, not -358.
            const float step = AxisAngle(glm::inverse(previous) * q, 1);
            // The first frame has no earlier step to be compared with.
            if (i > 0) {
                // A pause or a change of direction ends oneWay, but a change of direction alone
                // sets reversed.
                if (std::abs(step) < 1e-4f || step * lastStep < 0.0f) turn.oneWay = false;
                if (step * lastStep < 0.0f) turn.reversed = true;
            }
            turn.total += step;
            // A disc that turns 120 degrees and comes back ends with a total near 0, so the peak
            // has to be kept on the way.
            turn.maxTotal = std::max(turn.maxTotal, std::abs(turn.total));
            lastStep = step;
            previous = q;
        }
        return turn;
    }
};

TEST_F(RingMotion, EveryShapeSwingsByYawOrRollWithItsAmplitude) {
    struct Case {
        const char* shape;
        float yawLow, yawHigh;
    };
    // Yaw amplitude range in degrees for each shape. The roll range, 10 to 25, is shared and
    // checked below.
    const Case cases[] = {{"Ring0", 10, 25}, {"Ring1", 5, 15}, {"Ring2", 10, 25}, {"Ring3", 5, 15}};
    for (const Case& c : cases) {
        int yaws = 0, rolls = 0;
        for (int seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(testing::Message() << c.shape << " seed " << seed);
            engine::Random::Shared().Seed(static_cast<std::uint64_t>(seed));
            const Swing s = WatchSwing(c.shape, 8.5f);
            const bool yaw = s.maxYaw > 0.01f;
            // The two must differ: a yaw of 12 with no roll passes, while both together or neither
            // fails.
            EXPECT_NE(yaw, s.maxRoll > 0.01f) << "one kind of swing";
            EXPECT_EQ(s.yawFlag, yaw);
            if (yaw) {
                ++yaws;
                // The peak is sampled once a frame and may fall a little short of the true
                // amplitude, hence half a degree of slack below. Nothing should exceed the
                // amplitude, so the upper bound allows for rounding only.
                EXPECT_GE(s.maxYaw, c.yawLow - 0.5f);
                EXPECT_LE(s.maxYaw, c.yawHigh + 0.01f);
            } else {
                ++rolls;
                EXPECT_GE(s.maxRoll, 10.0f - 0.5f) << "the roll swing is the same for every shape";
                EXPECT_LE(s.maxRoll, 25.0f + 0.01f);
            }
        }
        // Both kinds must turn up among the twelve seeds, otherwise one branch above would have
        // passed without being tested.
        EXPECT_GT(yaws, 0) << c.shape;
        EXPECT_GT(rolls, 0) << c.shape;
    }
}

TEST_F(RingMotion, SwayShapesRockAroundNinetyDegrees) {
    for (const char* shape : {"Ring1", "Ring3"}) {
        for (int seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE(testing::Message() << shape << " seed " << seed);
            engine::Random::Shared().Seed(static_cast<std::uint64_t>(seed));
            hoop::Rings* rings = SpawnRing(shape);
            ASSERT_TRUE(rings->ringRotation);
            const Turn t = WatchTurn(*rings, 11.0f);
            EXPECT_NEAR(std::abs(t.first), 90.0f, 1.0f) << "starts square to its template";
            // Together with the next bound this keeps the sway within 45 degrees either side of
            // the 90 degree heading. The template's heading of 0 does not spoil the minimum, as
            // sampling starts after the first frame.
            EXPECT_GE(t.minAbs, 45.0f - 0.01f);
            EXPECT_LE(t.maxAbs, 135.0f + 0.01f);
            EXPECT_TRUE(t.reversed) << "a sway comes back";
            scene.Destroy(&rings->gameObject());
            Step();
        }
    }
}

TEST_F(RingMotion, RoundShapesSpinWithoutPauseOrTurnBackAndForth) {
    int spins = 0, turns = 0;
    for (int seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        engine::Random::Shared().Seed(static_cast<std::uint64_t>(seed));
        hoop::Rings* rings = SpawnRing("Ring0");
        const Turn t = WatchTurn(*rings, 10.5f);
        // Which motion was drawn is inferred from how the disc moved. At an even pace of 10 s a
        // turn, 10.5 s gives 378 degrees, so even the slowest spin passes the full-turn check.
        if (t.oneWay) {
            ++spins;
            EXPECT_GE(std::abs(t.total), 360.0f) << "one turn every 5 to 10 s";
        } else {
            ++turns;
            EXPECT_TRUE(t.reversed);
            EXPECT_LE(t.maxTotal, 180.0f + 0.01f) << "the short way to a heading and back";
        }
        scene.Destroy(&rings->gameObject());
        Step();
    }
    EXPECT_GT(spins, 0);
    EXPECT_GT(turns, 0);
}

TEST_F(RingMotion, WithoutRingRotationTheDiscStaysStillWhileTheRingSwings) {
    for (const char* shape : {"Ring0", "Ring1", "Ring2", "Ring3"}) {
        SCOPED_TRACE(shape);
        hoop::Rings* rings = SpawnRing(shape);
        // The flag is read when the ring starts on its first frame, so it must be set between the
        // spawn and the first step.
        rings->ringRotation = false;  // before its first frame
        const Turn t = WatchTurn(*rings, 3.0f);
        EXPECT_TRUE(t.still);
        EXPECT_TRUE(scene.tweens().IsTweening(rings->rotator)) << "the side swing runs all the same";
        scene.Destroy(&rings->gameObject());
        Step();
    }
}

TEST_F(RingMotion, TheFirstFrameSwitchesTheAttractorOffAndTintsTheHole) {
    GameStats::color = {0.2f, 0.7f, 0.4f, 1.0f};
    for (const char* shape : {"Ring0", "Ring1", "Ring2", "Ring3"}) {
        SCOPED_TRACE(shape);
        hoop::Rings* rings = SpawnRing(shape);
        ASSERT_NE(rings->attractor, nullptr);
        Step();
        EXPECT_FALSE(rings->attractor->gameObject().activeInHierarchy()) << "a regular ring pulls nothing";
        ASSERT_NE(rings->hole, nullptr);
        ASSERT_NE(rings->hole2, nullptr);
        EXPECT_EQ(rings->hole->material()->color(), GameStats::color);
        EXPECT_EQ(rings->hole2->material()->color(), GameStats::color);
    }
    // Each ring has a look of its own: recolouring one leaves the last platform's ring alone.
    hoop::Rings* a = SpawnRing("Ring0");
    hoop::Rings* b = SpawnRing("Ring0");
    Step();
    // Both rings took the earlier colour in the step above. If they shared a material, updating b
    // would recolour a as well.
    GameStats::color = {0.9f, 0.1f, 0.1f, 1.0f};
    b->UpdateColor();
    EXPECT_EQ(b->hole->material()->color(), GameStats::color);
    EXPECT_NE(a->hole->material()->color(), GameStats::color);
}

// Moving on, the ring drops out of sight where it stands: the camera's swoop to the next
// platform passes over it, and it never comes back at the camera to fill the view.
TEST_F(RingMotion, MovingOnDropsTheRingOutOfSightAndDestroysItAfterTwoSeconds) {
    hoop::Rings* rings = SpawnRing("Ring0");
    // Gives the swing and the turn time to leave their rest pose, so that the return to it is a
    // real change.
    StepSeconds(1.3f);
    rings->centerOffset = {0.5f, 0.0f, 0.0f};
    const glm::vec3 start = rings->transform().position();
    const std::uint32_t id = rings->gameObject().id();
    rings->MoveOnNext();
    EXPECT_FALSE(rings->checker->enabled());

    StepSeconds(hoop::Rings::kLeaveSeconds * 0.5f);
    EXPECT_FLOAT_EQ(rings->transform().position().z, start.z) << "no nearer the camera";
    // Brings the time since MoveOnNext to exactly one second, whatever share of it kLeaveSeconds
    // took.
    StepSeconds(1.0f - hoop::Rings::kLeaveSeconds * 0.5f);
    EXPECT_LT(
        glm::distance(rings->transform().position(), start - glm::vec3(0.0f, hoop::Rings::kLeaveSink, 0.0f)),
        0.02f);
    EXPECT_LT(AngleBetween(rings->rotator->localRotation(), glm::quat(1, 0, 0, 0)), 0.1f) << "after 0.5 s";
    EXPECT_LT(AngleBetween(rings->ring->localRotation(), glm::quat(1, 0, 0, 0)), 0.1f) << "after 1 s";
    // With the offset set above, the rotator ends at (0.5, 0, 0.25) minus the hole centre's local
    // position, relative to the ring. Subtracting the ring's own position removes the sink from
    // the comparison.
    const glm::vec3 shift =
        -rings->holeCenter->localPosition() + rings->centerOffset + glm::vec3(0.0f, 0.0f, 0.25f);
    EXPECT_LT(glm::distance(rings->rotator->position() - rings->transform().position(), shift), 0.02f)
        << "the rotator's world move, on top of the ring's";

    // Alive at 1.95 s and gone at 2.05 s, which brackets the two-second life.
    StepSeconds(0.95f);
    EXPECT_TRUE(scene.IsAlive(id));
    StepSeconds(0.1f);
    EXPECT_FALSE(scene.IsAlive(id));
}

TEST_F(RingMotion, MovingDownTiltsAndSinksTheRingFastOnTheRingSlowOtherwise) {
    struct Case {
        bool isOnRing;
        float seconds;
    };
    for (const Case c : {Case{true, 0.5f}, Case{false, 1.5f}}) {
        SCOPED_TRACE(testing::Message() << "isOnRing " << c.isOnRing);
        hoop::Rings* rings = SpawnRing("Ring2");
        Step();
        const glm::quat start = rings->transform().rotation();
        rings->MoveDown(c.isOnRing);
        StepSeconds(0.5f);
        // On the ring, the whole move is over after 0.5 s. Otherwise that is a third of 1.5 s,
        // where an in-sine ease has covered 1 - cos(30 degrees), about 13 percent of the way.
        if (c.isOnRing)
            EXPECT_NEAR(rings->transform().position().y, -0.5f, 0.01f);
        else
            EXPECT_GT(rings->transform().position().y, 1.0f) << "in-sine: slow at first";
        // Steps the rest of the move: nothing more on the ring, one more second otherwise.
        StepSeconds(c.seconds - 0.5f);
        EXPECT_NEAR(rings->transform().position().y, -0.5f, 0.01f);
        // The 5 degrees are applied on the left, so the tilt is about the world's x axis and comes
        // on top of the spawn rotation.
        const glm::quat tilted = engine::Transform::FromEuler({5.0f, 0.0f, 0.0f}) * start;
        EXPECT_LT(AngleBetween(rings->transform().rotation(), tilted), 0.05f);
        EXPECT_NEAR(rings->transform().position().z, testing_support::kRingSpawn.z, 1e-4f);
        StepSeconds(1.0f);
        EXPECT_TRUE(scene.IsAlive(rings->gameObject().id())) << "it stays until the level is rebuilt";
        // MoveDown does not destroy the ring, so the test has to clear it away before the next
        // case.
        scene.Destroy(&rings->gameObject());
        Step();
    }
}

TEST_F(RingMotion, ExplodingDropsTheRingOutOfViewAndDestroysIt) {
    hoop::Rings* rings = SpawnRing("Ring3");
    StepSeconds(0.5f);
    const std::uint32_t id = rings->gameObject().id();
    rings->Explode();
    StepSeconds(0.5f);
    // A regular ring sinks to -12 and turns 45 degrees, both done by 0.5 s. It lives on until
    // about one second, so the id is what the last check relies on.
    EXPECT_NEAR(rings->transform().position().y, -12.0f, 0.01f);
    EXPECT_LT(AngleBetween(rings->transform().rotation(), glm::quat(1, 0, 0, 0)), 0.05f)
        << "-45 + 45 about x";
    StepSeconds(0.55f);
    EXPECT_FALSE(scene.IsAlive(id));
}

}  // namespace
