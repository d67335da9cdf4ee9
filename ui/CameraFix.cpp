#include "ui/CameraFix.h"

#include "engine/render/Camera.h"

namespace hoop {

void CameraFix::Start() {
    if (!main || main->aspect() >= kReferenceAspect) return;
    main->SetFieldOfView(kNarrowFieldOfView);
    if (canvasScalerBlend) *canvasScalerBlend = kNarrowCanvasBlend;
    if (scoreLabelY) *scoreLabelY = kNarrowScoreLabelY;
}

}  // namespace hoop
