#include "level/RingTemplates.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/render/ParticleSystem.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/Templates.h"
#include "level/HoleOpener.h"
#include "level/RingParts.h"
#include "level/RingsBoss.h"
#include "level/RingsFunnel.h"
#include "level/TemplateKit.h"

namespace hoop {

namespace {

using namespace ring_parts;

constexpr float kHoleRadius = 0.9f;  // a ball centred within it drops in; one 1 off centre rolls past
const glm::vec4 kWhite{1.0f};
const glm::vec4 kBeadDark{0.22f, 0.24f, 0.32f, 1.0f};
const glm::vec4 kGold{1.0f, 0.78f, 0.22f, 1.0f};
const glm::vec4 kBossRed{0.95f, 0.22f, 0.3f, 1.0f};

glm::vec2 Polar(float radius, float degrees) {
    const float a = glm::radians(degrees);
    return {radius * std::cos(a), radius * std::sin(a)};
}

// What every regular shape has: the disc, the tinted hole, the judge, the layer changer, an
// attractor that the ring switches off, and the in-effect.
template <class T>
T& RegularBase(engine::GameObject& root, int index, bool ringRotation, const RingPlate& plate) {
    T& rings = BeginRing<T>(root, index, ringRotation);
    AddPlate(rings, plate);
    AddHoleBodies(rings, plate.holeRadius, kWhite);
    AddChecker(rings, plate);
    AddLayerChanger(rings, plate.holeRadius);
    AddAttractor(rings, 2.0f, 12.0f, true);
    AddInParticles(rings);
    return rings;
}

RingPlate Plate(std::vector<glm::vec2> outline, float holeRadius = kHoleRadius) {
    RingPlate plate;
    plate.outline = std::move(outline);
    plate.holeRadius = holeRadius;
    plate.thickness = kPlateThickness;
    return plate;
}

// A round disc that spins or turns, with six spikes riding round it: a ball that comes down
// anywhere but near the hole risks one.
void BuildRing0(engine::GameObject& root) {
    Rings& rings = RegularBase<Rings>(root, 0, true, Plate(CircleOutline(2.9f)));
    for (float degrees = 30.0f; degrees < 360.0f; degrees += 60.0f) AddSpike(rings, Polar(1.95f, degrees));
    AddBeads(rings, 2.5f, 6, kPlateTop, kBeadDark);
}

// A plank that sways round the hole; spikes along it catch balls that come down beside the hole.
void BuildRing1(engine::GameObject& root) {
    Rings& rings = RegularBase<Rings>(root, 1, true, Plate(StadiumOutline(3.3f, 1.55f)));
    for (const glm::vec2 at : {glm::vec2(2.45f, 0.85f), glm::vec2(2.45f, -0.85f), glm::vec2(-2.45f, 0.85f),
                               glm::vec2(-2.45f, -0.85f), glm::vec2(1.7f, 0.0f), glm::vec2(-1.7f, 0.0f)})
        AddSpike(rings, at);
}

// A still disc with two gems beside the straight path: a ball steered out for one misses the hole.
void BuildRing2(engine::GameObject& root) {
    Rings& rings = RegularBase<Rings>(root, 2, false, Plate(CircleOutline(3.0f), 0.95f));
    AddEdgeRim(rings, 3.0f, 0.0f, kBeadDark);
    AddBeads(rings, 2.4f, 8, kPlateTop, kBeadDark);
    AddGems(rings, {{-1.35f, 0.9f, -0.2f}, {1.35f, 0.9f, -0.2f}});
    // Out past the gems: a ball steered wide for a gem still lands clear of them.
    for (const glm::vec2 at : {glm::vec2(2.15f, 0.4f), glm::vec2(-2.15f, 0.4f), glm::vec2(0.0f, 2.05f)})
        AddSpike(rings, at);
}

// A rounded triangle that sways, spikes in its corners and a gem over the hole.
void BuildRing3(engine::GameObject& root) {
    Rings& rings = RegularBase<Rings>(root, 3, true, Plate(RoundedPolygonOutline(3, 3.4f, 0.5f)));
    for (float degrees : {90.0f, 210.0f, 330.0f}) AddSpike(rings, Polar(2.45f, degrees));
    for (float degrees : {30.0f, 150.0f, 270.0f}) AddSpike(rings, Polar(1.5f, degrees));
    AddGems(rings, {{0.0f, 1.3f, -0.3f}});
}

// A deep bowl round a wide hole, its attractor on: nearly every ball ends in it.
void BuildFunnel(engine::GameObject& root) {
    RingsFunnel& rings = BeginRing<RingsFunnel>(root, 0, true);
    RingPlate plate = Plate(CircleOutline(3.4f), 1.1f);
    // Steeper than the ring's 45-degree tilt, so even the bowl's lower side slopes to the hole.
    plate.rise = 2.4f;
    AddPlate(rings, plate);
    AddHoleBodies(rings, plate.holeRadius, kGold);
    AddChecker(rings, plate);
    AddLayerChanger(rings, plate.holeRadius);
    AddAttractor(rings, 3.0f, 10.0f, true);
    AddInParticles(rings);
    AddEdgeRim(rings, 3.4f, kPlateTop + plate.rise, kGold);
    AddBeads(rings, 2.2f, 8, kPlateTop + plate.rise * (2.2f - 1.1f) / (3.4f - 1.1f), kWhite);
}

// A wide disc with lidded hole and a pulling attractor.
void BuildBoss(engine::GameObject& root) {
    RingsBoss& rings = BeginRing<RingsBoss>(root, 0, true);
    const float holeRadius = 0.95f;
    const RingPlate plate = Plate(CircleOutline(3.2f), holeRadius);
    AddPlate(rings, plate);
    AddHoleBodies(rings, holeRadius, kBossRed);
    AddChecker(rings, plate);
    AddLayerChanger(rings, holeRadius);
    // A small pull: a ball landing just beside the hole is drawn in, one steered wide still misses.
    AddAttractor(rings, 1.6f, 12.0f, true);
    AddInParticles(rings);
    rings.openers.push_back(AddHoleOpener(rings, holeRadius));
    AddEdgeRim(rings, 3.2f, 0.0f, kBossRed);
    AddBeads(rings, 2.4f, 8, kPlateTop, kGold);
}

void BuildHitLabel(engine::GameObject& root) {
    auto* label = root.AddComponent<engine::TextLabel>("+1");
    label->SetFontSize(0.8f);
    label->SetMaxScreenHeight(kit::kPlusLabelPixels);
    label->SetBillboard(true);
    label->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    label->SetOutline(0.1f, {0.1f, 0.1f, 0.2f, 0.45f});
}

engine::ParticleSettings InParticles() {
    engine::ParticleSettings s;
    s.duration = 0.6f;
    s.bursts = {{0.0f, 28}};
    s.startLifetime = {0.5f, 0.9f};
    s.startSpeed = {3.0f, 6.0f};
    s.startSize = {0.08f, 0.16f};
    s.startColor = {1.0f, 0.86f, 0.35f, 1.0f};
    s.endSizeFactor = 0.3f;
    s.gravityModifier = 0.9f;
    s.drag = 0.8f;
    s.shape = engine::ParticleShape::Cone;
    s.coneAngle = 35.0f;
    s.shapeRadius = kHoleRadius * 0.8f;
    s.space = engine::ParticleSpace::World;
    return s;
}

void BuildInParticles(engine::GameObject& root) {
    root.AddComponent<engine::ParticleSystem>(InParticles());
}

}  // namespace

void RegisterRingTemplates(engine::Templates& templates) {
    templates.Register("Ring0", BuildRing0);
    templates.Register("Ring1", BuildRing1);
    templates.Register("Ring2", BuildRing2);
    templates.Register("Ring3", BuildRing3);
    templates.Register("RingFunnel", BuildFunnel);
    templates.Register("RingBoss", BuildBoss);
    templates.Register(kHitLabelTemplate, BuildHitLabel);
    templates.Register(kInParticlesTemplate, BuildInParticles);
}

}  // namespace hoop
