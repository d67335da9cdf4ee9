/*
 * Puts an entering collider's object on layer 15 and a leaving one on layer 10, whatever layer it
 * had before.
 */
#include "snake/HoleLayerChanger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace hoop {

void HoleLayerChanger::OnTriggerEnter(engine::Collider& other) {
    other.gameObject().SetLayer(layerTo);
}

void HoleLayerChanger::OnTriggerExit(engine::Collider& other) {
    other.gameObject().SetLayer(layerFrom);
}

}  // namespace hoop
