/*
 * Keeps the boss bar's fill and opacity and moves both by tweens that start from the value now
 * held. Show clears the hit count and sets the maximum for the level; each animated UpdateProgress
 * then counts one hit, so Show has to come first.
 */
#include "ui/BossBar.h"

#include <algorithm>

#include "core/GameStats.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/UIImage.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenEngine.h"

namespace hoop {

void BossBar::Awake() {
    Instance = this;
    Reset();
}

void BossBar::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void BossBar::SetFill(float amount) {
    fillAmount = amount;
    if (fill) fill->SetFillAmount(amount);
}

void BossBar::SetOpacity(float alpha) {
    opacity = alpha;
    if (canvasGroup) canvasGroup->SetAlpha(alpha);
}

void BossBar::Reset() {
    SetOpacity(0.0f);
}

void BossBar::Hide() {
    scene().tweens().To([this] { return opacity; }, [this](const float& v) { SetOpacity(v); }, 0.0f, 0.5f,
                        this);
}

void BossBar::Show() {
    currentAmount = 0;
    // Whole-number division: level 12 gives 12 / 5 + 1 = 3 hits, levels below 10 stay at 2, and 10
    // is reached at level 45.
    maxAmount = std::clamp(GameStats::level / 5 + 1, 2, 10);
    scene().tweens().To([this] { return opacity; }, [this](const float& v) { SetOpacity(v); }, 1.0f, 0.5f,
                        this);
    UpdateProgress(false);
}

void BossBar::UpdateProgress(bool animated) {
    if (animated) currentAmount += 1;
    // With a maximum of 3, the first hit aims at 1 - 1/3, about 0.67; hits past the maximum stay
    // at 0.
    const float target = std::clamp(
        1.0f - static_cast<float>(currentAmount) / static_cast<float>(std::max(1, maxAmount)), 0.0f, 1.0f);
    if (!animated) {
        SetFill(target);
        return;
    }
    scene().tweens().To([this] { return fillAmount; }, [this](const float& v) { SetFill(v); }, target, 0.25f,
                        this);
}

}  // namespace hoop
