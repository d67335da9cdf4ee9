/*
 * Turns the counters in GameStats into objects on the track and shares them through the two
 * references here and the player in RunContext. Build places a platform by the running total and
 * then raises the counters, so the next call lands one spacing further on. The ring's kind and
 * shape and the number of balls are noted on the way, and wait until TracePlatformBuilt finds the
 * platform started. DestroyAll empties the same references and the run's list of balls.
 */
#include "game/LevelBuilder.h"

#include "core/GameStats.h"
#include "core/RunContext.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/trace/Trace.h"
#include "level/Platform.h"
#include "level/PlatformTemplates.h"
#include "level/Rings.h"
#include "snake/Player.h"
#include "snake/Snake.h"
#include "snake/Sphere.h"
#include "ui/BossBar.h"
#include "ui/ProgressBar.h"

namespace hoop {

// Number 0 lies at z 0 and number 3 at z 144.
float LevelBuilder::PlatformStart(int platformNumber) {
    return kPlatformSpacing * static_cast<float>(platformNumber);
}

void LevelBuilder::Build() {
    engine::Scene& scene = owner_.scene();
    RunContext& run = RunContext::Of(scene);
    // Uses the total before it is raised below: with a total of 2 the platform starts at z 96 and
    // its ring stands at z 143.
    const glm::vec3 offset(0.0f, 0.0f, PlatformStart(GameStats::spawnCounterTotal));

    engine::GameObject* platformObject = scene.Spawn(platformTemplate, offset);
    platform = platformObject ? platformObject->GetComponent<Platform>() : nullptr;

    engine::GameObject* playerObject = scene.Spawn(playerTemplate, offset + kPlayerOffset);
    run.player = playerObject ? playerObject->GetComponent<Player>() : nullptr;

    // Emptied before the new chain is made. Balls of earlier platforms are only forgotten, not
    // despawned, so DestroyAll no longer reaches them.
    run.allSpheres.clear();
    ballsBuilt_ = GameStats::spheresIn > 0 ? GameStats::spheresIn : 1;
    if (Player* player = run.player.get()) {
        if (GameStats::spheresIn > 0)
            player->CreateSpheres(GameStats::spheresIn, false);
        else
            player->CreateSpheres(1, true);
    }
    // Cleared only after the chain has been made from it; from here it counts the balls for the
    // new ring.
    GameStats::spheresIn = 0;
    GameStats::spawnCounter += 1;
    GameStats::spawnCounterTotal += 1;

    std::string ringTemplate;
    ringShape_ = -1;
    // The counter has already been raised: with a maximum of 5, platform 5 gets the funnel,
    // platform 6 the boss, and those before them a random shape. The shape index stays at -1 for
    // funnel and boss.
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
    engine::GameObject* ringObject = scene.Spawn(ringTemplate, offset + kRingOffset,
                                                 engine::Transform::FromEuler({kRingTilt, 0.0f, 0.0f}));
    rings = ringObject ? ringObject->GetComponent<Rings>() : nullptr;
    // Build only asks for the trace, because the obstacles and pickups are not known until the
    // platform has started.
    platformTracePending_ = true;
}

void LevelBuilder::DestroyAll() {
    engine::Scene& scene = owner_.scene();
    RunContext& run = RunContext::Of(scene);
    if (Platform* p = platform.get()) scene.Destroy(&p->gameObject());
    if (Player* pl = run.player.get()) scene.Destroy(&pl->gameObject());
    if (Rings* r = rings.get()) scene.Destroy(&r->gameObject());
    platform = nullptr;
    run.player = nullptr;
    rings = nullptr;
    // Balls go through their own Despawn and not the scene's Destroy, and the list is emptied
    // afterwards so that no pointer to them is left.
    for (Sphere* ball : run.allSpheres)
        if (ball) ball->Despawn();
    run.allSpheres.clear();
}

void LevelBuilder::LowerRing(bool isOnRing) {
    if (Rings* r = rings.get()) r->MoveDown(isOnRing);
}

// The ramp is read from followCam being off, the same flag that stops the camera's chase. With no
// player the answer is true.
bool LevelBuilder::SnakeOnRamp() const {
    Player* player = RunContext::Of(owner_.scene()).player.get();
    return player ? !player->followCam : true;
}

void LevelBuilder::LaunchCarriedPastEdge(Player& player) {
    Platform* p = platform.get();
    if (!p) return;
    using namespace platform_shape;
    // The physics step has seen where the last frame left each ball: one still in the chain
    // beyond the trigger's far side stepped over it. It flies from where it would have touched.
    const float edge = p->transform().position().z + kRampEnd;
    const float beyond = edge + kLaunchDepth + Sphere::kRadius;
    const float touch = edge - Sphere::kRadius;
    for (Snake* s : {player.snake1.get(), player.snake2.get()}) {
        if (!s) continue;
        const std::vector<Sphere*> chain = s->spheres;
        for (Sphere* ball : chain) {
            const glm::vec3 at = ball->transform().position();
            // A ball exactly at the limit is left alone; only one wholly past the far side is put
            // back.
            if (at.z <= beyond) continue;
            // Back down its climb (the ramp rises one for one), or onto the ramp's top.
            const float y = ball->isOnJump ? at.y - (at.z - touch) : kRampHeight + Sphere::kRadius;
            ball->LaunchFrom({at.x, y, touch});
        }
    }
}

void LevelBuilder::TracePlatformBuilt() {
    Platform* p = platform.get();
    if (!platformTracePending_ || !p || !p->started()) return;
    // Lowered before asking whether tracing is on, so a trace enabled later does not report this
    // platform late.
    platformTracePending_ = false;
    auto& trace = engine::Trace::Instance();
    if (!trace.enabled()) return;
    engine::EventValue::Array obstacles;
    for (const auto& o : p->placedObstacles)
        obstacles.push_back(engine::EventFields{{"template", o.templateName}, {"x", o.x}, {"z", o.z}});
    engine::EventValue::Array pickups;
    for (const auto& pick : p->placedPickups)
        pickups.push_back(engine::EventFields{{"index", pick.index}, {"x", pick.x}, {"z", pick.z}});
    Player* pl = RunContext::Of(owner_.scene()).player.get();
    // Both counters were raised by Build, so the total sent is one more than the number that
    // placed the platform.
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

}  // namespace hoop
