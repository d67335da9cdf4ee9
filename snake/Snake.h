#pragma once
#include <deque>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Scene;
class TextLabel;
}  // namespace engine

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
    // Balls given to a chain on the track drop into place from just above it, so that they come
    // in at the chain's size instead of past the camera.
    static inline const glm::vec3 kDropInOffset{0.0f, 1.5f, 0.0f};
    // Balls made at most each frame from those waiting on the chain's tail (see WaitingBall).
    static constexpr int kMadePerFrame = 16;
    // The "+n" label: it starts this far over the chain (clear of the count), rises this much
    // and stands no further out than kPlusMaxX, where its text still fits in the view.
    static constexpr float kPlusHeight = 1.3f;
    static constexpr float kPlusRise = 0.8f;
    static constexpr float kPlusMaxX = 1.2f;
    static constexpr int kPickupPlus = 1;  // a loose ball's label, as the template reads

    // Settings, filled in by the snake template.
    std::string plusSphereTemplate = "PlusSphere";
    std::string sphereTemplate = "Sphere";
    engine::TextLabel* countLabel = nullptr;

    // Run-time state.
    Player* parent = nullptr;
    std::vector<Sphere*> spheres;       // the chain's made balls, lead first
    std::vector<Sphere*> spheresInAir;  // launched, not yet on a ring surface
    glm::vec3 originPos{0.0f};
    int scoreToAdd = 0;

    void CreateSpheres(int count, bool isInitial);
    void CreateSphere();
    // `count` more balls on the chain's tail, each dropping in, with a "+count" label.
    void AddSpheres(int count);
    // Makes up to `budget` of the balls waiting on the tail; Player::Move asks every frame.
    void MakeWaiting(int budget);
    // The balls of the chain, those still waiting on its tail included.
    std::size_t Count() const { return spheres.size() + waiting_.size(); }
    // Where the chain ends: its last ball, or the pile of balls waiting there.
    glm::vec3 TailPosition() const;
    void Follow();
    void ChangePivot();
    void HitBooster(const glm::vec3& atPosition);
    void HitSphereToCollect(const glm::vec3& atPosition);
    // Needs nothing of the snake: its launched ball may outlive it.
    static void HitSpike(engine::Scene& scene);
    void HitObstacle();
    void Explode();

    void Start() override;

    // Removes a ball from a list if it is there.
    static void Remove(std::vector<Sphere*>& list, const Sphere* sphere);

  private:
    // A ball the chain has been given but not yet taken from the pool. A ball added where the
    // one before it stands waits there on the slack rope until the chain pulls it off, out of the
    // physics world (Sphere::Fold): hundreds added at once (a platform that starts with all the
    // balls the last ring caught) would all be made in one frame for nothing. They are made a
    // few each frame instead, or at once when the rope pulls one; each is then what it would
    // have been, its fly-in as far along as if it had started when the ball was added.
    struct WaitingBall {
        glm::vec3 place{0.0f};
        bool folded = false;  // on top of the ball before it
        bool flyIn = false;
        glm::vec3 flyInFrom = kFlyInOffset;
        float flyInDelay = 0.0f;
        double addedAt = 0.0;  // the tween engine's clock
    };

    void AddWaiting(bool flyIn, float flyInDelay, const glm::vec3& flyInFrom = kFlyInOffset);
    Sphere* MakeNext();
    void UpdateCountLabel();
    // The rising "+n" label over the chain where balls were added; one a chain at a time.
    void ShowPlus(const glm::vec3& atPosition, int points);

    std::deque<WaitingBall> waiting_;            // the tail's, in the order they were added
    engine::Ref<engine::GameObject> plusShown_;  // the chain's "+n" label while it shows
    int plusPoints_ = 0;                         // the points it shows
};

}  // namespace hoop
