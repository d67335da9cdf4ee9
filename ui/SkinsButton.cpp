/*
 * Turns a choice's look into which parts of a skin cell are visible, and puts the skin of the same
 * index on the ball.
 */
#include "ui/SkinsButton.h"

#include "core/RunContext.h"
#include "engine/canvas/UIBall.h"
#include "engine/canvas/UIImage.h"
#include "engine/scene/GameObject.h"

namespace hoop {

void SkinsButton::Preview() {
    const auto& skins = RunContext::Of(scene()).skins;
    // An index outside the run's skins leaves the ball's material as it was.
    if (!sphere || index < 0 || index >= static_cast<int>(skins.size())) return;
    sphere->SetMaterial(skins[static_cast<std::size_t>(index)]);
}

void SkinsButton::Show(Look look) {
    if (background) {
        background->gameObject().SetActive(look != Look::Available);
        background->SetColor(look == Look::Locked ? lockedColor : selectedColor);
    }
    if (setter) setter->SetActive(look == Look::Available);
    if (sphere) sphere->gameObject().SetActive(look != Look::Locked);
}

}  // namespace hoop
