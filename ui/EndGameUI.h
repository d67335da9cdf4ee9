#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class RectTransform;
class UIText;
}  // namespace engine

namespace hoop {

class ReviveButton;

// The end screen after a lost run of the level game: the best score, the revive offer at most
// once per attempt, and retry behind a full-screen advert, or in the "Skip boss level" cohort a
// skip of a lost boss level by a rewarded video. Set up each time the screen switcher shows it.
// Its parts stand in one column on a card, heading first; a part that is not offered (the revive,
// its watch button once the countdown is over, retry or skip) leaves no gap.
class EndGameUI : public engine::Component {
  public:
    // Settings (any may be absent).
    engine::UIText* scoreBestLabel = nullptr;
    engine::UIText* runScoreLabel = nullptr;
    engine::RectTransform* card = nullptr;       // behind the column
    std::vector<engine::RectTransform*> column;  // top to bottom, each centred on the screen
    ReviveButton* reviveButton = nullptr;
    engine::GameObject* retryButton = nullptr;
    engine::GameObject* skipButton = nullptr;

    bool showRevive = false;

    void OnEnable() override;
    void OnDisable() override;

    // Stacks the shown parts of the column and fits the card around them.
    void Arrange();
    void ReviveSucceed();
    void Retry();
    void Skip();
};

}  // namespace hoop
