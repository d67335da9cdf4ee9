#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class UIImage;
class UIText;
}  // namespace engine

namespace hoop {

// One choice of the skins screen, a skin or a backdrop, in one of three states: locked (with a
// padlock and what unlocks it), available, or selected. What each state shows is the kind's own
// (SkinsButton, BackgroundButton); the rules of unlocking are shared. A choice with a negative
// levelUnlocked is won by one watched video, remembered for good under "<kind><index>", or for
// its price in diamonds.
class ChoiceButton : public engine::Component {
  public:
    // Settings (any element may be absent).
    engine::UIText* title = nullptr;        // what unlocks it, shown only while locked
    engine::UIImage* background = nullptr;  // the cell's plate, or the backdrop's picture
    engine::GameObject* padlock = nullptr;
    engine::GameObject* setter = nullptr;       // the frame
    engine::GameObject* priceButton = nullptr;  // the diamonds offer of a locked video choice
    engine::UIText* priceLabel = nullptr;
    engine::GameObject* chosenMark = nullptr;  // the tick on the chosen one
    std::int32_t index = 0;
    std::int32_t levelUnlocked = 0;
    std::int32_t diamonds = 0;  // price of a video choice

    // Run-time state.
    bool isLocked = false;

    void Locked();
    void Set();
    void Unset();
    // Stores the video-unlock key (value 1).
    void Unlock();
    bool ShouldWatchRV() const;
    // "SkinsButton7", "BackgroundButton3": the key of its video unlock.
    std::string UnlockKey() const;
    // "skin" or "background", as the trace names the kind.
    virtual const char* kind() const = 0;

    void OnEnable() override;

  protected:
    enum class Look { Locked, Selected, Available };
    virtual const char* keyPrefix() const = 0;
    // Shows the look of a state; the padlock, title and price follow the state for both kinds.
    virtual void Show(Look look) = 0;
    // Gives the preview its skin or picture.
    virtual void Preview() = 0;

  private:
    void ShowCommon(Look look);
};

}  // namespace hoop
