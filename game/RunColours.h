#pragma once
#include <glm/glm.hpp>

namespace engine {
class Component;
class SpriteRenderer;
}  // namespace engine

namespace hoop {

class Platform;
class Rings;

// The run's colours: each platform's colour, the chosen skin on the balls' shared material,
// the chosen backdrop with its fog, the fever colour tweens and the obstacles' colour.
class RunColours {
  public:
    // The fog fades the far track into the backdrop's own colour between these distances.
    static constexpr float kFogStartDistance = 28.0f;
    static constexpr float kFogEndDistance = 95.0f;
    static constexpr float kFeverTweenSeconds = 0.25f;
    static constexpr float kFeverOffDelay = 0.5f;

    explicit RunColours(engine::Component& owner) : owner_(owner) {}

    // Settings, given by the game scene.
    engine::SpriteRenderer* background = nullptr;
    glm::vec4 feverColor{1.0f, 0.45f, 0.1f, 1.0f};
    glm::vec4 obstacleNormalColor{1.0f};

    // Run-time state.
    glm::vec4 normalColor{1.0f};
    glm::vec4 normalColorOrigin{1.0f};
    glm::vec4 feverColorOrigin{1.0f};

    // Sets `GameStats::color` for the platform about to be built (or the current one): the
    // tuning panel's colour for that platform when it sets one, else the level's colour rule.
    static void GetColor();
    // A fresh copy of the chosen skin for every ball and loose ball, and the level recoloured
    // in the skin's hue range.
    void UpdateSkin(Platform* platform, Rings* rings);
    void UpdateBackground();
    // Balls back to their normal colour; obstacles too.
    void ResetColours();
    void ResetObstacleColour();
    void TweenToFever();
    void TweenToNormal();

  private:
    engine::Component& owner_;
};

}  // namespace hoop
