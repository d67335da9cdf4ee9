/*
 * Breaks a block once, with sound, haptics and particles, and adds to the run's score. Explode
 * goes through Break, whose broken_ flag turns repeat calls away before they can score. ShowPlus
 * adds its points separately and does not look at that flag.
 */
#include "level/Obstacle.h"

#include "audio/SoundBase.h"
#include "core/FloatingLabel.h"
#include "core/GameStats.h"
#include "core/HapticFeedback.h"
#include "core/Main.h"
#include "core/RunContext.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/Scene.h"
#include "engine/trace/Trace.h"
#include "engine/tween/TweenEngine.h"

namespace hoop {

bool Obstacle::Break() {
    if (broken_) return false;
    broken_ = true;
    SoundBase::PlayOneShot(SoundBase::Instance().stairDestroy);
    MediumImpact();
    // The object lives on for kDestroyDelay, so its body and look must go now, or balls would
    // still hit it.
    if (coll) coll->SetEnabled(false);
    if (mesh) mesh->SetEnabled(false);
    PlayBreakEffect(explodeParticles, mesh);
    scene().Destroy(&gameObject(), kDestroyDelay);
    engine::Trace::Instance().Emit("obstacle_broken", {{"template", templateName}});
    return true;
}

// With no material to read, the particles keep their own start colour. Otherwise each channel is
// averaged: 1.0 and 0.2 give 0.6.
void Obstacle::PlayBreakEffect(engine::ParticleSystem* particles, const engine::MeshRenderer* shown) {
    if (!particles) return;
    // Chips of the block's colour, half in the level's colour, so a white block's burst reads
    // against white blocks.
    if (shown && shown->material())
        particles->SetStartColor(glm::mix(shown->material()->color(), GameStats::color, 0.5f));
    particles->Play();
}

void Obstacle::Explode() {
    if (!Break()) return;
    if (GameStats::type == GameType::ChallengeDestroyObstacles) {
        GameStats::score += 1;
        if (RunControl* run = RunContext::Of(scene()).control()) run->ChallengeScored();
    }
}

void Obstacle::ShowPlus() {
    // At level 4 this adds 5 and shows "+5".
    const int points = Main::level() + 1;
    GameStats::score += points;
    if (HudCounters* hud = RunContext::Of(scene()).hud()) hud->UpdateScore();

    ShowFloatingLabel(scene(), plusTemplate, transform().position() + glm::vec3(0.0f, 0.5f, 0.0f),
                      "+" + std::to_string(points));
}

}  // namespace hoop
