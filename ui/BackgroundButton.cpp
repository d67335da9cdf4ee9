/*
 * Puts a backdrop's picture, taken by index from the run's list, on its button and shows the
 * locked or selected look.
 */
#include "ui/BackgroundButton.h"

#include "core/RunContext.h"
#include "engine/canvas/UIImage.h"
#include "engine/scene/GameObject.h"

namespace hoop {

void BackgroundButton::Preview() {
    const auto& backgrounds = RunContext::Of(scene()).backgrounds;
    // An index outside the list leaves the image as it was.
    if (!background || index < 0 || index >= static_cast<int>(backgrounds.size())) return;
    background->SetSprite(backgrounds[static_cast<std::size_t>(index)]);
}

void BackgroundButton::Show(Look look) {
    if (background) background->SetColor(look == Look::Locked ? kLockedTint : glm::vec4(1.0f));
    if (setter) setter->SetActive(look == Look::Selected);
}

}  // namespace hoop
