/*
 * Draws the ball skin's version of a choice: Preview puts the skin on the ball, and Show switches
 * plate, frame and ball to fit the look.
 */
#include "ui/SkinsButton.h"

#include "core/RunControl.h"
#include "engine/canvas/UIBall.h"
#include "engine/canvas/UIImage.h"
#include "engine/scene/GameObject.h"

namespace hoop {

void SkinsButton::Preview() {
    const RunControl* game = RunControl::Instance;
    // An index past the game's skins leaves the ball's material as it was.
    if (!sphere || !game || index < 0 || index >= static_cast<int>(game->skins.size())) return;
    sphere->SetMaterial(game->skins[static_cast<std::size_t>(index)]);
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
