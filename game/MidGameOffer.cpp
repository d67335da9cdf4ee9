#include "game/MidGameOffer.h"

#include <vector>

#include "core/GameStats.h"
#include "core/RunContext.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "services/PublisherServices.h"
#include "snake/Player.h"
#include "snake/Snake.h"
#include "snake/Sphere.h"
#include "ui/UI.h"

namespace hoop {

bool MidGameOffer::Offer() {
    if (GameStats::spawnCounter != kOfferPlatform || !PublisherServices::IsInterstitialAvailable())
        return false;
    if (UI::Instance && UI::Instance->midGame) UI::Instance->midGame->SetActive(true);
    return true;
}

void MidGameOffer::Release() {
    if (Player* player = RunContext::Of(owner_.scene()).player.get()) player->StartMovingImmidiately();
    if (speedParticles) speedParticles->Play();
}

void MidGameOffer::StopSpeedLines() {
    if (speedParticles) speedParticles->Stop();
}

void MidGameOffer::AddRewardBalls() {
    Player* player = RunContext::Of(owner_.scene()).player.get();
    if (!player) return;
    // The snake the player had until now bursts, so that no ball is left frozen on the track.
    for (Snake* old : {player->snake1.get(), player->snake2.get()}) {
        if (!old) continue;
        const std::vector<Sphere*> chain = old->spheres;
        for (Sphere* ball : chain) ball->Explode();
        owner_.scene().Destroy(&old->gameObject());
    }
    player->CreateSpheres(kRewardBalls, false);
}

}  // namespace hoop
