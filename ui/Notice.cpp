/*
 * Builds a short-lived message box on the scene's canvas, then leaves its fade and removal to
 * timers.
 */
#include "ui/Notice.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/canvas/UITween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "ui/ScreenKit.h"

namespace hoop {

void Notice::Show(engine::Scene& scene, const std::string& name, const char* phrase) {
    engine::GameObject* canvas = scene.Find("Canvas");
    // A notice still on screen, even a fading one, makes a repeat call do nothing; its time is not
    // extended.
    if (!canvas || canvas->transform().Find(name)) return;
    // Near the bottom edge, where no screen keeps a button or a counter.
    engine::UIImage* box = kit::Box(canvas->transform(), name, kit::kBottom, {0.0f, 110.0f}, {900.0f, 110.0f},
                                    kit::Colors::shade, 55.0f);
    engine::GameObject& notice = box->gameObject();
    notice.AddComponent<Notice>();
    kit::Phrase(notice.transform(), "Text", kit::kCenter, {0.0f, 0.0f}, {860.0f, 90.0f}, phrase, 44.0f);
    auto* group = notice.AddComponent<engine::CanvasGroup>(1.0f);
    // The fade runs from 6.0 to 6.6 s, and the object goes at 6.7 s, so it is fully transparent
    // before it is destroyed.
    engine::UITween::FadeTo(*group, 0.0f, 0.6f).SetDelay(kShownSeconds);
    scene.Destroy(&notice, kShownSeconds + 0.7f);
}

}  // namespace hoop
