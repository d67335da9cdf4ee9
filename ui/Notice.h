#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Scene;
}

namespace hoop {

// A short line near the bottom of the screen that tells the player of something that went wrong
// (the details go to standard error): the game plays on, and the line fades after a few seconds.
class Notice : public engine::Component {
  public:
    static constexpr float kShownSeconds = 6.0f;

    // Shows `phrase` (translated) over the scene's screen canvas ("Canvas") as an object named
    // `name`; at most one of that name at a time.
    static void Show(engine::Scene& scene, const std::string& name, const char* phrase);
};

}  // namespace hoop
