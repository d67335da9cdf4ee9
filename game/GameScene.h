#pragma once

namespace engine {
class Scene;
class PhysicsWorld;
}  // namespace engine

namespace hoop {

// Which layers touch which: balls never touch each other, a falling ball touches no solid.
void ConfigurePhysicsLayers(engine::PhysicsWorld& physics);

// Registers every template of the game with the scene.
void RegisterGameTemplates(engine::Scene& scene);

// Builds the game scene: physics, camera, light, look, the controller, the screen switcher, the
// HUD and the tutorial. The same scene runs in a window and headless.
void BuildGameScene(engine::Scene& scene);

// Developer runs only: the tuning panel and its finger marker, added after the game scene.
void AddTuningPanel(engine::Scene& scene);

}  // namespace hoop
