#pragma once
#include "engine/scene/Component.h"

namespace engine {
class Scene;
}

namespace hoop {

// A short line at the top of the screen when progress cannot be saved (a read-only data folder, a
// store that refuses writes): the player hears of it once, the game plays on, and the line fades
// after a few seconds. The details go to standard error.
class SaveNotice : public engine::Component {
  public:
    static constexpr const char* kPhrase = "Progress can't be saved right now";
    static constexpr float kShownSeconds = 6.0f;

    // Shows the notice over the scene's screen canvas ("Canvas"); at most once per scene.
    static void Show(engine::Scene& scene);
};

}  // namespace hoop
