/*
 * Keeps an object's active state in step with its ancestors and turns changes of it into component
 * callbacks. SetActive first refreshes the cached activeInHierarchy_ flags of the whole affected
 * subtree, then walks it again to call Activate or Deactivate, so callbacks see settled flags.
 * Attach feeds new components into the same path, or into the scene's queue while a build is open.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::uint32_t id, std::string name)
    : scene_(&scene), id_(id), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_.parent();
    // Reads the parent's cached flag, so parents must be refreshed before their children.
    const bool active = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    if (active == activeInHierarchy_) return;  // the subtree below already agrees with it
    activeInHierarchy_ = active;
    scene_->NoteActivation();
    for (Transform* child : transform_.children()) child->gameObject().RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    // Captured before the change; PropagateActivity compares against it to see whether anything
    // really switched.
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    PropagateActivity(wasActive);
}

void GameObject::SetLayer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    for (auto& c : components_)
        if (!c->destroyed_) c->OnLayerChanged();
}

// On an inactive object outside a build, the component merely gets registered; it wakes when the
// object becomes active.
void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    scene_->Register(c);
    if (scene_->building())
        scene_->QueueAwake(c);
    else if (activeInHierarchy())
        Activate(c);
}

void GameObject::Activate(Component& c) {
    if (c.destroyed_) return;
    scene_->NoteActivation();
    if (!c.awoken_) {
        // Set before the callback so that a nested Activate cannot wake the component twice.
        c.awoken_ = true;
        scene_->QueueStart(c);
        c.Awake();
    }
    // Checked after Awake, which may have disabled the component or deactivated its object.
    if (c.enabled_ && !c.enableCalled_ && activeInHierarchy()) {
        c.enableCalled_ = true;
        c.OnEnable();
    }
}

void GameObject::Deactivate(Component& c) {
    // OnDisable pairs with an earlier OnEnable, so a component that was never enabled hears
    // nothing.
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        c.OnDisable();
    }
}

void GameObject::PropagateActivity(bool wasActive) {
    const bool isActive = activeInHierarchy();
    if (isActive == wasActive) return;
    // Components may add or remove siblings from their callbacks; walk a snapshot by index.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (isActive && !scene_->building())
            Activate(c);
        else if (!isActive)
            Deactivate(c);
    }
    const std::vector<Transform*> children = transform_.children();
    for (Transform* child : children) {
        GameObject& go = child->gameObject();
        // A child that is itself switched off was inactive before and after, so its subtree is
        // skipped. Other children shared the parent's old state, which is why wasActive can be
        // passed down.
        if (go.activeSelf_) go.PropagateActivity(wasActive);
    }
}

}  // namespace engine
