/*
 * Turns collider components into Bullet shapes with the object's scale applied, each returned with
 * its smallest half-extent, or 0 for a triangle mesh. BuildShape picks the builder by collider
 * kind; the builders count on a scale that is positive and finite, as SafeScale returns it.
 * Triangle meshes are costly to build, so their unscaled form is kept in the caller's cache and
 * wrapped with a scale. CompoundInertia then serves the body that the shapes are combined into.
 */
#include "BulletShapes.h"

#include <algorithm>
#include <cmath>

#include "BulletMath.h"
#include "HullShape.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConvexHullCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine::physics_detail {

namespace {

constexpr float kMinSize = 1e-3f;
constexpr float kMaxScale = 1e6f;
constexpr btScalar kDefaultMargin = 0.04f;
constexpr btScalar kHullMargin = 0.01f;

// NaN, infinity, zero and negative sizes all become kMinSize, so Bullet is not handed a degenerate
// dimension.
float Size(float value) {
    return std::isfinite(value) && value > kMinSize ? value : kMinSize;
}

float MaxComponent(const glm::vec3& v) {
    return std::max({v.x, v.y, v.z});
}

// Non-finite points are skipped, and with none left the result is empty. Passing false to addPoint
// puts off the bounds update, which is then done once for all points. A flat hull has almost no
// thickness, so the inner size is held to at least kHullMargin.
BuiltShape Hull(const std::vector<glm::vec3>& points, const glm::vec3& scale) {
    auto hull = std::make_unique<HullShape>();
    for (const glm::vec3& p : points)
        if (Finite(p)) hull->addPoint(ToBt(p * scale), false);
    if (hull->getNumPoints() == 0) return {};
    hull->recalcLocalAabb();
    hull->setMargin(kHullMargin);
    hull->UpdateBounds();
    btVector3 min;
    btVector3 max;
    hull->getAabb(btTransform::getIdentity(), min, max);
    const btVector3 half = (max - min) * 0.5f;
    const float inner = std::max(static_cast<float>(half[half.minAxis()]), static_cast<float>(kHullMargin));
    return {std::move(hull), inner};
}

BuiltShape Box(const BoxCollider& box, const glm::vec3& scale) {
    const glm::vec3 size = box.size();
    const glm::vec3 half = glm::vec3(Size(size.x), Size(size.y), Size(size.z)) * 0.5f * scale;
    auto shape = std::make_unique<btBoxShape>(ToBt(half));
    // For a box 0.02 thick at scale 1 this is 0.01, which brings the margin down from 0.04 to
    // 0.002.
    const float minHalf = std::min({half.x, half.y, half.z});
    // The margin lies inside a box; a thin box needs a thinner one.
    shape->setMargin(std::min(kDefaultMargin, minHalf * 0.2f));
    return {std::move(shape), minHalf};
}

BuiltShape Sphere(const SphereCollider& sphere, const glm::vec3& scale) {
    const float radius = SphereRadius(sphere, scale);
    return {std::make_unique<btSphereShape>(radius), radius};
}

// The collider's height includes the round ends, while Bullet wants the cylinder between them:
// height 2 and radius 0.5 leave a cylinder of 1, and a height below twice the radius leaves a
// sphere. The radius takes the larger scale of the two cross axes, since a capsule's section must
// stay round. An unknown direction falls back to y.
BuiltShape Capsule(const CapsuleCollider& capsule, const glm::vec3& scale) {
    const int axis = capsule.direction() >= 0 && capsule.direction() <= 2 ? capsule.direction() : 1;
    const float radial = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float radius = Size(capsule.radius()) * radial;
    const float height = Size(capsule.height()) * scale[axis];
    const float cylinder = std::max(0.0f, height - 2.0f * radius);
    std::unique_ptr<btCollisionShape> shape;
    if (axis == 0)
        shape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
    else if (axis == 2)
        shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    else
        shape = std::make_unique<btCapsuleShape>(radius, cylinder);
    return {std::move(shape), radius};
}

std::unique_ptr<MeshData> BuildMesh(const MeshCollider& mesh) {
    auto data = std::make_unique<MeshData>();
    data->revision = mesh.shapeRevision();
    const auto& vertices = mesh.vertices();
    const auto& indices = mesh.indices();
    for (const glm::vec3& v : vertices) {
        // A bad vertex is replaced, not dropped, because removing it would shift the indices of
        // those after it.
        const glm::vec3 p = Finite(v) ? v : glm::vec3(0.0f);
        data->vertices.insert(data->vertices.end(), {p.x, p.y, p.z});
    }
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() ||
            indices[i + 2] >= vertices.size())
            continue;
        data->indices.insert(data->indices.end(),
                             {static_cast<int>(indices[i]), static_cast<int>(indices[i + 1]),
                              static_cast<int>(indices[i + 2])});
    }
    // The revision is already recorded, so an empty mesh is cached too and not rebuilt on each
    // call.
    if (data->indices.empty()) return data;
    // Bullet keeps pointers into these two vectors without copying, so they must not change or be
    // freed while the shape is in use.
    data->arrays = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(data->indices.size() / 3), data->indices.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(vertices.size()), data->vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
    data->shape = std::make_unique<btBvhTriangleMeshShape>(data->arrays.get(), true);
    return data;
}

BuiltShape Mesh(const MeshCollider& mesh, const glm::vec3& scale, bool convexOnly,
                std::unique_ptr<MeshData>& meshCache) {
    if (convexOnly) return Hull(mesh.vertices(), scale);
    // The scaled shape returned below borrows the cached one, so the cache must outlive it, and
    // one made before a revision change must not be used after this line replaces the cache.
    if (!meshCache || meshCache->revision != mesh.shapeRevision()) meshCache = BuildMesh(mesh);
    if (!meshCache->shape) return {};
    return {std::make_unique<btScaledBvhTriangleMeshShape>(meshCache->shape.get(), ToBt(scale)), 0.0f};
}

}  // namespace

// A Bullet sphere cannot be stretched, so the largest axis wins: radius 0.5 with scale (1, 3, 2)
// gives 1.5.
float SphereRadius(const SphereCollider& sphere, const glm::vec3& scale) {
    return Size(sphere.radius()) * MaxComponent(scale);
}

// Mirroring is dropped, so -2 becomes 2; 0 becomes 0.001, and NaN or infinity becomes 1.
glm::vec3 SafeScale(const glm::vec3& scale) {
    glm::vec3 safe;
    for (int i = 0; i < 3; ++i)
        safe[i] = std::isfinite(scale[i]) ? std::clamp(std::abs(scale[i]), kMinSize, kMaxScale) : 1.0f;
    return safe;
}

// The casts are unchecked, so shape() must agree with the collider's real class. The result can
// hold no shape, which callers have to check for.
BuiltShape BuildShape(const Collider& collider, const glm::vec3& scale, bool convexOnly,
                      std::unique_ptr<MeshData>& meshCache) {
    switch (collider.shape()) {
        case ColliderShape::Box:
            return Box(static_cast<const BoxCollider&>(collider), scale);
        case ColliderShape::Sphere:
            return Sphere(static_cast<const SphereCollider&>(collider), scale);
        case ColliderShape::Capsule:
            return Capsule(static_cast<const CapsuleCollider&>(collider), scale);
        case ColliderShape::ConvexHull:
            return Hull(static_cast<const ConvexHullCollider&>(collider).points(), scale);
        case ColliderShape::Mesh:
            return Mesh(static_cast<const MeshCollider&>(collider), scale, convexOnly, meshCache);
    }
    return {};
}

btVector3 CompoundInertia(const btCompoundShape& compound, float mass) {
    btVector3 inertia(0, 0, 0);
    if (compound.getNumChildShapes() == 1) {
        compound.getChildShape(0)->calculateLocalInertia(mass, inertia);
        const btVector3 d = compound.getChildTransform(0).getOrigin();
        const btScalar d2 = d.length2();
        // Parallel-axis term for a child away from the body's origin: mass 2 at (3, 0, 0) adds (0,
        // 18, 18).
        inertia += mass * btVector3(d2 - d.x() * d.x(), d2 - d.y() * d.y(), d2 - d.z() * d.z());
    } else if (compound.getNumChildShapes() > 1) {
        compound.calculateLocalInertia(mass, inertia);
    }
    // A body with no or vanishing shapes still needs finite angular response.
    const btScalar floor = mass * 1e-5f;
    return {std::max(inertia.x(), floor), std::max(inertia.y(), floor), std::max(inertia.z(), floor)};
}

}  // namespace engine::physics_detail
