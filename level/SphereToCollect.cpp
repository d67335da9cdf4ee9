/*
 * Animates a pick-up with endless tweens until a trigger contact, then turns it into a short burst
 * and destroys it. The collider doubles as the taken flag: Explode switches it off, and later
 * contacts see that and return. Destruction also clears the pick-up's slot in its platform's list.
 */
#include "level/SphereToCollect.h"

#include <algorithm>

#include "core/GameStats.h"
#include "core/RunContext.h"
#include "core/TESTING.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenEngine.h"
#include "level/Platform.h"
#include "snake/BallOutline.h"

namespace hoop {

void SphereToCollect::Start() {
    mainCamera = engine::Camera::Main(scene());
    engine::TweenEngine& tweens = scene().tweens();
    if (mesh) {
        // Without a run material the mesh keeps the one from its template.
        if (const auto& material = RunContext::Of(scene()).sphereColorMaterial) mesh->SetMaterial(material);
        engine::Transform& node = mesh->transform();
        // Spin and bob can share the node because one tween writes its rotation and the other its
        // height.
        tweens.LocalRotate(node, {0.0f, 0.0f, -360.0f}, kSpinPeriod, engine::RotateMode::LocalAxisAdd)
            .SetLoops(-1, engine::LoopType::Incremental)
            .SetEase(engine::Ease::Linear);
        tweens.LocalMoveY(node, kBobHeight, kBobDuration).SetLoops(-1, engine::LoopType::Yoyo);
    }
    if (outline) outline->SetColor(BallOutlineColor(GameStats::color));
    if (glow)
        tweens.Scale(glow->transform(), kGlowPulseScale, kGlowPulseDuration)
            .SetLoops(-1, engine::LoopType::Yoyo);
    if (TESTING::removePartsShadow) {
        if (mesh) mesh->SetCastShadows(false);
        if (glow) glow->SetEnabled(false);
    }
}

void SphereToCollect::OnTriggerEnter(engine::Collider&) {
    if (coll && !coll->enabled()) return;  // already taken earlier in this physics step
    Explode();
}

void SphereToCollect::OnDestroy() {
    // The platform is looked up through the parent, so the slot is cleared only while the pick-up
    // is still a direct child of it.
    engine::Transform* parent = transform().parent();
    Platform* platform = parent ? parent->gameObject().GetComponent<Platform>() : nullptr;
    if (!platform) return;
    // The slot is emptied, not erased, so the other pick-ups keep their positions in the list.
    std::replace(platform->sphereToCollects.begin(), platform->sphereToCollects.end(), this,
                 static_cast<SphereToCollect*>(nullptr));
}

void SphereToCollect::Explode() {
    engine::Scene& world = scene();
    engine::TweenEngine& tweens = world.tweens();
    if (mainCamera) tweens.ShakeRotation(mainCamera->transform(), 0.1f, 0.5f, 25, 360.0f, true);
    if (glow) {
        engine::SpriteRenderer* sprite = glow;
        tweens.Fade([sprite] { return sprite->color(); },
                    [sprite](const glm::vec4& c) { sprite->SetColor(c); }, 0.0f, kBurstDuration, sprite);
        tweens.Scale(glow->transform(), 3.0f, kBurstDuration);
    }
    if (coll) coll->SetEnabled(false);
    if (mesh) {
        // The endless spin and bob end before the shrink starts on the same transform; killing
        // afterwards would stop the shrink too.
        tweens.Kill(&mesh->transform());
        tweens.Scale(mesh->transform(), 0.0f, kBurstDuration);
    }
    if (TESTING::removePartsAnim) {
        if (mesh) mesh->SetEnabled(false);
        if (outline) outline->SetEnabled(false);
    } else if (engine::GameObject* burst = world.Spawn(collectParticlesTemplate, transform().position())) {
        // The burst moves to the pick-up's parent, so it isn't destroyed with the pick-up and
        // still follows the platform.
        burst->transform().SetParent(transform().parent(), true);
    }
    // The delay equals the length of the fade and shrink, so the object goes just as they end.
    world.Destroy(&gameObject(), kBurstDuration);
}

}  // namespace hoop
