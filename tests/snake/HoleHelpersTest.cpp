/*
 * Tests the helpers around a hole, and the pool's protection of a ball that is used again. Loose
 * balls are taken from the pool without a player and without gravity, so a change in speed or
 * layer comes from the helper under test. The last test uses a real chain instead, because it
 * needs a ball's own delayed return.
 */
#include <gtest/gtest.h>

#include "SnakeWorld.h"
#include "engine/physics/SphereCollider.h"
#include "snake/GravityAttractor.h"
#include "snake/HoleLayerChanger.h"

namespace {

using testing_support::SnakeWorld;

class HoleHelpers : public SnakeWorld {
  protected:
    // The ball belongs to no snake, so no rope pulls it, and it stays where it is put until
    // something pushes it.
    hoop::Sphere* LooseBall(const glm::vec3& at) {
        engine::GameObject* object = scene.pool().Take("Sphere", at);
        auto* ball = object->GetComponent<hoop::Sphere>();
        ball->rigid->SetUseGravity(false);
        return ball;
    }
};

TEST_F(HoleHelpers, TheAttractorPullsInProportionToDistance) {
    engine::GameObject* hole = scene.CreateObject("Attractor");
    hole->SetLayer(hoop::layers::kRingChecker);
    auto* volume = hole->AddComponent<engine::SphereCollider>();
    // Wide enough to hold the three balls, the furthest of which is 2 units from the centre.
    volume->SetRadius(5.0f);
    volume->SetTrigger(true);
    auto* attractor = hole->AddComponent<hoop::GravityAttractor>();
    attractor->strengthOfAttraction = 2.0f;

    hoop::Sphere* near = LooseBall({1.0f, 0.0f, 0.0f});
    hoop::Sphere* far = LooseBall({0.0f, 0.0f, -2.0f});
    hoop::Sphere* centred = LooseBall({0.0f, 0.0f, 0.0f});
    // Gives the trigger time to report the balls before the pull is measured.
    Step(2);
    ASSERT_EQ(attractor->affectedCount(), 3u);
    const glm::vec3 v0Near = near->rigid->velocity();
    const glm::vec3 v0Far = far->rigid->velocity();
    Step();
    // The gain over a single step leaves out the speed gathered earlier. Balls 1 and 2 units away
    // should gain in the ratio 1 to 2.
    const glm::vec3 dNear = near->rigid->velocity() - v0Near;
    const glm::vec3 dFar = far->rigid->velocity() - v0Far;
    EXPECT_LT(dNear.x, 0.0f) << "pulled towards the centre";
    EXPECT_GT(dFar.z, 0.0f);
    EXPECT_NEAR(glm::length(dFar) / glm::length(dNear), 2.0f, 0.15f) << "twice as far, twice the pull";
    // At the centre the offset is zero, so there is neither a pull nor a direction to take.
    EXPECT_LT(glm::length(centred->rigid->velocity()), 1e-3f);

    // A ball back in the pool is dropped, not pulled.
    scene.pool().Return(&far->gameObject());
    Step();
    EXPECT_EQ(attractor->affectedCount(), 2u);
}

TEST_F(HoleHelpers, TheLayerChangerDropsBallsToFallingAndBackToLead) {
    engine::GameObject* hole =
        Box("Hole", {0.0f, 0.0f, 3.0f}, {2.0f, 2.0f, 1.0f}, hoop::layers::kRingChecker, true);
    hole->AddComponent<hoop::HoleLayerChanger>();
    hoop::Sphere* ball = LooseBall({0.0f, 0.0f, 0.0f});
    // Starts on a layer that differs from both later ones, so ending on the lead layer proves that
    // the exit changed it.
    ball->gameObject().SetLayer(hoop::layers::kFollowBall);
    ball->rigid->SetVelocity({0.0f, 0.0f, 3.0f});
    int sawFalling = 0;
    // The box spans z = 2.5 to 3.5. At speed 3 the ball touches it after about 0.75 s and is clear
    // by 1.25 s, so 120 steps cover the way in and out.
    for (int i = 0; i < 120; ++i) {
        Step();
        sawFalling += ball->gameObject().layer() == hoop::layers::kFalling;
    }
    EXPECT_GT(sawFalling, 0);
    EXPECT_EQ(ball->gameObject().layer(), hoop::layers::kLeadBall) << "10 on the way out, not 11";
}

TEST_F(HoleHelpers, AStaleDespawnNeverReturnsABallInALaterLife) {
    hoop::Player* player = MakePlayer(2);
    hoop::Sphere* ball = player->snake1->spheres[1];
    engine::GameObject* object = &ball->gameObject();
    ball->Explode();              // schedules its return after 0.5 s
    scene.pool().Return(object);  // the controller cleans up first
    scene.pool().Return(object);  // twice is harmless
    engine::GameObject* again = scene.pool().Take("Sphere", {0, 0, 0});
    // The check below means something only if the pool hands out the very same object.
    ASSERT_EQ(again, object);
    // Runs past the 0.5 s at which the first life's return was due.
    StepSeconds(1.0f);
    EXPECT_TRUE(object->activeSelf()) << "the old life's Despawn did not fire";
}

}  // namespace
