/*
 * Opens, closes and refreshes the lives pop-up. Show and Hide are a pair: one hides the cross
 * promotion, the other brings it back, so closing the object directly would leave it hidden. The
 * count is read from Main on each update, not kept here.
 */
#include "ui/LivesBar.h"

#include "core/Main.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/canvas/UITween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenEngine.h"
#include "services/PublisherServices.h"
#include "ui/InApp.h"
#include "ui/ScreenKit.h"

namespace hoop {

void LivesBar::OpenAnimation(engine::GameObject& popup, engine::CanvasGroup* body, engine::UIImage* shadow) {
    popup.SetActive(true);
    engine::TweenEngine& tweens = popup.scene().tweens();
    if (body) {
        // Ends a fade still running from an earlier opening, so it cannot fight the new one.
        tweens.Kill(body);
        body->SetAlpha(0.0f);
        engine::UITween::FadeTo(*body, 1.0f, kFadeSeconds);
        engine::Transform& panel = body->transform();
        // The scale tween targets the transform, not the canvas group, so it needs its own Kill.
        tweens.Kill(&panel);
        panel.SetLocalScale(glm::vec3(kStartScale));
        // OutBack grows slightly past full size before settling at 1.
        tweens.Scale(panel, 1.0f, kGrowSeconds).SetEase(engine::Ease::OutBack);
    }
    if (shadow) {
        shadow->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
        engine::UITween::FadeTo(*shadow, kShadowAlpha, kFadeSeconds);
    }
}

void LivesBar::Show() {
    OpenAnimation(gameObject(), canvasGroup, shadow);
    UpdateLives();
    PublisherServices::HideCrossPromo();
    kit::ClickFeedback();
}

void LivesBar::Hide() {
    gameObject().SetActive(false);
    PublisherServices::ShowCrossPromo();
    kit::ClickFeedback();
}

void LivesBar::BuyMoreLives() {
    // Its result comes back through the purchase delegate, which refreshes this display.
    if (InApp::Instance) InApp::Instance->BuyLives();
}

void LivesBar::UpdateLives() {
    if (livesCount) livesCount->SetText(std::to_string(Main::lives()));
}

}  // namespace hoop
