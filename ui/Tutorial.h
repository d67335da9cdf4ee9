#pragma once
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace hoop {

// The swipe hint of the first level: a hand over the track that swings from side to side when
// the first run starts and fades out at the first touch. It belongs to the run's start alone: a
// run that ends before any touch takes it away at once, so it never shows over the end screen or
// the won level's menu.
class Tutorial : public engine::Component {
  public:
    static constexpr float kSwing = 1.0f;         // local x either side of the middle
    static constexpr float kSwingSeconds = 2.0f;  // one way
    static constexpr float kFadeSeconds = 0.5f;

    // Settings: the hand, a child object moved in its local x, and its sprite.
    engine::GameObject* gesture = nullptr;
    engine::SpriteRenderer* gestureSprite = nullptr;

    engine::Tween slide;  // the running swing, or none
    bool isActive = false;

    void Start() override;
    void Update() override;
    void Show();
    void Hide();

  private:
    engine::Tween FadeTo(float alpha);
};

}  // namespace hoop
