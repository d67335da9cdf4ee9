#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class UIImage;
class UIText;
}  // namespace engine

namespace hoop {

// One numbered challenge on the challenges screen; a won one wears colorDone and a tick. Like the
// colour, the tick is only ever added: nothing on this screen takes a win away.
class ChallengesButton : public engine::Component {
  public:
    static constexpr float kWinSeconds = 1.0f;
    static constexpr float kWinPunch = 0.2f;  // added to the scale at the punch's height
    static constexpr int kWinVibrato = 2;
    static constexpr float kWinElasticity = 0.1f;

    // Settings.
    glm::vec4 colorDone{0.2f, 0.8f, 0.45f, 1.0f};
    engine::UIImage* background = nullptr;
    engine::UIText* title = nullptr;
    engine::GameObject* doneMark = nullptr;  // a tick that joins the won colour
    std::int32_t index = 0;

    void Set(std::int32_t indexToSet, bool isDone);
    void AnimateWin();
};

}  // namespace hoop
