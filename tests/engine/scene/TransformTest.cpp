/*
 * Fixes the conventions of the transform tree: axis directions, the order of Euler rotations, and
 * how world and local placement relate when parents change. Results are compared within a small
 * tolerance, because they pass through trigonometry. Angles are in degrees.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/scene/Scene.h"

namespace {

using engine::Transform;

// Each component must lie within eps on its own; on failure both vectors are printed.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float eps = 1e-4f) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, eps)))
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

TEST(Transform, RotationFollowsTheWorldConventions) {
    // +90 about x turns forward into down; a ring turned -45 about x faces balls coming from -z.
    ExpectNear(Transform::FromEuler({90, 0, 0}) * glm::vec3(0, 0, 1), {0, -1, 0});
    // A turn of -45 about x splits up evenly between up and backward, and the sine and cosine of
    // 45 degrees are both 0.70711.
    ExpectNear(Transform::FromEuler({-45, 0, 0}) * glm::vec3(0, 1, 0), {0, 0.70711f, -0.70711f});
    // y * x * z: z applies first. Rolling 90 about z then yawing 90 about y takes x to -z... via y.
    ExpectNear(Transform::FromEuler({0, 90, 90}) * glm::vec3(1, 0, 0), {0, 1, 0});
    ExpectNear(Transform::FromEuler({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
}

TEST(Transform, EulerAnglesRoundTrip) {
    // The x angles stay within 90 degrees of level (350 is -10, 290 is -70). Beyond that, a
    // different triple describes the same rotation and comparing the numbers would fail.
    const glm::vec3 cases[] = {{0, 0, 0}, {30, 45, 60}, {350, 10, 200}, {80, 270, 5}, {290, 120, 330}};
    for (const glm::vec3& angles : cases) {
        SCOPED_TRACE(testing::Message() << angles.x << " " << angles.y << " " << angles.z);
        ExpectNear(Transform::ToEuler(Transform::FromEuler(angles)), angles, 2e-3f);
    }
}

TEST(Transform, SetParentKeepsWorldPlacement) {
    engine::Scene scene;
    Transform& parent = scene.CreateObject("parent")->transform();
    parent.SetPosition({10, 0, 5});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    Transform& child = scene.CreateObject("child")->transform();
    child.SetPosition({1, 2, 3});
    child.SetEulerAngles({0, 30, 0});

    // The world placement stays, so the local one must absorb the parent's: the offset (-9, 2,
    // -2), turned back by 90 about y and halved, gives a local position of (1, 1, -4.5), with a
    // local scale of 0.5.
    child.SetParent(&parent);
    ExpectNear(child.position(), {1, 2, 3});
    ExpectNear(child.eulerAngles(), {0, 30, 0}, 1e-3f);
    ExpectNear(child.lossyScale(), {1, 1, 1});

    // The child rises by the same 1 unit as its parent, not by 2, although the parent's scale is
    // 2.
    parent.Translate({0, 1, 0}, true);
    ExpectNear(child.position(), {1, 3, 3});

    // With false the local numbers are kept instead, so without a parent they become the world
    // position.
    child.SetParent(nullptr, false);
    ExpectNear(child.position(), child.localPosition());
}

TEST(Transform, PointsAndDirectionsGoBetweenSpaces) {
    engine::Scene scene;
    Transform& t = scene.CreateObject("t")->transform();
    t.SetPosition({0, 0, 48});
    t.SetEulerAngles({0, 180, 0});
    // Half a turn about y makes (1, 0, 2) into (-1, 0, -2), and adding z = 48 gives (-1, 0, 46).
    ExpectNear(t.TransformPoint({1, 0, 2}), {-1, 0, 46});
    ExpectNear(t.InverseTransformPoint({-1, 0, 46}), {1, 0, 2});
    ExpectNear(t.forward(), {0, 0, -1});
}

TEST(Transform, CannotBecomeItsOwnDescendant) {
    engine::Scene scene;
    Transform& a = scene.CreateObject("a")->transform();
    Transform& b = scene.CreateObject("b", &a)->transform();
    // The request is refused and the tree stays as it was. A loop of parents would leave a walk up
    // the tree without an end.
    a.SetParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
    EXPECT_EQ(a.Find("b"), &b);
}

}  // namespace
