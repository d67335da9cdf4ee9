#pragma once

namespace engine {
class Templates;
}

namespace hoop {

// The ball ("Sphere"), the chain ("Snake"), the player ("Player") and the floating "+n" label
// ("PlusSphere"), with every scene value the game leaves to us.
void RegisterSnakeTemplates(engine::Templates& templates);

}  // namespace hoop
