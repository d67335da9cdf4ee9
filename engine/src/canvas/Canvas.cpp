/*
 * Turns the objects under a canvas into a flat list of things to draw, works out the canvas scale,
 * and looks up buttons by name. BuildDrawList walks the hierarchy through canvas_detail::Walk,
 * which supplies the placement and inherited opacity of each object. Enabled canvases register
 * with the scene's CanvasSystem, and the scene-wide searches take their canvas order from it.
 * Update passes control to that system, which routes touch input for the canvases together.
 */
#include "engine/canvas/Canvas.h"

#include <algorithm>
#include <cmath>

#include "canvas/CanvasWalk.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/UIBall.h"
#include "engine/canvas/UIButton.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// Buttons named `name` under `object`, in hierarchy order.
void CollectButtons(const GameObject& object, std::string_view name, std::vector<UIButton*>& out) {
    // A match does not end the search below it, and inactive objects are collected too, so
    // PreferActive can fall back to one.
    if (object.name() == name)
        if (UIButton* b = object.GetComponent<UIButton>()) out.push_back(b);
    for (const Transform* child : object.transform().children())
        CollectButtons(child->gameObject(), name, out);
}

UIButton* FirstActiveButton(const GameObject& object, std::string_view name) {
    // An inactive object rules out its whole subtree. Ancestors of the starting object are not
    // looked at, so the caller has to check those.
    if (!object.activeSelf()) return nullptr;
    if (object.name() == name)
        if (UIButton* b = object.GetComponent<UIButton>()) return b;
    for (const Transform* child : object.transform().children())
        if (UIButton* b = FirstActiveButton(child->gameObject(), name)) return b;
    return nullptr;
}

UIButton* PreferActive(const std::vector<UIButton*>& buttons) {
    for (UIButton* b : buttons)
        if (b->gameObject().activeInHierarchy()) return b;
    // With no active match the first hidden one is returned, so a button can be found before its
    // screen is shown.
    return buttons.empty() ? nullptr : buttons.front();
}

}  // namespace

Canvas* Canvas::Create(Scene& scene, std::string name) {
    return scene.CreateObject(std::move(name))->AddComponent<Canvas>();
}

float Canvas::ScaleFor(glm::vec2 screen, glm::vec2 reference, float matchWidthOrHeight) {
    // Sizes below 1 are raised to 1, which keeps the ratios and their logarithms finite.
    const glm::vec2 s = glm::max(screen, glm::vec2(1.0f));
    const glm::vec2 r = glm::max(reference, glm::vec2(1.0f));
    const float byWidth = std::log2(s.x / r.x);
    const float byHeight = std::log2(s.y / r.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms treats doubling and halving as equal and opposite. A 2000 by 500 screen
    // against a 1000 by 1000 reference gives 1 and -1, so a match of 0.5 yields a scale of exactly
    // 1, where averaging the ratios would give 1.25.
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

void Canvas::SetMatchWidthOrHeight(float match) {
    match_ = std::clamp(match, 0.0f, 1.0f);
}

glm::vec2 Canvas::screenSize() const {
    return scene().input().screenSize();
}

std::vector<CanvasDrawItem> Canvas::BuildDrawList(glm::vec2 screen) const {
    std::vector<CanvasDrawItem> items;
    const float scale = ScaleFactor(screen);
    // Passing true adds the buttons' visual scale to the placement, which hit testing leaves out.
    canvas_detail::Walk(*this, screen, true, [&](GameObject& object, const canvas_detail::WalkState& state) {
        // Opacity is multiplied on the way down, so the children of a fully transparent object end
        // here as well.
        if (state.alpha <= 0.0f) return;
        const UIButton* button = object.GetComponent<UIButton>();
        const float tint = button && button->enabled() ? button->tint() : 1.0f;
        const glm::mat3 toPixels = canvas_detail::ToPixels(state.node, scale);
        // Items follow the walk and then component order, and later ones lie on top. They point at
        // live components, so the list must not outlast those.
        for (const auto& component : object.components()) {
            if (!component->enabled()) continue;
            if (const auto* image = dynamic_cast<const UIImage*>(component.get())) {
                glm::vec4 color = image->color();
                color = glm::vec4(glm::vec3(color) * tint, color.a * state.alpha);
                if (color.a <= 0.0f || image->filledEmpty()) continue;
                items.push_back({image, nullptr, nullptr, toPixels, state.node.rect, color, state.alpha});
            } else if (const auto* text = dynamic_cast<const UIText*>(component.get())) {
                // Text takes the inherited opacity but not the button's tint, unlike images and
                // balls.
                const glm::vec4 color(glm::vec3(text->color()), text->alpha() * state.alpha);
                if (color.a <= 0.0f || text->text().empty()) continue;
                items.push_back({nullptr, text, nullptr, toPixels, state.node.rect, color, state.alpha});
            } else if (const auto* ball = dynamic_cast<const UIBall*>(component.get())) {
                if (!ball->material()) continue;
                const glm::vec4& c = ball->material()->color();
                // The material's own alpha is not used here. The opacity comes from the hierarchy
                // alone, already known to be above 0.
                const glm::vec4 color(glm::vec3(c) * tint, state.alpha);
                items.push_back({nullptr, nullptr, ball, toPixels, state.node.rect, color, state.alpha});
            }
        }
    });
    return items;
}

bool Canvas::ConsumedFinger(Scene& scene) {
    CanvasSystem* system = CanvasSystem::Find(scene);
    return system && system->fingerConsumed();
}

UIButton* Canvas::FindButton(const GameObject& root, std::string_view name) {
    std::vector<UIButton*> buttons;
    CollectButtons(root, name, buttons);
    return PreferActive(buttons);
}

UIButton* Canvas::FindButton(const Scene& scene, std::string_view name) {
    const CanvasSystem* system = CanvasSystem::Find(scene);
    if (!system) return nullptr;
    std::vector<Canvas*> order = system->DrawOrder();
    // Reversed so that the canvas drawn last, which is on top, is searched first.
    std::reverse(order.begin(), order.end());
    std::vector<UIButton*> buttons;
    for (const Canvas* canvas : order) CollectButtons(canvas->gameObject(), name, buttons);
    return PreferActive(buttons);
}

UIButton* Canvas::FindActiveButton(const Scene& scene, std::string_view name) {
    const CanvasSystem* system = CanvasSystem::Find(scene);
    if (!system) return nullptr;
    std::vector<Canvas*> order = system->DrawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const GameObject& root = (*it)->gameObject();
        // Covers the ancestors of the canvas, which FirstActiveButton does not check.
        if (!root.activeInHierarchy()) continue;
        if (UIButton* b = FirstActiveButton(root, name)) return b;
    }
    return nullptr;
}

void Canvas::OnEnable() {
    CanvasSystem::Of(scene()).Add(this);
}

void Canvas::OnDisable() {
    // Uses Find where OnEnable uses Of, so that disabling a canvas never creates a system.
    if (CanvasSystem* system = CanvasSystem::Find(scene())) system->Remove(this);
}

void Canvas::Update() {
    // Several canvases may call this in one frame, but Route does its work on the first call and
    // returns early on the others.
    CanvasSystem::Of(scene()).Route();
}

}  // namespace engine
