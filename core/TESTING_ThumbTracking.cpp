/*
 * Each frame moves the marker image to the held finger's world point, or hides it when no finger
 * is down or no camera is set.
 */
#include "core/TESTING_ThumbTracking.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace hoop {

void TESTING_ThumbTracking::Awake() {
    Instance = this;
}

void TESTING_ThumbTracking::OnDestroy() {
    // A later instance may have taken over Instance, so only the current holder clears it.
    if (Instance == this) Instance = nullptr;
}

void TESTING_ThumbTracking::Update() {
    if (!image) return;
    const engine::Input& input = scene().input();
    if (!input.fingerDown() || !camera) {
        image->gameObject().SetActive(false);
        return;
    }
    image->gameObject().SetActive(true);
    const glm::vec2 finger = input.fingerPosition();
    const glm::vec3 point = camera->ScreenToWorldPoint({finger.x, finger.y, zpos});
    image->transform().SetPosition(point + glm::vec3(0.0f, ypos, 0.0f));
}

}  // namespace hoop
