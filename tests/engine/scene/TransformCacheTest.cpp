/*
 * Compares the world values a Transform hands out with the same values worked out afresh from the
 * local ones up the parent chain. The longest test puts one small tree through a series of changes
 * and checks all its objects after each; checking also reads them, so the next change meets values
 * already asked for. The comparisons are exact, so regrouping the products in the helpers can
 * alter the last bits and make them fail.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/Scene.h"

namespace {

using engine::GameObject;
using engine::Transform;

// The world values computed from the local ones up the tree, without anything kept.
glm::mat4 WorldTheLongWay(const Transform& t) {
    // Read from the right: a point is scaled, then turned, then moved, so an object's own scale
    // does not affect its local position.
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), t.localPosition()) *
                            glm::mat4_cast(t.localRotation()) * glm::scale(glm::mat4(1.0f), t.localScale());
    // The local matrix takes effect first, so the parent's goes on the left. For the leaf this
    // gives (root * mid) * leaf.
    return t.parent() ? WorldTheLongWay(*t.parent()) * local : local;
}
glm::quat RotationTheLongWay(const Transform& t) {
    return t.parent() ? RotationTheLongWay(*t.parent()) * t.localRotation() : t.localRotation();
}
glm::vec3 ScaleTheLongWay(const Transform& t) {
    // A component-wise product that leaves rotation out, so under a turned and unevenly scaled
    // parent it can differ from the scale held in the matrix.
    return t.parent() ? ScaleTheLongWay(*t.parent()) * t.localScale() : t.localScale();
}

// Every object's kept world values must match, bit for bit, a fresh computation.
void ExpectFresh(const std::vector<GameObject*>& objects, const char* after) {
    for (const GameObject* object : objects) {
        const Transform& t = object->transform();
        EXPECT_EQ(t.localToWorldMatrix(), WorldTheLongWay(t)) << object->name() << " after " << after;
        EXPECT_EQ(t.rotation(), RotationTheLongWay(t)) << object->name() << " after " << after;
        EXPECT_EQ(t.lossyScale(), ScaleTheLongWay(t)) << object->name() << " after " << after;
        // Taken through the parent's matrix, with w = 1 so that its translation counts, and not
        // from the last column of the object's own matrix: the two can round differently.
        const glm::vec3 position =
            t.parent() ? glm::vec3(WorldTheLongWay(*t.parent()) * glm::vec4(t.localPosition(), 1.0f))
                       : t.localPosition();
        EXPECT_EQ(t.position(), position) << object->name() << " after " << after;
    }
}

TEST(TransformCache, WorldValuesFollowEveryChangeAboveAndHere) {
    engine::Scene scene;
    GameObject* root = scene.CreateObject("root");
    GameObject* mid = scene.CreateObject("mid", &root->transform());
    GameObject* leaf = scene.CreateObject("leaf", &mid->transform());
    GameObject* other = scene.CreateObject("other");
    const std::vector<GameObject*> all{root, mid, leaf, other};
    Transform& r = root->transform();
    Transform& m = mid->transform();
    Transform& l = leaf->transform();
    Transform& o = other->transform();
    m.SetLocalPosition({0.0f, 1.0f, 2.0f});
    l.SetLocalPosition({1.0f, 0.0f, 0.0f});
    o.SetPosition({-3.0f, 0.0f, 5.0f});

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // Applied in this order to one scene, each on top of the ones before. Reparenting decides what
    // a later step reaches: once the middle hangs under the other root, moving the old root must
    // leave the middle and the leaf where they are.
    const Change changes[] = {
        {"the root moved",
         [&] {
             r.SetPosition({4.0f, 0.0f, 1.0f});
         }},
        {"the root turned",
         [&] {
             r.SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
         }},
        {"the root scaled",
         [&] {
             r.SetLocalScale({2.0f, 2.0f, 2.0f});
         }},
        {"the middle turned about its own axes",
         [&] {
             m.Rotate({30.0f, 0.0f, 0.0f});
         }},
        {"the middle turned about the world's",
         [&] {
             m.Rotate({0.0f, 1.0f, 0.0f}, 45.0f, true);
         }},
        {"the middle set its local rotation",
         [&] {
             m.SetLocalRotation(Transform::FromEuler({0, 0, 20}));
         }},
        {"the leaf moved in world space",
         [&] {
             l.Translate({0.0f, 0.5f, 0.0f}, true);
         }},
        {"the leaf set its world rotation",
         [&] {
             l.SetRotation(Transform::FromEuler({10, 20, 30}));
         }},
        {"the middle moved to another root", [&] { m.SetParent(&o, true); }},
        {"the new root moved",
         [&] {
             o.SetPositionAndRotation({1, 2, 3}, Transform::FromEuler({0, 180, 0}));
         }},
        {"the old root moved",
         [&] {
             r.SetPosition({9.0f, 9.0f, 9.0f});
         }},
        {"the middle moved back without keeping its place", [&] { m.SetParent(&r, false); }},
        {"the leaf became a root", [&] { l.SetParent(nullptr); }},
        {"the leaf went under the other root", [&] { l.SetParent(&o, false); }},
        {"the other root scaled",
         [&] {
             o.SetLocalScale({1.0f, 3.0f, 0.5f});
         }},
    };
    ExpectFresh(all, "building");
    for (const Change& change : changes) {
        change.apply();
        ExpectFresh(all, change.what);
    }
}

TEST(TransformCache, AChildOfADestroyedParentIsPlacedFromItsNewRoot) {
    engine::Scene scene;
    GameObject* parent = scene.CreateObject("parent");
    GameObject* child = scene.CreateObject("child", &parent->transform());
    parent->transform().SetPosition({5.0f, 0.0f, 0.0f});
    child->transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    EXPECT_EQ(child->transform().position(), glm::vec3(6.0f, 0.0f, 0.0f));
    // With false the local position stays (1, 0, 0), which without a parent is also the world
    // position, so the 6 read above must give way to 1. Detaching comes before Destroy because a
    // child still attached goes with its parent.
    child->transform().SetParent(nullptr, false);
    scene.Destroy(parent);
    scene.Frame(1.0f / 60);
    EXPECT_EQ(child->transform().position(), glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(child->transform().localToWorldMatrix(), WorldTheLongWay(child->transform()));
}

}  // namespace

// Asked only for its rotation and scale (as the physics step asks), a child still follows its
// root: nothing else has made the root keep anything.
TEST(TransformCache, AChildAskedOnlyItsRotationAndScaleFollowsItsRoot) {
    engine::Scene scene;
    GameObject* root = scene.CreateObject("root");
    GameObject* child = scene.CreateObject("child", &root->transform());
    // These reads have to come before the root changes: a child first asked afterwards would have
    // no earlier values to hand back by mistake.
    EXPECT_EQ(child->transform().rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(child->transform().lossyScale(), glm::vec3(1.0f));
    root->transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    root->transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    EXPECT_EQ(child->transform().rotation(), RotationTheLongWay(child->transform()));
    EXPECT_EQ(child->transform().lossyScale(), glm::vec3(2.0f));
}
