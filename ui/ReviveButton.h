#pragma once
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class UIImage;
class UIText;
}  // namespace engine

namespace hoop {

class EndGameUI;

// The revive offer of the end screen: revive by a rewarded video within a five-second countdown
// (the radial ring drains, then the watch button goes), or by spending a life; with no lives
// left the lives button starts a purchase instead.
class ReviveButton : public engine::Component {
  public:
    static constexpr float kWatchSeconds = 5.0f;

    // Settings (any may be absent).
    engine::UIText* livesCount = nullptr;
    engine::UIText* livesTitle = nullptr;
    engine::GameObject* watchButton = nullptr;
    engine::GameObject* buyButton = nullptr;  // the purchase badge, at zero lives
    engine::GameObject* costBadge = nullptr;  // "-1", with lives
    EndGameUI* parent = nullptr;
    engine::UIImage* radial = nullptr;

    engine::Tween toReviveTween;  // the running countdown, or none

    void OnEnable() override;

    void UpdateLives();
    void ReviveWatchInvalidate();
    void ReviveWatch();
    void ReviveBuy();
};

}  // namespace hoop
