#pragma once

namespace engine {
class Templates;
}

namespace hoop {

// The obstacle templates (normal, chess, labyrinth wall, axe, gap) and the "+n" label of
// obstacles; part of RegisterPlatformTemplates.
void RegisterObstacleTemplates(engine::Templates& templates);

}  // namespace hoop
