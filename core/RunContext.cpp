/*
 * Looks up the scene's RunContext, adding an empty one on first request, and fills it in place, so
 * references taken before Install see the new pieces.
 */
#include "core/RunContext.h"

#include "engine/scene/Scene.h"

namespace hoop {

RunContext& RunContext::Of(engine::Scene& scene) {
    if (RunContext* run = scene.GetSystem<RunContext>()) return *run;
    return *scene.AddSystem(std::make_unique<RunContext>());
}

// Leaves sphereColorMaterial, player and allSpheres as they were; a null answerer replaces the
// earlier one.
void RunContext::Install(Pieces pieces, RunControl* control, HudCounters* hud, BossMeter* bossMeter) {
    mainCamera = pieces.mainCamera;
    obstacleMaterial = std::move(pieces.obstacleMaterial);
    skins = std::move(pieces.skins);
    backgrounds = std::move(pieces.backgrounds);
    control_ = control;
    hud_ = hud;
    bossMeter_ = bossMeter;
}

}  // namespace hoop
