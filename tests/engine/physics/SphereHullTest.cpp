// The hull planes' distance bound, and the ball-hull pair test that trusts it: it must leave
// exactly the contacts Bullet's own convex test leaves.
#include <gtest/gtest.h>

#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "physics/HullShape.h"
#include "physics/SphereHullAlgorithm.h"

namespace {

using engine::physics_detail::HullShape;
using engine::physics_detail::SphereHullAlgorithm;

std::unique_ptr<HullShape> MakeHull(const std::vector<btVector3>& points) {
    auto hull = std::make_unique<HullShape>();
    for (const btVector3& p : points) hull->addPoint(p, false);
    hull->recalcLocalAabb();
    hull->setMargin(0.01f);
    hull->UpdateBounds();
    return hull;
}

// A slab like the ring's landing pieces: a sector of an annulus, thin, its outer edge raised.
std::vector<btVector3> SectorSlab() {
    std::vector<btVector3> points;
    const float a0 = 0.3f, a1 = 0.56f, inner = 0.8f, outer = 3.1f, rise = 0.4f;
    for (float dy : {-0.05f, 0.1f}) {
        points.emplace_back(inner * std::cos(a0), dy, inner * std::sin(a0));
        points.emplace_back(inner * std::cos(a1), dy, inner * std::sin(a1));
        points.emplace_back(outer * std::cos(a0), rise + dy, outer * std::sin(a0));
        points.emplace_back(outer * std::cos(a1), rise + dy, outer * std::sin(a1) * 1.1f);
    }
    return points;
}

std::vector<btVector3> Tetrahedron() {
    return {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0.2f, 0.3f, 1}};
}

// More points than the face search takes: only the box's planes bound it.
std::vector<btVector3> Ball(int rings, int segments) {
    std::vector<btVector3> points;
    for (int i = 0; i <= rings; ++i) {
        const float polar = 3.14159265f * static_cast<float>(i) / static_cast<float>(rings);
        for (int j = 0; j < segments; ++j) {
            const float azimuth = 6.2831853f * static_cast<float>(j) / static_cast<float>(segments);
            points.emplace_back(std::sin(polar) * std::cos(azimuth), std::cos(polar),
                                std::sin(polar) * std::sin(azimuth));
        }
    }
    return points;
}

// The distance of a point from the hull's core (its points without the margin).
float CoreDistance(const HullShape& hull, const btVector3& point) {
    btGjkEpaSolver2::sResults results;
    const btScalar withMargin =
        btGjkEpaSolver2::SignedDistance(point, 0, &hull, btTransform::getIdentity(), results);
    return withMargin + hull.getMargin();
}

btVector3 Probe(int i) {
    // A fixed spread of points around the shapes, near and far.
    const float t = static_cast<float>(i);
    return {3.0f * std::sin(t * 1.7f), 2.5f * std::cos(t * 0.9f) + 0.2f, 3.0f * std::sin(t * 0.37f + 1.0f)};
}

struct HullCase {
    const char* name;
    std::vector<btVector3> points;
};

TEST(HullShapeBounds, NeverExceedTheDistanceFromTheHull) {
    const std::vector<HullCase> cases = {
        {"sector slab", SectorSlab()}, {"tetrahedron", Tetrahedron()}, {"many points", Ball(6, 10)}};
    for (const HullCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto hull = MakeHull(c.points);
        int outside = 0;
        for (int i = 0; i < 400; ++i) {
            const btVector3 p = Probe(i);
            const float distance = CoreDistance(*hull, p);
            EXPECT_LE(hull->DistanceAtLeast(p), distance + 1e-4f) << "probe " << i;
            if (distance > 0.05f) ++outside;
        }
        EXPECT_GT(outside, 100);
    }
}

// Over a face, the bound is the distance itself: the faces were found, so the shortcut fires.
TEST(HullShapeBounds, AreTightOverFaces) {
    auto slab = MakeHull(SectorSlab());
    const btVector3 overTop(1.4f * std::cos(0.43f), 1.5f, 1.4f * std::sin(0.43f));
    EXPECT_NEAR(slab->DistanceAtLeast(overTop), CoreDistance(*slab, overTop), 1e-4f);
    auto tetrahedron = MakeHull(Tetrahedron());
    const btVector3 below(0.2f, 0.2f, -0.7f);
    EXPECT_NEAR(tetrahedron->DistanceAtLeast(below), 0.7f, 1e-5f);
    // A re-scaled hull bounds its new size: this point is well outside the old one, not the new.
    const btVector3 near(1.5f, 0.1f, 0.1f);
    const float before = tetrahedron->DistanceAtLeast(near);
    tetrahedron->setLocalScaling(btVector3(2, 2, 2));
    EXPECT_GT(before, CoreDistance(*tetrahedron, near) + 0.1f);
    EXPECT_LE(tetrahedron->DistanceAtLeast(near), CoreDistance(*tetrahedron, near) + 1e-4f);
    EXPECT_NEAR(tetrahedron->DistanceAtLeast(btVector3(0.4f, 0.4f, -0.9f)), 0.9f, 1e-5f);
}

// Two collision worlds, one with Bullet's convex test and one with the ball-hull test, see the
// same ball pass a hull, approach it, touch it, sink into it and leave.
class TwinWorlds : public ::testing::Test {
  protected:
    struct World {
        std::unique_ptr<btDefaultCollisionConfiguration> configuration;
        std::unique_ptr<btCollisionDispatcher> dispatcher;
        std::unique_ptr<btDbvtBroadphase> broadphase;
        std::unique_ptr<btCollisionWorld> world;
        std::unique_ptr<SphereHullAlgorithm::CreateFunc> sphereHull;
        btCollisionObject ball;
        btCollisionObject hull;
    };

    void Make(World& w, bool shortcut, bool hullFirst) {
        w.configuration = std::make_unique<btDefaultCollisionConfiguration>();
        w.dispatcher = std::make_unique<btCollisionDispatcher>(w.configuration.get());
        if (shortcut) {
            w.sphereHull = SphereHullAlgorithm::Register(*w.configuration, *w.dispatcher);
            ASSERT_NE(w.sphereHull, nullptr);
        }
        w.broadphase = std::make_unique<btDbvtBroadphase>();
        w.world =
            std::make_unique<btCollisionWorld>(w.dispatcher.get(), w.broadphase.get(), w.configuration.get());
        w.ball.setCollisionShape(&sphere_);
        w.hull.setCollisionShape(hullShape_.get());
        btTransform pose(btQuaternion(btVector3(0.3f, 1, 0.2f).normalized(), 0.7f),
                         btVector3(0.5f, 0.2f, -0.3f));
        w.hull.setWorldTransform(pose);
        // The order of the pair decides which side of the test is the ball.
        if (hullFirst) w.world->addCollisionObject(&w.hull);
        w.world->addCollisionObject(&w.ball);
        if (!hullFirst) w.world->addCollisionObject(&w.hull);
    }

    static std::vector<btScalar> Contacts(World& w) {
        std::vector<btScalar> values;
        for (int m = 0; m < w.dispatcher->getNumManifolds(); ++m) {
            const btPersistentManifold& manifold = *w.dispatcher->getManifoldByIndexInternal(m);
            values.push_back(static_cast<btScalar>(manifold.getNumContacts()));
            for (int p = 0; p < manifold.getNumContacts(); ++p) {
                const btManifoldPoint& point = manifold.getContactPoint(p);
                values.push_back(point.getDistance());
                for (int k = 0; k < 3; ++k) {
                    values.push_back(point.m_positionWorldOnB[k]);
                    values.push_back(point.m_normalWorldOnB[k]);
                    values.push_back(point.m_localPointA[k]);
                }
            }
        }
        return values;
    }

    void Compare(bool hullFirst) {
        World plain;
        World quick;
        Make(plain, false, hullFirst);
        Make(quick, true, hullFirst);
        int touching = 0;
        // In the hull's frame: from far above the slab down through it, out past its outer
        // edge, and back over it.
        const btTransform pose = plain.hull.getWorldTransform();
        for (int step = 0; step < 400; ++step) {
            const float t = static_cast<float>(step) / 400.0f;
            const float radius = 1.9f + 2.0f * std::sin(3.14159f * t);
            const btVector3 local(radius * std::cos(0.43f), 1.5f - 2.0f * std::sin(6.2831853f * t),
                                  radius * std::sin(0.43f));
            const btVector3 at = pose * local;
            for (World* w : {&plain, &quick}) {
                w->ball.setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
                w->world->performDiscreteCollisionDetection();
            }
            const std::vector<btScalar> expected = Contacts(plain);
            ASSERT_EQ(Contacts(quick), expected) << "step " << step;
            if (expected.size() > 1 && expected[0] > 0) ++touching;
        }
        EXPECT_GT(touching, 20);  // the path did meet the hull
    }

    btSphereShape sphere_{0.3f};
    std::unique_ptr<HullShape> hullShape_ = MakeHull(SectorSlab());
};

TEST_F(TwinWorlds, LeaveTheSameContactsWithTheBallFirst) {
    Compare(false);
}

TEST_F(TwinWorlds, LeaveTheSameContactsWithTheHullFirst) {
    Compare(true);
}

}  // namespace
