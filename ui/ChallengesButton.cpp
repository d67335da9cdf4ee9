/*
 * Shows a challenge's number and its won look, either at once through Set or with a punch and a
 * colour fade through AnimateWin.
 */
#include "ui/ChallengesButton.h"

#include <string>

#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/canvas/UITween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenEngine.h"

namespace hoop {

void ChallengesButton::Set(std::int32_t indexToSet, bool isDone) {
    index = indexToSet;
    if (title) title->SetText(std::to_string(indexToSet + 1));
    // Passing false leaves an existing won look in place rather than clearing it.
    if (!isDone) return;
    if (background) background->SetColor(colorDone);
    if (doneMark) doneMark->SetActive(true);
}

void ChallengesButton::AnimateWin() {
    // Without a plate the whole win is skipped, the tick included.
    if (!background) return;
    engine::Transform& plate = background->transform();
    engine::TweenEngine& tweens = scene().tweens();
    // Ends what still runs on the plate first, so two punches do not pull at the same scale.
    tweens.Kill(&plate, true);
    tweens.PunchScale(plate, glm::vec3(kWinPunch), kWinSeconds, kWinVibrato, kWinElasticity);
    if (title) title->SetText(std::to_string(index + 1));
    engine::UITween::ColorTo(*background, colorDone, kWinSeconds);
    if (doneMark) doneMark->SetActive(true);
}

}  // namespace hoop
