/*
 * Checks the sphere overlap and ray queries of the physics world against one fixed arrangement of
 * small colliders. The fixture constructor spreads them over layers 9 and 10 at known distances
 * from the origin, with a trigger, a disabled box and a two-layer compound body among them. The
 * tests then vary mask, reach and trigger handling, and ask both before the first step and right
 * after a move.
 */
#include "PhysicsTestScene.h"

namespace {

using physics_test::PhysicsScene;
using Colliders = std::vector<engine::Collider*>;

class Queries : public PhysicsScene {
  protected:
    Queries() {
        near9 = Shape(Box("near9", {0.5f, 0, 0}, glm::vec3(0.2f), 9));     // 0.4 away
        near10 = Shape(Box("near10", {0, 0, 0.3f}, glm::vec3(0.2f), 10));  // 0.2 away
        far9 = Shape(Box("far9", {1.0f, 0, 0}, glm::vec3(0.2f), 9));       // 0.9 away
        // Spans y from 0.4 to 0.6, on the path of the downward ray and above the child it should
        // hit.
        trigger9 = Shape(Box("trigger9", {0, 0.5f, 0}, glm::vec3(0.2f), 9, true));
        // This box sits right at the centre of the queries, so a query that counted disabled
        // colliders would report it.
        engine::Collider* off = Shape(Box("off9", {0, 0, 0}, glm::vec3(0.2f), 9));
        off->SetEnabled(false);

        // A dynamic body whose children sit on two layers: the query sees each child's own.
        engine::GameObject* pair = scene.CreateObject("pair");
        pair->transform().SetPosition({0, -0.5f, 0});
        // Without gravity the pair stays put, so the distances noted here still hold after a step.
        pair->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
        auto child = [&](float x, int layer) {
            engine::GameObject* c = scene.CreateObject("child", &pair->transform());
            c->transform().SetLocalPosition({x, 0, 0});
            c->SetLayer(layer);
            return c->AddComponent<engine::SphereCollider>(0.1f);
        };
        // Two units to the side, out of reach of the overlap queries, which leaves near10 as their
        // only hit on layer 10.
        pairChild10 = child(-2, 10);
        pairChild9 = child(0, 9);  // 0.4 away
    }

    engine::Collider* near9;
    engine::Collider* near10;
    engine::Collider* far9;
    engine::Collider* trigger9;
    engine::Collider* pairChild9;
    engine::Collider* pairChild10;
};

TEST_F(Queries, OverlapSphereFindsOnlyTheMaskedLayersWithinReach) {
    for (int steps : {0, 1}) {  // before the first step too: a template's Start may ask
        SCOPED_TRACE(steps);
        Step(steps);
        // Vectors compare in order, so the results must come in the order in which the fixture
        // created the colliders.
        EXPECT_EQ(world->OverlapSphere({0, 0, 0}, 0.65f, engine::LayerBit(9)),
                  (Colliders{near9, trigger9, pairChild9}));
        EXPECT_EQ(world->OverlapSphere({0, 0, 0}, 0.65f, engine::LayerBit(9), false),
                  (Colliders{near9, pairChild9}));
        EXPECT_EQ(world->OverlapSphere({0, 0, 0}, 0.65f, engine::LayerMask({9, 10})),
                  (Colliders{near9, near10, trigger9, pairChild9}));
        EXPECT_TRUE(world->OverlapSphere({0, 0, 0}, 0.65f, engine::LayerBit(3)).empty());
    }
}

TEST_F(Queries, OverlapSphereSeesGeometryWhereGameCodeJustPutIt) {
    Step(1);
    // The box moves from 0.9 to 0.4 away, and no step follows before the query, which must find it
    // at its new place.
    far9->transform().SetPosition({0, 0, -0.5f});
    EXPECT_EQ(world->OverlapSphere({0, 0, 0}, 0.65f, engine::LayerBit(9), false),
              (Colliders{near9, far9, pairChild9}));
}

TEST_F(Queries, RaycastHitsTheNearestMaskedCollider) {
    Step(1);
    auto hit = world->Raycast({0, 5, 0}, {0, -1, 0}, 20, engine::LayerBit(9));
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, pairChild9) << "the trigger above it is skipped by default";
    // The child's sphere has its top at y = -0.5 + 0.1 = -0.4, which is 5.4 below the start at y =
    // 5.
    EXPECT_NEAR(hit->distance, 5.4f, 1e-3f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-3f);

    hit = world->Raycast({0, 5, 0}, {0, -1, 0}, 20, engine::LayerBit(9), true);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, trigger9);

    hit = world->Raycast({-2, 5, 0}, {0, -1, 0}, 20, engine::LayerBit(10));
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, pairChild10);

    // A ray of length 3 from y = 5 ends at y = 2, above all the colliders.
    EXPECT_FALSE(world->Raycast({0, 5, 0}, {0, -1, 0}, 3, engine::LayerBit(9)).has_value()) << "out of reach";
    // A zero direction gives no hit, even though the length would do.
    EXPECT_FALSE(world->Raycast({0, 5, 0}, {0, 0, 0}, 20).has_value());
}

}  // namespace
