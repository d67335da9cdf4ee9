/*
 * Scales the turn by the fixed step, so at 8 degrees per second a full circle takes 45 seconds.
 */
#include "ui/CameraRotate.h"

#include "engine/scene/Scene.h"

namespace hoop {

void CameraRotate::FixedUpdate() {
    transform().Rotate(glm::vec3(0.0f, 1.0f, 0.0f), Speed * scene().time().fixedDeltaTime(), true);
}

}  // namespace hoop
