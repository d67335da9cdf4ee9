/*
 * Adapts the view to narrow screens in a single pass; the canvas and the score label are optional,
 * but without a camera nothing is changed.
 */
#include "ui/CameraFix.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIText.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "ui/ProgressBar.h"

namespace hoop {

void CameraFix::Start() {
    // A screen of exactly 9:16 is left alone; 1080 by 2340, about 0.46, is adapted.
    if (!main || main->aspect() >= kReferenceAspect) return;
    main->SetFieldOfView(kNarrowFieldOfView);
    if (canvasScaler) canvasScaler->SetMatchWidthOrHeight(kNarrowCanvasBlend);
    if (!ProgressBar::Instance || !ProgressBar::Instance->view.scoreLabel) return;
    auto* label = ProgressBar::Instance->view.scoreLabel->gameObject().GetComponent<engine::RectTransform>();
    if (label) label->SetAnchoredPosition({label->anchoredPosition().x, kNarrowScoreLabelY});
}

}  // namespace hoop
