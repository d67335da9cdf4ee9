#pragma once
// A small world for the ring tests: physics with the game's layer matrix, the ball, snake and
// ring templates, a stand-in gem, and helpers to place rings where the controller puts them
// and to launch balls at them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "core/GameStats.h"
#include "core/TESTING.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/TweenEngine.h"
#include "level/RingCollider.h"
#include "level/RingTemplates.h"
#include "level/Rings.h"
#include "services/PublisherServices.h"
#include "snake/Layers.h"
#include "snake/Player.h"
#include "snake/Snake.h"
#include "snake/SnakeTemplates.h"
#include "snake/Sphere.h"
#include "support/BallLayers.h"
#include "support/RunWorld.h"

namespace testing_support {

// Where the controller puts the ring of the platform at the origin, and how it turns it.
inline const glm::vec3 kRingSpawn{0.0f, 2.7f, 47.0f};
inline glm::quat RingTilt() {
    return engine::Transform::FromEuler({-45.0f, 0.0f, 0.0f});
}
// Where a centred ball leaves the ramp: the ramp climbs at 45 degrees from z = 38 and its launch
// trigger starts at z = 40, so a ball centre (radius 0.25, on y = z - 37.65) enters it here.
inline const glm::vec3 kRampEnd{0.0f, 2.1f, 39.75f};
inline const glm::vec3 kLaunch{0.0f, 7.0f, 7.0f};

// Angle in degrees of a rotation about one local axis (0 x, 1 y, 2 z), signed, in (-180, 180].
inline float AxisAngle(glm::quat q, int axis) {
    if (q.w < 0.0f) q = -q;
    const float part = axis == 0 ? q.x : axis == 1 ? q.y : q.z;
    return glm::degrees(2.0f * std::atan2(part, q.w));
}

// Stand-in for the platform's gem: a small trigger on layer 9.
inline void BuildStandInGem(engine::GameObject& root) {
    root.SetLayer(hoop::layers::kObstacle);
    root.AddComponent<engine::SphereCollider>(0.35f)->SetTrigger(true);
}

class RingWorld : public testing::Test, public RunWorld {
  protected:
    RingWorld() : RunWorld(20240607) {
        physics = scene.AddSystem(std::make_unique<engine::PhysicsWorld>(scene));
        ConfigureBallLayers(*physics);
        hoop::RegisterSnakeTemplates(scene.templates());
        hoop::RegisterRingTemplates(scene.templates());
        scene.templates().Register("Gem", BuildStandInGem);
    }
    template <class T = hoop::Rings>
    T* SpawnRing(const std::string& name) {
        engine::GameObject* object = scene.Spawn(name, kRingSpawn, RingTilt());
        return object ? object->GetComponent<T>() : nullptr;
    }
    static hoop::RingCollider* JudgeOf(hoop::Rings& rings) {
        return rings.checker ? rings.checker->gameObject().GetComponent<hoop::RingCollider>() : nullptr;
    }
    // Stops the swings and turns and stands the ring's nodes straight.
    void Still(hoop::Rings& rings) {
        scene.tweens().Kill(rings.rotator);
        scene.tweens().Kill(rings.ring);
        rings.rotator->SetLocalRotation(glm::quat(1, 0, 0, 0));
        rings.ring->SetLocalRotation(glm::quat(1, 0, 0, 0));
    }

    // A player whose balls sit in its chain, unmoved (nothing drives the player).
    hoop::Player* MakePlayer(int balls) {
        engine::GameObject* object = scene.Spawn("Player", {0.0f, 0.0f, 0.5f});
        auto* player = object->GetComponent<hoop::Player>();
        player->CreateSpheres(balls, true);
        return player;
    }
    // Takes the player's tail ball off its chain and launches it from `from` as the ramp does.
    hoop::Sphere* Launch(hoop::Player& player, const glm::vec3& from) {
        hoop::Sphere* ball = player.snake1->spheres.back();
        ball->transform().SetPosition(from);
        ball->rigid->SetPosition(from);
        ball->isOnJump = true;
        ball->gameObject().SetLayer(hoop::layers::kLeadBall);
        ball->ReleaseFromJump();
        return ball;
    }

    engine::PhysicsWorld* physics = nullptr;
};

}  // namespace testing_support
