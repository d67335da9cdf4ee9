#include "ContactTracker.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace engine::physics_detail {

namespace {

void SendTo(const ContactEvent& event, Collider& self, Collider& other, std::uint32_t life, float sign) {
    GameObject& object = self.gameObject();
    if (object.life() != life) return;
    GameObject* receivers[2] = {&object, nullptr};
    if (Rigidbody* body = self.attachedRigidbody(); body && &body->gameObject() != &object)
        receivers[1] = &body->gameObject();

    Collision collision;
    if (!event.trigger) {
        collision.gameObject = &other.gameObject();
        collision.collider = &other;
        collision.rigidbody = other.attachedRigidbody();
        collision.point = event.sample.point;
        collision.normal = event.sample.normal * sign;
        collision.relativeVelocity = event.sample.relativeVelocity * sign;
    }
    const bool enter = event.kind == ContactEvent::Kind::Enter;
    for (GameObject* receiver : receivers) {
        if (!receiver) continue;
        // Handlers may add components; index so that the walk survives a reallocation.
        for (std::size_t i = 0; i < receiver->components().size(); ++i) {
            Component* c = receiver->components()[i].get();
            if (!c->isActiveAndEnabled()) continue;
            if (event.trigger)
                enter ? c->OnTriggerEnter(other) : c->OnTriggerExit(other);
            else
                enter ? c->OnCollisionEnter(collision) : c->OnCollisionExit(collision);
        }
    }
}

}  // namespace

void ContactTracker::Touch(Collider& a, Collider& b, bool trigger, const ContactSample& sampleFromA) {
    const bool swap = b.serial() < a.serial();
    const Key key = swap ? Key(b.serial(), a.serial()) : Key(a.serial(), b.serial());
    if (touched_.count(key)) return;
    ContactSample sample = sampleFromA;
    if (swap) {
        sample.normal = -sample.normal;
        sample.relativeVelocity = -sample.relativeVelocity;
    }
    touched_.emplace(key, Pair{swap ? &b : &a, swap ? &a : &b, trigger, sample});
}

bool ContactTracker::TouchedThisStep(const Collider& a, const Collider& b) const {
    const bool swap = b.serial() < a.serial();
    return touched_.count(swap ? Key(b.serial(), a.serial()) : Key(a.serial(), b.serial())) != 0;
}

ContactEvent ContactTracker::MakeEvent(ContactEvent::Kind kind, const Pair& pair) {
    ContactEvent event;
    event.kind = kind;
    event.trigger = pair.trigger;
    event.first = pair.first;
    event.second = pair.second;
    event.firstLife = pair.first->gameObject().life();
    event.secondLife = pair.second->gameObject().life();
    event.sample = pair.sample;
    return event;
}

std::vector<ContactEvent> ContactTracker::FinishStep() {
    std::vector<ContactEvent> events;
    events.swap(departed_);
    std::vector<ContactEvent> enters;
    for (auto it = open_.begin(); it != open_.end();) {
        auto touch = touched_.find(it->first);
        if (touch == touched_.end()) {
            events.push_back(MakeEvent(ContactEvent::Kind::Exit, it->second));
            it = open_.erase(it);
        } else {
            // A continuing pair keeps its kind and takes the latest contact for its exit.
            it->second.sample = touch->second.sample;
            touched_.erase(touch);
            ++it;
        }
    }
    for (auto& [key, pair] : touched_) {
        enters.push_back(MakeEvent(ContactEvent::Kind::Enter, pair));
        open_.emplace(key, pair);
    }
    touched_.clear();
    events.insert(events.end(), enters.begin(), enters.end());
    return events;
}

void ContactTracker::Forget(const Collider& collider) {
    auto mentions = [&](const Pair& pair) { return pair.first == &collider || pair.second == &collider; };
    for (auto it = open_.begin(); it != open_.end();) {
        if (mentions(it->second)) {
            departed_.push_back(MakeEvent(ContactEvent::Kind::Exit, it->second));
            it = open_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(touched_, [&](const auto& entry) { return mentions(entry.second); });
}

void ContactTracker::Drop(const GameObject& object) {
    auto onObject = [&](const Collider* c) { return &c->gameObject() == &object; };
    std::erase_if(open_,
                  [&](const auto& e) { return onObject(e.second.first) || onObject(e.second.second); });
    std::erase_if(touched_,
                  [&](const auto& e) { return onObject(e.second.first) || onObject(e.second.second); });
    std::erase_if(departed_, [&](const ContactEvent& e) { return onObject(e.first) || onObject(e.second); });
}

void ContactTracker::Deliver(const std::vector<ContactEvent>& events) {
    for (const ContactEvent& event : events) {
        SendTo(event, *event.first, *event.second, event.firstLife, 1.0f);
        SendTo(event, *event.second, *event.first, event.secondLife, -1.0f);
    }
}

}  // namespace engine::physics_detail
