#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "RingWorld.h"
#include "engine/render/MeshRenderer.h"
#include "snake/GravityAttractor.h"

namespace {

using hoop::GameStats;
using testing_support::RingWorld;

// Records what the judge had done when it called the ring's hit.
class RecordingRing : public hoop::Rings {
  public:
    // Optional: a ring without a callback just passes the hit on.
    std::function<void(const glm::vec3&)> onHit;
    // Left empty so that the base class's Start does not run on a ring that has only a centre and
    // a judge.
    void Start() override {}
    void Hit(const glm::vec3& position) override {
        // The callback runs before the base class handles the hit, so it sees the counters and the
        // ball as the judge left them.
        if (onHit) onHit(position);
        Rings::Hit(position);
    }
};

class RingJudge : public RingWorld {
  protected:
    // A ball of a fresh chain, put at `at` (the judge reads where the ball is, nothing else).
    hoop::Sphere* BallAt(const glm::vec3& at) {
        hoop::Player* player = MakePlayer(1);
        hoop::Sphere* ball = player->snake1->spheres.front();
        ball->transform().SetPosition(at);
        // The body is moved along with the transform so that the two agree on where the ball is.
        ball->rigid->SetPosition(at);
        return ball;
    }
    // A ball left at rest at a spot of the ring's disc frame, to fall under gravity.
    hoop::Sphere* DropAt(hoop::Rings& rings, const glm::vec3& local) {
        hoop::Player* player = MakePlayer(1);
        hoop::Sphere* ball = Launch(*player, rings.ring->TransformPoint(local));
        // Launch sends the ball off with a velocity of its own; clearing it makes the ball fall
        // from the chosen spot.
        ball->rigid->SetVelocity(glm::vec3(0.0f));
        return ball;
    }
    // A ring with no disc: its centre at `center` and a judge, nothing else in the way.
    std::pair<RecordingRing*, hoop::RingCollider*> BareRing(const glm::vec3& center) {
        engine::GameObject* root = scene.CreateObject("Recording");
        auto* rings = root->AddComponent<RecordingRing>();
        rings->ring = &scene.CreateObject("Ring", &root->transform())->transform();
        // Set in world space, so offsets added to this position need no rotation.
        rings->ring->SetPosition(center);
        auto* judge = scene.CreateObject("Checker", &root->transform())->AddComponent<hoop::RingCollider>();
        // The judge reaches the ring through this pointer, so it must be set before the first
        // OnTriggerEnter.
        judge->ringBase = rings;
        return {rings, judge};
    }
};

TEST_F(RingJudge, TheDistanceFromTheDiscCentreAloneDecides) {
    struct Case {
        glm::vec3 offset;
        // The limit is 2.5 and exclusive: 2.49 is in and 2.5 is out. Off the axes, (1.7, -1.8) is
        // about 2.476 away and in, while (1.8, 1.8) is about 2.546 away and out, though no single
        // coordinate reaches 2.5.
        bool in;
    };
    // Axis offsets keep the distance exact in float arithmetic.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, true},    {{2.49f, 0.0f, 0.0f}, true},   {{0.0f, -2.49f, 0.0f}, true},
        {{0.0f, 0.0f, 2.49f}, true},   {{1.7f, -1.8f, 0.0f}, true},   {{2.5f, 0.0f, 0.0f}, false},
        {{-2.5f, 0.0f, 0.0f}, false},  {{0.0f, 0.0f, -2.51f}, false}, {{1.8f, 1.8f, 0.0f}, false},
        {{0.0f, -6.0f, -3.0f}, false},
    };
    auto [rings, judge] = BareRing({0.0f, 3.0f, 48.0f});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "offset " << c.offset.x << ", " << c.offset.y << ", " << c.offset.z);
        GameStats::spheresIn = 0;
        GameStats::ringMissed = false;
        hoop::Sphere* ball = BallAt(rings->ring->position() + c.offset);
        // Read after BallAt, which builds a new chain, so that the drop of one below is due to the
        // judgement alone.
        const int countBefore = GameStats::spheresCount;
        judge->OnTriggerEnter(*ball->coll);
        EXPECT_TRUE(ball->exploded);
        EXPECT_EQ(GameStats::spheresIn, c.in ? 1 : 0);
        EXPECT_EQ(GameStats::ringMissed, !c.in);
        EXPECT_EQ(GameStats::spheresCount, countBefore - 1);
        const float x0 = ball->transform().position().x;
        // Long enough for the end animation to be nearly done: a ball in has slid to x 0, where
        // this ring's centre lies, and either kind has shrunk below 0.2.
        StepSeconds(0.48f);
        if (c.in)
            EXPECT_NEAR(ball->transform().position().x, 0.0f, 0.05f) << "a ball in slides to the centre line";
        else
            EXPECT_FLOAT_EQ(ball->transform().position().x, x0) << "a missed ball only shrinks";
        EXPECT_LT(ball->transform().localScale().x, 0.2f);
    }
}

TEST_F(RingJudge, ABallInHitsTheRingThenCountsThenEnds) {
    auto [rings, judge] = BareRing(glm::vec3(0.0f));
    hoop::Sphere* ball = BallAt({0.3f, 0.4f, 0.5f});
    int hits = 0;
    // The checks inside run in the middle of the judge's call, the one moment when the order of
    // hit, count and end can be seen.
    rings->onHit = [&](const glm::vec3& position) {
        ++hits;
        EXPECT_EQ(GameStats::spheresIn, 0) << "the ring takes the hit before the player counts the ball";
        EXPECT_FALSE(ball->exploded) << "the ball ends after the ring's hit";
        EXPECT_EQ(position, glm::vec3(0.3f, 0.4f, 0.5f));
    };
    judge->OnTriggerEnter(*ball->coll);
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(ball->exploded);

    // Judged once: a later entry of the same ball, or of one ended by another contact, is ignored.
    judge->OnTriggerEnter(*ball->coll);
    hoop::Sphere* burst = BallAt({0.0f, 0.0f, 0.0f});
    // Ended before the judge meets it. It lies at the very centre, so its distance would have made
    // it a ball in.
    burst->Explode();
    // Taken after the burst, so any change the burst made to the count is not put down to the
    // judge.
    const int countBefore = GameStats::spheresCount;
    judge->OnTriggerEnter(*burst->coll);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(GameStats::spheresIn, 1);
    EXPECT_FALSE(GameStats::ringMissed);
    EXPECT_EQ(GameStats::spheresCount, countBefore);

    // Something that is not a ball is no business of the judge.
    engine::GameObject* stone = scene.CreateObject("Stone");
    judge->OnTriggerEnter(*stone->AddComponent<engine::SphereCollider>(0.2f));
    EXPECT_EQ(hits, 1);
}

TEST_F(RingJudge, EveryShapeHasASolidDiscWithAnOpenHole) {
    for (const char* shape : {"Ring0", "Ring1", "Ring2", "Ring3", "RingFunnel", "RingBoss"}) {
        SCOPED_TRACE(shape);
        hoop::Rings* rings = SpawnRing(shape);
        Step();
        Still(*rings);
        StepSeconds(0.6f);  // the boss lids open
        // The probes run along the disc's own axis, so the tilt of the ring does not shift where
        // they meet the plate.
        const glm::vec3 down = -rings->ring->up();
        const auto surface = engine::LayerMask({hoop::layers::kSurface});
        auto probe = [&](float x, float z) {
            // Starting 4 above the disc and running 8, the ray ends 4 below it and so passes right
            // through the plate's level. The mask leaves out shapes on other layers, such as
            // spikes.
            return physics->Raycast(rings->ring->TransformPoint({x, 4.0f, z}), down, 8.0f, surface);
        };
        EXPECT_FALSE(probe(0.0f, 0.0f).has_value()) << "open at the centre";
        EXPECT_FALSE(probe(0.6f, -0.3f).has_value());
        const auto plate = probe(0.0f, -1.3f);
        // Must stop the test when nothing is hit, since the next line reads the hit's collider.
        ASSERT_TRUE(plate.has_value()) << "solid below the hole";
        EXPECT_EQ(plate->collider->gameObject().layer(), hoop::layers::kSurface);
        EXPECT_TRUE(probe(1.6f, 0.0f).has_value()) << "solid beside the hole";
        scene.Destroy(&rings->gameObject());
        Step();
    }
}

TEST_F(RingJudge, ABallIsJudgedWhereItComesDownByItsDistanceFromTheCentre) {
    struct Case {
        float x;  // across the disc, from the hole's centre
        bool in;
    };
    // Across the slope: the short roll down it while the ball settles only takes it further out.
    const Case cases[] = {{0.0f, true}, {2.0f, true}, {-2.0f, true}, {2.6f, false}, {-2.6f, false}};
    for (const char* shape : {"Ring2", "RingBoss"}) {
        hoop::Rings* rings = SpawnRing(shape);
        Step();
        Still(*rings);
        StepSeconds(0.6f);  // the boss lids open
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << shape << " at " << c.x);
            GameStats::spheresIn = 0;
            GameStats::ringMissed = false;
            hoop::Sphere* ball = DropAt(*rings, {c.x, 0.6f, 0.0f});
            StepSeconds(0.5f);
            EXPECT_TRUE(ball->exploded) << "judged as it comes down";
            EXPECT_EQ(GameStats::spheresIn, c.in ? 1 : 0);
            EXPECT_EQ(GameStats::ringMissed, !c.in);
            // The ball gets more time near the ring; a second judgement of a ball in would raise
            // the count to 2.
            StepSeconds(2.5f);
            EXPECT_EQ(GameStats::spheresIn, c.in ? 1 : 0) << "and judged once";
        }
        scene.Destroy(&rings->gameObject());
        Step();
    }
}

TEST_F(RingJudge, ASpikeBurstsALaunchedBall) {
    hoop::Rings* rings = SpawnRing("Ring0");
    Step();
    Still(*rings);
    std::vector<engine::Collider*> shapes;
    rings->gameObject().GetComponentsInChildren(shapes);
    engine::Collider* spike = nullptr;
    for (engine::Collider* shape : shapes)
        if (shape->gameObject().layer() == hoop::layers::kObstacle && !shape->isTrigger()) spike = shape;
    ASSERT_NE(spike, nullptr);
    // DropAt takes a spot in the disc's frame, so the spike's world position is converted first.
    const glm::vec3 at = rings->ring->InverseTransformPoint(spike->transform().position());
    hoop::Sphere* ball = DropAt(*rings, at + glm::vec3(0.0f, 1.2f, 0.6f));
    StepSeconds(1.0f);
    EXPECT_TRUE(ball->exploded);
    // A hidden mesh tells a burst apart from a miss, in which the ball stays visible and shrinks.
    EXPECT_FALSE(ball->mesh->enabled()) << "burst, not dropped into the ring";
    EXPECT_TRUE(GameStats::ringMissed);
    EXPECT_EQ(GameStats::spheresIn, 0);
}

TEST_F(RingJudge, AfterMovingOnNoBallIsJudged) {
    hoop::Rings* rings = SpawnRing("Ring1");
    Step();
    Still(*rings);
    rings->MoveOnNext();
    std::vector<engine::Collider*> shapes;
    // Shapes on inactive objects are asked for too, so that the attractor's is among those
    // checked.
    rings->gameObject().GetComponentsInChildren(shapes, true);
    // Without this, an empty list would let the loop below pass without checking a shape.
    ASSERT_FALSE(shapes.empty());
    // The shapes that were active are switched off; the attractor's was already out with its object.
    for (engine::Collider* shape : shapes)
        EXPECT_FALSE(shape->enabled() && shape->gameObject().activeInHierarchy())
            << shape->gameObject().name();
    EXPECT_FALSE(rings->attractor->enabled());
    EXPECT_FALSE(rings->attractor->gameObject().activeSelf());

    GameStats::spheresIn = 0;
    // The same drop over the centre counts as in on a ring that is still in play, so an unexploded
    // ball here shows that the judge is off.
    hoop::Sphere* ball = DropAt(*rings, {0.0f, 0.6f, 0.0f});
    StepSeconds(1.5f);
    EXPECT_FALSE(ball->exploded);
    EXPECT_EQ(GameStats::spheresIn, 0);
    EXPECT_FALSE(GameStats::ringMissed);
}

// A judged ball stops meeting the judges while it shrinks in the ring, but the pool's next life
// of the same ball is judged as any other.
TEST_F(RingJudge, AJudgedBallLeavesTheJudgesAndItsNextLifeIsJudgedAgain) {
    hoop::Rings* rings = SpawnRing("Ring2");
    Step();
    Still(*rings);
    GameStats::spheresIn = 0;
    hoop::Sphere* ball = DropAt(*rings, {0.0f, 0.6f, 0.0f});
    StepSeconds(0.5f);
    ASSERT_TRUE(ball->exploded);
    ASSERT_EQ(GameStats::spheresIn, 1);
    EXPECT_NE(ball->coll->excludeLayers() & engine::LayerBit(hoop::layers::kRingJudge), 0u);
    EXPECT_EQ(ball->coll->excludeLayers() & engine::LayerBit(hoop::layers::kRingChecker), 0u)
        << "the hole still drops it";
    StepSeconds(1.0f);
    ASSERT_FALSE(ball->gameObject().activeSelf()) << "back in the pool";

    hoop::Sphere* again = DropAt(*rings, {0.0f, 0.6f, 0.0f});
    ASSERT_EQ(again, ball) << "the pool hands the same ball out";
    EXPECT_EQ(again->coll->excludeLayers(), 0u);
    StepSeconds(0.5f);
    EXPECT_TRUE(again->exploded);
    EXPECT_EQ(GameStats::spheresIn, 2);
}

}  // namespace
