/*
 * Provides the fixture and helper components that the physics tests share. PhysicsScene owns a
 * scene with a physics world in it and builds boxes and balls that already carry a ContactLog. A
 * test places objects, calls Step to run whole frames, in which Driver components move things and
 * contacts are logged, and then reads poses, bodies and logs through the static accessors. Objects
 * belong to the scene, so the pointers handed out are borrowed.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/TestScene.h"

namespace physics_test {

// Every contact call its object hears, in order; the kinds also go to `mirror` when given, for
// tests whose objects do not outlive them.
class ContactLog : public engine::Component {
  public:
    // The log writes through the mirror pointer on each contact, so the list must stay alive as
    // long as contacts can arrive; null means no mirror.
    explicit ContactLog(std::vector<std::string>* mirror = nullptr) : mirror_(mirror) {}

    // The collider pointer does not keep its target alive. Once that collider is destroyed, the
    // pointer must not be followed.
    struct Entry {
        std::string kind;
        engine::Collider* other;
        engine::Collision collision;  // collisions only
    };

    void OnCollisionEnter(const engine::Collision& c) override { Add({"CollisionEnter", c.collider, c}); }
    void OnCollisionExit(const engine::Collision& c) override { Add({"CollisionExit", c.collider, c}); }
    void OnTriggerEnter(engine::Collider& other) override { Add({"TriggerEnter", &other, {}}); }
    void OnTriggerExit(engine::Collider& other) override { Add({"TriggerExit", &other, {}}); }

    std::vector<std::string> Kinds() const {
        std::vector<std::string> kinds;
        for (const Entry& e : entries) kinds.push_back(e.kind);
        return kinds;
    }
    // Returns null if no entry has this kind. The pointer leads into the vector, so a further
    // contact or a clear() can invalidate it.
    const Entry* First(const std::string& kind) const {
        for (const Entry& e : entries)
            if (e.kind == kind) return &e;
        return nullptr;
    }

    std::vector<Entry> entries;

  private:
    void Add(Entry entry) {
        // The kind is copied out before the entry is moved from on the next line.
        if (mirror_) mirror_->push_back(entry.kind);
        entries.push_back(std::move(entry));
    }
    std::vector<std::string>* mirror_;
};

// Runs a function every frame, for game code that moves things.
class Driver : public engine::Component {
  public:
    explicit Driver(std::function<void(engine::GameObject&, float)> step) : step_(std::move(step)) {}
    void Update() override { step_(gameObject(), scene().time().deltaTime()); }

  private:
    std::function<void(engine::GameObject&, float)> step_;
};

// A scene with a physics world and builders for the small worlds of these tests.
class PhysicsScene : public ::testing::Test {
  protected:
    // The scene takes ownership of the world and this keeps a plain pointer to it. The scene
    // member has to be declared before the pointer, since it is used to initialise it.
    PhysicsScene() : world(scene.AddSystem(std::make_unique<engine::PhysicsWorld>(scene))) {}

    // Without a Rigidbody the box is static geometry. The size is the full edge length: a height
    // of 1 centred at y = -0.5 has its top at 0.
    engine::GameObject* Box(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                            int layer = 0, bool trigger = false) {
        engine::GameObject* object = scene.CreateObject(name);
        object->transform().SetPosition(position);
        object->SetLayer(layer);
        object->AddComponent<engine::BoxCollider>(size)->SetTrigger(trigger);
        object->AddComponent<ContactLog>();
        return object;
    }

    engine::GameObject* Ball(const glm::vec3& position, float radius = 0.25f, int layer = 0,
                             bool gravity = true) {
        engine::GameObject* object = scene.CreateObject("ball");
        object->transform().SetPosition(position);
        object->SetLayer(layer);
        object->AddComponent<engine::Rigidbody>()->SetUseGravity(gravity);
        object->AddComponent<engine::SphereCollider>(radius);
        object->AddComponent<ContactLog>();
        return object;
    }

    void Step(int frames) { testing_support::StepFrames(scene, frames); }

    // Log and Body dereference the result unchecked, so the object must carry that component.
    static ContactLog& Log(engine::GameObject* object) { return *object->GetComponent<ContactLog>(); }
    static engine::Rigidbody& Body(engine::GameObject* object) {
        return *object->GetComponent<engine::Rigidbody>();
    }
    // Looks up the base class, so it works for whichever shape the object has.
    static engine::Collider* Shape(engine::GameObject* object) {
        return object->GetComponent<engine::Collider>();
    }
    static glm::vec3 Position(engine::GameObject* object) { return object->transform().position(); }

    engine::Scene scene;
    engine::PhysicsWorld* world;
};

}  // namespace physics_test
