#pragma once
#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class Texture;
class UIImage;
}  // namespace engine

namespace hoop {

// The settings pop-up over the menu: switches for sound effects, music and vibration, the
// purchase that removes adverts, and the consent settings where the consent rules apply to the
// player. A restore-purchases button exists but never shows. Each switch shows its state by its
// picture; the states live in `SoundBase` and `Main`, and every opening reads them afresh.
// Each button clicks after its own effect, so switching sound off is silent and switching
// vibration on is felt.
class SettingsBar : public engine::Component {
  public:
    using Sprite = std::shared_ptr<engine::Texture>;

    // Settings (any may be absent).
    engine::UIImage* shadow = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::GameObject* GDPRButton = nullptr;
    engine::GameObject* soundButton = nullptr;
    engine::GameObject* restorePurchaseButton = nullptr;
    engine::GameObject* noAdsButton = nullptr;  // offered until the purchase is made
    engine::RectTransform* body = nullptr;      // the panel, shorter without the purchase
    float bodyHeight = 0.0f;                    // with the purchase
    float noAdsSpace = 0.0f;                    // what the panel gives up without it
    Sprite vibrateOff, vibrateOn;
    engine::UIImage* vibrateImage = nullptr;
    Sprite soundOff, soundOn;
    engine::UIImage* soundImage = nullptr;
    Sprite musicOff, musicOn;
    engine::UIImage* musicImage = nullptr;

    void Start() override;
    void OnEnable() override;
    // The purchase can complete while the pop-up is open.
    void Update() override;

    void Show();
    void Hide();
    void ToggleSound();
    void ToggleMusic();
    void ToggleVibrate();
    void BuyNoAds();
    bool noAdsOffered() const;
    void RestorePurchase();
    void ShowGDPR();

  private:
    void OfferNoAds(bool offered);
};

}  // namespace hoop
