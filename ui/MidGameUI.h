#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class InputReceiver;
class UIImage;
}  // namespace engine

namespace hoop {

// The mid-level screen on platform 7 when a full-screen advert is ready: go on after the advert,
// or watch a rewarded video for five extra balls. The run stays halted behind it until the
// controller's continue operation runs.
class MidGameUI : public engine::Component {
  public:
    // Settings.
    engine::InputReceiver* raycaster = nullptr;  // on while the screen is shown
    engine::GameObject* watchButton = nullptr;
    std::vector<engine::UIImage*> balls;  // the five balls on offer, shown in the chosen skin

    void OnEnable() override;
    void OnDisable() override;

    void Continue();
    void WatchRV();
    void ReviveWatchInvalidate();
};

}  // namespace hoop
