#pragma once
// The snake's world with the controller answering the run's calls and the level's own pieces to
// hit: blocks (real obstacles) and pick-ups (loose balls).
#include "core/RunContext.h"
#include "engine/physics/Collider.h"
#include "game/GamePlay.h"
#include "level/Obstacle.h"
#include "level/SphereToCollect.h"
#include "snake/Layers.h"
#include "snake/SnakeWorld.h"

namespace testing_support {

class SnakeGameWorld : public SnakeWorld {
  protected:
    SnakeGameWorld() {
        game = scene.CreateObject("GamePlay")->AddComponent<hoop::GamePlay>();
        hoop::RunContext::Of(scene).Install({}, game, nullptr, nullptr);
    }
    hoop::Obstacle* Block(float x, float z) {
        engine::GameObject* block = Box("Block", {x, 0.4f, z}, {0.8f, 0.8f, 0.4f}, hoop::layers::kObstacle);
        auto* obstacle = block->AddComponent<hoop::Obstacle>();
        obstacle->coll = block->GetComponent<engine::Collider>();
        return obstacle;
    }
    engine::GameObject* Pickup(float x, float z) {
        engine::GameObject* pickup =
            Box("Pickup", {x, 0.25f, z}, {0.5f, 0.5f, 0.5f}, hoop::layers::kObstacle, true);
        auto* loose = pickup->AddComponent<hoop::SphereToCollect>();
        loose->coll = pickup->GetComponent<engine::Collider>();
        return pickup;
    }

    hoop::GamePlay* game = nullptr;
};

}  // namespace testing_support
