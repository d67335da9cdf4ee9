/*
 * Builds colliders in a simulated scene, runs it for a set number of steps, then checks where the
 * bodies ended up and which contact events they logged. One part is table-driven: a ShapeCase
 * supplies the collider and the height at which its body must settle on a floor at y = 0. The
 * remaining tests share the plain scene fixture and change something between steps, such as a
 * mesh, a velocity or a scale. Positions and logs are read after Step has run. A step lasts 1/60
 * s: the moving ball covers 10 units at speed 5 in 120 steps.
 */
#include <functional>

#include "PhysicsTestScene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConvexHullCollider.h"
#include "engine/physics/MeshCollider.h"

namespace {

using physics_test::ContactLog;
using physics_test::PhysicsScene;
using Kinds = std::vector<std::string>;

std::vector<glm::vec3> UnitCubeCorners() {
    std::vector<glm::vec3> corners;
    // The low three bits of i pick the signs of x, y and z, so i = 5 gives (0.5, -0.5, 0.5). The
    // mesh case below indexes into this order: corners 0 to 3 have bit 4 clear and form the face z
    // = -0.5.
    for (int i = 0; i < 8; ++i)
        corners.emplace_back(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
    return corners;
}

struct ShapeCase {
    const char* name;
    std::function<void(engine::GameObject&)> build;
    // For the offset sphere this differs from the radius: the centre hangs 1 below the origin and
    // the radius is 0.5, so the origin rests at 1.5.
    float restingHeight;  // of the object's origin on a floor at y = 0
};

// PhysicsScene is already a GoogleTest fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class DroppedShape : public PhysicsScene, public ::testing::WithParamInterface<ShapeCase> {};

// Each shape, dropped on the floor, comes to rest at its own size.
TEST_P(DroppedShape, RestsAtItsSize) {
    Box("floor", {0, -0.5f, 0}, {20, 1, 20});
    engine::GameObject* object = scene.CreateObject(GetParam().name);
    object->transform().SetPosition({0, 3, 0});
    // The body must exist before build runs, because the OffsetSphere case fetches the Rigidbody
    // to lock its rotation.
    object->AddComponent<engine::Rigidbody>();
    GetParam().build(*object);
    Step(150);
    EXPECT_NEAR(Position(object).y, GetParam().restingHeight, 0.02f);
}

// The last argument turns the case name into part of the test name, so names must be unique and
// hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Shapes, DroppedShape,
    ::testing::Values(
        ShapeCase{"Box",
                  [](engine::GameObject& o) { o.AddComponent<engine::BoxCollider>(glm::vec3(1, 1, 1)); },
                  0.5f},
        ShapeCase{"ScaledSphere",
                  [](engine::GameObject& o) {
                      // The scale multiplies the radius: 0.25 * 2 = 0.5, the expected resting
                      // height.
                      o.transform().SetLocalScale(glm::vec3(2.0f));
                      o.AddComponent<engine::SphereCollider>(0.25f);
                  },
                  0.5f},
        ShapeCase{"LyingCapsule",
                  [](engine::GameObject& o) { o.AddComponent<engine::CapsuleCollider>(0.25f, 2.0f, 0); },
                  0.25f},
        ShapeCase{"OffsetSphere",
                  [](engine::GameObject& o) {
                      o.AddComponent<engine::SphereCollider>(0.5f)->SetCenter({0, -1, 0});
                      // If the body could turn, its origin could tip over sideways and would no
                      // longer stand 1 above the sphere's centre.
                      o.GetComponent<engine::Rigidbody>()->SetConstraints(engine::kFreezeRotation);
                  },
                  1.5f},
        ShapeCase{
            "Hull",
            [](engine::GameObject& o) { o.AddComponent<engine::ConvexHullCollider>(UnitCubeCorners()); },
            0.51f},
        ShapeCase{"MeshOnADynamicBodyActsAsItsHull",
                  [](engine::GameObject& o) {
                      // The two triangles cover just the face z = -0.5, yet the expected height is
                      // that of the Hull case built from the same eight corners.
                      o.AddComponent<engine::MeshCollider>(UnitCubeCorners(),
                                                           std::vector<std::uint32_t>{0, 1, 2, 1, 3, 2});
                  },
                  0.51f}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(PhysicsScene, ShapesThatDescribeNothingTouchNothing) {
    Box("floor", {0, -0.5f, 0}, {20, 1, 20});
    engine::GameObject* hull = scene.CreateObject("empty hull");
    hull->AddComponent<engine::Rigidbody>();
    hull->AddComponent<engine::ConvexHullCollider>();
    engine::GameObject* mesh = scene.CreateObject("bad mesh");
    mesh->transform().SetPosition({0, 1, 0});
    // One vertex with indices 0, 5 and 9: two of them point past the end of the vertex list.
    mesh->AddComponent<engine::MeshCollider>(std::vector<glm::vec3>{{0, 0, 0}},
                                             std::vector<std::uint32_t>{0, 5, 9});
    engine::GameObject* ball = Ball({0, 2, 0});
    Step(60);
    // The floor spans y = -1 to 0, so a body below -1 has passed right through it.
    EXPECT_LT(Position(hull).y, -1.0f);
    EXPECT_NEAR(Position(ball).y, 0.25f, 0.02f) << "falls past the bad mesh onto the floor";

    // The new square lies at local y = 0 on an object at y = 1, so a ball of radius 0.25 rests on
    // it at 1.25.
    mesh->GetComponent<engine::MeshCollider>()->SetMesh({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}},
                                                        {0, 1, 2, 0, 2, 3});
    engine::GameObject* second = Ball({0, 2, 0});
    Step(60);
    EXPECT_NEAR(Position(second).y, 1.25f, 0.02f) << "the mended mesh holds it";
}

// A trigger on a child of a dynamic body rides with it and reports to both objects.
TEST_F(PhysicsScene, ATriggerOnAMovingBodyRidesWithIt) {
    engine::GameObject* post = Box("post", {0, 0, 5}, {0.2f, 0.2f, 0.2f});
    // The ball's side reaches in to x = 0.55 and the post ends at x = 0.1, so they miss by 0.45.
    // The sensor of radius 1 reaches x = -0.2 and overlaps the post from about z = 4.19 to 5.81,
    // which takes some 19 steps.
    engine::GameObject* ball = Ball({0.8f, 0, 0}, 0.25f, 0, false);
    engine::GameObject* sensor = scene.CreateObject("sensor", &ball->transform());
    sensor->transform().SetLocalPosition({0, 0, 0});
    sensor->AddComponent<engine::SphereCollider>(1.0f)->SetTrigger(true);
    sensor->AddComponent<physics_test::ContactLog>();
    Body(ball).SetVelocity({0, 0, 5});  // passes beside the post: only the sensor reaches it
    Step(120);
    EXPECT_EQ(Log(sensor).Kinds(), (std::vector<std::string>{"TriggerEnter", "TriggerExit"}));
    EXPECT_EQ(Log(ball).Kinds(), (std::vector<std::string>{"TriggerEnter", "TriggerExit"}));
    EXPECT_EQ(Log(post).Kinds(), (std::vector<std::string>{"TriggerEnter", "TriggerExit"}));
    EXPECT_NEAR(Position(ball).z, 10.0f, 0.01f);
}

// A sphere whose scale changes is resized where it stands: its contacts, bounds and rest height
// follow the new size at once.
TEST_F(PhysicsScene, AShrinkingBallStaysOnTheFloorAtItsNewSize) {
    engine::GameObject* floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    engine::GameObject* ball = Ball({0, 0.5f, 0}, 0.5f);
    Step(30);
    ASSERT_NEAR(Position(ball).y, 0.5f, 0.02f);
    for (int k = 1; k <= 12; ++k) {
        // The radius drops by 0.025 a step, from 0.5 to 0.5 * 0.4 = 0.2 at k = 12.
        ball->transform().SetLocalScale(glm::vec3(1.0f - 0.05f * static_cast<float>(k)));
        Step(1);
    }
    Step(30);
    EXPECT_NEAR(Position(ball).y, 0.2f, 0.01f) << "rests at its shrunk radius, 0.5 * 0.4";
    // A height of 0.2 alone could be caught in passing; the speed shows the ball has settled.
    EXPECT_NEAR(Body(ball).velocity().y, 0.0f, 0.05f);
    ASSERT_FALSE(Log(floor).entries.empty());
    // The contact may break while the ball shrinks, but then a new CollisionEnter has to follow
    // it.
    EXPECT_EQ(Log(floor).entries.back().kind, "CollisionEnter") << "and touches the floor";
}

// Balls that shrink in the same steps, each touching the floor and the ones beside it, all come
// down to their new size.
TEST_F(PhysicsScene, BallsShrinkingTogetherAllComeDownToTheirNewSize) {
    Box("floor", {0, -0.5f, 0}, {20, 1, 20});
    std::vector<engine::GameObject*> balls;
    // Centres 1 apart with radius 0.5 make neighbours just touch at the start.
    for (int i = 0; i < 4; ++i) balls.push_back(Ball({static_cast<float>(i) * 1.0f, 0.5f, 0}, 0.5f));
    Step(30);
    for (int k = 1; k <= 12; ++k) {
        // The whole row is rescaled before the step, so the simulation sees the new sizes
        // together.
        for (engine::GameObject* ball : balls)
            ball->transform().SetLocalScale(glm::vec3(1.0f - 0.05f * static_cast<float>(k)));
        Step(1);
    }
    Step(30);
    for (engine::GameObject* ball : balls) EXPECT_NEAR(Position(ball).y, 0.2f, 0.01f) << ball->name();
}

// The bounds of a still sphere that grows follow it: a static trigger reaches the ball beside it.
TEST_F(PhysicsScene, AGrowingStillTriggerReachesABallBesideIt) {
    for (bool onBody : {false, true}) {
        SCOPED_TRACE(onBody ? "kinematic body" : "static geometry");
        engine::GameObject* volume = scene.CreateObject("volume");
        volume->transform().SetPosition({0, 0.5f, 0});
        if (onBody) volume->AddComponent<engine::Rigidbody>()->SetKinematic(true);
        volume->AddComponent<engine::SphereCollider>(0.5f)->SetTrigger(true);
        volume->AddComponent<ContactLog>();
        // The ball's near side is at x = 1.75. The volume reaches 0.5 at first and 0.5 * 4 = 2
        // once grown, so growth alone makes them meet.
        engine::GameObject* ball = Ball({2.0f, 0.5f, 0}, 0.25f, 0, false);
        Step(30);
        // An event logged before the growth would make the TriggerEnter below prove nothing.
        ASSERT_TRUE(Log(volume).entries.empty());
        volume->transform().SetLocalScale(glm::vec3(4.0f));
        Step(2);
        EXPECT_EQ(Log(volume).Kinds(), (Kinds{"TriggerEnter"}));
        volume->transform().SetLocalScale(glm::vec3(1.0f));
        Step(2);
        EXPECT_EQ(Log(volume).Kinds(), (Kinds{"TriggerEnter", "TriggerExit"}));
        // The second round uses the same places, so a leftover volume or ball would disturb its
        // log.
        scene.Destroy(volume);
        scene.Destroy(ball);
        Step(1);
    }
}

}  // namespace
