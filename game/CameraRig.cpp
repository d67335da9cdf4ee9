#include "game/CameraRig.h"

#include <algorithm>

#include "core/RunContext.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenEngine.h"
#include "level/Rings.h"
#include "snake/Player.h"

namespace hoop {

engine::Camera* CameraRig::camera() const {
    return RunContext::Of(owner_.scene()).mainCamera;
}

void CameraRig::Follow(Player& player, Rings* ring) {
    engine::Camera* cam = camera();
    if (!cam) return;
    if (!player.followCam) {
        if (player.isMoving && ring && ringViewFor_ != player.gameObject().id()) ShowRingView(player, *ring);
        return;
    }
    engine::Transform& t = cam->transform();
    const glm::vec3 from = t.position();
    const float dt = owner_.scene().time().smoothDeltaTime();
    // Part of the way to the side, smoothly: at the side limit the balls nearer the camera, which
    // trail along the lead's path, would otherwise leave the view.
    const float side = kSideFollow * player.transform().position().x;
    const float x = from.x + (side - from.x) * std::clamp(dt * kSideSmoothing, 0.0f, 1.0f);
    const glm::vec3 target(x, kFollowHeight, player.transform().position().z - kFollowBehind);
    const float step = followSpeed * dt;
    const float distance = glm::distance(from, target);
    t.SetPosition(distance <= step || distance <= 0.0f ? target : from + (target - from) / distance * step);
}

void CameraRig::ShowRingView(Player& player, Rings& ring) {
    ringViewFor_ = player.gameObject().id();
    engine::Transform& t = camera()->transform();
    const glm::vec3 lift = ring.transform().position() + kRingViewFromRing - t.position();
    ringViewOffset_ += lift;
    ringView_ = owner_.scene().tweens().MoveBy(t, lift, kRingViewSeconds).SetEase(engine::Ease::InOutSine);
}

void CameraRig::DropRingView() {
    ringView_.Kill(false);
    ringViewOffset_ = glm::vec3(0.0f);
    ringViewFor_ = 0;
}

void CameraRig::PlaceAt(float platformStart) {
    engine::Camera* cam = camera();
    if (!cam) return;
    // A swoop or a shake still under way ends at once, its tilt back where it started: it must
    // not go on moving the camera away from the platform it now stands at.
    owner_.scene().tweens().Kill(&cam->transform(), true);
    cam->transform().SetPosition(kCameraStart + glm::vec3(0.0f, 0.0f, platformStart));
}

void CameraRig::Swoop() {
    engine::Camera* cam = camera();
    if (!cam) return;
    auto& tweens = owner_.scene().tweens();
    engine::Transform& t = cam->transform();
    tweens.Rotate(t, {32.5f, 0.0f, 0.0f}, 0.75f).SetLoops(2, engine::LoopType::Yoyo);
    tweens.MoveBy(t, {0.0f, 3.25f, 0.0f}, 0.75f).SetLoops(2, engine::LoopType::Yoyo);
    tweens.MoveBy(t, {0.0f, 0.0f, 9.45f}, 1.5f);
    // Down from watching the flight, so the swoop ends where the camera follows the snake.
    if (ringViewOffset_ != glm::vec3(0.0f)) tweens.MoveBy(t, -ringViewOffset_, 1.5f);
    ringViewOffset_ = glm::vec3(0.0f);
}

void CameraRig::Shake() {
    if (engine::Camera* cam = camera())
        owner_.scene().tweens().ShakePosition(cam->transform(), 0.25f, 0.25f, 25, 90.0f, true);
}

std::optional<glm::vec3> CameraRig::FeverLabelPoint() const {
    if (engine::Camera* cam = camera()) return cam->transform().position() + kFeverLabelAhead;
    return std::nullopt;
}

}  // namespace hoop
