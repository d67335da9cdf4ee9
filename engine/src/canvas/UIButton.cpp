/*
 * Decides whether a button can be clicked, runs its click callbacks and animates its press scale.
 * Click checks IsTappable, which builds on IsInteractable and adds the raycast, receiver and
 * canvas conditions, and then calls Fire. Fire tells the one listener shared by all buttons before
 * it runs the button's own callbacks. Update eases the visual scale towards its target, and
 * OnDisable resets it.
 */
#include "engine/canvas/UIButton.h"

#include <cmath>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/InputReceiver.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
constexpr float kFeedbackSeconds = 0.04f;  // time constant of the press scale, real time

std::function<void(const UIButton&, bool)>& ClickListener() {
    static std::function<void(const UIButton&, bool)> listener;
    return listener;
}
}  // namespace

void UIButton::SetClickListener(std::function<void(const UIButton& button, bool byCode)> listener) {
    ClickListener() = std::move(listener);
}

void UIButton::AddOnClick(std::function<void()> callback) {
    // Empty callbacks are refused here because Fire calls each stored one unchecked.
    if (callback) onClick_.push_back(std::move(callback));
}

bool UIButton::Click() {
    if (!IsTappable()) return false;
    // Nothing is held in a click by code, so the scale jumps to pressed and Update eases it back
    // to 1.
    if (feedback_ == Feedback::Scale) visualScale_ = pressedScale_;
    Fire(true);
    return true;
}

void UIButton::Fire(bool byCode) {
    if (ClickListener()) ClickListener()(*this, byCode);
    // A callback may add or clear callbacks; this click runs the ones it started with.
    const std::vector<std::function<void()>> callbacks = onClick_;
    for (const auto& callback : callbacks) callback();
}

bool UIButton::IsInteractable() const {
    if (!interactable_ || !isActiveAndEnabled()) return false;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        const GameObject& o = t->gameObject();
        if (const auto* g = o.GetComponent<CanvasGroup>(); g && g->enabled() && !g->interactable())
            return false;
        // The break comes after the group check, so a group on the canvas's own object still
        // counts but those above it don't.
        if (o.GetComponent<Canvas>()) break;
    }
    return true;
}

bool UIButton::IsTappable() const {
    if (!IsInteractable()) return false;
    bool receiving = false;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        const GameObject& o = t->gameObject();
        if (const auto* g = o.GetComponent<CanvasGroup>(); g && g->enabled() && !g->blocksRaycasts())
            return false;
        if (const auto* r = o.GetComponent<InputReceiver>(); r && r->enabled()) receiving = true;
        // A receiver counts up to and including the canvas's object; a button without a canvas
        // above it can't be tapped.
        if (const Canvas* c = o.GetComponent<Canvas>()) return receiving && c->enabled();
    }
    return false;
}

RectTransform* UIButton::rect() const {
    return gameObject().GetComponent<RectTransform>();
}

void UIButton::Update() {
    const float target = held_ && feedback_ == Feedback::Scale ? pressedScale_ : 1.0f;
    const float dt = scene().time().unscaledDeltaTime();
    // The exponential makes the easing independent of frame rate: a step of 0.04 s covers about
    // 63% of the remaining distance, in one frame or several.
    visualScale_ += (target - visualScale_) * (1.0f - std::exp(-dt / kFeedbackSeconds));
    if (std::abs(target - visualScale_) < 1e-3f) visualScale_ = target;
}

void UIButton::OnDisable() {
    held_ = false;
    visualScale_ = 1.0f;
}

}  // namespace engine
