/*
 * Keeps returned objects inactive, listed by template name, so that Take can revive one instead of
 * spawning. free_ holds ids, while taken_ maps each object on loan to the list it goes back to.
 * Lists are used from the back, so the latest return is taken first.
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
        // An id whose object is gone or going is dropped, and the next one is tried.
        if (!object || object->destroyPending()) continue;
        object->BumpLife();
        // Activated last, so that components enable with the object already in its new place.
        object->transform().SetParent(nullptr, false);
        object->transform().SetPositionAndRotation(position, rotation);
        object->SetActive(true);
        // Points into free_, whose lists must therefore keep their addresses as names are added.
        taken_[object->id()] = &free;
        return object;
    }
    GameObject* object = scene_.Spawn(templateName, position, rotation);
    if (object) taken_[object->id()] = &free;
    return object;
}

void ObjectPool::Prepare(const std::string& templateName, std::size_t count) {
    const Templates::Builder* builder = scene_.templates().Find(templateName);
    if (!builder) return;
    auto& free = free_[templateName];
    if (free.size() >= count) return;
    std::vector<std::uint32_t> made;
    made.reserve(count - free.size());
    while (free.size() + made.size() < count) {
        scene_.BeginBuild();
        GameObject* object = scene_.CreateObject(templateName);
        // Inactive before its first component, so that nothing of it wakes or enables until taken.
        object->SetActive(false);
        (*builder)(*object);
        scene_.EndBuild();
        made.push_back(object->id());
    }
    // Taken from the back: copies returned earlier go first, then these in the order made.
    free.insert(free.begin(), made.rbegin(), made.rend());
}

void ObjectPool::Return(GameObject* object) {
    if (!object) return;
    auto it = taken_.find(object->id());
    // Not on loan from this pool, or already returned: ignoring it keeps an id from being listed
    // twice.
    if (it == taken_.end()) return;
    std::vector<std::uint32_t>& free = *it->second;
    taken_.erase(it);
    object->BumpLife();
    object->SetActive(false);
    free.push_back(object->id());
}

bool ObjectPool::InPool(const GameObject* object) const {
    if (!object) return false;
    for (const auto& [name, ids] : free_)
        if (std::find(ids.begin(), ids.end(), object->id()) != ids.end()) return true;
    return false;
}

std::size_t ObjectPool::freeCount(const std::string& templateName) const {
    auto it = free_.find(templateName);
    return it == free_.end() ? 0 : it->second.size();
}

}  // namespace engine
