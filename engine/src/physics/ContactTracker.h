#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace engine::physics_detail {

// One contact as seen from the first collider of its pair.
struct ContactSample {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};            // from the second collider towards the first
    glm::vec3 relativeVelocity{0.0f};  // the second's velocity minus the first's
};

struct ContactEvent {
    enum class Kind { Enter, Exit };
    Kind kind = Kind::Enter;
    bool trigger = false;
    Collider* first = nullptr;
    Collider* second = nullptr;
    // Pool lives of the two objects when the event arose: a side whose object has since
    // started another life does not hear it.
    std::uint32_t firstLife = 0;
    std::uint32_t secondLife = 0;
    ContactSample sample;
};

// The pairs of colliders in contact, step after step, and the events their changes make.
class ContactTracker {
  public:
    // `a` and `b` touch during the current step; the first sample of the step is kept.
    void Touch(Collider& a, Collider& b, bool trigger, const ContactSample& sampleFromA);
    // Whether `a` and `b` already touched during the current step: a later sample would be
    // dropped, so the caller need not measure it.
    bool TouchedThisStep(const Collider& a, const Collider& b) const;
    // Ends the step: the exits of pairs whose collider left the world since the last step,
    // then the exits and enters found by comparing this step's touches with the open pairs.
    std::vector<ContactEvent> FinishStep();
    // `collider` left the world: its open pairs end, their exits wait for the next step.
    void Forget(const Collider& collider);
    // `object` is being destroyed: every pair and event that mentions it goes, silently.
    void Drop(const GameObject& object);

    // Calls the handlers of both sides' components. Safe against handlers that change the world.
    static void Deliver(const std::vector<ContactEvent>& events);

  private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return std::hash<std::uint64_t>()(key.first * 0x9E3779B97F4A7C15ull ^ key.second);
        }
    };
    struct Pair {
        Collider* first;
        Collider* second;
        bool trigger;
        ContactSample sample;
    };
    struct Open {
        Pair pair;
        // The step that last touched it and the first sample of that step, which becomes the
        // pair's own when the step ends.
        std::uint64_t touchedStep = 0;
        ContactSample stepSample;
    };
    using OpenPairs = std::unordered_map<Key, Open, KeyHash>;
    static ContactEvent MakeEvent(ContactEvent::Kind kind, const Pair& pair);
    static Key KeyOf(const Collider& a, const Collider& b);
    // Takes the open pairs that `gone` picks out of the pairs and their order.
    template <class Gone>
    void EraseOpen(Gone gone, std::vector<ContactEvent>* exits);
    void EraseFresh(const std::function<bool(const Pair&)>& gone);

    // Most touches continue an open pair: a hashed look-up stamps it. The events go out in key
    // order, which `order_` keeps (nodes of an unordered_map stay put while others come and go).
    OpenPairs open_;
    std::vector<std::pair<Key, Open*>> order_;
    // Pairs first touched in the current step, in touch order, and their keys.
    std::vector<std::pair<Key, Pair>> fresh_;
    std::unordered_set<Key, KeyHash> freshKeys_;
    std::uint64_t step_ = 1;
    std::vector<ContactEvent> departed_;
};

}  // namespace engine::physics_detail
