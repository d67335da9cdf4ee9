#pragma once
#include <algorithm>

#include "engine/scene/Component.h"

namespace engine {

// Opacity and touch switches for a whole subtree of a canvas (a screen, a panel). Rules:
// - alpha (0..1) multiplies the opacity of every element on this object and below; nested
//   groups multiply. A disabled group has no effect.
// - interactable false makes the buttons below ignore taps (they still block them);
//   blocksRaycasts false lets touches pass through the subtree as if it were not there.
// - Fades tween alpha (UITween::FadeTo).
class CanvasGroup : public Component {
  public:
    CanvasGroup() = default;
    explicit CanvasGroup(float alpha) { SetAlpha(alpha); }

    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }

  private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace engine
