/*
 * Moves or shrinks a RectTransform by the inset for the current screen size. Start records the
 * initial position and size, and Update works from those rather than from its last result, so the
 * inset does not add up over frames.
 */
#include "ui/SafeArea.h"

#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "ui/CameraFix.h"

namespace hoop {

float SafeArea::TopInset(glm::vec2 screen) {
    // A 1080 x 2400 screen gives 0.45, below 9:16 (0.5625), so 96; a zero height counts as the
    // reference shape and gives 0.
    const float aspect = screen.y > 0.0f ? screen.x / screen.y : CameraFix::kReferenceAspect;
    return aspect < CameraFix::kReferenceAspect - 1e-4f ? kNotchInset : 0.0f;
}

void SafeArea::Start() {
    const auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    basePosition_ = rect->anchoredPosition();
    baseSize_ = rect->sizeDelta();
    started_ = true;
    Update();
}

void SafeArea::Update() {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!started_ || !rect) return;
    const float inset = TopInset(scene().input().screenSize());
    if (rect->anchorMin().y != rect->anchorMax().y) {
        rect->SetSizeDelta({baseSize_.x, baseSize_.y - inset});
        // With a pivot of 0.5, an inset of 96 lowers the position by 48, so the top edge drops 96
        // and the bottom edge stays.
        rect->SetAnchoredPosition({basePosition_.x, basePosition_.y - inset * rect->pivot().y});
    } else if (rect->anchorMin().y >= 1.0f) {
        rect->SetAnchoredPosition({basePosition_.x, basePosition_.y - inset});
    }
}

}  // namespace hoop
