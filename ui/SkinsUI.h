#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class UIImage;
class UIText;
}  // namespace engine

namespace hoop {

class BackgroundButton;
class ChoiceButton;
class SkinsButton;

// The cosmetics screen: a tab of ball skins and a tab of backdrops. Every opening refreshes
// each choice from the stored level, choice and video unlocks; a tap stores the choice at once,
// and Back applies it to the game.
class SkinsUI : public engine::Component {
  public:
    // Settings.
    std::vector<SkinsButton*> buttons;
    std::vector<BackgroundButton*> bgButtons;
    engine::UIImage* skinsBg = nullptr;  // may be absent: then the tabs are left alone
    engine::UIImage* backgroundBg = nullptr;
    engine::UIText* skinsText = nullptr;
    engine::UIText* backgroundText = nullptr;
    glm::vec4 activeColor{1.0f};
    glm::vec4 disabledColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::GameObject* skinsObject = nullptr;
    engine::GameObject* backgroundObject = nullptr;
    engine::UIText* diamondsLabel = nullptr;  // the player's diamonds, beside the prices

    // Run-time state.
    SkinsButton* set = nullptr;
    BackgroundButton* bgSet = nullptr;
    bool skinsActive = true;

    // Traces the looks that reaching `level` unlocks, as the level is reached (the screen shows
    // them at its next opening).
    static void TraceUnlocksAt(int level);

    void OnEnable() override;

    void UpdateButtons();
    void ActivateSkins();
    void ActivateBackground();
    void Set(SkinsButton* button);
    void SetWatchRV(SkinsButton* button);
    void BgSet(BackgroundButton* button);
    void BgSetWatchRV(BackgroundButton* button);
    // A locked video choice bought for its price, when the player has the diamonds.
    void BuyWithDiamonds(ChoiceButton* button);
    void Back();

  private:
    template <class Button>
    void Refresh(Button* button, int chosen, Button*& selected);
    void ShowDiamonds();
};

}  // namespace hoop
