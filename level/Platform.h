#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "level/PlatformFloor.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

namespace hoop {

class SphereToCollect;

// One platform of the level: on its first frame it tints its floor and ramp with the level
// colour and lays out its pick-ups and obstacles as children. Positions are platform-local:
// x sideways, y up, z along the run. The normal layout uses twelve rows, 3 to 14: a pick-up of
// row r stands at z = 2.5 r, an obstacle of row r at z = 2.5 r + 1.25.
class Platform : public engine::Component {
  public:
    static constexpr int kFirstRow = 3;
    static constexpr int kLastRow = 14;
    static constexpr int kPickupCount = 10;
    static constexpr float kRowSpacing = 2.5f;
    static constexpr float kObstacleRowOffset = 1.25f;
    static constexpr float kPickupHalfSpread = 1.55f;
    static constexpr float kLaneJitter = 0.2f;
    static inline const std::string kNewObstaclesCohort = "New obstacles";

    // What the layout placed, in placement order (platform-local), for the run's trace.
    struct PlacedObstacle {
        std::string templateName;
        float x = 0.0f;
        float z = 0.0f;
    };
    struct PlacedPickup {
        int index = 0;
        float x = 0.0f;
        float z = 0.0f;
    };

    // Settings, filled in by the platform template.
    std::vector<std::string> obstacleTemplates;  // 0 standard, 3 moving, 4 popping
    std::vector<std::string> obstacleChessTemplates;
    std::string obstacleLabyrinthTemplate;
    std::string obstacleAxeTemplate;
    std::string obstacleGapTemplate;
    std::string diamondTemplate;
    std::string boosterTemplate;
    engine::MeshRenderer* ground = nullptr;
    engine::MeshRenderer* jump = nullptr;
    engine::ParticleSystem* winParticles = nullptr;
    engine::ParticleSystem* frontWinParticles = nullptr;

    // Run-time state.
    std::vector<SphereToCollect*> sphereToCollects;
    int obstaclePopCount = 0;
    int obstacleMovingCount = 0;
    std::vector<PlacedObstacle> placedObstacles;
    std::vector<PlacedPickup> placedPickups;

    // True once the first frame has coloured the platform and laid out its pieces.
    bool started() const { return started_; }

    void Start() override;
    void UpdateColor();
    void SpawnNormal();
    void CreateObstacle(const glm::vec3& position);
    void CreateSphereToCollect(const glm::vec3& position, int index);
    // Destroys the platform, with everything on it, 1 second later.
    void Explode();

    // Further layouts and single pieces; the game's own flow never runs them.
    void SpawnLabyrinth();
    void CreateSmallObstacle(const glm::vec3& position);
    void CreateBooster(const glm::vec3& position);
    void CreateMovingObstacle(const glm::vec3& position);
    void CreateAxeObstacle(const glm::vec3& position);
    void CreateGapObstacle(const glm::vec3& position);

  private:
    int RandomObstacleCount() const;
    // A copy of the template as a child of the platform, at a platform-local position.
    engine::GameObject* Place(const std::string& templateName, const glm::vec3& localPosition);
    // Places the template sunk a random depth into the floor and turned a random angle about up.
    void PlaceSunkAndTurned(const std::string& templateName, const glm::vec3& position);
    // Notes a placed piece (under its template's name) for the trace.
    void RecordObstacle(const engine::GameObject* piece, const glm::vec3& localPosition);
    // Opens the floor under a gap so that what falls into it goes through.
    void OpenFloorUnder(engine::GameObject& gap);

    // The uncut slab, read from the ground's mesh before the first hole is cut.
    FloorRect floorArea_;
    float floorThickness_ = 0.0f;
    bool floorAreaKnown_ = false;
    std::vector<FloorRect> floorHoles_;  // in the ground's local space
    bool started_ = false;
};

}  // namespace hoop
