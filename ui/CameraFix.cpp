/*
 * Refits the camera, canvas and score label when the view crosses 9:16 in either direction. Start
 * stores the scene's values before it calls Update, since a fit overwrites them. Update compares
 * the aspect each frame and calls Fit only when the side has changed.
 */
#include "ui/CameraFix.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIText.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/ProgressBar.h"

namespace hoop {

namespace {
engine::RectTransform* ScoreLabel() {
    if (!ProgressBar::Instance || !ProgressBar::Instance->view.scoreLabel) return nullptr;
    return ProgressBar::Instance->view.scoreLabel->gameObject().GetComponent<engine::RectTransform>();
}
}  // namespace

void CameraFix::Start() {
    if (!main) return;
    scene_.fieldOfView = main->fieldOfView();
    if (canvasScaler) scene_.canvasBlend = canvasScaler->matchWidthOrHeight();
    if (engine::RectTransform* label = ScoreLabel()) {
        scene_.scoreLabelY = label->anchoredPosition().y;
        // Without this flag, a label that appeared after Start would be sent to the default y of 0
        // by a wide fit.
        scene_.hasScoreLabel = true;
    }
    Update();
}

void CameraFix::Update() {
    if (!main) return;
    const bool narrow = main->aspect() < kReferenceAspect;
    if (fitted_ && narrow == narrow_) return;
    // The first fit of a 9:16 or wider view leaves everything as the scene set it.
    if (fitted_ || narrow) Fit(narrow);
    fitted_ = true;
    narrow_ = narrow;
}

void CameraFix::Fit(bool narrow) {
    main->SetFieldOfView(narrow ? kNarrowFieldOfView : scene_.fieldOfView);
    if (canvasScaler) canvasScaler->SetMatchWidthOrHeight(narrow ? kNarrowCanvasBlend : scene_.canvasBlend);
    // A turn about the camera's own x: whatever swoop is under way keeps its course.
    engine::Transform& camera = main->transform();
    // The tilt is relative, unlike the other values, so narrow and wide fits must alternate: two
    // narrow ones in a row would take off 5 degrees, and a wide one at the start would add 2.5
    // that were never removed.
    const float tilt = narrow ? -kNarrowTiltLess : kNarrowTiltLess;
    camera.SetRotation(camera.rotation() * glm::angleAxis(glm::radians(tilt), glm::vec3(1.0f, 0.0f, 0.0f)));
    engine::RectTransform* label = ScoreLabel();
    if (!label) return;
    const float y = narrow ? kNarrowScoreLabelY : scene_.scoreLabelY;
    if (narrow || scene_.hasScoreLabel) label->SetAnchoredPosition({label->anchoredPosition().x, y});
}

}  // namespace hoop
