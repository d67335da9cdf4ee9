#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class UIImage;
class UIText;
}  // namespace engine

namespace hoop {

class ChallengesButton;

// The challenges screen: sixteen numbered buttons, the won ones marked; a tap opens the pop-up
// with the challenge's title and goal, from which play starts the run. After a run the screen
// comes back, and a challenge just won plays its animation.
class ChallengesUI : public engine::Component {
  public:
    static constexpr float kPopupSeconds = 0.25f;
    static constexpr float kPopupStartScale = 0.5f;

    // Set by the controller when a challenge is won; the next opening plays the animation.
    static inline bool showWinAnimation = false;

    // Settings.
    std::vector<ChallengesButton*> buttons;
    engine::GameObject* popup = nullptr;
    engine::UIImage* shadow = nullptr;
    engine::UIText* title = nullptr;
    engine::UIText* description = nullptr;
    // A picture of the goal in the pop-up, one per kind of challenge by its GameType number
    // (the level game's entry unused); the chosen kind's is shown.
    std::vector<engine::GameObject*> kindPictures;

    void OnEnable() override;

    void Set(ChallengesButton* button);
    void ShowPopup();
    void HidePopup();
    void Play();
    void Back();

    bool popupShown() const;
};

}  // namespace hoop
