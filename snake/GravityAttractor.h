#pragma once
#include <cstdint>
#include <set>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hoop {

class Sphere;

// Pulls every ball inside its trigger volume towards its centre, like a spring with no rest
// length: the pull is an acceleration proportional to the distance.
class GravityAttractor : public engine::Component {
  public:
    float strengthOfAttraction = 2.5e14f;  // acceleration per unit of distance; templates set their own

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    std::size_t affectedCount() const { return affectedSpheres.size(); }

  private:
    struct Entry {
        engine::Ref<Sphere> sphere;  // a ball back in the pool, or taken again, is not pulled
        std::uint32_t objectId;
        bool operator<(const Entry& other) const { return objectId < other.objectId; }
    };
    std::set<Entry> affectedSpheres;
};

}  // namespace hoop
