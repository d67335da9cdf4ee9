// The physics step alone: 300 balls on a box floor, each moved sideways by game code every
// frame as a chain's balls are, stepped at the game's frame rate.
//   hooprun_bench --benchmark_filter=PhysicsStep
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "FrameTimes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

void BM_PhysicsStep300Spheres(benchmark::State& state) {
    engine::Scene scene;
    scene.AddSystem(std::make_unique<engine::PhysicsWorld>(scene));
    engine::GameObject* floor = scene.CreateObject("floor");
    // The box is 1 high and centred at y = -0.5, so its top is at y = 0, where a ball of radius
    // 0.25 at y = 0.25 just touches it.
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>(glm::vec3(60, 1, 60));
    std::vector<engine::GameObject*> balls;
    // Twenty columns by fifteen rows, 1 apart: ball 47 gets x = 7 - 10 = -3 and z = 2 - 7 = -5. At
    // 0.5 wide, the balls start clear of each other.
    for (int i = 0; i < 300; ++i) {
        engine::GameObject* ball = scene.CreateObject("ball");
        ball->transform().SetPosition(
            {static_cast<float>(i % 20) - 10.0f, 0.25f, static_cast<float>(i / 20) - 7.0f});
        ball->AddComponent<engine::Rigidbody>();
        ball->AddComponent<engine::SphereCollider>(0.25f);
        balls.push_back(ball);
    }
    // Half a simulated second passes untimed, so the first steps stay out of the samples.
    for (int i = 0; i < 30; ++i) scene.Frame(1.0f / 60);
    bench::FrameTimes times;
    int frame = 0;
    for (auto _ : state) {
        // The sine turns the sway back about every 63 frames, and one value for all the balls
        // keeps their spacing.
        const float sway = 0.02f * std::sin(static_cast<float>(++frame) * 0.1f);
        for (engine::GameObject* ball : balls) {
            const glm::vec3 p = ball->transform().position();
            ball->transform().SetPosition({p.x + sway, p.y, p.z});
        }
        times.Start();
        scene.Frame(1.0f / 60);
        times.Stop();
    }
    times.Report(state);
}
BENCHMARK(BM_PhysicsStep300Spheres)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
