/*
 * Feeds the same random touches and removals to the contact tracker and to a simple reference
 * model, and requires equal event lists after every step. The model keys each pair by its
 * colliders' serials in ordered maps, one for the touches of the current step and one for pairs
 * already reported as entered; finishing a step compares the two and yields exits and enters in
 * key order. Both sides are turned into text, so kind, trigger flag, pair order, event order and
 * sample point are compared at once. Each touch or removal has to reach both sides before the step
 * is finished, or their states drift apart.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "physics/ContactTracker.h"

namespace {

using engine::Collider;
using engine::physics_detail::ContactEvent;
using engine::physics_detail::ContactSample;
using engine::physics_detail::ContactTracker;

// The order contact events must keep: those of pairs that left the world first, then the step's
// exits, then its enters, each in the order of the colliders' serials. A model kept in ordered
// maps, written for clarity, says what every step must report.
class OrderedModel {
  public:
    // Files the pair under the lower serial first, so (a, b) and (b, a) are one pair. With serials
    // 5 and 2 the key is (2, 5), b becomes the first collider, and a normal of (0, 1, 0) turns
    // into (0, -1, 0); the contact point has no direction and stays.
    void Touch(Collider& a, Collider& b, bool trigger, const ContactSample& sample) {
        const bool swap = b.serial() < a.serial();
        const Key key = swap ? Key(b.serial(), a.serial()) : Key(a.serial(), b.serial());
        if (touched_.count(key)) return;
        ContactSample s = sample;
        if (swap) {
            s.normal = -s.normal;
            s.relativeVelocity = -s.relativeVelocity;
        }
        touched_[key] = {swap ? &b : &a, swap ? &a : &b, trigger, s};
    }
    std::vector<std::string> FinishStep() {
        std::vector<std::string> events;
        // Takes the exits left by Forget to the front of the list and empties departed_ for the
        // next step.
        events.swap(departed_);
        std::vector<std::string> enters;
        for (auto it = open_.begin(); it != open_.end();) {
            auto touch = touched_.find(it->first);
            if (touch == touched_.end()) {
                events.push_back(Describe("exit", it->second));
                it = open_.erase(it);
            } else {
                // A pair that goes on touching reports nothing but takes the newest sample, so its
                // later exit carries the point of the last step it touched in. Removing it from
                // touched_ leaves only new pairs there for the enters below.
                it->second.sample = touch->second.sample;
                touched_.erase(touch);
                ++it;
            }
        }
        for (auto& [key, pair] : touched_) {
            enters.push_back(Describe("enter", pair));
            open_[key] = pair;
        }
        touched_.clear();
        events.insert(events.end(), enters.begin(), enters.end());
        return events;
    }
    // An open pair owes an exit, which the next FinishStep reports first. A pair touched only in
    // this step vanishes without an event, as its enter was never reported. If a forgotten pair
    // touches again before the step ends, its exit is followed by a new enter.
    void Forget(const Collider& c) {
        for (auto it = open_.begin(); it != open_.end();) {
            if (it->second.first == &c || it->second.second == &c) {
                departed_.push_back(Describe("exit", it->second));
                it = open_.erase(it);
            } else {
                ++it;
            }
        }
        std::erase_if(touched_, [&](const auto& e) { return e.second.first == &c || e.second.second == &c; });
    }

    struct Pair {
        Collider* first;
        Collider* second;
        bool trigger;
        ContactSample sample;
    };
    static std::string Describe(const char* kind, const Pair& pair) {
        return std::string(kind) + (pair.trigger ? " trigger " : " collision ") +
               pair.first->gameObject().name() + "-" + pair.second->gameObject().name() + " at " +
               std::to_string(pair.sample.point.x);
    }

  private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    // Pairs whose enter has been reported and whose exit has not.
    std::map<Key, Pair> open_;
    std::map<Key, Pair> touched_;
    std::vector<std::string> departed_;
};

std::vector<std::string> Described(const std::vector<ContactEvent>& events) {
    std::vector<std::string> out;
    for (const ContactEvent& e : events)
        out.push_back(OrderedModel::Describe(e.kind == ContactEvent::Kind::Enter ? "enter" : "exit",
                                             {e.first, e.second, e.trigger, e.sample}));
    return out;
}

TEST(ContactOrder, EventsComeInTheOrderOfTheCollidersWhateverTheOrderOfTouches) {
    engine::Scene scene;
    // Twelve colliders make only 66 pairs, so with up to 30 touches a step many pairs recur from
    // one step to the next and others lapse.
    std::vector<Collider*> colliders;
    for (int i = 0; i < 12; ++i)
        colliders.push_back(
            scene.CreateObject("c" + std::to_string(i))->AddComponent<engine::SphereCollider>(0.5f));

    ContactTracker tracker;
    OrderedModel model;
    std::mt19937 draw(7);
    auto pick = [&] {
        return colliders[std::uniform_int_distribution<std::size_t>(0, colliders.size() - 1)(draw)];
    };
    int events = 0;
    for (int step = 0; step < 400; ++step) {
        const int touches = std::uniform_int_distribution<int>(0, 30)(draw);
        for (int t = 0; t < touches; ++t) {
            Collider* a = pick();
            Collider* b = pick();
            if (a == b) continue;
            // Each touch of a step has its own sample: only the first of the step may count.
            ContactSample sample;
            // Unique to the touch, since t stays below 30: touch 7 of step 3 gives 307. The point
            // in an event therefore tells which touch supplied its sample.
            sample.point.x = static_cast<float>(step * 100 + t);
            sample.normal = {0.0f, 1.0f, 0.0f};
            // Taken from the sum of the serials, so a pair has the same flag in either order and
            // in every step.
            const bool trigger = (a->serial() + b->serial()) % 3 == 0;
            ASSERT_EQ(tracker.TouchedThisStep(*a, *b), tracker.TouchedThisStep(*b, *a));
            tracker.Touch(*a, *b, trigger, sample);
            model.Touch(*a, *b, trigger, sample);
            ASSERT_TRUE(tracker.TouchedThisStep(*b, *a));
            // About one touch in 61 is followed by a removal in the middle of the step, when pairs
            // may be open, just touched or both. The collider itself lives on and can be drawn
            // again.
            if (std::uniform_int_distribution<int>(0, 60)(draw) == 0) {
                Collider* gone = pick();
                tracker.Forget(*gone);
                model.Forget(*gone);
            }
        }
        const std::vector<std::string> expected = model.FinishStep();
        // Stops at the first difference, because both sides carry state into the next step and
        // later mismatches would only be its echo.
        ASSERT_EQ(Described(tracker.FinishStep()), expected) << "step " << step;
        events += static_cast<int>(expected.size());
    }
    EXPECT_GT(events, 1000) << "the draws must make pairs come and go";
}

}  // namespace
