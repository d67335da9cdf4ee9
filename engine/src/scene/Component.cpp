/*
 * Gives a component access to its owner's transform, scene and delayed calls, and handles
 * switching it on and off. It shares enableCalled_ with GameObject, so OnEnable and OnDisable
 * alternate.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

Transform& Component::transform() const {
    return owner_->transform();
}
Scene& Component::scene() const {
    return owner_->scene();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (enabled) {
        owner_->scene().NoteActivation();
        // Before Awake, or under an inactive object, OnEnable is left to GameObject::Activate.
        if (awoken_ && owner_->activeInHierarchy() && !enableCalled_) {
            enableCalled_ = true;
            OnEnable();
        }
    } else if (enableCalled_) {
        enableCalled_ = false;
        OnDisable();
    }
}

void Component::Invoke(float delay, std::function<void()> action, std::string name) {
    owner_->scene().Invoke(owner_, delay, std::move(action), std::move(name));
}

}  // namespace engine
