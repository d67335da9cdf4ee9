/*
 * Recycles scene objects by template: Take reactivates a parked object or spawns a new one, and
 * Return deactivates it and files it under the template it was taken for. The pool stores ids
 * instead of pointers, so objects the scene has destroyed meanwhile are noticed when looked up.
 */
#include "engine/pool/ObjectPool.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace engine {

GameObject* ObjectPool::Take(const std::string& templateName, const glm::vec3& position,
                             const glm::quat& rotation) {
    auto& free = free_[templateName];
    while (!free.empty()) {
        GameObject* object = scene_.FindById(free.back());
        free.pop_back();
        // A dead id is already popped, so it is forgotten and the next is tried.
        if (!object || object->destroyPending()) continue;
        object->BumpLife();
        // Placed while still inactive, so activation happens at the new position.
        object->transform().SetParent(nullptr, false);
        object->transform().SetPositionAndRotation(position, rotation);
        object->SetActive(true);
        taken_[object->id()] = templateName;
        return object;
    }
    GameObject* object = scene_.Spawn(templateName, position, rotation);
    if (object) taken_[object->id()] = templateName;
    return object;
}

void ObjectPool::Return(GameObject* object) {
    if (!object) return;
    auto it = taken_.find(object->id());
    // Foreign objects and repeated returns stop here, which keeps an id from being parked twice.
    if (it == taken_.end()) return;
    const std::string templateName = it->second;
    taken_.erase(it);
    object->BumpLife();
    object->SetActive(false);
    free_[templateName].push_back(object->id());
}

bool ObjectPool::InPool(const GameObject* object) const {
    if (!object) return false;
    for (const auto& [name, ids] : free_)
        if (std::find(ids.begin(), ids.end(), object->id()) != ids.end()) return true;
    return false;
}

// May include ids of objects destroyed while parked, since only Take weeds them out.
std::size_t ObjectPool::freeCount(const std::string& templateName) const {
    auto it = free_.find(templateName);
    return it == free_.end() ? 0 : it->second.size();
}

}  // namespace engine
