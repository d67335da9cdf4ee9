#include "level/PickupTemplates.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "level/Booster.h"
#include "level/Gem.h"
#include "level/PlatformTemplates.h"
#include "level/SphereToCollect.h"
#include "level/TemplateKit.h"
#include "snake/BallOutline.h"
#include "snake/Layers.h"

namespace hoop {

namespace {

namespace names = level_templates;

constexpr float kBallRadius = 0.25f;    // as the snake's own balls
constexpr float kGlowDepthPull = 0.7f;  // about half the glow: past the floor, short of the obstacle ahead
const glm::vec4 kGemColor{0.62f, 0.35f, 1.0f, 1.0f};
const glm::vec4 kBoosterColor{1.0f, 0.8f, 0.1f, 1.0f};

// One mesh for every loose ball, so that they all go in one draw; finer than the snake's own,
// with coarser copies for far views and a disc turned to the light for the shadow map.
struct LooseBallMeshes {
    std::shared_ptr<engine::Mesh> mesh = engine::MeshBuilder::Geosphere(kBallRadius, 6);
    std::vector<engine::DetailLevel> details = engine::MeshBuilder::GeosphereDetails(kBallRadius, 6);
    std::shared_ptr<engine::Mesh> shadow = engine::MeshBuilder::Disc(kBallRadius, 0.0f, 0.0f, 16);
};

const LooseBallMeshes& LooseBall() {
    static const LooseBallMeshes meshes;
    return meshes;
}

// A loose ball resting on the floor, in the snake's colour, with a soft glow behind it.
void BuildDiamond(engine::GameObject& root) {
    root.SetLayer(layers::kObstacle);
    auto* pickup = root.AddComponent<SphereToCollect>();
    pickup->collectParticlesTemplate = names::kCollectParticles;
    auto* trigger = root.AddComponent<engine::SphereCollider>(0.35f);
    trigger->SetCenter({0.0f, 0.3f, 0.0f});
    trigger->SetTrigger(true);
    pickup->coll = trigger;

    engine::GameObject& body = kit::Child(root, "Mesh", {0.0f, kBallRadius, 0.0f});
    pickup->mesh = kit::AddRenderer(body, LooseBall().mesh, kit::BallMaterial(root.scene()));
    pickup->mesh->SetDetailLevels(LooseBall().details);
    pickup->mesh->SetShadowMesh(LooseBall().shadow);
    pickup->mesh->SetShadowFacesLight(true);
    pickup->outline = AddBallOutline(body, kBallRadius);

    engine::GameObject& halo = kit::Child(root, "Glow", {0.0f, 0.35f, 0.0f});
    auto* glow = halo.AddComponent<engine::SpriteRenderer>(kit::GlowTexture());
    glow->SetSize({1.3f, 1.3f});
    glow->SetBillboard(true);
    glow->SetBlend(engine::Material::Blend::Additive);
    glow->SetColor({1.0f, 1.0f, 1.0f, 0.45f});
    // Tested as if nearer the camera: the floor under it never cuts its lower half off, and an
    // obstacle in front still hides it.
    glow->SetDepthPull(kGlowDepthPull);
    pickup->glow = glow;
}

// A burst left where something was taken; it clears itself away.
void BuildBurst(engine::GameObject& root, const glm::vec4& color, int count) {
    engine::ParticleSettings s = kit::Burst(count, color);
    s.playOnAwake = true;
    kit::AddParticles(root, s);
    root.scene().Destroy(&root, 1.5f);
}

// A flat pad with two arrows pointing along the run. The platform lays it down with a turn of
// -90 degrees about x, so its local -y points forward and its local +z up.
void BuildBooster(engine::GameObject& root) {
    root.SetLayer(layers::kObstacle);
    root.AddComponent<Booster>();
    root.AddComponent<engine::BoxCollider>(glm::vec3(1.0f, 1.2f, 0.6f))->SetTrigger(true);

    static const auto pad = kit::Lit("BoosterPad", {0.15f, 0.15f, 0.2f, 1.0f}, 0.6f, 0.3f);
    static const auto arrows = [] {
        auto m = kit::Lit("BoosterArrows", kBoosterColor, 0.7f, 0.4f);
        m->SetEmission(glm::vec3(kBoosterColor) * 0.6f);
        return m;
    }();
    kit::AddRenderer(kit::Child(root, "Pad", {0.0f, 0.0f, -0.08f}),
                     engine::MeshBuilder::RoundedBox({1.0f, 1.2f, 0.05f}, 0.02f), pad);
    std::vector<kit::MeshPart> chevrons;
    for (float tip : {-0.45f, -0.05f})
        for (float side : {-1.0f, 1.0f})
            chevrons.push_back({engine::MeshBuilder::Box({0.36f, 0.09f, 0.03f}),
                                {side * 0.14f, tip + 0.1f, 0.0f},
                                engine::Transform::FromEuler({0.0f, 0.0f, side * 35.0f})});
    kit::AddRenderer(kit::Child(root, "Arrows", {0.0f, 0.0f, -0.04f}), kit::Merge("BoosterArrows", chevrons),
                     arrows);
}

// A cut gem floating over its spot.
void BuildGem(engine::GameObject& root) {
    root.SetLayer(layers::kObstacle);
    auto* gem = root.AddComponent<Gem>();
    gem->plusGemTemplate = names::kPlusGem;
    gem->collectParticlesTemplate = names::kGemParticles;
    auto* trigger = root.AddComponent<engine::SphereCollider>(0.4f);
    trigger->SetCenter({0.0f, 0.3f, 0.0f});
    trigger->SetTrigger(true);
    gem->coll = trigger;
    static const auto facets = [] {
        auto m = kit::Lit("Gem", kGemColor, 0.9f, 0.6f);
        m->SetEmission(glm::vec3(kGemColor) * 0.25f);
        return m;
    }();
    gem->mesh =
        kit::AddRenderer(kit::Child(root, "Mesh", {0.0f, 0.3f, 0.0f}), kit::Gem(0.22f, 0.5f, 6), facets);
}

void BuildPlusGem(engine::GameObject& root) {
    auto* label = root.AddComponent<engine::TextLabel>("+1");
    label->SetFontSize(0.7f);
    label->SetMaxScreenHeight(kit::kPlusLabelPixels);
    label->SetBillboard(true);
    label->SetColor({0.85f, 0.7f, 1.0f, 1.0f});
    label->SetOutline(0.08f, {0.1f, 0.0f, 0.2f, 0.5f});
}

}  // namespace

void RegisterPickupTemplates(engine::Templates& templates) {
    templates.Register(names::kDiamond, BuildDiamond);
    // The pick-up's burst takes the snake's colour of the moment.
    templates.Register(names::kCollectParticles, [](engine::GameObject& root) {
        BuildBurst(root, kit::BallMaterial(root.scene())->color(), 18);
    });
    templates.Register(names::kBooster, BuildBooster);
    templates.Register(names::kGem, BuildGem);
    templates.Register(names::kGemParticles,
                       [](engine::GameObject& root) { BuildBurst(root, kGemColor, 22); });
    templates.Register(names::kPlusGem, BuildPlusGem);
}

}  // namespace hoop
