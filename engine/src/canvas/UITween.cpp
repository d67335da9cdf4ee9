/*
 * Starts tweens on canvas elements, using the tween engine of the element's own scene. Each helper
 * passes a getter, a setter, the end value, the duration and the element's address, and returns
 * the engine's Tween. The lambdas hold the element by reference, so they must not run after it is
 * gone.
 */
#include "engine/canvas/UITween.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenEngine.h"

namespace engine {

Tween UITween::FadeTo(CanvasGroup& group, float alpha, float duration) {
    // A group's alpha is a plain number, so it goes through To; Fade is for elements whose alpha
    // is part of a colour.
    return group.scene().tweens().To([&group] { return group.alpha(); },
                                     [&group](const float& a) { group.SetAlpha(a); }, alpha, duration,
                                     &group);
}

Tween UITween::FillTo(UIImage& image, float amount, float duration) {
    return image.scene().tweens().To([&image] { return image.fillAmount(); },
                                     [&image](const float& a) { image.SetFillAmount(a); }, amount, duration,
                                     &image);
}

Tween UITween::ColorTo(UIImage& image, const glm::vec4& color, float duration) {
    // The end colour includes alpha, so this and a fade on the same image write the same value.
    return image.scene().tweens().Color([&image] { return image.color(); },
                                        [&image](const glm::vec4& c) { image.SetColor(c); }, color, duration,
                                        &image);
}

Tween UITween::FadeTo(UIImage& image, float alpha, float duration) {
    // The getter and setter carry the whole colour although only an alpha is given as the end
    // value.
    return image.scene().tweens().Fade([&image] { return image.color(); },
                                       [&image](const glm::vec4& c) { image.SetColor(c); }, alpha, duration,
                                       &image);
}

Tween UITween::ColorTo(UIText& text, const glm::vec4& color, float duration) {
    return text.scene().tweens().Color([&text] { return text.color(); },
                                       [&text](const glm::vec4& c) { text.SetColor(c); }, color, duration,
                                       &text);
}

Tween UITween::FadeTo(UIText& text, float alpha, float duration) {
    // Fades the element's own colour, which UIText::Runs multiplies into every run.
    return text.scene().tweens().Fade([&text] { return text.color(); },
                                      [&text](const glm::vec4& c) { text.SetColor(c); }, alpha, duration,
                                      &text);
}

}  // namespace engine
