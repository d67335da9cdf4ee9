#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {
class TextLabel;
}

namespace hoop {

class Player;
class Sphere;

// One chain of balls under the player: takes balls from the pool, drags each behind the one
// before it on a fixed-length rope, hands the lead on, and turns the balls' contact reports into
// changes of the run (balls added and lost, points, the count label, sounds).
class Snake : public engine::Component {
  public:
    static constexpr float kSpacing = 0.5f;        // rope length between balls on the platform
    static constexpr float kJumpSpacing = 0.65f;   // on the ramp
    static constexpr float kFlyInDuration = 0.5f;  // a new ball's mesh drops into place
    static constexpr float kFlyInLastDelay = 0.75f;
    static constexpr float kFlyInStagger = 0.05f;
    static inline const glm::vec3 kFlyInOffset{0.0f, 2.25f, -3.75f};

    // Settings, filled in by the snake template.
    std::string plusSphereTemplate = "PlusSphere";
    std::string sphereTemplate = "Sphere";
    engine::TextLabel* countLabel = nullptr;

    // Run-time state.
    Player* parent = nullptr;
    std::vector<Sphere*> spheres;       // the chain, lead first
    std::vector<Sphere*> spheresInAir;  // launched, not yet on a ring surface
    glm::vec3 originPos{0.0f};
    int scoreToAdd = 0;

    void CreateSpheres(int count, bool isInitial);
    void CreateSphere();
    void Follow();
    void ChangePivot();
    void HitBooster(const glm::vec3& atPosition);
    void HitSphereToCollect(const glm::vec3& atPosition);
    // Needs nothing of the snake: its launched ball may outlive it.
    static void HitSpike();
    void HitObstacle();
    void Explode();

    void Start() override;

    // Removes a ball from a list if it is there.
    static void Remove(std::vector<Sphere*>& list, const Sphere* sphere);

  private:
    void UpdateCountLabel();
    // The rising "+n" label where balls were added; an empty text keeps the template's.
    void ShowPlus(const glm::vec3& atPosition, const std::string& text);
};

}  // namespace hoop
