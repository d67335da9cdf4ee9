#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
class Material;
class Texture;
}  // namespace engine

namespace hoop {

class Player;
class Sphere;

// What the code below the controller may ask of the run: check or end it, start it (a challenge
// too), revive or continue it, put on the chosen skin and backdrop, and read the run's shared
// pieces (the ball and obstacle materials, the skins and backdrops to choose from, the camera,
// the player and every ball made). The controller implements it; `Instance` is the same object as
// `GamePlay::Instance`. The balls and the player are named here only as pointers: this layer
// never looks inside them.
class RunControl : public engine::Component {
  public:
    static inline RunControl* Instance = nullptr;

    engine::Camera* mainCamera = nullptr;
    std::shared_ptr<engine::Material> obstacleMaterial;
    std::shared_ptr<engine::Material> sphereColorMaterial;
    engine::Ref<Player> player;  // null once the player is gone
    std::vector<Sphere*> allSpheres;
    std::vector<std::shared_ptr<engine::Material>> skins;       // by skin index
    std::vector<std::shared_ptr<engine::Texture>> backgrounds;  // by backdrop index

    virtual void Reset() = 0;
    virtual void Play() = 0;
    virtual void PlayChallenge() = 0;
    virtual void UpdateSkin() = 0;
    virtual void UpdateBackground() = 0;
    virtual void CheckEnd() = 0;
    virtual void EndGame() = 0;
    virtual void WinGame() = 0;
    virtual void ChallengeWon() = 0;
    virtual void Revive() = 0;
    virtual void ContinuePlaying() = 0;
    virtual void ContinuePlayingAdd5Balls() = 0;
};

}  // namespace hoop
