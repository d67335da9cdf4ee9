#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class GameObject;
class Transform;
class Scene;
class Collider;
struct Collision;

// Base of every behaviour attached to a GameObject. The scene calls the virtuals in this order:
//   Awake (once, when the object is first active) -> OnEnable -> Start (once, before the first
//   Update) -> FixedUpdate / Update every physics step / frame -> OnDisable -> OnDestroy.
// Contact calls arrive during the physics step, after the step has been simulated.
class Component {
  public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // Start has run.
    bool started() const { return started_; }

    // Calls `action` after `delay` seconds of game time, unless this object is destroyed or
    // returned to its pool first.
    void Invoke(float delay, std::function<void()> action, std::string name = {});

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions tell the scene that this component has none of its own, so that later
    // frames and steps pass it by instead of calling an empty function on every ball's parts.
    virtual void Update() { hasUpdate_ = false; }
    virtual void FixedUpdate() { hasFixedUpdate_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    // The owning object moved to another physics layer.
    virtual void OnLayerChanged() {}

  protected:
    Component() = default;

  private:
    friend class GameObject;
    friend class Scene;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool destroyed_ = false;
    std::uint64_t order_ = 0;  // place in the scene's creation order
    bool hasUpdate_ = true;
    bool hasFixedUpdate_ = true;
};

}  // namespace engine
