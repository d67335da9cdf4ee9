#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

// A reference to a scene object, or to a component on one, that reads as null once the object
// is destroyed or has gone back to its pool (a pooled object taken again is a later life, not
// the one referred to). It never touches a gone target: it asks the scene first. The scene must
// outlive the reference, as it outlives every component that holds one.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (!target_) return;
        const GameObject& object = ObjectOf(*target_);
        scene_ = &object.scene();
        id_ = object.id();
        life_ = object.life();
    }

    // The target, or null when it is gone or in a later life.
    T* get() const {
        if (!target_) return nullptr;
        const GameObject* object = scene_->FindById(id_);
        return object && object->life() == life_ ? target_ : nullptr;
    }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

    friend bool operator==(const Ref& ref, std::nullptr_t) { return ref.get() == nullptr; }
    friend bool operator==(const Ref& ref, const T* target) { return ref.get() == target; }

  private:
    static const GameObject& ObjectOf(const T& target) {
        if constexpr (std::is_base_of_v<GameObject, T>)
            return target;
        else
            return target.gameObject();
    }

    T* target_ = nullptr;
    const Scene* scene_ = nullptr;
    std::uint32_t id_ = 0;
    std::uint32_t life_ = 0;
};

}  // namespace engine
