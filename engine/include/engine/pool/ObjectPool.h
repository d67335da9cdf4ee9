#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;
class Scene;

// Reusable copies of templates. Take activates a free copy (or spawns one); Return deactivates
// it. Both bump the object's life, so timed calls from its previous life never fire.
class ObjectPool {
  public:
    explicit ObjectPool(Scene& scene) : scene_(scene) {}

    GameObject* Take(const std::string& templateName, const glm::vec3& position,
                     const glm::quat& rotation = glm::quat(1, 0, 0, 0));
    // Builds copies ahead, inactive and not yet woken, until `count` wait free: a later Take of
    // them only wakes and places them, where building costs many times more (a burst of hundreds
    // of balls in one frame). Their components wake on their first Take, as a fresh copy's would.
    void Prepare(const std::string& templateName, std::size_t count);
    // Returning an object that is already in the pool, or was never taken from it, does nothing.
    void Return(GameObject* object);
    bool InPool(const GameObject* object) const;

    std::size_t freeCount(const std::string& templateName) const;
    std::size_t takenCount() const { return taken_.size(); }

  private:
    Scene& scene_;
    std::map<std::string, std::vector<std::uint32_t>> free_;
    // Object id -> its template's free list (the map's nodes stay put): no string copied per take.
    std::unordered_map<std::uint32_t, std::vector<std::uint32_t>*> taken_;
};

}  // namespace engine
