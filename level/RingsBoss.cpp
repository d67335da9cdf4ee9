/*
 * Sets the lids and any level-dependent motion at the start, then counts hits and passes each to
 * the boss bar when there is one. Moving on adds a particle burst to the base ring's exit, while a
 * failed run uses the shared drop with a steeper tilt.
 */
#include "level/RingsBoss.h"

#include "core/Main.h"
#include "core/RunContext.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/trace/Trace.h"
#include "level/HoleOpener.h"
#include "level/RingLevelRules.h"
#include "services/PublisherServices.h"

namespace hoop {

void RingsBoss::Start() {
    const int level = Main::level();
    for (HoleOpener* opener : openers) {
        if (!opener) continue;
        if (LidsKeepMoving(PublisherServices::GetPlayerCohort(), level))
            opener->Animate();
        else
            opener->KeepOpened();
    }
    if (IsSwingLevel(level)) AddRandomSideSwing();
    if (IsTurnLevel(level)) AddRingRotation();
}

void RingsBoss::Hit(const glm::vec3&) {
    if (BossMeter* bar = RunContext::Of(scene()).bossMeter()) {
        bar->UpdateProgress(true);
        engine::Trace::Instance().Emit("boss_hit",
                                       {{"current", bar->currentAmount}, {"max", bar->maxAmount}});
    }
    // Counted even when the run has no boss bar.
    hitCount += 1;
}

void RingsBoss::MoveOnNext() {
    // Lids are held open before the base class starts its clearing tweens.
    for (HoleOpener* opener : openers)
        if (opener) opener->KeepOpened();
    if (inParticles) {
        // The node is switched on first, in case it was inactive until now.
        inParticles->gameObject().SetActive(true);
        inParticles->Play();
    }
    Rings::MoveOnNext();
}

void RingsBoss::Explode() {
    exploded = true;
    DropOut(90.0f, 1.0f, -5.0f, 0.5f, engine::Ease::InBack);
}

}  // namespace hoop
