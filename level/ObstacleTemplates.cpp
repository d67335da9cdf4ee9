#include "level/ObstacleTemplates.h"

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConvexHullCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "level/AnimationPlayer.h"
#include "level/Obstacle.h"
#include "level/ObstacleAxe.h"
#include "level/ObstacleGap.h"
#include "level/ObstacleMoving.h"
#include "level/ObstacleMovingBase.h"
#include "level/ObstaclePop.h"
#include "level/ObstaclePopBase.h"
#include "level/PlatformTemplates.h"
#include "level/TemplateKit.h"
#include "snake/Layers.h"

namespace hoop {

namespace {

namespace names = level_templates;

// Every obstacle body is a block on layer 9 with its look on a child; its break effect is a
// burst of chips in the colour the block showed.
engine::ParticleSystem* AddBreakEffect(engine::GameObject& body, const char* name, const glm::vec3& at) {
    engine::GameObject& object = kit::Child(body, name, at);
    engine::ParticleSettings s = kit::Burst(30, glm::vec4(1.0f));
    s.shape = engine::ParticleShape::Hemisphere;
    s.shapeRadius = 0.35f;
    s.startSpeed = {2.5f, 6.0f};
    s.startSize = {0.12f, 0.26f};
    s.startLifetime = {0.6f, 1.0f};
    s.gravityModifier = 1.6f;
    s.drag = 0.5f;
    s.angularVelocity = {-400.0f, 400.0f};
    s.endColorFactor = {1.0f, 1.0f, 1.0f, 1.0f};
    s.endSizeFactor = 0.2f;
    return kit::AddParticles(object, s, engine::MeshBuilder::Box(glm::vec3(1.0f)));
}

template <class T>
T* AddObstacle(engine::GameObject& body, const std::string& templateName, engine::Collider* coll,
               engine::MeshRenderer* mesh, const glm::vec3& centre) {
    body.SetLayer(layers::kObstacle);
    auto* obstacle = body.AddComponent<T>();
    obstacle->templateName = templateName;
    obstacle->plusTemplate = names::kPlusObstacle;
    obstacle->coll = coll;
    obstacle->mesh = mesh;
    obstacle->explodeParticles = AddBreakEffect(body, "Break", centre);
    return obstacle;
}

// A block of `size` standing on the object's origin, its look on a "Mesh" child.
template <class T>
T* AddBlock(engine::GameObject& body, const std::string& templateName, const glm::vec3& size,
            float rounding) {
    const glm::vec3 centre(0.0f, size.y * 0.5f, 0.0f);
    auto* coll = body.AddComponent<engine::BoxCollider>(size);
    coll->SetCenter(centre);
    engine::GameObject& look = kit::Child(body, "Mesh", centre);
    auto* mesh = kit::AddRenderer(look, engine::MeshBuilder::RoundedBox(size, rounding),
                                  kit::ObstacleMaterial(body.scene()));
    return AddObstacle<T>(body, templateName, coll, mesh, centre);
}

void MakeKinematic(engine::GameObject& body) {
    auto* rigid = body.AddComponent<engine::Rigidbody>();
    rigid->SetKinematic(true);
    rigid->SetUseGravity(false);
}

// The base's trigger lies across the whole platform just past its blocks, so the ball that got
// by sets it off; its layer is one the balls take no action on and a chained ball still meets.
void AddBaseTrigger(engine::GameObject& root, float blockDepth) {
    root.SetLayer(layers::kObstacleSensor);
    auto* trigger = root.AddComponent<engine::BoxCollider>(glm::vec3(4.5f, 1.0f, 1.0f));
    trigger->SetCenter({0.0f, 0.5f, blockDepth * 0.5f + 0.65f});
    trigger->SetTrigger(true);
}

void BuildStandardBlock(engine::GameObject& root) {
    AddBlock<Obstacle>(root, root.name(), {1.0f, 0.8f, 0.6f}, 0.1f);
}

// A low log lying across the run, nearly two lanes long.
void BuildLog(engine::GameObject& root) {
    constexpr float kRadius = 0.22f;
    constexpr float kLength = 1.8f;
    const glm::vec3 centre(0.0f, kRadius, 0.0f);
    auto* coll = root.AddComponent<engine::CapsuleCollider>(kRadius, kLength, 0);
    coll->SetCenter(centre);
    engine::GameObject& look = kit::Child(root, "Mesh", centre);
    look.transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    auto* mesh = kit::AddRenderer(look, engine::MeshBuilder::Capsule(kRadius, kLength),
                                  kit::ObstacleMaterial(root.scene()));
    AddObstacle<Obstacle>(root, root.name(), coll, mesh, centre);
}

// Three spikes in a row on a low plate.
void BuildSpikes(engine::GameObject& root) {
    std::vector<kit::MeshPart> spikes;
    for (float x : {-0.45f, 0.0f, 0.45f})
        spikes.push_back({engine::MeshBuilder::Cone(0.22f, 0.7f, 16), {x, 0.05f, 0.0f}});
    const auto spikeMesh = kit::Merge("Spikes", spikes);
    std::vector<glm::vec3> points;
    for (const engine::Vertex& v : spikeMesh->vertices()) points.push_back(v.position);
    auto* coll = root.AddComponent<engine::MeshCollider>(points, spikeMesh->indices());
    engine::GameObject& look = kit::Child(root, "Mesh");
    auto* mesh = kit::AddRenderer(look, spikeMesh, kit::ObstacleMaterial(root.scene()));
    engine::GameObject& plate = kit::Child(look, "Plate", {0.0f, 0.025f, 0.0f});
    kit::AddRenderer(plate, engine::MeshBuilder::RoundedBox({1.4f, 0.05f, 0.5f}, 0.02f),
                     kit::ObstacleMaterial(root.scene()));
    AddObstacle<Obstacle>(root, root.name(), coll, mesh, {0.0f, 0.3f, 0.0f});
}

// A block sweeping across the platform on a kinematic body, low enough to vanish when it sinks.
void BuildMovingBlock(engine::GameObject& root) {
    constexpr glm::vec3 kSize(1.0f, 0.6f, 0.6f);
    auto* base = root.AddComponent<ObstacleMovingBase>();
    base->templateName = root.name();
    AddBaseTrigger(root, kSize.z);
    engine::GameObject& block = kit::Child(root, "Block");
    MakeKinematic(block);
    base->obstacle = AddBlock<ObstacleMoving>(block, root.name(), kSize, 0.1f);
}

// Five blocks side by side across the platform, popping up and down in two opposite phases. They
// stand a little below the floor so that, flattened, they lie under it.
void BuildPopGroup(engine::GameObject& root) {
    constexpr glm::vec3 kSize(0.8f, 0.6f, 0.6f);
    auto* base = root.AddComponent<ObstaclePopBase>();
    base->templateName = root.name();
    AddBaseTrigger(root, kSize.z);
    for (int i = 0; i < 5; ++i) {
        engine::GameObject& block =
            kit::Child(root, "Block" + std::to_string(i), {0.9f * static_cast<float>(i - 2), -0.1f, 0.0f});
        MakeKinematic(block);
        base->obstacles.push_back(AddBlock<ObstaclePop>(block, root.name(), kSize, 0.08f));
    }
}

// A tower with a crown of merlons: the turn shows in the crown.
void BuildChessTower(engine::GameObject& root) {
    std::vector<kit::MeshPart> parts{{engine::MeshBuilder::Cylinder(0.42f, 0.2f, 24), {0.0f, 0.1f, 0.0f}},
                                     {engine::MeshBuilder::Cylinder(0.32f, 0.7f, 24), {0.0f, 0.55f, 0.0f}},
                                     {engine::MeshBuilder::Cylinder(0.4f, 0.12f, 24), {0.0f, 0.96f, 0.0f}}};
    for (int i = 0; i < 4; ++i) {
        const glm::quat turn = engine::Transform::FromEuler({0.0f, 90.0f * static_cast<float>(i), 0.0f});
        parts.push_back(
            {engine::MeshBuilder::Box({0.16f, 0.16f, 0.2f}), turn * glm::vec3(0.0f, 1.1f, 0.3f), turn});
    }
    const auto look = kit::Merge("ChessTower", parts);
    std::vector<glm::vec3> points;
    for (const engine::Vertex& v : look->vertices()) points.push_back(v.position);
    auto* coll = root.AddComponent<engine::ConvexHullCollider>(points);
    auto* mesh = kit::AddRenderer(kit::Child(root, "Mesh"), look, kit::ObstacleMaterial(root.scene()));
    AddObstacle<Obstacle>(root, root.name(), coll, mesh, {0.0f, 0.6f, 0.0f});
}

// A horse's head on a round foot, looking along its own +z.
void BuildChessKnight(engine::GameObject& root) {
    const glm::quat lean = engine::Transform::FromEuler({-20.0f, 0.0f, 0.0f});
    const std::vector<kit::MeshPart> parts{
        {engine::MeshBuilder::Cylinder(0.42f, 0.2f, 24), {0.0f, 0.1f, 0.0f}},
        {engine::MeshBuilder::RoundedBox({0.4f, 0.75f, 0.45f}, 0.1f), {0.0f, 0.55f, -0.05f}, lean},
        {engine::MeshBuilder::RoundedBox({0.34f, 0.3f, 0.55f}, 0.1f), {0.0f, 0.9f, 0.18f}},
        {engine::MeshBuilder::Cone(0.07f, 0.18f, 8), {0.0f, 1.02f, -0.02f}},
    };
    const auto look = kit::Merge("ChessKnight", parts);
    std::vector<glm::vec3> points;
    for (const engine::Vertex& v : look->vertices()) points.push_back(v.position);
    auto* coll = root.AddComponent<engine::MeshCollider>(points, look->indices());
    auto* mesh = kit::AddRenderer(kit::Child(root, "Mesh"), look, kit::ObstacleMaterial(root.scene()));
    AddObstacle<Obstacle>(root, root.name(), coll, mesh, {0.0f, 0.6f, 0.0f});
}

// A short wall piece: in a row half a unit apart they close up into a corridor wall.
void BuildLabyrinthWall(engine::GameObject& root) {
    AddBlock<Obstacle>(root, root.name(), {0.3f, 0.6f, 0.55f}, 0.05f);
}

AnimationClip AxeSwing() {
    // A pendulum across the run: out to one side and back in two seconds.
    AnimationClip clip;
    clip.name = ObstacleAxe::kSwingState;
    clip.length = 2.0f;
    clip.loop = true;
    clip.curves.push_back(
        {"Pivot", AnimatedProperty::EulerZ, {{0.0f, -55.0f}, {1.0f, 55.0f}, {2.0f, -55.0f}}});
    return clip;
}

// An axe hung from a gantry over the platform. Only the swinging part is an obstacle.
void BuildAxe(engine::GameObject& root) {
    constexpr float kPivotHeight = 3.2f;
    constexpr float kArm = 2.55f;  // pivot to the head's centre
    constexpr float kPost = 2.55f;
    root.SetLayer(layers::kSurface);
    auto* player = root.AddComponent<AnimationPlayer>();
    player->clips.push_back(AxeSwing());

    const std::vector<kit::MeshPart> gantry{
        {engine::MeshBuilder::RoundedBox({0.2f, kPivotHeight + 0.2f, 0.2f}, 0.04f),
         {-kPost, (kPivotHeight + 0.2f) * 0.5f, 0.0f}},
        {engine::MeshBuilder::RoundedBox({0.2f, kPivotHeight + 0.2f, 0.2f}, 0.04f),
         {kPost, (kPivotHeight + 0.2f) * 0.5f, 0.0f}},
        {engine::MeshBuilder::RoundedBox({2.0f * kPost + 0.2f, 0.2f, 0.2f}, 0.04f),
         {0.0f, kPivotHeight + 0.1f, 0.0f}},
    };
    static const auto iron = kit::Lit("AxeIron", {0.32f, 0.33f, 0.38f, 1.0f}, 0.6f, 0.2f);
    kit::AddRenderer(kit::Child(root, "Gantry"), kit::Merge("Gantry", gantry), iron);

    engine::GameObject& pivot = kit::Child(root, "Pivot", {0.0f, kPivotHeight, 0.0f});
    engine::GameObject& blade = kit::Child(pivot, "Blade");
    MakeKinematic(blade);
    const glm::vec3 headCentre(0.0f, -kArm, 0.0f);
    auto* coll = blade.AddComponent<engine::BoxCollider>(glm::vec3(0.95f, 0.8f, 0.14f));
    coll->SetCenter(headCentre);

    engine::GameObject& head = kit::Child(blade, "Head", headCentre);
    const glm::quat upright = engine::Transform::FromEuler({90.0f, 0.0f, 0.0f});
    const std::vector<kit::MeshPart> headParts{
        {engine::MeshBuilder::Disc(0.45f, 0.0f, 0.08f, 32), {0.0f, -0.02f, 0.0f}, upright},
        {engine::MeshBuilder::RoundedBox({0.3f, 0.3f, 0.12f}, 0.04f), {0.0f, 0.3f, 0.0f}},
    };
    engine::GameObject& haft = kit::Child(blade, "Haft", {0.0f, -kArm * 0.5f, 0.0f});
    auto* axe = AddObstacle<ObstacleAxe>(
        blade, root.name(), coll,
        kit::AddRenderer(head, kit::Merge("AxeHead", headParts), kit::ObstacleMaterial(root.scene())),
        headCentre);
    axe->anim = player;
    axe->mesh2 = kit::AddRenderer(haft, engine::MeshBuilder::Cylinder(0.05f, kArm, 12), iron);
    axe->explodeParticles2 = AddBreakEffect(blade, "Break2", {0.0f, -kArm * 0.5f, 0.0f});
}

// A hole in the floor: the trigger (layer 14) takes the balls, the platform opens the floor
// around it, and a dark shaft below swallows them.
void BuildGap(engine::GameObject& root) {
    constexpr glm::vec3 kTrigger(0.8f, 0.6f, 0.8f);
    constexpr float kShaftDepth = 2.5f;
    constexpr float kWall = 0.05f;
    root.SetLayer(layers::kGap);
    root.AddComponent<ObstacleGap>();
    auto* trigger = root.AddComponent<engine::BoxCollider>(kTrigger);
    trigger->SetCenter({0.0f, kTrigger.y * 0.5f, 0.0f});
    trigger->SetTrigger(true);

    const float half = kTrigger.x * 0.5f + ObstacleGap::kHoleMargin - kWall * 0.5f;
    const float open = 2.0f * (half + kWall * 0.5f);
    const float y = -kShaftDepth * 0.5f;
    const std::vector<kit::MeshPart> shaft{
        {engine::MeshBuilder::Box({kWall, kShaftDepth, open}), {-half, y, 0.0f}},
        {engine::MeshBuilder::Box({kWall, kShaftDepth, open}), {half, y, 0.0f}},
        {engine::MeshBuilder::Box({open, kShaftDepth, kWall}), {0.0f, y, -half}},
        {engine::MeshBuilder::Box({open, kShaftDepth, kWall}), {0.0f, y, half}},
        {engine::MeshBuilder::Box({open, kWall, open}), {0.0f, -kShaftDepth, 0.0f}},
    };
    static const auto dark = [] {
        auto m = kit::Lit("GapShaft", {0.05f, 0.05f, 0.08f, 1.0f}, 0.0f, 0.0f);
        m->SetDoubleSided(true);
        return m;
    }();
    auto* renderer = kit::AddRenderer(kit::Child(root, "Shaft"), kit::Merge("GapShaft", shaft), dark);
    renderer->SetCastShadows(false);
}

void BuildPlusLabel(engine::GameObject& root) {
    auto* label = root.AddComponent<engine::TextLabel>("+1");
    label->SetFontSize(0.6f);
    label->SetMaxScreenHeight(kit::kPlusLabelPixels);
    label->SetBillboard(true);
    label->SetColor({1.0f, 0.95f, 0.6f, 1.0f});
    label->SetOutline(0.08f, {0.0f, 0.0f, 0.0f, 0.45f});
}

}  // namespace

void RegisterObstacleTemplates(engine::Templates& templates) {
    const std::vector<engine::Templates::Builder> normal{BuildStandardBlock, BuildLog, BuildSpikes,
                                                         BuildMovingBlock, BuildPopGroup};
    for (std::size_t i = 0; i < normal.size() && i < names::kObstacles.size(); ++i)
        templates.Register(names::kObstacles[i], normal[i]);
    templates.Register(names::kChessObstacles[0], BuildChessTower);
    templates.Register(names::kChessObstacles[1], BuildChessKnight);
    templates.Register(names::kLabyrinthWall, BuildLabyrinthWall);
    templates.Register(names::kAxe, BuildAxe);
    templates.Register(names::kGap, BuildGap);
    templates.Register(names::kPlusObstacle, BuildPlusLabel);
}

}  // namespace hoop
