/*
 * Sets how a UI element is placed against its parent and answers where it ends up on screen. The
 * setters write anchors, pivot, size delta and the transform's local position, and each query
 * works the rectangle out afresh through NodeOf, which walks up to the canvas. Overloads without a
 * screen argument take its size from the scene's input. Rect answers in the element's own units,
 * while the corner, bounds and hit queries convert to pixels with the canvas's scale factor.
 */
#include "engine/canvas/RectTransform.h"

#include "canvas/CanvasWalk.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

using canvas_detail::Apply;
using canvas_detail::NodeOf;

RectTransform* RectTransform::Create(Transform& parent, std::string name) {
    GameObject* object = parent.gameObject().scene().CreateObject(std::move(name), &parent);
    return object->AddComponent<RectTransform>();
}

glm::vec2 RectTransform::anchoredPosition() const {
    return glm::vec2(transform().localPosition());
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    // The z of the transform is read back and kept, since only x and y are the anchored position.
    transform().SetLocalPosition(glm::vec3(position, transform().localPosition().z));
}

void RectTransform::Place(glm::vec2 point, glm::vec2 position, glm::vec2 size) {
    SetAnchor(point);
    pivot_ = point;
    sizeDelta_ = size;
    SetAnchoredPosition(position);
}

void RectTransform::Stretch(float inset) {
    SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
    // The inset is taken off both opposite edges, so an inset of 10 gives a size delta of -20 on
    // each axis.
    sizeDelta_ = glm::vec2(-2.0f * inset);
    SetAnchoredPosition(glm::vec2(0.0f));
}

Canvas* RectTransform::canvas() const {
    // The walk begins at the object itself, so an element that carries a Canvas gets its own.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) return c;
    return nullptr;
}

glm::vec2 RectTransform::ScreenOf() const {
    return gameObject().scene().input().screenSize();
}

CanvasRect RectTransform::rect() const {
    return Rect(ScreenOf());
}

CanvasRect RectTransform::Rect(glm::vec2 screen) const {
    return NodeOf(gameObject(), screen, nullptr).rect;
}

std::array<glm::vec2, 4> RectTransform::ScreenCorners() const {
    return ScreenCorners(ScreenOf());
}

std::array<glm::vec2, 4> RectTransform::ScreenCorners(glm::vec2 screen) const {
    const Canvas* c = nullptr;
    const canvas_detail::Node node = NodeOf(gameObject(), screen, &c);
    const glm::mat3 toPixels = canvas_detail::ToPixels(node, c ? c->ScaleFactor(screen) : 1.0f);
    const CanvasRect& r = node.rect;
    // The corners run bottom left, top left, top right, bottom right.
    const glm::vec2 local[4] = {r.min, {r.min.x, r.max.y}, r.max, {r.max.x, r.min.y}};
    std::array<glm::vec2, 4> out;
    for (int i = 0; i < 4; ++i) out[i] = Apply(toPixels, local[i]);
    return out;
}

CanvasRect RectTransform::ScreenRect() const {
    return ScreenRect(ScreenOf());
}

CanvasRect RectTransform::ScreenRect(glm::vec2 screen) const {
    const std::array<glm::vec2, 4> c = ScreenCorners(screen);
    // Starting from a real corner rather than from zero keeps the origin out of the bounds; for a
    // rotated element the result is the box around it.
    CanvasRect r{c[0], c[0]};
    for (const glm::vec2& p : c) {
        r.min = glm::min(r.min, p);
        r.max = glm::max(r.max, p);
    }
    return r;
}

bool RectTransform::ContainsScreenPoint(glm::vec2 pixel) const {
    const glm::vec2 screen = ScreenOf();
    const Canvas* c = nullptr;
    const canvas_detail::Node node = NodeOf(gameObject(), screen, &c);
    return canvas_detail::Contains(canvas_detail::ToPixels(node, c ? c->ScaleFactor(screen) : 1.0f),
                                   node.rect, pixel);
}

}  // namespace engine
