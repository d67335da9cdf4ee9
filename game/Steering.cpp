/*
 * Moves the snake each frame and, while a finger is down, pulls it sideways towards a target.
 * Frame() settles whether there is a finger to follow, and Steer() works from two anchors taken
 * together at the first touch: the finger's amplified x and the snake's position.
 */
#include "game/Steering.h"

#include <algorithm>

#include "core/GameStats.h"
#include "core/RunContext.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "snake/Player.h"
#include "ui/Tutorial.h"

namespace hoop {

void Steering::Frame(Player& player, Tutorial* tutorial) {
    const engine::Input& input = owner_.scene().input();
    // A finger on a screen's button is the button's, not the steering's.
    const bool fingerDown = input.fingerDown() && !engine::Canvas::ConsumedFinger(owner_.scene());
    touchPosition = glm::vec3(1.0f);
    if (fingerDown) touchPosition = glm::vec3(input.fingerPosition(), 0.0f);
    // Before the finger check, so the snake runs on with no finger down.
    if (!isPaused) player.Move();
    if (!fingerDown) {
        isTouchDown = false;
        return;
    }
    // Tested after the release above, so a finger lifted during a pause still drops its anchors.
    if (isPaused) return;
    Steer(player, tutorial);
}

void Steering::Steer(Player& player, Tutorial* tutorial) {
    engine::Camera* camera = RunContext::Of(owner_.scene()).mainCamera;
    if (!camera) return;
    const glm::vec3 w = camera->ScreenToWorldPoint({touchPosition.x, touchPosition.y, kSteeringDepth});
    // From the camera's own x: the camera follows the snake sideways, and a held finger must
    // not steer on by itself.
    const float a = kSteeringGain * (w.x - camera->transform().position().x);
    if (!isTouchDown) {
        touchPositionOrigin = {a, w.y, w.z};
        isTouchDown = true;
        playerPositionOrigin = player.transform().position();
    }
    // The anchors are already taken, so a finger held since the menu steers from where it began.
    if (GameStats::state == State::Initial) return;
    if (GameStats::state == State::Starting) {
        if (tutorial) tutorial->Hide();
        GameStats::SetState(State::Playing);
    }
    const float limit = player.hasSecondSnake() ? kLimitTwoSnakes : kLimitOneSnake;
    // A finger 0.4 units from its anchor asks for 0.6 units of snake: from x = 1.5 that is 2.1,
    // cut to 1.75 with one snake.
    const float target = std::clamp(playerPositionOrigin.x + (a - touchPositionOrigin.x), -limit, limit);
    // The share of the remaining gap closed this frame: 0.75 at 60 frames a second. The clamp
    // stops a slow frame from overshooting the target.
    const float t = std::clamp(owner_.scene().time().smoothDeltaTime() * kSteeringSmoothing, 0.0f, 1.0f);
    glm::vec3 position = player.transform().position();
    position.x += (target - position.x) * t;
    player.transform().SetPosition(position);
}

}  // namespace hoop
