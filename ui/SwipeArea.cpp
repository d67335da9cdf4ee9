/*
 * Each frame this compares the finger's position with where it was when the button was first seen
 * held, and calls onSwipe once the sideways distance is large enough.
 */
#include "ui/SwipeArea.h"

#include <cmath>

#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/UIButton.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace hoop {

void SwipeArea::Update() {
    engine::CanvasSystem* canvases = engine::CanvasSystem::Find(scene());
    const auto* button = gameObject().GetComponent<engine::UIButton>();
    if (!canvases || !button) return;
    const engine::Input& input = scene().input();
    if (canvases->heldButton() != button) {
        tracking_ = false;
        return;
    }
    if (!tracking_) {
        tracking_ = true;
        pressedAt_ = input.fingerPosition();
        return;
    }
    const float dx = std::abs(input.fingerPosition().x - pressedAt_.x);
    // On a screen 1000 wide the finger must move 40, left or right.
    if (dx < kThreshold * input.screenSize().x) return;
    // If the button is still held at the next Update, measuring starts afresh from the finger's
    // position then.
    tracking_ = false;
    if (onSwipe) onSwipe();
}

void SwipeArea::OnDisable() {
    tracking_ = false;
}

}  // namespace hoop
