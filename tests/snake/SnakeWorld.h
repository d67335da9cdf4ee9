#pragma once
// A small world for the ball and snake tests: a floor, a ramp with its launch trigger, and
// whatever pieces a test places (gaps, boosters), stepped frame by frame. No controller runs it:
// the run's context has no RunControl, as in a bare scene.
#include <gtest/gtest.h>

#include <memory>

#include "core/GameStats.h"
#include "core/RunContext.h"
#include "core/TESTING.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/trace/Trace.h"
#include "snake/Layers.h"
#include "snake/Player.h"
#include "snake/Snake.h"
#include "snake/SnakeTemplates.h"
#include "snake/Sphere.h"
#include "support/BallLayers.h"
#include "support/CoreRunWorld.h"

namespace testing_support {

// Calls Player::Move every frame, as the controller does.
class PlayerDriver : public engine::Component {
  public:
    // Empty until MakePlayer sets it, so a scene without a player can be stepped too.
    engine::Ref<hoop::Player> player;
    void Update() override {
        if (player) player->Move();
    }
};

class SnakeWorld : public testing::Test, public CoreRunWorld {
  protected:
    SnakeWorld() : CoreRunWorld(0) {
        hoop::GameStats::state = hoop::State::Playing;
        physics = scene.AddSystem(std::make_unique<engine::PhysicsWorld>(scene));
        ConfigureBallLayers(*physics);
        hoop::RegisterSnakeTemplates(scene.templates());
        hoop::RunContext::Of(scene).sphereColorMaterial =
            engine::Material::Create("Ball", {0.2f, 0.6f, 1.0f, 1.0f});
        driver = scene.CreateObject("Driver")->AddComponent<PlayerDriver>();
    }
    engine::GameObject* Box(const char* name, const glm::vec3& center, const glm::vec3& size, int layer,
                            bool trigger = false) {
        engine::GameObject* object = scene.CreateObject(name);
        object->SetLayer(layer);
        object->transform().SetPosition(center);
        auto* collider = object->AddComponent<engine::BoxCollider>(size);
        collider->SetTrigger(trigger);
        return object;
    }
    // Floor with its top at y = 0 from z0 to z1.
    engine::GameObject* Floor(float z0, float z1) {
        return Box("Floor", {0.0f, -0.5f, (z0 + z1) / 2}, {6.0f, 1.0f, z1 - z0}, hoop::layers::kSurface);
    }
    // A 45-degree ramp whose foot is at z0 on the floor, rising `height`, with the launch trigger
    // at its top.
    void Ramp(float z0, float height) {
        const float length = height * 1.41421356f;
        engine::GameObject* ramp = scene.CreateObject("Jump");
        ramp->SetLayer(hoop::layers::kJump);
        ramp->transform().SetPositionAndRotation({0.0f, height / 2 - 0.25f, z0 + height / 2 + 0.25f},
                                                 engine::Transform::FromEuler({-45.0f, 0.0f, 0.0f}));
        ramp->AddComponent<engine::BoxCollider>(glm::vec3(4.0f, 0.5f, length));
        Box("Launch", {0.0f, height + 0.4f, z0 + height + 0.2f}, {4.0f, 1.2f, 0.3f}, hoop::layers::kJump,
            true);
    }
    engine::GameObject* Gap(float x, float z) {
        return Box("Gap", {x, 0.2f, z}, {1.0f, 0.4f, 1.0f}, hoop::layers::kGap, true);
    }
    // A booster bursts when touched, as its template's does.
    class BurstOnTouch : public engine::Component {
      public:
        void OnTriggerEnter(engine::Collider&) override { gameObject().SetActive(false); }
    };
    engine::GameObject* BoosterAt(float x, float z) {
        engine::GameObject* booster =
            Box("Booster", {x, 0.25f, z}, {0.5f, 0.5f, 0.5f}, hoop::layers::kObstacle, true);
        booster->AddComponent<BurstOnTouch>();
        return booster;
    }

    // Starts at full speed by setting the flag and speed directly, which skips the ramp-up of
    // StartMoving. The driver follows one player, so a second call leaves the earlier player
    // without Move calls.
    hoop::Player* MakePlayer(int balls, float speed = 10.0f) {
        engine::GameObject* object = scene.Spawn("Player", {0.0f, 0.0f, 0.5f});
        auto* player = object->GetComponent<hoop::Player>();
        player->CreateSpheres(balls, true);
        player->isMoving = true;
        player->initialSpeed = speed;
        driver->player = player;
        return player;
    }

    engine::PhysicsWorld* physics = nullptr;
    PlayerDriver* driver = nullptr;
};

}  // namespace testing_support
