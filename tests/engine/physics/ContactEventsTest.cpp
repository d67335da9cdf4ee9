/*
 * Checks which enter and exit calls a contact produces, on both objects of the pair, when bodies
 * move, bounce, are switched off, are destroyed or come back from the pool. A test builds objects
 * with the Box and Ball builders of the shared fixture, advances the scene by a fixed number of
 * frames, then compares the kinds recorded by the ContactLog on each object. The scene runs 60
 * frames per second, so distances follow from speed times frames over 60. The parameterised suites
 * run one test body over several ways of disturbing a contact, and the expected lists are compared
 * whole, so a missing, repeated or reordered call fails.
 */
#include "PhysicsTestScene.h"
#include "engine/pool/ObjectPool.h"

namespace {

using physics_test::ContactLog;
using physics_test::PhysicsScene;
using Kinds = std::vector<std::string>;

TEST_F(PhysicsScene, ABallPassingThroughATriggerEntersAndLeavesItOnce) {
    // The box spans z from 4 to 6, so the ball of radius 0.25 overlaps it while its centre is
    // between 3.75 and 6.25.
    engine::GameObject* trigger = Box("trigger", {0, 0, 5}, {2, 2, 2}, 0, true);
    engine::GameObject* ball = Ball({0, 0, 0}, 0.25f, 0, false);
    Body(ball).SetVelocity({0, 0, 5});
    // 180 frames are 3 s; at 5 units/s the undisturbed ball ends at z = 15, well clear of the
    // trigger.
    Step(180);

    EXPECT_EQ(Log(ball).Kinds(), (Kinds{"TriggerEnter", "TriggerExit"}));
    EXPECT_EQ(Log(trigger).Kinds(), (Kinds{"TriggerEnter", "TriggerExit"}));
    for (const auto& e : Log(ball).entries) EXPECT_EQ(e.other, Shape(trigger));
    for (const auto& e : Log(trigger).entries) EXPECT_EQ(e.other, Shape(ball));
    EXPECT_NEAR(Position(ball).z, 15.0f, 0.01f) << "a trigger pushes nothing";
}

TEST_F(PhysicsScene, ABallBouncingOffAWallBeginsAndEndsOneCollision) {
    engine::GameObject* wall = Box("wall", {0, 0, 5}, {4, 4, 0.2f});
    engine::GameObject* ball = Ball({0, 0, 0}, 0.25f, 0, false);
    // Both shapes get the same material, since the bounce depends on the pair; the last check
    // needs the ball to come back at its full speed.
    Shape(wall)->SetMaterial({0.0f, 1.0f});
    Shape(ball)->SetMaterial({0.0f, 1.0f});
    Body(ball).SetVelocity({0, 0, 5});
    Step(120);

    // This has to be an ASSERT: the next line indexes entries[0], which must not happen on an
    // empty log.
    ASSERT_EQ(Log(ball).Kinds(), (Kinds{"CollisionEnter", "CollisionExit"}));
    const engine::Collision& hit = Log(ball).entries[0].collision;
    EXPECT_EQ(hit.gameObject, wall);
    EXPECT_EQ(hit.collider, Shape(wall));
    // Box adds no Rigidbody, so a hit on the wall reports a null body; the wall's own report below
    // names the ball's body instead.
    EXPECT_EQ(hit.rigidbody, nullptr);
    // The wall is 0.2 thick around z = 5, so the face the ball meets lies at 4.9.
    EXPECT_NEAR(hit.point.z, 4.9f, 0.03f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f) << "from the wall towards the ball";
    // Relative velocity is the other object's minus one's own, taken before the bounce: 0 - 5 = -5
    // for the ball and 5 - 0 = 5 for the wall.
    EXPECT_NEAR(hit.relativeVelocity.z, -5.0f, 0.1f);

    ASSERT_EQ(Log(wall).Kinds(), (Kinds{"CollisionEnter", "CollisionExit"}));
    const engine::Collision& seen = Log(wall).entries[0].collision;
    EXPECT_EQ(seen.gameObject, ball);
    EXPECT_EQ(seen.rigidbody, &Body(ball));
    EXPECT_NEAR(seen.normal.z, 1.0f, 1e-3f);
    EXPECT_NEAR(seen.relativeVelocity.z, 5.0f, 0.1f);

    EXPECT_NEAR(Body(ball).velocity().z, -5.0f, 0.25f) << "elastic bounce";
}

TEST_F(PhysicsScene, DisabledCollidersTakeNoPartInContacts) {
    engine::GameObject* trigger = Box("trigger", {0, 0, 3}, {2, 2, 2}, 0, true);
    engine::GameObject* wall = Box("wall", {0, 0, 6}, {4, 4, 0.2f});
    // Both colliders are disabled before the first step, so no contact exists yet that would have
    // to end.
    Shape(trigger)->SetEnabled(false);
    Shape(wall)->SetEnabled(false);
    engine::GameObject* ball = Ball({0, 0, 0}, 0.25f, 0, false);
    Body(ball).SetVelocity({0, 0, 5});
    Step(120);
    EXPECT_TRUE(Log(ball).entries.empty());
    EXPECT_TRUE(Log(trigger).entries.empty());
    EXPECT_TRUE(Log(wall).entries.empty());
    // In 2 s the ball covers 10 units, through the places of both boxes; stopped by the wall it
    // could not pass z = 5.65.
    EXPECT_GT(Position(ball).z, 9.0f);

    Shape(wall)->SetEnabled(true);
    // The ball turns round behind the wall, at about z = 10, and meets the far face after roughly
    // 0.7 s. The trigger stays disabled.
    Body(ball).SetVelocity({0, 0, -5});
    Step(120);
    // The list must not hold an exit either, so the ball has to be still touching the wall when
    // the 120 steps are over.
    EXPECT_EQ(Log(wall).Kinds(), (Kinds{"CollisionEnter"})) << "enabled again, it counts again";
}

// A component that changes the world from inside its first collision handler.
class Reactor : public engine::Component {
  public:
    explicit Reactor(std::function<void(engine::GameObject& self, const engine::Collision&)> act)
        : act_(std::move(act)) {}
    void OnCollisionEnter(const engine::Collision& c) override {
        if (acted_) return;
        // The flag is set before the call, so the action runs once even if it leads to another
        // collision on this object.
        acted_ = true;
        act_(gameObject(), c);
    }

  private:
    std::function<void(engine::GameObject&, const engine::Collision&)> act_;
    bool acted_ = false;
};

// One action for the ball's first hit on the wall, with the complete lists of calls that the ball
// and the wall must have heard by the end.
struct HandlerCase {
    const char* name;
    std::function<void(engine::GameObject& self, const engine::Collision&)> act;
    Kinds ball;
    Kinds wall;
};

class HandlerChangesTheWorld : public PhysicsScene, public ::testing::WithParamInterface<HandlerCase> {};

// Whatever a handler does, later steps run on and the exits follow the documented rules.
TEST_P(HandlerChangesTheWorld, DuringItsCollision) {
    Kinds ballHeard;  // outlive the objects, which some cases destroy
    Kinds wallHeard;
    // Only the case that moves the ball to layer 15 needs this; in the others both objects stay on
    // layer 0, which the setting leaves alone.
    world->SetLayerCollision(15, 0, false);
    engine::GameObject* wall = Box("wall", {0, 0, 2}, {4, 4, 0.2f});
    // The builders already attach a ContactLog; this second one copies its kinds into a local
    // list, which can still be read after the object is gone.
    wall->AddComponent<ContactLog>(&wallHeard);
    engine::GameObject* ball = Ball({0, 0, 0}, 0.25f, 0, false);
    ball->AddComponent<ContactLog>(&ballHeard);
    ball->AddComponent<Reactor>(GetParam().act);
    Body(ball).SetVelocity({0, 0, 5});
    // The ball touches the wall at z = 1.65, after about 20 of the 90 frames, which leaves some 70
    // steps for late or repeated calls to show up.
    Step(90);
    EXPECT_EQ(ballHeard, GetParam().ball);
    EXPECT_EQ(wallHeard, GetParam().wall);
}

// The expected lists spell out the rules. Disabling the collider or changing the layer ends the
// pair for both sides. An object that deactivates hears no exit, while its partner does.
// Destroying either object ends the pair silently for both.
INSTANTIATE_TEST_SUITE_P(
    Cases, HandlerChangesTheWorld,
    ::testing::Values(
        HandlerCase{"DisablesItsCollider",
                    [](engine::GameObject& self, const engine::Collision&) {
                        // The lookup by the base class finds the sphere, so the action does not
                        // depend on the shape.
                        self.GetComponent<engine::Collider>()->SetEnabled(false);
                    },
                    {"CollisionEnter", "CollisionExit"},
                    {"CollisionEnter", "CollisionExit"}},
        HandlerCase{"DeactivatesItsObject",
                    [](engine::GameObject& self, const engine::Collision&) { self.SetActive(false); },
                    {"CollisionEnter"},
                    {"CollisionEnter", "CollisionExit"}},
        HandlerCase{"DeactivatesTheOther",
                    [](engine::GameObject&, const engine::Collision& c) { c.gameObject->SetActive(false); },
                    {"CollisionEnter", "CollisionExit"},
                    {"CollisionEnter"}},
        HandlerCase{"DestroysItsObject",
                    [](engine::GameObject& self, const engine::Collision&) { self.scene().Destroy(&self); },
                    {"CollisionEnter"},
                    {"CollisionEnter"}},
        HandlerCase{
            "DestroysTheOther",
            [](engine::GameObject& self, const engine::Collision& c) { self.scene().Destroy(c.gameObject); },
            {"CollisionEnter"},
            {"CollisionEnter"}},
        HandlerCase{"MovesToALayerThatPassesThrough",
                    [](engine::GameObject& self, const engine::Collision&) { self.SetLayer(15); },
                    {"CollisionEnter", "CollisionExit"},
                    {"CollisionEnter", "CollisionExit"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

enum class Comeback { Pool, SetActive };

class ComingBack : public PhysicsScene, public ::testing::WithParamInterface<Comeback> {};

// A ball taken out while inside a trigger and put back elsewhere at once: the trigger hears the
// pair end; the ball hears nothing of its previous pool life, and a new visit counts afresh.
TEST_P(ComingBack, LeavesNoStaleContacts) {
    // The pool builds balls from this template, so it has to be registered before Take. It adds
    // its own ContactLog because the Ball builder is not used here.
    scene.templates().Register("ball", [](engine::GameObject& root) {
        root.AddComponent<engine::Rigidbody>()->SetUseGravity(false);
        root.AddComponent<engine::SphereCollider>(0.25f);
        root.AddComponent<ContactLog>();
    });
    engine::GameObject* trigger = Box("trigger", {0, 0, 0}, {2, 2, 2}, 0, true);
    engine::GameObject* ball = scene.pool().Take("ball", {0, 0, 0});
    Step(2);
    ASSERT_EQ(Log(ball).Kinds(), (Kinds{"TriggerEnter"}));
    // Only the ball's log is cleared. The trigger's keeps growing, so its later checks list the
    // whole history.
    Log(ball).entries.clear();

    if (GetParam() == Comeback::Pool) {
        scene.pool().Return(ball);
        // The pool must hand out the very same object, otherwise the test would not exercise a
        // second life of one ball.
        ASSERT_EQ(scene.pool().Take("ball", {0, 0, 50}), ball);
    } else {
        // No step runs between switching off and on, so the world has to notice the interruption
        // without seeing an inactive frame.
        ball->SetActive(false);
        ball->transform().SetPosition({0, 0, 50});
        ball->SetActive(true);
    }
    Step(2);
    EXPECT_EQ(Log(trigger).Kinds(), (Kinds{"TriggerEnter", "TriggerExit"}));
    EXPECT_EQ(Log(ball).Kinds(), GetParam() == Comeback::Pool ? Kinds{} : Kinds{"TriggerExit"})
        << "the ball's own exit reaches it only in the same pool life";

    Log(ball).entries.clear();
    // The ball re-enters the trigger it left; a pair still remembered from the first visit would
    // swallow this second enter.
    ball->transform().SetPosition({0, 0, 0});
    Step(2);
    EXPECT_EQ(Log(ball).Kinds(), (Kinds{"TriggerEnter"}));
    EXPECT_EQ(Log(trigger).Kinds(), (Kinds{"TriggerEnter", "TriggerExit", "TriggerEnter"}));
}

INSTANTIATE_TEST_SUITE_P(Ways, ComingBack, ::testing::Values(Comeback::Pool, Comeback::SetActive));

// A ball placed by game code every frame, as a chain places its balls, through a block and
// past it: kinematic, it hears the block only when it asks to collide like a dynamic body.
class PlacedBall : public PhysicsScene, public ::testing::WithParamInterface<bool> {};

TEST_P(PlacedBall, HearsStaticGeometryOnlyWithKinematicCollisions) {
    const bool collisions = GetParam();
    engine::GameObject* block = Box("block", {0, 0, 3}, {2, 2, 0.5f});
    engine::GameObject* ball = Ball({0, 0, 0}, 0.25f, 0, false);
    Body(ball).SetKinematic(true);
    Body(ball).SetKinematicCollisions(collisions);
    // At 4 units/s the ball advances about 0.067 per frame and overlaps the block from z = 2.5 to
    // 3.5, some 15 frames, so it cannot skip past unnoticed.
    ball->AddComponent<physics_test::Driver>([](engine::GameObject& self, float dt) {
        self.transform().SetPosition(self.transform().position() + glm::vec3(0, 0, 4 * dt));
    });
    Step(120);
    EXPECT_NEAR(Position(ball).z, 8.0f, 0.01f) << "placed, never pushed back";
    // Both sides must agree: with the option off, neither the ball nor the block hears a thing.
    const Kinds heard = collisions ? Kinds{"CollisionEnter", "CollisionExit"} : Kinds{};
    EXPECT_EQ(Log(ball).Kinds(), heard);
    EXPECT_EQ(Log(block).Kinds(), heard);
}

INSTANTIATE_TEST_SUITE_P(KinematicCollisions, PlacedBall, ::testing::Bool());

TEST_F(PhysicsScene, StaticGeometryNeverTouchesStaticGeometry) {
    engine::GameObject* trigger = Box("trigger", {0, 0, 0}, {2, 2, 2}, 0, true);
    engine::GameObject* block = Box("block", {0, 0, 0}, {1, 1, 1});
    // The block drifts 1 unit in 60 steps and then spans x from 0.5 to 1.5, still overlapping the
    // trigger, which reaches to 1.
    block->AddComponent<physics_test::Driver>([](engine::GameObject& self, float dt) {
        self.transform().Translate({dt, 0, 0}, true);
    });
    Step(60);
    EXPECT_TRUE(Log(trigger).entries.empty());

    // The overlap has been there all along, so the enter that follows can only come from the new
    // body.
    block->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    Step(2);
    EXPECT_EQ(Log(trigger).Kinds(), (Kinds{"TriggerEnter"})) << "a kinematic body does set off a trigger";
}

}  // namespace
