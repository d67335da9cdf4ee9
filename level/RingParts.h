#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "level/RingPlateMesh.h"
#include "level/Rings.h"

namespace engine {
class Material;
}

namespace hoop {

class HoleOpener;

// The pieces every ring template is made of, with the geometry they share. All positions are
// local to the ring's nodes, whose y axis is the disc's up axis.
//
// Where a ball lands: the controller tilts the ring -45 degrees about x at platform offset
// (0, 2.7, 47), so the disc's plane runs parallel to the line along which balls leave the
// ramp (a 45-degree climb, ball centres on y = z - 37.65 in platform space). A ball launched
// with (0, 7, 7) from anywhere on that line (and slowed by its drag of 0.1) crosses the disc's
// plane 1.19 s later, 0.83 to 1.33 up the slope from the spawn point for launches from
// z = 39.75 to 40.1, coming in steeply (7.8 units/s into the disc, 1.0 along it). The hole is
// centred there.
namespace ring_parts {

constexpr float kHoleUpSlope = 1.05f;  // the `ring` node (hole centre) above the spawn point
constexpr float kPlateThickness = 0.2f;
constexpr float kPlateTop = kPlateThickness * 0.5f;
constexpr float kCatchDepth = 2.8f;  // the far catch volume starts this far behind the disc
// The attractor's centre sits under the hole: a pulled ball settles where the pull balances
// gravity, 6.94 / strength further down the slope and deeper still, which with a strength
// above 9 lies inside the judging column. A centre above the disc would let balls hover in
// the hole or rest beside it for ever.
constexpr float kAttractorHeight = -0.5f;

inline const std::string kGemTemplate = "Gem";
inline const std::string kHitLabelTemplate = "RingHitLabel";
inline const std::string kInParticlesTemplate = "RingInParticles";

// The root component and the node chain root -> Rotator -> Ring, with the hole centre marked.
template <class T>
T& BeginRing(engine::GameObject& root, int index, bool ringRotation) {
    engine::Scene& scene = root.scene();
    auto* rings = root.AddComponent<T>();
    rings->index = index;
    rings->ringRotation = ringRotation;
    rings->gemTemplate = kGemTemplate;
    rings->hitRing_label = kHitLabelTemplate;
    engine::GameObject* rotator = scene.CreateObject("Rotator", &root.transform());
    rings->rotator = &rotator->transform();
    engine::GameObject* ring = scene.CreateObject("Ring", &rotator->transform());
    ring->transform().SetLocalPosition({0.0f, 0.0f, kHoleUpSlope});
    rings->ring = &ring->transform();
    engine::GameObject* center = scene.CreateObject("HoleCenter", &rotator->transform());
    center->transform().SetLocalPosition({0.0f, 0.0f, kHoleUpSlope});
    rings->holeCenter = &center->transform();
    return *rings;
}

// The solid disc with its hole, on layer 0, drawn and collided from one mesh.
void AddPlate(Rings& rings, const RingPlate& plate);
// The tinted hole bodies: a rim round the hole (`hole`) and a short tube under it (`hole2`),
// sharing one material of their own that starts at `color`.
void AddHoleBodies(Rings& rings, float holeRadius, const glm::vec4& color);
// The judging volumes: a column right under the hole (`checker`), a thin layer over the
// plate's top that turns with the disc, so a ball is judged where it comes down on the plate by
// its distance from the centre, and a wide volume far behind the disc that catches every ball
// that leaves the disc any other way.
void AddChecker(Rings& rings, const RingPlate& plate);
// The layer changer just under the disc, so that a ball half through the hole drops clear.
void AddLayerChanger(Rings& rings, float holeRadius);
// The attractor round the hole; `active` as the template leaves it.
void AddAttractor(Rings& rings, float radius, float strength, bool active);
void AddInParticles(Rings& rings);
// A spike on the disc's top at (x, z) on layer 9: it bursts a launched ball.
void AddSpike(Rings& rings, const glm::vec2& at, float top = kPlateTop);
// Small beads round the disc that show its turn; `height` gives the top at a distance.
void AddBeads(Rings& rings, float radius, int count, float top, const glm::vec4& color);
// A torus lying round the disc, for looks.
void AddEdgeRim(Rings& rings, float radius, float y, const glm::vec4& color);
// The holder of the template's gems (`gems`), with a gem at each local spot.
void AddGems(Rings& rings, const std::vector<glm::vec3>& spots);
// A pair of lids over the hole, closed; `holeRadius` sizes them to cover it.
HoleOpener* AddHoleOpener(Rings& rings, float holeRadius);

}  // namespace ring_parts

}  // namespace hoop
