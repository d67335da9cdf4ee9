#pragma once
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class UIText;
}  // namespace engine

namespace hoop {

class ReviveButton;

// The end screen after a lost run of the level game: the best score, the revive offer at most
// once per attempt, and retry behind a full-screen advert, or in the "Skip boss level" cohort a
// skip of a lost boss level by a rewarded video. Set up each time the screen switcher shows it.
class EndGameUI : public engine::Component {
  public:
    // Settings (any may be absent).
    engine::UIText* scoreBestLabel = nullptr;
    ReviveButton* reviveButton = nullptr;
    engine::GameObject* retryButton = nullptr;
    engine::GameObject* skipButton = nullptr;

    bool showRevive = false;

    void OnEnable() override;
    void OnDisable() override;

    void ReviveSucceed();
    void Retry();
    void Skip();
};

}  // namespace hoop
