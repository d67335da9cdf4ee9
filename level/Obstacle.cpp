#include "level/Obstacle.h"

#include "audio/SoundBase.h"
#include "core/GameStats.h"
#include "core/HapticFeedback.h"
#include "core/Main.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/Scene.h"
#include "engine/trace/Trace.h"
#include "engine/tween/TweenEngine.h"
#include "ui/ProgressBar.h"

namespace hoop {

bool Obstacle::Break() {
    if (broken_) return false;
    broken_ = true;
    SoundBase::PlayOneShot(SoundBase::Instance().stairDestroy);
    MediumImpact();
    if (coll) coll->SetEnabled(false);
    if (mesh) mesh->SetEnabled(false);
    PlayBreakEffect(explodeParticles, mesh);
    scene().Destroy(&gameObject(), kDestroyDelay);
    engine::Trace::Instance().Emit("obstacle_broken", {{"template", templateName}});
    return true;
}

void Obstacle::PlayBreakEffect(engine::ParticleSystem* particles, const engine::MeshRenderer* shown) {
    if (!particles) return;
    if (shown && shown->material()) particles->SetStartColor(shown->material()->color());
    particles->Play();
}

void Obstacle::Explode() {
    if (!Break()) return;
    if (GameStats::type == GameType::ChallengeDestroyObstacles) {
        GameStats::score += 1;
        if (ProgressBar::Instance) ProgressBar::Instance->UpdateChallenge();
    }
}

void Obstacle::ShowPlus() {
    const int points = Main::level() + 1;
    GameStats::score += points;
    if (ProgressBar::Instance) ProgressBar::Instance->UpdateScore();

    engine::Scene& world = scene();
    engine::GameObject* plus =
        world.Spawn(plusTemplate, transform().position() + glm::vec3(0.0f, 0.5f, 0.0f));
    if (!plus) return;
    auto* label = plus->GetComponent<engine::TextLabel>();
    if (label) label->SetText("+" + std::to_string(points));
    engine::TweenEngine& tweens = world.tweens();
    engine::Transform& node = plus->transform();
    node.SetLocalScale(glm::vec3(0.0f));
    tweens.Scale(node, 1.5f, 0.15f).SetEase(engine::Ease::OutBack);
    tweens.MoveBy(node, {0.0f, 1.0f, 5.0f}, 1.0f);
    if (label)
        tweens
            .Fade([label] { return label->color(); }, [label](const glm::vec4& c) { label->SetColor(c); },
                  0.0f, 0.3f, label)
            .SetDelay(0.5f);
    world.Destroy(plus, 1.0f);
}

}  // namespace hoop
