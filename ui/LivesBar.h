#pragma once
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class UIImage;
class UIText;
}  // namespace engine

namespace hoop {

// The lives pop-up over the menu: how many lives the player has, and a way to buy more. Its
// object is the pop-up; `canvasGroup` sits on the panel body that grows in when it opens.
class LivesBar : public engine::Component {
  public:
    static constexpr float kFadeSeconds = 0.25f;
    static constexpr float kGrowSeconds = 0.5f;
    static constexpr float kStartScale = 0.5f;
    static constexpr float kShadowAlpha = 0.8f;

    // Settings (any may be absent).
    engine::UIImage* shadow = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::UIText* livesCount = nullptr;

    void Show();
    void Hide();
    void BuyMoreLives();
    void UpdateLives();

    // The open animation, shared with the other pop-ups over the menu.
    static void OpenAnimation(engine::GameObject& popup, engine::CanvasGroup* body, engine::UIImage* shadow);
};

}  // namespace hoop
