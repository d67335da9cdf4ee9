#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

// A named node of the scene: a transform, an active flag, a physics layer and components.
// Objects are made and destroyed through their Scene.
class GameObject {
  public:
    GameObject(Scene& scene, std::uint32_t id, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Scene& scene() const { return *scene_; }
    std::uint32_t id() const { return id_; }
    // Counts lives of a pooled object: bumped each time it leaves or rejoins its pool, so that
    // timed calls from an earlier life can tell they are stale.
    std::uint32_t life() const { return life_; }
    void BumpLife() { ++life_; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int layer() const { return layer_; }
    void SetLayer(int layer);
    // Marked for destruction at the end of this frame (or later, with a delay).
    bool destroyPending() const { return destroyPending_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }

    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        for (Transform* child : transform_.children())
            child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  private:
    friend class Scene;
    friend class Transform;
    friend class Component;

    void Attach(std::unique_ptr<Component> component);
    // Runs OnEnable / OnDisable (and a first Awake) down the tree after activeInHierarchy
    // changed from `wasActive`.
    void PropagateActivity(bool wasActive);
    // Recomputes activeInHierarchy here and below after an active flag or a parent changed.
    void RefreshActiveInHierarchy();
    void Activate(Component& c);
    void Deactivate(Component& c);

    Scene* scene_;
    std::uint32_t id_;
    std::uint32_t life_ = 0;
    std::string name_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    int layer_ = 0;
    bool activeSelf_ = true;
    // Kept up to date by every change of an active flag or a parent, as it is asked for far
    // more often (every component, every frame) than it changes.
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
};

}  // namespace engine
