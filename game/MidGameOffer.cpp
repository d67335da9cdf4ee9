/*
 * Starts, holds back and rewards the snake by acting on the player RunContext has at the moment of
 * the call, so no player pointer is kept that a new platform would make stale.
 */
#include "game/MidGameOffer.h"

#include "core/GameStats.h"
#include "core/RunContext.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "services/PublisherServices.h"
#include "snake/Player.h"
#include "ui/UI.h"

namespace hoop {

bool MidGameOffer::Offer() {
    // The platform number is tested first, so elsewhere the advert service is not even asked.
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
    // Added to the chain the player has: a reward never takes balls away.
    if (Player* player = RunContext::Of(owner_.scene()).player.get()) player->AddSpheres(kRewardBalls);
}

}  // namespace hoop
