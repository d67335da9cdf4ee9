/*
 * Creates the objects, components and settings of a run and joins them by plain pointers. The
 * build goes from physics layers and templates to the camera, then to the screens, which need the
 * camera, and then to the controller, which is given parts of both. RunContext receives the
 * camera, materials and sprites that the run shares. AddTuningPanel reads the camera back from
 * there, so it has to come after BuildGameScene.
 */
#include "game/GameScene.h"

#include <memory>

#include "audio/SoundTemplate.h"
#include "core/GameLook.h"
#include "core/Main.h"
#include "core/RunContext.h"
#include "core/TESTING_ThumbTracking.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "game/GamePlay.h"
#include "game/TESTINGPanel.h"
#include "level/PlatformTemplates.h"
#include "level/RingTemplates.h"
#include "services/PublisherSettings.h"
#include "snake/Layers.h"
#include "snake/SnakeTemplates.h"
#include "ui/BossBar.h"
#include "ui/EndGameUI.h"
#include "ui/GameScreens.h"
#include "ui/InApp.h"
#include "ui/LivesBar.h"
#include "ui/ProgressBar.h"
#include "ui/ReviveButton.h"
#include "ui/UI.h"

namespace hoop {

namespace {

// A booster or a carried-over chain adds a few; a level built for a crowd adds hundreds at once.
constexpr std::size_t kPreparedBalls = 800;
constexpr float kCameraTilt = 12.0f;  // degrees down towards the track; the far ring sits under the HUD

// The text hangs below the label's own point (which sits a unit over the camera's line of sight),
// so during the swoop's tilt it passes through the middle of the screen, not over the score.
void BuildFeverLabel(engine::GameObject& root) {
    engine::GameObject* text = root.scene().CreateObject("Text", &root.transform());
    text->transform().SetLocalPosition({0.0f, -1.5f, 0.0f});
    auto* label = text->AddComponent<engine::TextLabel>("FEVER!");
    label->SetFontSize(0.32f);
    label->SetBillboard(true);
    label->SetColor({1.0f, 0.55f, 0.15f, 1.0f});
    label->SetOutline(0.1f, {1.0f, 1.0f, 1.0f, 0.9f});
}

// At 40 lines a second living at most 0.4 seconds, about 16 are alive at once. A line covers
// between 4 and 8.8 units in its life. World space lets lines already emitted keep their own path
// while the camera carries the emitter on.
engine::ParticleSettings SpeedLines() {
    engine::ParticleSettings s;
    s.looping = true;
    s.duration = 1.0f;
    s.rateOverTime = 40.0f;
    s.startLifetime = {0.25f, 0.4f};
    s.startSpeed = {-22.0f, -16.0f};
    s.startSize = {0.03f, 0.05f};
    s.startColor = {1.0f, 1.0f, 1.0f, 0.55f};
    s.shape = engine::ParticleShape::Box;
    s.boxSize = {6.0f, 4.0f, 0.5f};
    s.space = engine::ParticleSpace::World;
    return s;
}

}  // namespace

void ConfigurePhysicsLayers(engine::PhysicsWorld& physics) {
    // The nested loops cover each pairing of the three layers, a layer with itself included. Pairs
    // not named in this function keep the physics world's own setting, so lead and follow balls
    // still meet the solids as that setting says.
    const int balls[] = {layers::kLeadBall, layers::kFollowBall, layers::kFalling};
    for (int a : balls)
        for (int b : balls) physics.SetLayerCollision(a, b, false);
    for (int solid : {layers::kSurface, layers::kJump, layers::kObstacle, layers::kGap})
        physics.SetLayerCollision(layers::kFalling, solid, false);
}

void RegisterGameTemplates(engine::Scene& scene) {
    engine::Templates& templates = scene.templates();
    RegisterSnakeTemplates(templates);
    RegisterPlatformTemplates(templates);
    RegisterRingTemplates(templates);
    RegisterSoundTemplate(templates);
    templates.Register("PlusFever", BuildFeverLabel);
}

void BuildGameScene(engine::Scene& scene) {
    scene.MakeActive();
    auto* physics = scene.AddSystem(std::make_unique<engine::PhysicsWorld>(scene));
    // Set before any object is created, so no ball ever exists under other collision rules.
    ConfigurePhysicsLayers(*physics);
    RegisterGameTemplates(scene);
    // Balls ahead for the largest burst a chain takes in one frame, so that it does not stall
    // the frame building them.
    scene.pool().Prepare("Sphere", kPreparedBalls);

    engine::GameObject* cameraObject = scene.CreateObject("Main Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetFieldOfView(60.0f);
    cameraObject->transform().SetPositionAndRotation(CameraRig::kCameraStart,
                                                     engine::Transform::FromEuler({kCameraTilt, 0.0f, 0.0f}));
    // A child of the camera, like the backdrop below, so it travels along without any code moving
    // it; its place is 9 units in front.
    engine::GameObject* speed = scene.CreateObject("Speed Lines", &cameraObject->transform());
    speed->transform().SetLocalPosition({0.0f, 0.0f, 9.0f});
    auto* speedParticles = speed->AddComponent<engine::ParticleSystem>(SpeedLines());

    engine::GameObject* sun = scene.CreateObject("Sun");
    auto* light = sun->AddComponent<engine::DirectionalLight>();
    // Mostly downwards and partly along +z, the way the track runs, so shadows fall ahead of what
    // casts them.
    light->SetDirection(glm::normalize(glm::vec3(-0.35f, -1.0f, 0.45f)));
    light->SetShadows(true);
    light->SetShadowStrength(0.45f);

    engine::GameObject* backdropObject = scene.CreateObject("Backdrop", &cameraObject->transform());
    auto* backdrop = backdropObject->AddComponent<engine::SpriteRenderer>();
    backdrop->SetBackdrop(true);

    // Built before the controller because the tutorial, the HUD and the boss bar are handed on
    // from here.
    const GameScreens screens = BuildScreens(scene, *camera);

    engine::GameObject* controller = scene.CreateObject("GamePlay");
    auto* game = controller->AddComponent<GamePlay>();
    // AddComponent has already constructed the controller when these fields are filled, so its
    // constructor cannot rely on them.
    game->tutorial = screens.tutorial;
    game->midGameOffer.speedParticles = speedParticles;
    game->colours.background = backdrop;
    game->colours.obstacleNormalColor = kObstacleColor;
    game->colours.feverColor = kFeverColor;
    RunContext::Pieces pieces;
    pieces.mainCamera = camera;
    pieces.skins = MakeSkinMaterials();
    pieces.backgrounds = MakeBackdropSprites();
    // The same constant is given to the controller as the normal obstacle colour, so a reset
    // brings back exactly the colour the material starts with.
    pieces.obstacleMaterial = engine::Material::Create("Obstacle", kObstacleColor);
    // The pieces are moved from here and must not be used afterwards.
    RunContext::Of(scene).Install(std::move(pieces), game, screens.hud, screens.bossBar);

    auto* inApp = scene.CreateObject("InApp")->AddComponent<InApp>();
    inApp->livesBar = screens.lives;
    // Follows the endGame pointer without a test, so BuildScreens has to have made that screen.
    inApp->reviveButton = screens.endGame->reviveButton;

    auto* ui = scene.CreateObject("UI")->AddComponent<UI>();
    WireScreens(*ui, screens);
}

void AddTuningPanel(engine::Scene& scene) {
    engine::Camera* camera = RunContext::Of(scene).mainCamera;
    engine::GameObject* tracker = scene.CreateObject("ThumbTracking");
    auto* thumb = tracker->AddComponent<TESTING_ThumbTracking>();
    engine::GameObject* marker = scene.CreateObject("Marker", &tracker->transform());
    auto* image = marker->AddComponent<engine::SpriteRenderer>();
    image->SetSprite(engine::Texture::SoftDot(64, 0.8f));
    image->SetSize({0.35f, 0.35f});
    image->SetBillboard(true);
    // Without the depth test the marker is drawn over the track and the balls, and not hidden
    // behind them.
    image->SetDepthTest(false);
    thumb->image = image;
    thumb->camera = camera;
    // Off until the panel's toggle switches it on.
    tracker->SetActive(false);

    auto* panel = scene.CreateObject("TESTING")->AddComponent<TESTINGPanel>();
    panel->thumbTracking = thumb;
    panel->mainCamera = camera;
    // The panel keeps only a pointer, so the settings must outlive it; being static, they last
    // until the program ends and are shared by later calls.
    static const PublisherSettings publisherSettings;
    panel->publisherSettings = &publisherSettings;
}

}  // namespace hoop
