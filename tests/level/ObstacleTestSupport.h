#pragma once
#include <string>

#include "PlatformTestWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "snake/Sphere.h"

namespace level_test {

// A world with one empty platform (level 0, platform 1: no obstacles of its own) to put pieces on.
class PieceWorld : public LevelWorld {
  public:
    PieceWorld() {
        hoop::GameStats::spawnCounter = 1;
        platform = SpawnPlatform();
    }

    // A copy of a template on the platform, after its first frame.
    engine::GameObject* Place(const std::string& name, const glm::vec3& at, float turn = 0.0f) {
        engine::GameObject* piece =
            scene.Spawn(name, at, engine::Transform::FromEuler({0.0f, turn, 0.0f}), &platform->transform());
        Step();
        return piece;
    }

    // A ball of the snake (the real ball component, without a snake) rolling at `velocity`.
    hoop::Sphere* AddSnakeBall(const glm::vec3& at, const glm::vec3& velocity) {
        engine::GameObject* ball = AddBall(at, velocity);
        auto* sphere = ball->AddComponent<hoop::Sphere>();
        sphere->rigid = ball->GetComponent<engine::Rigidbody>();
        sphere->coll = ball->GetComponent<engine::SphereCollider>();
        return sphere;
    }

    hoop::Platform* platform = nullptr;
};

}  // namespace level_test
