/*
 * Builds small scenes of boxes and balls and checks which of them meet, both by where they end up
 * and by the contact events their objects logged. Two filters are at work: the world's symmetric
 * matrix of layer pairs, and a mask of excluded layers on a single collider. The tests set a
 * filter before or during a contact, step the world, then look at the result. The floors have
 * their top at y = 0, so a ball of radius 0.25 that lands rests with its centre at 0.25, and one
 * let through ends up below the floor's top.
 */
#include "PhysicsTestScene.h"

namespace {

using physics_test::ContactLog;
using physics_test::PhysicsScene;
using Kinds = std::vector<std::string>;

TEST_F(PhysicsScene, TheLayerMatrixStartsAllOnAndStaysSymmetric) {
    EXPECT_TRUE(world->GetLayerCollision(3, 30));
    world->SetLayerCollision(9, 10, false);
    EXPECT_FALSE(world->GetLayerCollision(10, 9));
    // Only the bit of layer 10 is gone from the mask of layer 9; every other layer still meets it.
    EXPECT_EQ(world->LayerCollisionMask(9), engine::kAllLayers & ~engine::LayerBit(10));
    world->SetLayerCollision(40, 9, false);  // out of range: ignored
    EXPECT_EQ(world->LayerCollisionMask(9), engine::kAllLayers & ~engine::LayerBit(10));
    // An invalid layer meets nothing, so its mask is empty.
    EXPECT_EQ(world->LayerCollisionMask(-1), 0u);
}

// The parameter says whether layers 9 and 10 collide.
class LayerPair : public PhysicsScene, public ::testing::WithParamInterface<bool> {};

TEST_P(LayerPair, TheMatrixDecidesWhetherABallLandsOnTheFloor) {
    const bool collide = GetParam();
    world->SetLayerCollision(9, 10, collide);
    engine::GameObject* floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10}, 9);
    engine::GameObject* ball = Ball({0, 1, 0}, 0.25f, 10);
    Step(60);
    if (collide) {
        EXPECT_NEAR(Position(ball).y, 0.25f, 0.02f);
        // A single enter for the whole second: a ball at rest must not leave and enter again.
        EXPECT_EQ(Log(floor).Kinds(), (Kinds{"CollisionEnter"}));
    } else {
        EXPECT_LT(Position(ball).y, -1.0f);
        EXPECT_TRUE(Log(floor).entries.empty());
        EXPECT_TRUE(Log(ball).entries.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Matrix, LayerPair, ::testing::Bool());

TEST_F(PhysicsScene, ALayerChangeAtRunTimeTakesEffectAtTheNextStep) {
    // Set up front, yet without effect while the ball is on layer 10; only the later move to layer
    // 15 brings it into play.
    world->SetLayerCollision(15, 0, false);
    Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    engine::GameObject* ball = Ball({0, 0.25f, 0}, 0.25f, 10);
    Step(30);
    // Contact and rest are asserted before the change, since the exit and the fall below prove
    // something only if the floor held the ball first.
    ASSERT_EQ(Log(ball).Kinds(), (Kinds{"CollisionEnter"}));
    ASSERT_NEAR(Position(ball).y, 0.25f, 0.02f);

    ball->SetLayer(15);
    Step(60);
    // The contact that the new layer no longer allows is closed with an exit rather than dropped
    // in silence.
    EXPECT_EQ(Log(ball).Kinds(), (Kinds{"CollisionEnter", "CollisionExit"}));
    EXPECT_LT(Position(ball).y, -1.0f);
}

// What a hole in a ring does: an object entering its trigger drops onto a layer that the floor
// beneath lets through.
class LayerChanger : public engine::Component {
  public:
    void OnTriggerEnter(engine::Collider& other) override { other.gameObject().SetLayer(15); }
};

TEST_F(PhysicsScene, ATriggerHandlerCanMoveTheEnteringBallToAnotherLayer) {
    world->SetLayerCollision(15, 0, false);
    // The trigger spans y = 0.25 to 0.75. The falling ball reaches it with its centre at 1.0, well
    // before 0.25, where it would touch the floor, so the layer has changed by the time the floor
    // matters.
    engine::GameObject* hole = Box("hole", {0, 0.5f, 0}, {1, 0.5f, 1}, 12, true);
    hole->AddComponent<LayerChanger>();
    Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    engine::GameObject* ball = Ball({0, 2, 0}, 0.25f, 10);
    Step(90);
    EXPECT_EQ(ball->layer(), 15);
    EXPECT_LT(Position(ball).y, -1.0f);
    // Only layers 15 and 0 were set apart, so the trigger on layer 12 still meets the ball after
    // the change: one enter and one exit, with no second enter caused by the new layer.
    EXPECT_EQ(Log(hole).Kinds(), (Kinds{"TriggerEnter", "TriggerExit"}));
}

// Colliders on children of a Rigidbody form one body, each child keeping its own layer.
TEST_F(PhysicsScene, CompoundChildrenAreFilteredAndReportedOneByOne) {
    world->SetLayerCollision(11, 0, false);
    engine::GameObject* floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    engine::GameObject* root = scene.CreateObject("pair");
    root->transform().SetPosition({0, 1, 0});
    root->AddComponent<engine::Rigidbody>();
    // The root has no collider of its own, so whatever this log hears comes from the children.
    root->AddComponent<ContactLog>();
    // Gives each child its own layer, collider and log, so that filtering and reporting can be
    // told apart within the one body.
    auto child = [&](const char* name, float x, int layer) {
        engine::GameObject* c = scene.CreateObject(name, &root->transform());
        c->transform().SetLocalPosition({x, 0, 0});
        c->SetLayer(layer);
        c->AddComponent<engine::SphereCollider>(0.25f);
        c->AddComponent<ContactLog>();
        return c;
    };
    engine::GameObject* left = child("left", -1, 10);
    engine::GameObject* right = child("right", 1, 11);
    Step(120);

    ASSERT_FALSE(Log(floor).entries.empty());
    // The floor's events name the child's collider that touched, and the right child must not
    // appear among them.
    for (const auto& e : Log(floor).entries) EXPECT_EQ(e.other, Shape(left));
    EXPECT_NE(Log(left).First("CollisionEnter"), nullptr);
    EXPECT_TRUE(Log(right).entries.empty());
    const auto* atRoot = Log(root).First("CollisionEnter");
    ASSERT_NE(atRoot, nullptr) << "the body's object hears its children's contacts";
    EXPECT_EQ(atRoot->other, Shape(floor));
    EXPECT_NEAR(Position(left).y, 0.25f, 0.05f);
    EXPECT_LT(Position(right).y, 0.0f) << "the right child passes through and the pair tips over";
}

// A ball that is done with one volume leaves it while its layer still meets it, and keeps every
// other contact it has: the floor under it and a second volume round it.
TEST_F(PhysicsScene, ExcludedLayersEndOnlyThoseContactsAndComeBackWhenCleared) {
    engine::GameObject* floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    // Both volumes reach from y = -0.5 to 1.5 and hold the ball from the start, so every later
    // event comes from a change of filter and not from movement.
    engine::GameObject* judge = Box("judge", {0, 0.5f, 0}, {2, 2, 2}, 12, true);
    engine::GameObject* other = Box("other", {0, 0.5f, 0}, {2, 2, 2}, 13, true);
    engine::GameObject* ball = Ball({0, 0.25f, 0}, 0.25f, 10);
    Step(30);
    ASSERT_EQ(Log(judge).Kinds(), (Kinds{"TriggerEnter"}));
    ASSERT_EQ(Log(other).Kinds(), (Kinds{"TriggerEnter"}));
    ASSERT_EQ(Log(floor).Kinds(), (Kinds{"CollisionEnter"}));

    // Names layer 12 alone. The ball still overlaps the judge, yet the contact must end with an
    // exit, while the volume on layer 13 and the floor report nothing new.
    Shape(ball)->SetExcludeLayers(engine::LayerMask({12}));
    Step(30);
    EXPECT_EQ(Log(judge).Kinds(), (Kinds{"TriggerEnter", "TriggerExit"}));
    EXPECT_EQ(Log(other).Kinds(), (Kinds{"TriggerEnter"}));
    EXPECT_EQ(Log(floor).Kinds(), (Kinds{"CollisionEnter"}));
    EXPECT_NEAR(Position(ball).y, 0.25f, 0.02f);
    EXPECT_TRUE(world->GetLayerCollision(10, 12)) << "the matrix itself is left alone";

    // An empty mask lets the contact come back: the ball has not left the volume, so a second
    // enter follows without any movement.
    Shape(ball)->SetExcludeLayers(0);
    Step(30);
    EXPECT_EQ(Log(judge).Kinds(), (Kinds{"TriggerEnter", "TriggerExit", "TriggerEnter"}));
    EXPECT_EQ(Log(other).Kinds(), (Kinds{"TriggerEnter"}));
}

struct ExcludeCase {
    const char* name;
    bool byBall;  // the ball excludes the floor's layer, or the floor the ball's
};

class ExcludedBySide : public PhysicsScene, public ::testing::WithParamInterface<ExcludeCase> {};

TEST_P(ExcludedBySide, EitherSidesExclusionLetsTheBallThrough) {
    engine::GameObject* floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10}, 9);
    // Whichever side excludes names the other's layer: the ball excludes 9, the floor excludes 10.
    // The matrix still lets the two meet, so one side's mask has to be enough.
    engine::GameObject* ball = Ball({0, 1, 0}, 0.25f, 10);
    (GetParam().byBall ? Shape(ball) : Shape(floor))
        ->SetExcludeLayers(engine::LayerBit(GetParam().byBall ? 9 : 10));
    Step(60);
    EXPECT_LT(Position(ball).y, -1.0f);
    EXPECT_TRUE(Log(floor).entries.empty());
    EXPECT_TRUE(Log(ball).entries.empty());
}

// The last argument names the cases "Ball" and "Floor"; GoogleTest needs such names to be unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Sides, ExcludedBySide,
                         ::testing::Values(ExcludeCase{"Ball", true}, ExcludeCase{"Floor", false}),
                         [](const auto& param) { return std::string(param.param.name); });

// Inside one body the exclusion is a child's own: its sibling on the same layer still lands.
TEST_F(PhysicsScene, ACompoundChildsExcludedLayersAreItsOwn) {
    engine::GameObject* floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    engine::GameObject* root = scene.CreateObject("pair");
    root->transform().SetPosition({0, 1, 0});
    root->AddComponent<engine::Rigidbody>();
    // Both children go on layer 10, so the layer matrix cannot tell them apart and any difference
    // has to come from the mask.
    auto child = [&](const char* name, float x) {
        engine::GameObject* c = scene.CreateObject(name, &root->transform());
        c->transform().SetLocalPosition({x, 0, 0});
        c->SetLayer(10);
        c->AddComponent<engine::SphereCollider>(0.25f);
        c->AddComponent<ContactLog>();
        return c;
    };
    engine::GameObject* left = child("left", -1);
    engine::GameObject* right = child("right", 1);
    // Layer 0 is the floor's. The mask is set on one collider of the body, not on the body.
    Shape(right)->SetExcludeLayers(engine::LayerBit(0));
    Step(120);

    ASSERT_FALSE(Log(floor).entries.empty());
    for (const auto& e : Log(floor).entries) EXPECT_EQ(e.other, Shape(left));
    EXPECT_TRUE(Log(right).entries.empty());
    EXPECT_NEAR(Position(left).y, 0.25f, 0.05f);
    // With its centre below the floor's top, the right child has passed through, while the left
    // one, a part of the same body, still rests on it.
    EXPECT_LT(Position(right).y, 0.0f);
}

}  // namespace
