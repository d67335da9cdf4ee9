#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "core/GameStats.h"
#include "core/TESTING.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/trace/Trace.h"
#include "level/Platform.h"
#include "level/PlatformTemplates.h"
#include "services/PublisherServices.h"
#include "snake/Layers.h"
#include "support/BallLayers.h"
#include "support/RunWorld.h"
#include "support/TempDir.h"
#include "support/TestScene.h"

namespace level_test {

// A small world for the level's scene tests: physics with the game's layer rules, the level's
// templates and a fresh run state (normal run, no cohort, no tuning panel, an empty store).
class LevelWorld : public testing_support::RunWorld {
  public:
    explicit LevelWorld(std::uint64_t seed = 1) : RunWorld(seed) {
        hoop::PublisherServices::Install(nullptr);
        physics = scene.AddSystem(std::make_unique<engine::PhysicsWorld>(scene));
        testing_support::ConfigureBallLayers(*physics);
        hoop::RegisterPlatformTemplates(scene.templates());
    }
    ~LevelWorld() override { hoop::PublisherServices::Install(nullptr); }

    // A platform built by the template, after its first frame (colours and layout done).
    hoop::Platform* SpawnPlatform(const glm::vec3& at = glm::vec3(0.0f)) {
        engine::GameObject* object = scene.Spawn(hoop::level_templates::kPlatform, at);
        Step();
        return object ? object->GetComponent<hoop::Platform>() : nullptr;
    }

    // A free ball of the snake's size (a dynamic sphere with gravity), moving at `velocity`.
    engine::GameObject* AddBall(const glm::vec3& at, const glm::vec3& velocity = glm::vec3(0.0f),
                                int layer = hoop::layers::kLeadBall) {
        engine::GameObject* ball = scene.CreateObject("Ball");
        ball->SetLayer(layer);
        ball->transform().SetPosition(at);
        ball->AddComponent<engine::SphereCollider>(0.25f);
        auto* body = ball->AddComponent<engine::Rigidbody>();
        body->SetVelocity(velocity);
        return ball;
    }

    // Objects directly under the platform that were built from one of `templates`.
    static std::vector<engine::GameObject*> PiecesOf(const hoop::Platform& platform,
                                                     const std::vector<std::string>& templates) {
        std::vector<engine::GameObject*> pieces;
        for (engine::Transform* child : platform.transform().children())
            for (const std::string& name : templates)
                if (child->gameObject().name() == name && !child->gameObject().destroyPending())
                    pieces.push_back(&child->gameObject());
        return pieces;
    }

    engine::PhysicsWorld* physics = nullptr;
};

// Records the run's trace into a temporary file while it lives.
class TraceCapture {
  public:
    TraceCapture() { engine::Trace::Instance().Open(dir_.File("trace.jsonl")); }
    ~TraceCapture() { engine::Trace::Instance().Close(); }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    // Every event of that name so far.
    std::vector<nlohmann::json> Events(const std::string& name) {
        engine::Trace::Instance().Close();
        std::vector<nlohmann::json> events;
        const std::string text = testing_support::ReadFile(dir_.File("trace.jsonl"));
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find('\n', start);
            const std::string line =
                text.substr(start, end == std::string::npos ? std::string::npos : end - start);
            start = end == std::string::npos ? text.size() : end + 1;
            if (line.empty()) continue;
            nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
            if (!event.is_discarded() && event.value("ev", "") == name) events.push_back(event);
        }
        return events;
    }

  private:
    testing_support::TempDir dir_;
};

}  // namespace level_test
