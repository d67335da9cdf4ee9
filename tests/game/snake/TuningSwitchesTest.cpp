// The tuning panel's switches where the balls and the chain read them, set through the panel's
// own controls as a developer would.
#include <gtest/gtest.h>

#include "SnakeGameWorld.h"
#include "engine/dev/DevPanel.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TrailRenderer.h"
#include "game/TESTINGPanel.h"

namespace {

using hoop::GameStats;
using testing_support::SnakeGameWorld;

// Adds the TESTING panel to the snake's world so that tests can flip its switches by label. The
// panel gets one frame in the constructor, before a test touches a control.
class TuningSwitches : public SnakeGameWorld {
  protected:
    TuningSwitches() {
        scene.CreateObject("TESTING")->AddComponent<hoop::TESTINGPanel>();
        panel = engine::DevPanel::Find(scene);
        Step();  // the panel's first frame
    }

    // Returns a reference so that calls can be chained. If the panel or the label is missing, the
    // failure is recorded and the spare control is handed out, so the test carries on without a
    // null pointer; setting the spare changes no real switch.
    engine::DevControl& Control(const char* label) {
        engine::DevControl* control = panel ? panel->Control(label) : nullptr;
        if (!control) ADD_FAILURE() << "no control " << label;
        return control ? *control : spare;
    }

    engine::DevPanel* panel = nullptr;
    engine::DevControl spare{engine::DevControlKind::Toggle, "spare"};
};

TEST_F(TuningSwitches, WithCheatAnObstacleHoldsThePlayerInsteadOfTakingItsLastBall) {
    Control("Cheat").SetOn(true);
    ASSERT_TRUE(hoop::TESTING::cheat);
    Floor(-5, 30);
    Block(0.0f, 3.0f);
    hoop::Player* player = MakePlayer(1);
    hoop::Sphere* lead = player->snake1->spheres[0];
    // Long enough to reach the block: the same track and single ball without the cheat lose the
    // run within 1 s in the ball contact tests.
    StepSeconds(1.5f);
    EXPECT_FALSE(lead->exploded);
    EXPECT_EQ(GameStats::spheresCount, 1);
    EXPECT_EQ(GameStats::state, hoop::State::Playing) << "without the cheat this run is lost";
    EXPECT_LT(lead->transform().position().z, 3.0f) << "held in front of the obstacle";
}

TEST_F(TuningSwitches, WithCheatAnObstacleStillTakesTheBallsBeforeTheLast) {
    Control("Cheat").SetOn(true);
    Floor(-5, 30);
    Block(0.0f, 3.0f);
    hoop::Player* player = MakePlayer(3);
    // The block takes the first two balls and the cheat holds the third, so the chain and the
    // counter both end at 1 and the run goes on.
    StepSeconds(2.5f);
    EXPECT_EQ(player->snake1->spheres.size(), 1u);
    EXPECT_EQ(GameStats::spheresCount, 1);
    EXPECT_EQ(GameStats::state, hoop::State::Playing);
}

TEST_F(TuningSwitches, WithoutTheCharacterOnlyTheLeadBallIsDrawnAndAsAMarker) {
    Control("Show character").SetOn(false);
    // The test never touches these two; switching the character off has to turn them off as well.
    EXPECT_FALSE(Control("Shadow").on());
    EXPECT_FALSE(Control("Trail").on());
    Floor(-5, 30);
    hoop::Player* player = MakePlayer(3);
    Step();
    const auto& balls = player->snake1->spheres;
    ASSERT_EQ(balls.size(), 3u);
    for (std::size_t i = 0; i < balls.size(); ++i) {
        SCOPED_TRACE(i);
        const hoop::Sphere* ball = balls[i];
        EXPECT_FALSE(ball->mesh->enabled()) << "no ball mesh is drawn";
        // Compared with isFirst and not with the index, so the marker has to be on the ball that
        // the chain itself calls its lead.
        EXPECT_EQ(ball->TESTING_trackingPoint->enabled(), ball->isFirst) << "the lead ball is the marker";
        EXPECT_FALSE(ball->trail->enabled());
        EXPECT_FALSE(ball->mesh->castShadows());
    }
}

TEST_F(TuningSwitches, ShadowAndTrailChangeTheBallsAlreadyInPlay) {
    struct Case {
        const char* toggle;
        bool shadows;
        bool trails;
    };
    // Each case turns one switch off and expects the other effect to stay: without Shadow the
    // trails remain, and without Trail the shadows remain.
    for (const Case& c : {Case{"Shadow", false, true}, Case{"Trail", true, false}}) {
        SCOPED_TRACE(c.toggle);
        Floor(-5, 30);
        hoop::Player* player = MakePlayer(2);
        Step();
        // The balls already exist and no step follows, so the change has to reach them from SetOn
        // itself and not on a later frame.
        Control(c.toggle).SetOn(false);
        for (const hoop::Sphere* ball : player->snake1->spheres) {
            EXPECT_EQ(ball->mesh->castShadows(), c.shadows);
            EXPECT_EQ(ball->trail->enabled(), c.trails);
            EXPECT_TRUE(ball->mesh->enabled());
        }
        // Checks the way back too, and leaves both switches on for the next case.
        Control(c.toggle).SetOn(true);
        for (const hoop::Sphere* ball : player->snake1->spheres) {
            EXPECT_TRUE(ball->mesh->castShadows());
            EXPECT_TRUE(ball->trail->enabled());
        }
    }
}

TEST_F(TuningSwitches, TheSnakeCounterAndPlusLabelsCanBeSwitchedOff) {
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        Control("Snake counter").SetOn(shown);
        Control("Plus labels").SetOn(shown);
        // Cleared so that each pass expects exactly one pick-up, not a running total.
        GameStats::spheresToCollectCount = 0;
        const float z = shown ? 0.0f : 100.0f;  // each pass on its own stretch of track
        Floor(z - 5, z + 30);
        Pickup(0.0f, z + 3.0f);
        hoop::Player* player = MakePlayer(1);
        // Starts the chain 2.5 units short of the pick-up, at z + 0.5 against z + 3.0, near enough
        // to take it within the 0.6 s below.
        player->transform().SetPosition({0.0f, 0.0f, z + 0.5f});
        Step();
        EXPECT_EQ(player->snake1->countLabel->gameObject().activeSelf(), shown);
        StepSeconds(0.6f);
        EXPECT_EQ(GameStats::spheresToCollectCount, 1) << "the loose ball joins either way";
        EXPECT_EQ(player->snake1->transform().Find("PlusSphere") != nullptr, shown) << "shown over the chain";
        StepSeconds(1.5f);  // the first pass's label is gone
        scene.Destroy(&player->gameObject());
        Step();
    }
}

}  // namespace
