/*
 * Builds the platform object and registers it along with the obstacle and pick-up templates.
 * BuildPlatform adds the Platform component, fills in its settings and creates the floor, rails,
 * ramp and confetti as children, storing pointers to the renderers and particle systems in the
 * component. The obstacles and pick-ups are just named here; Platform spawns them when it lays
 * itself out.
 */
#include "level/PlatformTemplates.h"

#include "core/GameStats.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConvexHullCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "level/ObstacleTemplates.h"
#include "level/PickupTemplates.h"
#include "level/Platform.h"
#include "level/PlatformFloor.h"
#include "level/TemplateKit.h"
#include "snake/Layers.h"

namespace hoop {

namespace {

using namespace platform_shape;

void AddRails(engine::GameObject& root, std::shared_ptr<engine::Material> material) {
    // Low rails along both sides; on the ramp they climb with it.
    const float length = kFloorEnd - kFloorStart;
    // Half a rail width further out, so the rail's inner face meets the floor's edge.
    const float x = kHalfWidth + kRailWidth * 0.5f;
    const glm::vec3 railSize(kRailWidth, kRailHeight, length);
    const float railZ = (kFloorStart + kFloorEnd) * 0.5f;
    const float rampZ = (kRampStart + kRampEnd) * 0.5f;
    std::vector<kit::MeshPart> parts;
    engine::GameObject& rails = kit::Child(root, "Rails");
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec3 at(side * x, kRailHeight * 0.5f, railZ);
        parts.push_back({engine::MeshBuilder::RoundedBox(railSize, 0.05f), at});
        // This wedge sits on top of the rail along the ramp's stretch. It is drawn but gets no
        // collider here; the box below covers the straight rail alone.
        parts.push_back({engine::MeshBuilder::Ramp(kRailWidth, kRampEnd - kRampStart, kRampHeight),
                         {side * x, kRailHeight, rampZ}});
        engine::GameObject& rail = kit::Child(rails, side < 0 ? "RailLeft" : "RailRight", at);
        rail.SetLayer(layers::kSurface);
        rail.AddComponent<engine::BoxCollider>(railSize);
    }
    kit::AddRenderer(rails, kit::Merge("Rails", parts), std::move(material));
}

engine::MeshRenderer* AddJump(engine::GameObject& root, std::shared_ptr<engine::Material> material) {
    const float length = kRampEnd - kRampStart;
    const float width = 2.0f * kHalfWidth;
    engine::GameObject& jump = kit::Child(root, "Jump", {0.0f, 0.0f, (kRampStart + kRampEnd) * 0.5f});
    jump.SetLayer(layers::kJump);
    auto* renderer =
        kit::AddRenderer(jump, engine::MeshBuilder::Ramp(width, length, kRampHeight), std::move(material));
    const float hw = width * 0.5f;
    const float hl = length * 0.5f;
    // The six corners of the wedge, relative to the ramp's middle, where the object stands: the
    // edge at -hl lies at floor level and the one at +hl rises to kRampHeight. Keep them in step
    // with the mesh, or balls will ride a different slope from the one drawn.
    jump.AddComponent<engine::ConvexHullCollider>(std::vector<glm::vec3>{{-hw, 0.0f, -hl},
                                                                         {hw, 0.0f, -hl},
                                                                         {-hw, 0.0f, hl},
                                                                         {hw, 0.0f, hl},
                                                                         {-hw, kRampHeight, hl},
                                                                         {hw, kRampHeight, hl}});

    // The launch trigger on the ramp's top edge: a ball riding the ramp reaches it and flies.
    engine::GameObject& launch =
        kit::Child(root, "JumpTrigger", {0.0f, kRampHeight + 0.5f, kRampEnd + kLaunchDepth * 0.5f});
    launch.SetLayer(layers::kJump);
    // Centred 0.5 above the ramp's top and 2 high, the box reaches from 0.5 below that edge to 1.5
    // above it, and in z it begins where the ramp ends.
    launch.AddComponent<engine::BoxCollider>(glm::vec3(width, 2.0f, kLaunchDepth))->SetTrigger(true);
    return renderer;
}

engine::ParticleSystem* AddConfetti(engine::GameObject& root, const char* name, const glm::vec3& at,
                                    int count, const glm::vec4& color, float speed) {
    engine::GameObject& object = kit::Child(root, name, at);
    engine::ParticleSettings s = kit::Burst(count, color);
    s.duration = 2.0f;
    s.shape = engine::ParticleShape::Cone;
    s.coneAngle = 35.0f;
    s.shapeRadius = 1.2f;
    // Speeds spread from half to full, so 9 gives 4.5 to 9.
    s.startSpeed = {speed * 0.5f, speed};
    s.startSize = {0.1f, 0.22f};
    s.startLifetime = {1.4f, 2.4f};
    s.gravityModifier = 0.45f;
    s.drag = 0.6f;
    s.angularVelocity = {-540.0f, 540.0f};
    // Factors of 1 keep the tint while the alpha factor of 0 makes each piece fade out by the end
    // of its life.
    s.endColorFactor = {1.0f, 1.0f, 1.0f, 0.0f};
    s.endSizeFactor = 0.8f;
    return kit::AddParticles(object, s, engine::MeshBuilder::Box(glm::vec3(1.0f, 0.15f, 0.6f)));
}

// The settings have to be in place before the component's first frame, because Platform::Start
// reads them to lay out the pieces.
void BuildPlatform(engine::GameObject& root) {
    auto* platform = root.AddComponent<Platform>();
    platform->obstacleTemplates = level_templates::kObstacles;
    platform->obstacleChessTemplates = level_templates::kChessObstacles;
    platform->obstacleLabyrinthTemplate = level_templates::kLabyrinthWall;
    platform->obstacleAxeTemplate = level_templates::kAxe;
    platform->obstacleGapTemplate = level_templates::kGap;
    platform->diamondTemplate = level_templates::kDiamond;
    platform->boosterTemplate = level_templates::kBooster;

    // Every platform tints its own floor and ramp: the one before it keeps its colour as it goes.
    auto groundMaterial = kit::Lit("Ground", GameStats::color, 0.25f, 0.15f);
    // The rails are given this same material, so when Platform::UpdateColor recolours the ramp the
    // rails follow.
    auto jumpMaterial = kit::Lit("Jump", GameStats::color, 0.35f, 0.2f);

    engine::GameObject& ground = kit::Child(root, "Ground");
    ground.SetLayer(layers::kSurface);
    // The renderer starts without a mesh, and BuildFloor then supplies it along with the
    // colliders. That has to happen before a gap is placed, since Platform reads the size of the
    // uncut slab from this mesh.
    platform->ground = kit::AddRenderer(ground, nullptr, groundMaterial);
    BuildFloor(*platform->ground, {{-kHalfWidth, kFloorStart}, {kHalfWidth, kFloorEnd}}, kFloorThickness);

    AddRails(root, jumpMaterial);
    platform->jump = AddJump(root, jumpMaterial);
    platform->winParticles =
        AddConfetti(root, "WinParticles", {0.0f, 3.0f, 44.0f}, 140, {1.0f, 0.82f, 0.25f, 1.0f}, 9.0f);
    platform->frontWinParticles =
        AddConfetti(root, "FrontWinParticles", {0.0f, 0.2f, 3.0f}, 80, {1.0f, 1.0f, 1.0f, 1.0f}, 6.0f);
}

}  // namespace

// Platforms refer to the other templates by name, so the order of these calls does not matter as
// long as all three are done before a platform's first frame.
void RegisterPlatformTemplates(engine::Templates& templates) {
    templates.Register(level_templates::kPlatform, BuildPlatform);
    RegisterObstacleTemplates(templates);
    RegisterPickupTemplates(templates);
}

}  // namespace hoop
