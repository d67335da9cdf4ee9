#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

namespace hoop {

class Snake;

// What the finger steers: one snake, or two side by side during a fever streak, advanced along
// the platform at the forward speed. It receives the ring's verdict on each launched ball.
class Player : public engine::Component {
  public:
    static constexpr float kCruiseSpeed = 10.0f;
    static constexpr float kBoosterSpeed = 20.0f;
    static constexpr float kPairOffset = 0.3f;  // each snake of a pair sits this far off centre

    // Settings, filled in by the player template.
    std::string snakeTemplate = "Snake";

    // Run-time state (the template gives the starting values).
    // A snake whose object is gone reads as null.
    engine::Ref<Snake> snake1;
    engine::Ref<Snake> snake2;
    bool followCam = true;
    bool isMoving = false;
    float initialSpeed = 0.0f;
    bool CHEAT_isMoving = false;
    engine::Tween initialMoving;

    void CreateSpheres(int count, bool isInitial);
    // `count` more balls for the chains the player has, shared as CreateSpheres shares them; a
    // new chain when none is left.
    void AddSpheres(int count);
    void StartMovingImmidiately();
    void StartMoving(bool isInitial);
    void Move();
    void BoosterActivate();
    void SetFever();
    void HitRingIn();
    void MissRingIn();
    void Explode();

    bool hasSecondSnake() const { return snake2.get() != nullptr; }

    void OnDestroy() override;

  private:
    Snake* MakeSnake(float localX);
};

}  // namespace hoop
