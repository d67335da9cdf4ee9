/*
 * Fills in the looks of one backdrop choice: Preview takes the sprite at the button's index from
 * RunControl, and Show sets the tint and the frame.
 */
#include "ui/BackgroundButton.h"

#include "core/RunControl.h"
#include "engine/canvas/UIImage.h"
#include "engine/scene/GameObject.h"

namespace hoop {

void BackgroundButton::Preview() {
    const RunControl* game = RunControl::Instance;
    // The sign is tested before the cast below, where a negative index would turn into a huge one.
    if (!background || !game || index < 0 || index >= static_cast<int>(game->backgrounds.size())) return;
    background->SetSprite(game->backgrounds[static_cast<std::size_t>(index)]);
}

void BackgroundButton::Show(Look look) {
    if (background) background->SetColor(look == Look::Locked ? kLockedTint : glm::vec4(1.0f));
    if (setter) setter->SetActive(look == Look::Selected);
}

}  // namespace hoop
