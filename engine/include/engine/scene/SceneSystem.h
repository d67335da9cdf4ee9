#pragma once

namespace engine {

class GameObject;

// A subsystem that a Scene drives at fixed points of its frame (physics is one).
class SceneSystem {
  public:
    virtual ~SceneSystem() = default;
    // One fixed physics step: simulate, then deliver the step's contact events.
    virtual void FixedStep(float /*dt*/) {}
    // `object` is about to be destroyed: drop every reference to it.
    virtual void OnObjectDestroyed(GameObject& /*object*/) {}
};

}  // namespace engine
