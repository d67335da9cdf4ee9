/*
 * Offers a halted run two ways on, each through an advert whose callback tells the run's
 * controller to continue.
 */
#include "ui/MidGameUI.h"

#include "core/RunContext.h"
#include "engine/canvas/InputReceiver.h"
#include "engine/canvas/UIImage.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "services/PublisherServices.h"

namespace hoop {

void MidGameUI::OnEnable() {
    if (raycaster) raycaster->SetEnabled(true);
    const auto& material = RunContext::Of(scene()).sphereColorMaterial;
    // With no sphere material the balls keep the colours they already have.
    if (!material) return;
    for (engine::UIImage* ball : balls)
        if (ball) ball->SetColor(material->color());
}

void MidGameUI::OnDisable() {
    if (raycaster) raycaster->SetEnabled(false);
}

void MidGameUI::Continue() {
    // Captures the scene, not this screen, and looks the controller up when the advert reports
    // back, so a run without one is passed over.
    PublisherServices::ShowInterstitial([world = &scene()] {
        if (RunControl* run = RunContext::Of(*world).control()) run->ContinuePlaying();
    });
    gameObject().SetActive(false);
}

void MidGameUI::WatchRV() {
    PublisherServices::ShowRewardedVideo([world = &scene()](bool success) {
        RunControl* run = RunContext::Of(*world).control();
        if (!run) return;
        // A video that did not succeed still continues the run, just without the extra balls.
        if (success)
            run->ContinuePlayingAdd5Balls();
        else
            run->ContinuePlaying();
    });
    gameObject().SetActive(false);
}

void MidGameUI::ReviveWatchInvalidate() {
    if (watchButton) watchButton->SetActive(false);
}

}  // namespace hoop
