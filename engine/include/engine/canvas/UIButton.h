#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

// A tappable rectangle of a canvas: its object's RectTransform (usually with a UIImage as the
// face). Rules:
// - A tap is a press and a release over the button; the canvas routes them (Canvas.h). The
//   onClick callbacks run in the order they were added.
// - Interactable means: the button is active and enabled, interactable is on, and no enabled
//   CanvasGroup above has interactable off. A button that is not interactable still takes the
//   touches that land on it, and does nothing.
// - Feedback while held: Scale shrinks the button and everything below it to pressedScale
//   about its pivot (easing in and out over a few frames of real time), Darken multiplies the
//   colour of the image on the button's object by pressedTint. Feedback never changes the
//   rectangle that takes the touches.
// - Click() is a tap made by code (tests, the autopilot): it clicks when the button is
//   interactable and an enabled InputReceiver is above it, as a finger could; what covers the
//   button is not looked at. It gives the same feedback as a tap.
// - A button that shares its touch (a swipe area under a screen's buttons) holds and clicks as
//   any other, but its touch also stays the game's: the steering sees the finger at once.
class UIButton : public Component {
  public:
    enum class Feedback { None, Scale, Darken };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    Feedback feedback() const { return feedback_; }
    void SetFeedback(Feedback feedback) { feedback_ = feedback; }
    float pressedScale() const { return pressedScale_; }
    void SetPressedScale(float scale) { pressedScale_ = scale; }
    float pressedTint() const { return pressedTint_; }
    bool sharesTouch() const { return sharesTouch_; }
    void SetSharesTouch(bool on) { sharesTouch_ = on; }

    void AddOnClick(std::function<void()> callback);

    bool Click();
    // Hears every click of every button, by a finger or by Click(), before its callbacks run.
    static void SetClickListener(std::function<void(const UIButton& button, bool byCode)> listener);
    bool IsInteractable() const;
    // Interactable, under an enabled receiver and not under a group that lets touches through.
    bool IsTappable() const;
    // A finger holds the button now and is over it.
    bool held() const { return held_; }
    RectTransform* rect() const;

    // Draw-time look: the current feedback scale and colour factor.
    float visualScale() const { return visualScale_; }
    float tint() const { return held_ && feedback_ == Feedback::Darken ? pressedTint_ : 1.0f; }

    void Update() override;
    void OnDisable() override;

  private:
    friend class CanvasSystem;
    void SetHeld(bool held) { held_ = held; }
    // Runs the callbacks, after the feedback.
    void Fire(bool byCode = false);

    std::vector<std::function<void()>> onClick_;
    Feedback feedback_ = Feedback::Scale;
    float pressedScale_ = 0.92f;
    float pressedTint_ = 0.8f;
    float visualScale_ = 1.0f;
    bool interactable_ = true;
    bool sharesTouch_ = false;
    bool held_ = false;
};

}  // namespace engine
