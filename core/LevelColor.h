#pragma once
#include <glm/glm.hpp>

namespace hoop {

// The colour of a platform: a hue drawn by the ball skin's rule from a generator seeded with
// level + platform number, at saturation 0.65 and value 0.85. Replaying a level gives the same
// colours.
glm::vec4 LevelColor(int level, int spawnCounter, int skin);

}  // namespace hoop
