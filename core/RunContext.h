#pragma once
#include <memory>
#include <vector>

#include "core/BossMeter.h"
#include "core/HudCounters.h"
#include "core/RunControl.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSystem.h"

namespace engine {
class Camera;
class Material;
class Scene;
class Texture;
}  // namespace engine

namespace hoop {

class Player;
class Sphere;

// The run as the code below the controller sees it: the pieces the scene made for it (camera,
// shared materials, the skins and backdrops to choose from), the player and balls of the platform
// being played, and who answers its upward calls. The scene owns it; the scene builder installs
// it once the controller and the HUD exist, and the answerers read as null once they are gone.
// A bare scene (a test world of a few pieces) gets an empty one, and its callers fall back.
class RunContext final : public engine::SceneSystem {
  public:
    static RunContext& Of(engine::Scene& scene);

    struct Pieces {
        engine::Camera* mainCamera = nullptr;
        std::shared_ptr<engine::Material> obstacleMaterial;
        std::vector<std::shared_ptr<engine::Material>> skins;       // by skin index
        std::vector<std::shared_ptr<engine::Texture>> backgrounds;  // by backdrop index
    };
    // The one place a run's pieces and answerers are put in.
    void Install(Pieces pieces, RunControl* control, HudCounters* hud, BossMeter* bossMeter);

    RunControl* control() const { return control_.get(); }
    HudCounters* hud() const { return hud_.get(); }
    BossMeter* bossMeter() const { return bossMeter_.get(); }

    engine::Camera* mainCamera = nullptr;
    std::shared_ptr<engine::Material> obstacleMaterial;
    std::shared_ptr<engine::Material> sphereColorMaterial;  // the controller's copy of the chosen skin
    std::vector<std::shared_ptr<engine::Material>> skins;
    std::vector<std::shared_ptr<engine::Texture>> backgrounds;
    engine::Ref<Player> player;       // null once the player is gone
    std::vector<Sphere*> allSpheres;  // every ball made since the platform was built

  private:
    engine::Ref<RunControl> control_;
    engine::Ref<HudCounters> hud_;
    engine::Ref<BossMeter> bossMeter_;
};

}  // namespace hoop
