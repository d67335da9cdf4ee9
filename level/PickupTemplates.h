#pragma once

namespace engine {
class Templates;
}

namespace hoop {

// The pick-up ball, booster and gem templates with their bursts and the gem's "+n" label; part of
// RegisterPlatformTemplates.
void RegisterPickupTemplates(engine::Templates& templates);

}  // namespace hoop
