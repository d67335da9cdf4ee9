#include "game/GamePlay.h"

#include <algorithm>

#include "audio/SoundBase.h"
#include "core/GameLook.h"
#include "core/GameStats.h"
#include "core/LevelColor.h"
#include "core/Main.h"
#include "core/TESTING.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/trace/Trace.h"
#include "engine/tween/TweenEngine.h"
#include "level/Platform.h"
#include "level/Rings.h"
#include "level/SphereToCollect.h"
#include "services/PublisherServices.h"
#include "snake/Player.h"
#include "snake/Sphere.h"
#include "ui/BossBar.h"
#include "ui/ProgressBar.h"
#include "ui/Tutorial.h"
#include "ui/UI.h"

namespace hoop {

namespace {
template <class T>
const T* ClampedPick(const std::vector<T>& list, int index) {
    if (list.empty()) return nullptr;
    return &list[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1))];
}
}  // namespace

void GamePlay::Awake() {
    Instance = this;
    RunControl::Instance = this;
}

void GamePlay::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    if (RunControl::Instance == this) RunControl::Instance = nullptr;
}

void GamePlay::Start() {
    UpdateBackground();
    UpdateSkin();
}

// ---- Set-up and level assembly ----

void GamePlay::GetColor() {
    const int counter = GameStats::spawnCounter;
    if (TESTING* panel = TESTING::Instance; panel && counter >= 0 &&
                                            counter < static_cast<int>(panel->platformColors.size()) &&
                                            counter < static_cast<int>(panel->randomColors.size()) &&
                                            !panel->randomColors[static_cast<std::size_t>(counter)]) {
        GameStats::color = panel->platformColors[static_cast<std::size_t>(counter)];
        return;
    }
    GameStats::color = LevelColor(Main::level(), counter, Main::skin());
}

void GamePlay::UpdateSkin() {
    if (const auto* skin = ClampedPick(skins, Main::skin()); skin && *skin)
        sphereColorMaterial = (*skin)->Clone();
    else if (!sphereColorMaterial)
        sphereColorMaterial = engine::Material::Create("Ball", glm::vec4(1.0f));
    normalColor = sphereColorMaterial->color();
    normalColorOrigin = normalColor;
    feverColorOrigin = feverColor;
    if (Platform* p = platform.get())
        for (SphereToCollect* loose : p->sphereToCollects)
            if (loose && loose->mesh) loose->mesh->SetMaterial(sphereColorMaterial);
    for (Sphere* ball : allSpheres) {
        if (!ball) continue;
        if (ball->mesh) ball->mesh->SetMaterial(sphereColorMaterial);
        if (ball->explodeParticles) ball->explodeParticles->SetMaterial(sphereColorMaterial);
    }
    GetColor();
    if (Platform* p = platform.get()) p->UpdateColor();
    if (Rings* r = rings.get()) r->UpdateColor();
}

void GamePlay::UpdateBackground() {
    if (background)
        if (const auto* sprite = ClampedPick(backgrounds, Main::background())) background->SetSprite(*sprite);
    // The fog fades the far track into the backdrop's own colour.
    if (const Backdrop* look = ClampedPick(Backdrops(), Main::background())) {
        engine::RenderSettings& settings = engine::RenderWorld::Of(scene()).settings();
        settings.fog = true;
        settings.fogColor = look->fog;
        settings.fogStartDistance = kFogStartDistance;
        settings.fogEndDistance = kFogEndDistance;
        settings.backdropTop = look->top;
        settings.backdropBottom = look->bottom;
    }
}

void GamePlay::DestroyAll() {
    DropRingView();
    if (Platform* p = platform.get()) scene().Destroy(&p->gameObject());
    if (Player* pl = player.get()) scene().Destroy(&pl->gameObject());
    if (Rings* r = rings.get()) scene().Destroy(&r->gameObject());
    platform = nullptr;
    player = nullptr;
    rings = nullptr;
    for (Sphere* ball : allSpheres)
        if (ball) ball->Despawn();
    allSpheres.clear();
}

void GamePlay::CreateBulk() {
    GetColor();
    isTouchDown = false;
    const glm::vec3 offset(0.0f, 0.0f, kPlatformSpacing * static_cast<float>(GameStats::spawnCounterTotal));

    engine::GameObject* platformObject = scene().Spawn(platformTemplate, offset);
    platform = platformObject ? platformObject->GetComponent<Platform>() : nullptr;

    engine::GameObject* playerObject = scene().Spawn(playerTemplate, offset + glm::vec3(0.0f, 0.0f, 0.5f));
    player = playerObject ? playerObject->GetComponent<Player>() : nullptr;

    allSpheres.clear();
    ballsBuilt_ = GameStats::spheresIn > 0 ? GameStats::spheresIn : 1;
    if (player) {
        if (GameStats::spheresIn > 0)
            player->CreateSpheres(GameStats::spheresIn, false);
        else
            player->CreateSpheres(1, true);
    }
    GameStats::spheresIn = 0;
    GameStats::spawnCounter += 1;
    GameStats::spawnCounterTotal += 1;

    std::string ringTemplate;
    ringShape_ = -1;
    if (GameStats::spawnCounter == GameStats::spawnCounterMax + 1) {
        GameStats::isFinish = true;
        if (ProgressBar::Instance) ProgressBar::Instance->Hide();
        if (BossBar::Instance) BossBar::Instance->Show();
        ringTemplate = ringBossTemplate;
        ringKind_ = "boss";
    } else if (GameStats::spawnCounter == GameStats::spawnCounterMax) {
        ringTemplate = ringBossFunnelTemplate;
        ringKind_ = "funnel";
    } else if (!ringShapesTemplates.empty()) {
        ringShape_ = engine::Random::Shared().Range(0, static_cast<int>(ringShapesTemplates.size()));
        ringTemplate = ringShapesTemplates[static_cast<std::size_t>(ringShape_)];
        ringKind_ = "regular";
    }
    engine::GameObject* ringObject = scene().Spawn(ringTemplate, offset + kRingOffset,
                                                   engine::Transform::FromEuler({kRingTilt, 0.0f, 0.0f}));
    rings = ringObject ? ringObject->GetComponent<Rings>() : nullptr;
    platformTracePending_ = true;
}

void GamePlay::TracePlatformBuilt() {
    Platform* p = platform.get();
    if (!platformTracePending_ || !p || !p->started()) return;
    platformTracePending_ = false;
    auto& trace = engine::Trace::Instance();
    if (!trace.enabled()) return;
    engine::EventValue::Array obstacles;
    for (const auto& o : p->placedObstacles)
        obstacles.push_back(engine::EventFields{{"template", o.templateName}, {"x", o.x}, {"z", o.z}});
    engine::EventValue::Array pickups;
    for (const auto& pick : p->placedPickups)
        pickups.push_back(engine::EventFields{{"index", pick.index}, {"x", pick.x}, {"z", pick.z}});
    Player* pl = player.get();
    trace.Emit("platform_built", {{"level", GameStats::level},
                                  {"platform", GameStats::spawnCounter},
                                  {"total", GameStats::spawnCounterTotal},
                                  {"color", {GameStats::color.r, GameStats::color.g, GameStats::color.b}},
                                  {"ring", ringKind_},
                                  {"ring_shape", ringShape_},
                                  {"balls", ballsBuilt_},
                                  {"snakes", pl && pl->hasSecondSnake() ? 2 : 1},
                                  {"obstacles", obstacles},
                                  {"pickups", pickups}});
}

void GamePlay::ResetColours() {
    if (sphereColorMaterial) sphereColorMaterial->SetColor(normalColor);
    ResetObstacleColour();
}

void GamePlay::ResetObstacleColour() {
    if (!obstacleMaterial) return;
    scene().tweens().Kill(obstacleMaterial.get());
    obstacleMaterial->SetColor(obstacleNormalColor);
}

void GamePlay::Reset() {
    DestroyAll();
    ResetColours();
    if (mainCamera) mainCamera->transform().SetPosition(kCameraStart);
    GameStats::Reset(GameStats::state == State::Won);
    GameStats::spawnCounterTotal = 0;
    if (ProgressBar::Instance) ProgressBar::Instance->Reset();
    if (BossBar::Instance) BossBar::Instance->Reset();
    GameStats::SetState(State::Initial);
    CreateBulk();
}

void GamePlay::ResetWin() {
    GetColor();
    ResetColours();
    GameStats::Reset(true);
    if (ProgressBar::Instance) ProgressBar::Instance->Reset();
    if (BossBar::Instance) BossBar::Instance->Reset();
}

void GamePlay::Play() {
    if (GameStats::state == State::Won) Reset();
    Player* pl = player.get();
    if (GameStats::spawnCounter == 1 && Main::level() == 1) {
        if (tutorial) tutorial->Show();
        if (pl) pl->StartMoving(true);
    } else if (pl) {
        pl->StartMovingImmidiately();
        pl->isMoving = true;
    }
    GameStats::SetState(State::Starting);
    SoundBase::PlayBackgroundMusic();
    PublisherServices::OnGameStarted(std::to_string(Main::level()));
    engine::Trace::Instance().Emit("game_started", {{"level", Main::level()}});
}

void GamePlay::PlayChallenge() {
    challengeWonThisAttempt_ = false;
    if (Player* pl = player.get()) pl->StartMoving(false);
    GameStats::SetState(State::Starting);
}

}  // namespace hoop
