/*
 * Checks the pick-ups and the booster pad of a platform, from the way they look and move to what
 * happens when a ball takes one. A pick-up is created through the platform and stepped one frame
 * before it is examined. Taking it turns its collider off, leaves a burst on the platform, shrinks
 * it and finally destroys it, so tests that run past this point hold on to its id. The switches in
 * TESTING are set before the pick-up is made.
 */
#include <gtest/gtest.h>

#include "ObstacleTestSupport.h"
#include "core/RunContext.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "level/Booster.h"
#include "level/SphereToCollect.h"

namespace {

using hoop::SphereToCollect;
using hoop::TESTING;
using level_test::PieceWorld;
namespace names = hoop::level_templates;

class CollectiblePickup : public testing::Test {
  protected:
    // The platform appends the new pick-up to its list, so the last entry is the one just made.
    // The single step gives it its first frame, which tests that count frames have to include.
    SphereToCollect* AddPickup(const glm::vec3& at, int index = 42) {
        world.platform->CreateSphereToCollect(at, index);
        world.Step();
        return world.platform->sphereToCollects.back();
    }

    // Counts the bursts now on the platform by their template name, so a second collection would
    // raise the number.
    std::size_t Bursts() const {
        return PieceWorld::PiecesOf(*world.platform, {names::kCollectParticles}).size();
    }

    PieceWorld world;
};

TEST_F(CollectiblePickup, FirstBallTakesItAndLaterOnesPassThrough) {
    SphereToCollect* pickup = AddPickup({0.0f, 0.0f, 4.0f});
    ASSERT_TRUE(pickup->coll && pickup->mesh && pickup->glow);
    EXPECT_EQ(pickup->index, 42);
    EXPECT_EQ(pickup->gameObject().layer(), hoop::layers::kObstacle);
    EXPECT_TRUE(pickup->coll->isTrigger());
    // The pick-up is destroyed later in the test and its pointer must not be used then, so the id
    // stands in for it.
    const std::uint32_t id = pickup->gameObject().id();
    engine::Transform& body = pickup->mesh->transform();

    // The balls start 2 and 3 units short of the pick-up at 5 units a second, so the second comes
    // about 0.2 seconds after the first. It has not arrived at the first check and has passed by
    // the second.
    world.AddBall({0.0f, 0.25f, 2.0f}, {0.0f, 0.0f, 5.0f});
    world.AddBall({0.05f, 0.25f, 1.0f}, {0.0f, 0.0f, 5.0f}, hoop::layers::kFollowBall);
    world.StepSeconds(0.4f);  // it reaches the pick-up after about 0.36 s, slowed by its spin-up
    ASSERT_FALSE(pickup->coll->enabled());
    EXPECT_EQ(Bursts(), 1u);
    EXPECT_LT(body.localScale().x, 1.0f);  // shrinking away
    const std::size_t listed = world.platform->sphereToCollects.size();
    world.StepSeconds(0.5f);
    EXPECT_FALSE(world.scene.IsAlive(id));
    EXPECT_EQ(Bursts(), 1u);  // the second ball found nothing to take
    // The platform's list keeps its order, with an empty place where the pick-up was.
    ASSERT_EQ(world.platform->sphereToCollects.size(), listed);
    EXPECT_EQ(world.platform->sphereToCollects.back(), nullptr);
}

TEST_F(CollectiblePickup, PickupShowsTheSnakesBallMaterial) {
    hoop::RunContext& run = hoop::RunContext::Of(world.scene);
    // Set before the pick-up is created, so that it finds this material when it takes its look.
    run.sphereColorMaterial = engine::Material::Create("Skin", {0.2f, 0.9f, 0.4f, 1.0f});
    SphereToCollect* pickup = AddPickup({0.0f, 0.0f, 4.0f});
    EXPECT_EQ(pickup->mesh->material(), run.sphereColorMaterial);
    // The burst it leaves takes the same colour.
    pickup->Explode();
    const auto bursts = PieceWorld::PiecesOf(*world.platform, {names::kCollectParticles});
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->GetComponent<engine::ParticleSystem>()->startColor(),
              run.sphereColorMaterial->color());
}

TEST_F(CollectiblePickup, SpinsBobsAndPulsesUntilTaken) {
    SphereToCollect* pickup = AddPickup({0.0f, 0.0f, 4.0f});
    engine::Transform& body = pickup->mesh->transform();
    const float rest = 0.25f;  // resting on the floor
    float low = 1e9f, high = -1e9f, smallest = 1e9f;
    // The extremes are gathered over all the frames because the bob and the pulse reach their ends
    // at moments of their own.
    for (int frame = 0; frame < 75; ++frame) {
        world.Step();
        low = std::min(low, body.localPosition().y);
        high = std::max(high, body.localPosition().y);
        smallest = std::min(smallest, pickup->glow->transform().localScale().x);
    }
    // A quarter turn backwards about its own forward axis every 0.625 s.
    const float spun = -360.0f * (static_cast<float>(76) * engine::Time::kDefaultStep) / 2.5f;
    const glm::quat expected = engine::Transform::FromEuler({0.0f, 0.0f, spun});
    // A quaternion and its negative are the same rotation, hence the absolute value. The tolerance
    // allows a difference of about 1.6 degrees.
    EXPECT_NEAR(std::abs(glm::dot(body.localRotation(), expected)), 1.0f, 1e-4f);
    EXPECT_GE(low, rest - 1e-4f);
    EXPECT_NEAR(high, SphereToCollect::kBobHeight, 0.01f);
    EXPECT_NEAR(smallest, SphereToCollect::kGlowPulseScale, 0.01f);
}

TEST_F(CollectiblePickup, PartsShadowSwitchDropsShadowAndGlow) {
    TESTING::removePartsShadow = true;
    SphereToCollect* pickup = AddPickup({0.0f, 0.0f, 4.0f});
    EXPECT_FALSE(pickup->mesh->castShadows());
    EXPECT_FALSE(pickup->glow->enabled());
}

TEST_F(CollectiblePickup, PartsAnimSwitchLeavesNoBurstButStillShakesTheCamera) {
    engine::GameObject* cameraObject = world.scene.CreateObject("Main Camera");
    // The shake needs a camera to act on, so the test adds one to its scene.
    cameraObject->AddComponent<engine::Camera>();
    TESTING::removePartsAnim = true;
    SphereToCollect* pickup = AddPickup({0.0f, 0.0f, 4.0f});
    pickup->Explode();
    // The mesh is off at once here, while without the switch a taken pick-up is seen shrinking.
    EXPECT_FALSE(pickup->mesh->enabled());
    EXPECT_EQ(Bursts(), 0u);
    world.Step();
    // The shake turns the camera, so it is measured as an angle. After 0.2 seconds more the camera
    // must be back at its unturned rotation.
    EXPECT_GT(glm::angle(cameraObject->transform().rotation()), 1e-4f);
    world.StepSeconds(0.2f);
    EXPECT_NEAR(glm::angle(cameraObject->transform().rotation()), 0.0f, 1e-4f);
}

TEST(CollectibleBooster, LiesFlatWithItsTriggerAtBallHeight) {
    PieceWorld world;
    world.platform->CreateBooster({0.0f, 0.0f, 16.25f});  // a row with no loose ball
    world.Step();
    const auto boosters = PieceWorld::PiecesOf(*world.platform, {names::kBooster});
    ASSERT_EQ(boosters.size(), 1u);
    engine::GameObject& booster = *boosters[0];
    EXPECT_NE(booster.GetComponent<hoop::Booster>(), nullptr);
    EXPECT_EQ(booster.GetComponent<SphereToCollect>(), nullptr);  // what tells it apart for a ball
    const glm::vec3 at = booster.transform().position();
    // A rolling ball anywhere over the pad is inside the trigger.
    for (const glm::vec3 offset :
         {glm::vec3(0.0f), glm::vec3(0.4f, 0.0f, 0.5f), glm::vec3(-0.4f, 0.0f, -0.5f)}) {
        // A sphere of radius 0.25 with its centre at height 0.25 is a ball resting on the floor.
        // The offsets try the middle and two opposite corners, and each must find the booster's
        // trigger and nothing else.
        const auto found = world.physics->OverlapSphere({at.x + offset.x, 0.25f, at.z + offset.z}, 0.25f,
                                                        engine::LayerBit(hoop::layers::kObstacle));
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(&found[0]->gameObject(), &booster);
        EXPECT_TRUE(found[0]->isTrigger());
    }
}

}  // namespace
