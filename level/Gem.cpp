/*
 * Spins and bobs a gem until something enters its trigger, then pays out and removes it. The
 * collider doubles as the "taken" mark: Explode() disables it, and a second contact in the same
 * step sees that and stops. The gem object lives on briefly after that, while its mesh shrinks.
 */
#include "level/Gem.h"

#include "audio/SoundBase.h"
#include "core/FloatingLabel.h"
#include "core/GameStats.h"
#include "core/HapticFeedback.h"
#include "core/Main.h"
#include "core/RunContext.h"
#include "core/TESTING.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/Scene.h"
#include "engine/trace/Trace.h"
#include "engine/tween/TweenEngine.h"

namespace hoop {

void Gem::Start() {
    if (!mesh) return;
    engine::TweenEngine& tweens = scene().tweens();
    engine::Transform& node = mesh->transform();
    // Each loop adds a full turn at constant speed, so the spin shows no seam.
    tweens.LocalRotate(node, {0.0f, 0.0f, 360.0f}, kSpinPeriod, engine::RotateMode::LocalAxisAdd)
        .SetLoops(-1, engine::LoopType::Incremental)
        .SetEase(engine::Ease::Linear);
    tweens.LocalMoveY(node, kBobHeight, kBobDuration).SetLoops(-1, engine::LoopType::Yoyo);
}

void Gem::OnTriggerEnter(engine::Collider&) {
    if (coll && !coll->enabled()) return;  // already taken earlier in this physics step
    Hit();
    Explode();
}

void Gem::Hit() {
    // The gem is worth more on higher levels: at level 4 it gives 5 points.
    const int points = Main::level() + 1;
    GameStats::score += points;
    if (HudCounters* hud = RunContext::Of(scene()).hud()) hud->UpdateScore();
    engine::Trace::Instance().Emit("pickup", {{"kind", "gem"}, {"score", GameStats::score}});

    engine::Scene& world = scene();
    engine::Camera* camera = engine::Camera::Main(world);
    if (!TESTING::removePlus && camera) {
        ShowFloatingLabel(world, plusGemTemplate, camera->transform().position() + kPlusOffset,
                          "+" + std::to_string(points), {-0.1f, 0.0f, -1.0f});
    }
    SoundBase::PlayOneShot(SoundBase::Instance().diamond);
    MediumImpact();
}

void Gem::Explode() {
    engine::Scene& world = scene();
    if (coll) coll->SetEnabled(false);
    if (mesh) {
        // The spin and bob loop without end, so they are stopped before the shrink starts on the
        // same transform.
        world.tweens().Kill(&mesh->transform());
        world.tweens().Scale(mesh->transform(), 0.0f, kBurstDuration);
    }
    // Hung on the gem's parent, keeping its world position, so the burst is not destroyed along
    // with the gem.
    if (engine::GameObject* burst = world.Spawn(collectParticlesTemplate, transform().position()))
        burst->transform().SetParent(transform().parent(), true);
    // Delayed by the length of the shrink, so the mesh reaches zero size before the object goes.
    world.Destroy(&gameObject(), kBurstDuration);
}

}  // namespace hoop
