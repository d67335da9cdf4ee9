/*
 * Picks the colours and materials of a run and changes them as fever comes and goes. UpdateSkin
 * gives the loose balls and the chain one shared material, so a single tween or reset recolours
 * them all. It also records the normal colour that ResetColours and TweenToNormal return to, so it
 * has to run before them. GetColor leaves its result in GameStats.
 */
#include "game/RunColours.h"

#include <algorithm>
#include <vector>

#include "core/GameLook.h"
#include "core/GameStats.h"
#include "core/LevelColor.h"
#include "core/Main.h"
#include "core/RunContext.h"
#include "core/TESTING.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenEngine.h"
#include "level/Platform.h"
#include "level/Rings.h"
#include "level/SphereToCollect.h"
#include "snake/Sphere.h"

namespace hoop {

namespace {
// An index outside the list is pulled to the nearest end: with four entries, -1 gives the first
// and 9 the last. The pointer leads into the list itself and holds only while the list is
// unchanged; an empty list gives null.
template <class T>
const T* ClampedPick(const std::vector<T>& list, int index) {
    if (list.empty()) return nullptr;
    return &list[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1))];
}

void TweenBallColour(engine::Scene& scene, const std::shared_ptr<engine::Material>& material,
                     const glm::vec4& to, float delay) {
    if (!material) return;
    auto tween = scene.tweens().Color([material] { return material->color(); },
                                      [material](const glm::vec4& c) { material->SetColor(c); }, to,
                                      RunColours::kFeverTweenSeconds, material.get());
    if (delay > 0.0f) tween.SetDelay(delay);
}
}  // namespace

void RunColours::GetColor() {
    const int counter = GameStats::spawnCounter;
    // The panel's colour is used only if both lists reach this platform and its random flag is
    // off; otherwise the level's own colour applies.
    if (TESTING* panel = TESTING::Instance; panel && counter >= 0 &&
                                            counter < static_cast<int>(panel->platformColors.size()) &&
                                            counter < static_cast<int>(panel->randomColors.size()) &&
                                            !panel->randomColors[static_cast<std::size_t>(counter)]) {
        GameStats::color = panel->platformColors[static_cast<std::size_t>(counter)];
        return;
    }
    GameStats::color = LevelColor(Main::level(), counter, Main::skin());
}

void RunColours::UpdateSkin(Platform* platform, Rings* rings) {
    RunContext& run = RunContext::Of(owner_.scene());
    // The run works on a clone, so fever tints do not reach the skin in the list. Without a usable
    // skin the present material stays, and a white one is made only if there is none.
    if (const auto* skin = ClampedPick(run.skins, Main::skin()); skin && *skin)
        run.sphereColorMaterial = (*skin)->Clone();
    else if (!run.sphereColorMaterial)
        run.sphereColorMaterial = engine::Material::Create("Ball", glm::vec4(1.0f));
    const auto& material = run.sphereColorMaterial;
    normalColor = material->color();
    normalColorOrigin = normalColor;
    feverColorOrigin = feverColor;
    if (platform)
        for (SphereToCollect* loose : platform->sphereToCollects)
            if (loose && loose->mesh) loose->mesh->SetMaterial(material);
    // Balls already made still hold the previous material, so each is given the new one, burst
    // particles included.
    for (Sphere* ball : run.allSpheres) {
        if (!ball) continue;
        if (ball->mesh) ball->mesh->SetMaterial(material);
        if (ball->explodeParticles) ball->explodeParticles->SetMaterial(material);
    }
    // Comes first so that GameStats holds the new colour when the platform and the ring are told
    // to update.
    GetColor();
    if (platform) platform->UpdateColor();
    if (rings) rings->UpdateColor();
}

void RunColours::UpdateBackground() {
    const RunContext& run = RunContext::Of(owner_.scene());
    if (background)
        if (const auto* sprite = ClampedPick(run.backgrounds, Main::background()))
            background->SetSprite(*sprite);
    // The same index picks the picture and the fog, but each is clamped to the length of its own
    // list.
    if (const Backdrop* look = ClampedPick(Backdrops(), Main::background())) {
        engine::RenderSettings& settings = engine::RenderWorld::Of(owner_.scene()).settings();
        settings.fog = true;
        settings.fogColor = look->fog;
        settings.fogStartDistance = kFogStartDistance;
        settings.fogEndDistance = kFogEndDistance;
        settings.backdropTop = look->top;
        settings.backdropBottom = look->bottom;
    }
}

void RunColours::ResetColours() {
    if (const auto& material = RunContext::Of(owner_.scene()).sphereColorMaterial)
        material->SetColor(normalColor);
    ResetObstacleColour();
}

void RunColours::ResetObstacleColour() {
    const auto& material = RunContext::Of(owner_.scene()).obstacleMaterial;
    if (!material) return;
    // Tweens are stopped first, or one still running would write its colour over the reset at its
    // next step.
    owner_.scene().tweens().Kill(material.get());
    material->SetColor(obstacleNormalColor);
}

void RunColours::TweenToFever() {
    TweenBallColour(owner_.scene(), RunContext::Of(owner_.scene()).sphereColorMaterial, feverColor, 0.0f);
}

// Unlike the change to fever, which passes a delay of zero and starts at once, the way back waits
// for kFeverOffDelay.
void RunColours::TweenToNormal() {
    TweenBallColour(owner_.scene(), RunContext::Of(owner_.scene()).sphereColorMaterial, normalColor,
                    kFeverOffDelay);
}

}  // namespace hoop
