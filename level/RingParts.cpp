/*
 * Hangs the pieces of a ring on the node chain that BeginRing has made, so `rings.ring` and
 * `rings.rotator` must be set before a call here. Pieces that later code needs, such as the hole
 * renderers, the attractor and the gem holder, are stored back into `rings`. A ball coming down
 * the hole meets the layer changer first and the judging column next, while the plate's top layer
 * and the far volume judge the others. Plates, lids, spikes and beads share meshes or materials
 * kept in function statics; tinted parts get a new material on each call.
 */
#include "level/RingParts.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "core/RunContext.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConvexHullCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "level/HoleOpener.h"
#include "level/RingCollider.h"
#include "snake/GravityAttractor.h"
#include "snake/HoleLayerChanger.h"
#include "snake/Layers.h"

namespace hoop::ring_parts {

namespace {

constexpr float kSpikeRadius = 0.26f;
constexpr float kSpikeHeight = 0.62f;
constexpr float kLidOverlap = 1.02f;    // closed lids reach a little past the hole's edge
constexpr float kLandingBelow = 0.05f;  // the landing layer, under and over the plate's top
constexpr float kLandingAbove = 0.1f;

// Made on the first call and shared by all plates, so a change to it shows on each of them.
const std::shared_ptr<engine::Material>& PlateMaterial() {
    static const auto material = [] {
        auto m = engine::Material::Create("RingPlate", {0.96f, 0.96f, 0.98f, 1.0f});
        m->SetGlossiness(0.65f);
        m->SetRim(0.3f);
        return m;
    }();
    return material;
}

const std::shared_ptr<engine::Material>& LidMaterial() {
    static const auto material = [] {
        auto m = engine::Material::Create("RingLid", {0.25f, 0.27f, 0.33f, 1.0f});
        m->SetGlossiness(0.8f);
        return m;
    }();
    return material;
}

// Hazards look like the level's obstacles when the controller has handed out their material.
std::shared_ptr<engine::Material> SpikeMaterial(engine::Scene& scene) {
    // Asked for on each call and not cached: a spike built after the material is handed out gets
    // it, even if earlier ones took the fallback.
    if (const auto& material = RunContext::Of(scene).obstacleMaterial) return material;
    static const auto fallback = engine::Material::Create("RingSpike", {0.92f, 0.26f, 0.32f, 1.0f});
    return fallback;
}

const std::shared_ptr<engine::Mesh>& SpikeMesh() {
    static const auto mesh = engine::MeshBuilder::Cone(kSpikeRadius, kSpikeHeight, 16);
    return mesh;
}

// The size must stay equal to the box collider in AddHoleOpener, or the drawn lid and the solid
// one part.
const std::shared_ptr<engine::Mesh>& LidMesh() {
    static const auto mesh = engine::MeshBuilder::Box({1.0f, 0.1f, 1.06f});
    return mesh;
}

engine::GameObject* Child(engine::Transform& parent, const char* name, const glm::vec3& local,
                          int layer = 0) {
    engine::GameObject* object = parent.gameObject().scene().CreateObject(name, &parent);
    object->transform().SetLocalPosition(local);
    object->SetLayer(layer);
    return object;
}

// `size` is the full extent and `center` is in the object's own space, so one object can carry
// several volumes, as AddChecker's does.
engine::BoxCollider* Trigger(engine::GameObject& object, const glm::vec3& center, const glm::vec3& size) {
    auto* box = object.AddComponent<engine::BoxCollider>(size);
    box->SetCenter(center);
    box->SetTrigger(true);
    return box;
}

}  // namespace

void AddPlate(Rings& rings, const RingPlate& plate) {
    engine::GameObject* object = Child(*rings.ring, "Plate", glm::vec3(0.0f), layers::kSurface);
    auto mesh = BuildRingPlateMesh(plate);
    auto* renderer = object->AddComponent<engine::MeshRenderer>(mesh, PlateMaterial());
    renderer->SetCastShadows(true);
    // Dull, so a landing ball does not bounce back out of the hole.
    AddMeshCollider(*object, *mesh)->SetMaterial({0.5f, 0.0f});
}

void AddHoleBodies(Rings& rings, float holeRadius, const glm::vec4& color) {
    // Not a static like the plate's: the hole's tint can change on one ring without touching the
    // others.
    auto material = engine::Material::Create("RingHole", color);
    material->SetGlossiness(0.55f);
    engine::GameObject* rim = Child(*rings.ring, "Hole", {0.0f, kPlateTop, 0.0f});
    rings.hole = rim->AddComponent<engine::MeshRenderer>(
        engine::MeshBuilder::Torus(holeRadius + 0.04f, 0.09f, 40, 10), material);
    // Half the tube's 0.5 depth below the plate's underside: -0.1 - 0.25 = -0.35, so it hangs from
    // y = -0.1 to -0.6.
    engine::GameObject* tube = Child(*rings.ring, "HoleTube", {0.0f, -kPlateTop - 0.25f, 0.0f});
    rings.hole2 = tube->AddComponent<engine::MeshRenderer>(
        engine::MeshBuilder::Disc(holeRadius + 0.1f, holeRadius + 0.02f, 0.5f, 40), material);
}

void AddChecker(Rings& rings, const RingPlate& plate) {
    const float holeRadius = plate.holeRadius;
    // Hung on the rotator, not the ring, so a turn of the ring node alone does not carry these
    // volumes along. The ring's position is copied once, so it must be final by now.
    engine::GameObject* object =
        Child(*rings.rotator, "Checker", rings.ring->localPosition(), layers::kRingJudge);
    auto* judge = object->AddComponent<RingCollider>();
    // The column and the far volume both sit on this object and report to this one component; with
    // `ringBase` null it would ignore every ball.
    judge->ringBase = &rings;
    // The column starts under the layer changer's top, so a ball is on the falling layer first.
    rings.checker = Trigger(*object, {0.0f, -0.8f, 0.0f}, {2.0f * holeRadius, 1.0f, 2.0f * holeRadius});

    // Low enough over the top that a spike (0.62 high) still meets a ball coming down on it first.
    engine::GameObject* top = Child(*rings.ring, "LandingChecker", glm::vec3(0.0f), layers::kRingJudge);
    top->AddComponent<RingCollider>()->ringBase = &rings;
    // One hull per sector, because a single convex hull round the whole layer would close over the
    // hole. The returned vector lives until the loop ends, so its pieces can be moved out.
    for (std::vector<glm::vec3>& piece : RingPlateTopLayer(plate, kLandingBelow, kLandingAbove))
        top->AddComponent<engine::ConvexHullCollider>(std::move(piece))->SetTrigger(true);

    // Everything in the far volume is at least kCatchDepth from the disc's centre: a miss. It
    // reaches far down the slope, where balls that roll off the disc's lower edge fly.
    const float height = 11.0f;
    // Spans y = -2.8 down to -13.8, x = -8 to 8 and z = -20 to 10 about the hole centre.
    Trigger(*object, {0.0f, -kCatchDepth - height * 0.5f, -5.0f}, {16.0f, height, 30.0f});
}

// The volume runs from y = -0.12 to -0.6, just under the plate's underside at -0.1. The judging
// column's top is at -0.3, so a falling ball has 0.18 to change layer before it is judged; keep
// that lead when moving either box.
void AddLayerChanger(Rings& rings, float holeRadius) {
    engine::GameObject* object =
        Child(*rings.ring, "HoleLayerChanger", glm::vec3(0.0f), layers::kRingChecker);
    // Below the disc's bottom: a ball resting on the disc (or on closed lids) is never switched.
    Trigger(*object, {0.0f, -0.36f, 0.0f}, {2.0f * holeRadius, 0.48f, 2.0f * holeRadius});
    object->AddComponent<HoleLayerChanger>();
}

void AddAttractor(Rings& rings, float radius, float strength, bool active) {
    engine::GameObject* object =
        Child(*rings.ring, "Attractor", {0.0f, kAttractorHeight, 0.0f}, layers::kRingChecker);
    auto* volume = object->AddComponent<engine::SphereCollider>(radius);
    volume->SetTrigger(true);
    auto* attractor = object->AddComponent<GravityAttractor>();
    attractor->strengthOfAttraction = strength;
    rings.attractor = attractor;
    object->SetActive(active);
}

void AddInParticles(Rings& rings) {
    engine::Scene& scene = rings.gameObject().scene();
    engine::Transform& ring = *rings.ring;
    // Spawn takes a world position and rotation, hence the conversion from the ring's space. If it
    // returns null, `inParticles` is left as it was.
    engine::GameObject* object = scene.Spawn(
        kInParticlesTemplate, ring.TransformPoint({0.0f, kPlateTop, 0.0f}), ring.rotation(), &ring);
    if (object) rings.inParticles = object->GetComponent<engine::ParticleSystem>();
}

// `at.y` is the local z. The collider is solid, not a trigger, and its hull comes from the drawn
// cone's own vertices, so the two shapes agree.
void AddSpike(Rings& rings, const glm::vec2& at, float top) {
    engine::GameObject* object = Child(*rings.ring, "Spike", {at.x, top, at.y}, layers::kObstacle);
    object->AddComponent<engine::MeshRenderer>(SpikeMesh(), SpikeMaterial(rings.scene()));
    std::vector<glm::vec3> points;
    for (const engine::Vertex& v : SpikeMesh()->vertices()) points.push_back(v.position);
    object->AddComponent<engine::ConvexHullCollider>(std::move(points));
}

void AddBeads(Rings& rings, float radius, int count, float top, const glm::vec4& color) {
    static const auto mesh = engine::MeshBuilder::Sphere(0.13f, 12, 8);
    auto material = engine::Material::Create("RingBead", color);
    material->SetGlossiness(0.8f);
    for (int i = 0; i < count; ++i) {
        // The half step starts the beads between the axes: six stand at 30, 90, 150 degrees and so
        // on. A count of zero adds none.
        const float a = glm::two_pi<float>() * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        // Raised by less than the bead's radius of 0.13, so it sits 0.07 deep in the surface. On a
        // sloped plate `top` must be the height at this radius; the funnel passes 0.1 + 2.4 * 1.1
        // / 2.3, about 1.25.
        engine::GameObject* bead =
            Child(*rings.ring, "Bead", {radius * std::cos(a), top + 0.06f, radius * std::sin(a)});
        bead->AddComponent<engine::MeshRenderer>(mesh, material);
    }
}

// No collider is added, so balls pass through the rim. `y` is its centre line: 0 on flat discs,
// the raised edge on the funnel.
void AddEdgeRim(Rings& rings, float radius, float y, const glm::vec4& color) {
    auto material = engine::Material::Create("RingEdge", color);
    material->SetGlossiness(0.7f);
    engine::GameObject* rim = Child(*rings.ring, "Edge", {0.0f, y, 0.0f});
    rim->AddComponent<engine::MeshRenderer>(engine::MeshBuilder::Torus(radius, 0.13f, 64, 10), material);
}

void AddGems(Rings& rings, const std::vector<glm::vec3>& spots) {
    engine::Scene& scene = rings.gameObject().scene();
    engine::GameObject* holder = Child(*rings.ring, "Gems", glm::vec3(0.0f));
    // Set even when `spots` is empty, so the holder exists either way.
    rings.gems = holder;
    engine::Transform& t = holder->transform();
    for (const glm::vec3& spot : spots)
        scene.Spawn(rings.gemTemplate, t.TransformPoint(spot), t.rotation(), &t);
}

HoleOpener* AddHoleOpener(Rings& rings, float holeRadius) {
    engine::GameObject* object = Child(*rings.ring, "HoleOpener", glm::vec3(0.0f));
    // The lids' own numbers cover a hole of radius 0.52; scale them to this hole.
    object->transform().SetLocalScale(glm::vec3(kLidOverlap * holeRadius / HoleOpener::kClosedScale));
    // The lids are children of the scaled holder, so its scale widens their offsets and sizes
    // together.
    auto* opener = object->AddComponent<HoleOpener>();
    auto lid = [&](const char* name, float side) {
        engine::GameObject* l =
            Child(object->transform(), name, {side * HoleOpener::kClosedX, 0.0f, 0.0f}, layers::kSurface);
        l->transform().SetLocalScale({HoleOpener::kClosedScale, 1.0f, 1.0f});
        l->AddComponent<engine::MeshRenderer>(LidMesh(), LidMaterial());
        l->AddComponent<engine::BoxCollider>(glm::vec3(1.0f, 0.1f, 1.06f))->SetMaterial({0.5f, 0.0f});
        return &l->transform();
    };
    // The opener moves nothing it was not given, so both lids are handed over here. It is only
    // returned, not stored in `rings`; BuildBoss adds it to `openers` itself.
    opener->lid1 = lid("Lid1", -1.0f);
    opener->lid2 = lid("Lid2", 1.0f);
    return opener;
}

}  // namespace hoop::ring_parts
