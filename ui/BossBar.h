#pragma once
#include "core/BossMeter.h"

namespace engine {
class CanvasGroup;
class UIImage;
}  // namespace engine

namespace hoop {

// The boss bar: shown on the boss platform, emptied by one step per boss hit. `fillAmount` and
// `opacity` are what it shows; each change goes at once to the widgets the scene gives.
class BossBar : public BossMeter {
  public:
    static inline BossBar* Instance = nullptr;

    // Settings (either may be absent).
    engine::UIImage* fill = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;

    float fillAmount = 1.0f;
    float opacity = 0.0f;

    void Awake() override;
    void OnDestroy() override;
    void Reset();
    void Show();
    void Hide();  // fades out over half a second
    void UpdateProgress(bool animated) override;

  private:
    void SetFill(float amount);
    void SetOpacity(float alpha);
};

}  // namespace hoop
