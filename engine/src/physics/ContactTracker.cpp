/*
 * Turns the touches reported during a step into enter and exit events. Touch stamps a pair that is
 * already open or queues a new one; FinishStep then compares the stamps with the current step,
 * emits events and advances the step number. Forget and Drop remove pairs between those calls, the
 * first saving exits in departed_ for the next FinishStep. Deliver runs later on the returned
 * list, apart from the tracker's own state, and calls each side's handlers.
 */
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
    // The collider's own object hears the event first, then the object of its Rigidbody if that is
    // a different one; with both on one object, the handlers run once.
    GameObject* receivers[2] = {&object, nullptr};
    if (Rigidbody* body = self.attachedRigidbody(); body && &body->gameObject() != &object)
        receivers[1] = &body->gameObject();

    Collision collision;
    if (!event.trigger) {
        collision.gameObject = &other.gameObject();
        collision.collider = &other;
        collision.rigidbody = other.attachedRigidbody();
        collision.point = event.sample.point;
        // The stored sample is seen from the first collider. Deliver passes -1 for the second, so
        // each side gets a normal pointing towards itself.
        collision.normal = event.sample.normal * sign;
        collision.relativeVelocity = event.sample.relativeVelocity * sign;
    }
    const bool enter = event.kind == ContactEvent::Kind::Enter;
    for (GameObject* receiver : receivers) {
        if (!receiver) continue;
        // Handlers may add components; index so that the walk survives a reallocation.
        for (std::size_t i = 0; i < receiver->components().size(); ++i) {
            Component* c = receiver->components()[i].get();
            // Tested just before each call, so a component that an earlier handler disabled is
            // skipped.
            if (!c->isActiveAndEnabled()) continue;
            if (event.trigger)
                enter ? c->OnTriggerEnter(other) : c->OnTriggerExit(other);
            else
                enter ? c->OnCollisionEnter(collision) : c->OnCollisionExit(collision);
        }
    }
}

}  // namespace

// The smaller serial goes first, so both argument orders give one key: serials 7 and 3 make (3, 7)
// either way.
ContactTracker::Key ContactTracker::KeyOf(const Collider& a, const Collider& b) {
    return b.serial() < a.serial() ? Key(b.serial(), a.serial()) : Key(a.serial(), b.serial());
}

void ContactTracker::Touch(Collider& a, Collider& b, bool trigger, const ContactSample& sampleFromA) {
    const bool swap = b.serial() < a.serial();
    const Key key = KeyOf(a, b);
    ContactSample sample = sampleFromA;
    // The caller measured from `a`; when `b` has the smaller serial it becomes the pair's first,
    // and both directed values must flip to match.
    if (swap) {
        sample.normal = -sample.normal;
        sample.relativeVelocity = -sample.relativeVelocity;
    }
    if (auto open = open_.find(key); open != open_.end()) {
        if (open->second.touchedStep == step_) return;
        open->second.touchedStep = step_;
        // Kept apart from pair.sample until FinishStep, so a pair ended by Forget in mid-step
        // reports the sample of the last finished step.
        open->second.stepSample = sample;
        return;
    }
    if (!freshKeys_.insert(key).second) return;
    fresh_.push_back({key, Pair{swap ? &b : &a, swap ? &a : &b, trigger, sample}});
}

bool ContactTracker::TouchedThisStep(const Collider& a, const Collider& b) const {
    const Key key = KeyOf(a, b);
    if (auto open = open_.find(key); open != open_.end()) return open->second.touchedStep == step_;
    return freshKeys_.count(key) != 0;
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

template <class Gone>
void ContactTracker::EraseOpen(Gone gone, std::vector<ContactEvent>* exits) {
    std::size_t kept = 0;
    for (auto& entry : order_) {
        if (gone(entry.second->pair)) {
            // The exit must be made before the erase, because entry.second points into the node
            // that the erase destroys.
            if (exits) exits->push_back(MakeEvent(ContactEvent::Kind::Exit, entry.second->pair));
            open_.erase(entry.first);
        } else {
            order_[kept++] = entry;
        }
    }
    order_.resize(kept);
}

std::vector<ContactEvent> ContactTracker::FinishStep() {
    std::vector<ContactEvent> events;
    // Exits saved by Forget go out first, so a collider that left and came back within one step
    // gives its exit before its new enter.
    events.swap(departed_);
    // Exits, and the continuing pairs taking this step's contact for their exit, in key order.
    std::size_t kept = 0;
    for (auto& entry : order_) {
        Open& open = *entry.second;
        if (open.touchedStep != step_) {
            events.push_back(MakeEvent(ContactEvent::Kind::Exit, open.pair));
            open_.erase(entry.first);
        } else {
            open.pair.sample = open.stepSample;
            order_[kept++] = entry;
        }
    }
    order_.resize(kept);
    // Enters, in key order too.
    std::sort(fresh_.begin(), fresh_.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    const std::size_t continuing = order_.size();
    for (const auto& [key, pair] : fresh_) {
        events.push_back(MakeEvent(ContactEvent::Kind::Enter, pair));
        // Stamp 0 matches no step, as step_ starts at 1: unless the next step touches the pair, it
        // exits there.
        Open& open = open_.emplace(key, Open{pair, 0, {}}).first->second;
        order_.push_back({key, &open});
    }
    // Both halves are already sorted, so a merge restores key order: (1,2), (3,4) followed by a
    // new (1,3) becomes (1,2), (1,3), (3,4).
    std::inplace_merge(order_.begin(), order_.begin() + static_cast<std::ptrdiff_t>(continuing), order_.end(),
                       [](const auto& x, const auto& y) { return x.first < y.first; });
    fresh_.clear();
    freshKeys_.clear();
    ++step_;
    return events;
}

void ContactTracker::EraseFresh(const std::function<bool(const Pair&)>& gone) {
    std::erase_if(fresh_, [&](const auto& entry) { return gone(entry.second); });
    // The key set must shrink with the list, or Touch would refuse a removed pair for the rest of
    // the step. A pair dropped here never opened, so it gets neither enter nor exit.
    freshKeys_.clear();
    for (const auto& entry : fresh_) freshKeys_.insert(entry.first);
}

void ContactTracker::Forget(const Collider& collider) {
    auto mentions = [&](const Pair& pair) { return pair.first == &collider || pair.second == &collider; };
    EraseOpen(mentions, &departed_);
    EraseFresh(mentions);
}

void ContactTracker::Drop(const GameObject& object) {
    auto onObject = [&](const Collider* c) { return &c->gameObject() == &object; };
    auto mentions = [&](const Pair& pair) { return onObject(pair.first) || onObject(pair.second); };
    EraseOpen(mentions, nullptr);
    EraseFresh(mentions);
    // Waiting exits hold raw collider pointers that Deliver would dereference, so they must go
    // along with the pairs.
    std::erase_if(departed_, [&](const ContactEvent& e) { return onObject(e.first) || onObject(e.second); });
}

void ContactTracker::Deliver(const std::vector<ContactEvent>& events) {
    for (const ContactEvent& event : events) {
        SendTo(event, *event.first, *event.second, event.firstLife, 1.0f);
        SendTo(event, *event.second, *event.first, event.secondLife, -1.0f);
    }
}

}  // namespace engine::physics_detail
