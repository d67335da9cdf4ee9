/*
 * Offers the two ways back into a halted run, and both end in a RunControl continue call made from
 * an advert callback. The callbacks capture nothing and look up RunControl when they run, so they
 * don't depend on this screen, which is hidden right after the request.
 */
#include "ui/MidGameUI.h"

#include "core/RunControl.h"
#include "engine/canvas/InputReceiver.h"
#include "engine/canvas/UIImage.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "services/PublisherServices.h"

namespace hoop {

void MidGameUI::OnEnable() {
    if (raycaster) raycaster->SetEnabled(true);
    const RunControl* game = RunControl::Instance;
    if (!game || !game->sphereColorMaterial) return;
    for (engine::UIImage* ball : balls)
        if (ball) ball->SetColor(game->sphereColorMaterial->color());
}

void MidGameUI::OnDisable() {
    if (raycaster) raycaster->SetEnabled(false);
}

void MidGameUI::Continue() {
    PublisherServices::ShowInterstitial([] {
        if (RunControl::Instance) RunControl::Instance->ContinuePlaying();
    });
    gameObject().SetActive(false);
}

void MidGameUI::WatchRV() {
    PublisherServices::ShowRewardedVideo([](bool success) {
        if (!RunControl::Instance) return;
        // A video that fails still continues the run, only without the extra balls.
        if (success)
            RunControl::Instance->ContinuePlayingAdd5Balls();
        else
            RunControl::Instance->ContinuePlaying();
    });
    gameObject().SetActive(false);
}

void MidGameUI::ReviveWatchInvalidate() {
    if (watchButton) watchButton->SetActive(false);
}

}  // namespace hoop
