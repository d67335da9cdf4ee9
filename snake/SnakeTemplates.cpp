#include "snake/SnakeTemplates.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Scene.h"
#include "snake/BallOutline.h"
#include "snake/Layers.h"
#include "snake/Player.h"
#include "snake/Snake.h"
#include "snake/Sphere.h"

namespace hoop {

namespace {

constexpr float kBallRadius = Sphere::kRadius;
// Each level keeps its outline within a pixel of a circle where it is used, the finest up to a
// radius of about 87 pixels, nearer than the camera comes. The former 16 x 12 ball strayed as far
// at 37 pixels and further above.
constexpr int kBallFrequency = 5;
constexpr float kOutlinePixels = 1.0f;

const std::shared_ptr<engine::Mesh>& BallMesh() {
    static const auto mesh = engine::MeshBuilder::Geosphere(kBallRadius, kBallFrequency);
    return mesh;
}

// Coarser balls for far or small views: a long chain is mostly balls a few dozen pixels wide.
const std::vector<engine::DetailLevel>& BallDetails() {
    static const auto levels =
        engine::MeshBuilder::GeosphereDetails(kBallRadius, kBallFrequency, kOutlinePixels);
    return levels;
}

// A disc turned to the light casts the ball's shadow with 16 triangles, its outline within a
// fiftieth of the radius of a circle's.
const std::shared_ptr<engine::Mesh>& BallShadowMesh() {
    static const auto mesh = engine::MeshBuilder::Disc(kBallRadius, 0.0f, 0.0f, 16);
    return mesh;
}

// Stand-in until the controller hands out the skin's material.
const std::shared_ptr<engine::Material>& DefaultBallMaterial() {
    static const auto material = engine::Material::Create("Ball", {1.0f, 1.0f, 1.0f, 1.0f});
    return material;
}

engine::ParticleSettings BurstSettings() {
    engine::ParticleSettings s;
    s.duration = 0.5f;
    s.startLifetime = {0.35f, 0.6f};
    s.startSpeed = {2.0f, 4.5f};
    s.startSize = {0.08f, 0.16f};
    s.endSizeFactor = 0.2f;
    s.gravityModifier = 0.6f;
    s.drag = 1.5f;
    s.bursts = {{0.0f, 18}};
    s.shape = engine::ParticleShape::Sphere;
    s.shapeRadius = kBallRadius;
    return s;
}

engine::ParticleSettings FeverSettings() {
    engine::ParticleSettings s;
    s.duration = 1.0f;
    s.looping = true;
    s.startLifetime = {0.25f, 0.45f};
    s.startSpeed = {0.2f, 0.6f};
    s.startSize = {0.06f, 0.12f};
    s.startColor = {1.0f, 0.75f, 0.25f, 0.9f};
    s.rateOverTime = 24.0f;
    s.shape = engine::ParticleShape::Sphere;
    s.shapeRadius = kBallRadius * 0.8f;
    return s;
}

void BuildSphere(engine::GameObject& root) {
    engine::Scene& scene = root.scene();
    root.SetLayer(layers::kFollowBall);
    auto* sphere = root.AddComponent<Sphere>();

    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetMass(1.0f);
    body->SetDrag(0.1f);
    body->SetAngularDrag(0.5f);
    sphere->rigid = body;
    auto* collider = root.AddComponent<engine::SphereCollider>();
    collider->SetRadius(kBallRadius);
    collider->SetMaterial({0.4f, 0.1f});
    sphere->coll = collider;

    // The visible ball sits on a child so that the fly-in can move it while the body stays put.
    engine::GameObject* meshNode = scene.CreateObject("Mesh", &root.transform());
    sphere->mesh = meshNode->AddComponent<engine::MeshRenderer>(BallMesh(), DefaultBallMaterial());
    sphere->mesh->SetShadowMesh(BallShadowMesh());
    sphere->mesh->SetShadowFacesLight(true);
    sphere->mesh->SetDetailLevels(BallDetails());
    sphere->outline = AddBallOutline(*meshNode, kBallRadius);

    auto* trail = root.AddComponent<engine::TrailRenderer>();
    trail->SetTime(0.18f);
    // Thin at the ball, so the ribbon the camera sees from behind does not lie across the ball.
    trail->SetWidth(0.12f, 0.3f);
    trail->SetColor({1.0f, 1.0f, 1.0f, 0.4f});
    sphere->trail = trail;

    engine::GameObject* burst = scene.CreateObject("Burst", &root.transform());
    sphere->explodeParticles = burst->AddComponent<engine::ParticleSystem>(BurstSettings());
    engine::GameObject* fever = scene.CreateObject("Fever", &root.transform());
    sphere->feverParticles = fever->AddComponent<engine::ParticleSystem>(FeverSettings());

    engine::GameObject* marker = scene.CreateObject("TrackingPoint", &root.transform());
    auto* sprite = marker->AddComponent<engine::SpriteRenderer>();
    sprite->SetSize({0.3f, 0.3f});
    sprite->SetBillboard(true);
    sprite->SetColor({1.0f, 0.2f, 0.3f, 1.0f});
    sprite->SetEnabled(false);
    sphere->TESTING_trackingPoint = sprite;
}

void BuildSnake(engine::GameObject& root) {
    auto* snake = root.AddComponent<Snake>();
    engine::GameObject* labelNode = root.scene().CreateObject("Count", &root.transform());
    labelNode->transform().SetLocalPosition({0.0f, 0.75f, 0.0f});
    auto* label = labelNode->AddComponent<engine::TextLabel>("1");
    label->SetFontSize(0.45f);
    label->SetBillboard(true);
    label->SetOutline(0.08f, {0.0f, 0.0f, 0.0f, 0.35f});
    labelNode->SetActive(false);  // the snake shows it on its first frame
    snake->countLabel = label;
}

void BuildPlayer(engine::GameObject& root) {
    auto* player = root.AddComponent<Player>();
    // The camera waits for the snake to set off, so that the swoop between platforms lands it.
    player->followCam = false;
    player->isMoving = false;
    player->initialSpeed = 0.0f;
}

// The snake puts the label over its count, so the text stands centred on the label's point.
void BuildPlusLabel(engine::GameObject& root) {
    engine::GameObject* text = root.scene().CreateObject("Text", &root.transform());
    auto* label = text->AddComponent<engine::TextLabel>("+1");
    label->SetFontSize(0.5f);
    label->SetMaxScreenHeight(64.0f);  // pixels: near the camera it stops growing
    label->SetBillboard(true);
    label->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    label->SetOutline(0.08f, {0.0f, 0.0f, 0.0f, 0.3f});
}

}  // namespace

void RegisterSnakeTemplates(engine::Templates& templates) {
    templates.Register("Sphere", BuildSphere);
    templates.Register("Snake", BuildSnake);
    templates.Register("Player", BuildPlayer);
    templates.Register("PlusSphere", BuildPlusLabel);
}

}  // namespace hoop
