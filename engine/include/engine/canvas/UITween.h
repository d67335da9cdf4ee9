#pragma once
#include <glm/glm.hpp>

#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class UIImage;
class UIText;

// Tweens of canvas values on the element's scene tween engine (game time), aimed at the
// component, so TweenEngine::Kill(&component) stops them and they die with the object. Moves,
// scales and turns of screen elements are the ordinary transform tweens.
class UITween {
  public:
    static Tween FadeTo(CanvasGroup& group, float alpha, float duration);
    static Tween FillTo(UIImage& image, float amount, float duration);
    static Tween ColorTo(UIImage& image, const glm::vec4& color, float duration);
    static Tween FadeTo(UIImage& image, float alpha, float duration);
    static Tween ColorTo(UIText& text, const glm::vec4& color, float duration);
    static Tween FadeTo(UIText& text, float alpha, float duration);
};

}  // namespace engine
