#pragma once

namespace engine {
class Templates;
}

namespace hoop {

// The ring shapes "Ring0" to "Ring3", the funnel "RingFunnel", the boss "RingBoss", and their
// small effects: the "+n" label "RingHitLabel" and the burst "RingInParticles". Gems come from
// the "Gem" template, registered with the platform's pieces.
void RegisterRingTemplates(engine::Templates& templates);

}  // namespace hoop
