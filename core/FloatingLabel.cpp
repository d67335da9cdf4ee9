/*
 * Spawns a label object, starts its scale, move and fade tweens together, and leaves its removal
 * to the scene's delayed destroy.
 */
#include "core/FloatingLabel.h"

#include "engine/render/TextLabel.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenEngine.h"

namespace hoop {

engine::GameObject* ShowFloatingLabel(engine::Scene& scene, const std::string& templateName,
                                      const glm::vec3& at, const std::string& text, const glm::vec3& drift,
                                      engine::Transform* parent) {
    engine::GameObject* object = scene.Spawn(templateName, at, glm::quat(1, 0, 0, 0), parent);
    if (!object) return nullptr;
    auto* label = object->GetComponentInChildren<engine::TextLabel>();
    if (label && !text.empty()) label->SetText(text);
    engine::TweenEngine& tweens = scene.tweens();
    engine::Transform& node = object->transform();
    // Zero is the pop's starting size; it settles at 1.5, whatever scale the template had.
    node.SetLocalScale(glm::vec3(0.0f));
    tweens.Scale(node, 1.5f, 0.15f).SetEase(engine::Ease::OutBack);
    tweens.MoveBy(node, drift, 1.0f);
    // Fading ends at 0.5 + 0.3 = 0.8 s, before the removal at 1 s.
    if (label)
        tweens
            .Fade([label] { return label->color(); }, [label](const glm::vec4& c) { label->SetColor(c); },
                  0.0f, 0.3f, label)
            .SetDelay(0.5f);
    scene.Destroy(object, 1.0f);
    // Callers must not keep this pointer past that second.
    return object;
}

}  // namespace hoop
