/*
 * Lays out the objects under a canvas and visits them parent first, giving each its placement and
 * the state it inherits. A Node pairs a rectangle around the object's pivot with a matrix from
 * that local space to canvas units, and ToPixels adds the canvas scale. Walk goes down from a
 * canvas for drawing and hit testing, while NodeOf climbs from a single object, and both build on
 * RootNode and ChildNode so that their layouts agree.
 */
#include "canvas/CanvasWalk.h"

#include <cmath>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/InputReceiver.h"
#include "engine/canvas/UIButton.h"
#include "engine/scene/GameObject.h"

namespace engine::canvas_detail {

namespace {

glm::mat3 Placement(glm::vec2 at, float radians, glm::vec2 scale) {
    const float c = std::cos(radians), s = std::sin(radians);
    glm::mat3 m(1.0f);
    // The columns scale first, then rotate, then move. With a quarter turn and a scale of (2, 1),
    // the point (1, 0) lands at an offset of (0, 2) from at.
    m[0] = glm::vec3(c * scale.x, s * scale.x, 0.0f);
    m[1] = glm::vec3(-s * scale.y, c * scale.y, 0.0f);
    m[2] = glm::vec3(at, 1.0f);
    return m;
}

// The turn about z of a rotation, from where it takes the x axis.
float TurnAboutZ(const glm::quat& q) {
    const glm::vec3 x = q * glm::vec3(1.0f, 0.0f, 0.0f);
    return std::atan2(x.y, x.x);
}

WalkState Enter(const WalkState& above, GameObject& object, const Node& node) {
    // Works on a copy, so what an object changes reaches its descendants but not its siblings.
    WalkState state = above;
    state.node = node;
    if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
        // Nested groups multiply, so 0.5 inside 0.5 gives 0.25. The two flags can be turned off on
        // the way down but not back on.
        state.alpha *= group->alpha();
        state.interactable = state.interactable && group->interactable();
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts();
    }
    if (const auto* receiver = object.GetComponent<InputReceiver>(); receiver && receiver->enabled())
        state.receiving = true;
    // The nearest button at or above an object wins, even a disabled one.
    if (auto* button = object.GetComponent<UIButton>()) state.button = button;
    return state;
}

void Visit(GameObject& object, const WalkState& state, bool feedback,
           const std::function<void(GameObject&, const WalkState&)>& visit) {
    visit(object, state);
    for (Transform* child : object.transform().children()) {
        GameObject& o = child->gameObject();
        // A nested canvas is left out with its whole subtree, as it is laid out from its own root
        // in a walk of its own.
        if (!o.activeSelf() || o.GetComponent<Canvas>()) continue;
        const UIButton* button = o.GetComponent<UIButton>();
        // The scale goes into the child's matrix, so whatever sits inside the button grows or
        // shrinks with it.
        const float extra = feedback && button ? button->visualScale() : 1.0f;
        Visit(o, Enter(state, o, ChildNode(state.node, o, extra)), feedback, visit);
    }
}

}  // namespace

glm::vec2 Apply(const glm::mat3& m, glm::vec2 p) {
    return glm::vec2(m * glm::vec3(p, 1.0f));
}

glm::mat3 ToPixels(const Node& node, float scaleFactor) {
    glm::mat3 scale(1.0f);
    scale[0][0] = scale[1][1] = scaleFactor;
    return scale * node.toCanvas;
}

bool Contains(const glm::mat3& toPixels, const CanvasRect& rect, glm::vec2 pixel) {
    // An object scaled to nothing has no inverse matrix, so it contains no pixel.
    if (std::abs(glm::determinant(toPixels)) < 1e-12f) return false;
    return rect.Contains(Apply(glm::inverse(toPixels), pixel));
}

Node RootNode(glm::vec2 canvasSize) {
    return {glm::mat3(1.0f), {glm::vec2(0.0f), canvasSize}};
}

Node ChildNode(const Node& parent, const GameObject& object, float extraScale) {
    // These defaults apply without a RectTransform: the object fills its parent and pivots at the
    // centre.
    glm::vec2 anchorMin(0.0f), anchorMax(1.0f), pivot(0.5f), sizeDelta(0.0f);
    if (const auto* rt = object.GetComponent<RectTransform>()) {
        anchorMin = rt->anchorMin();
        anchorMax = rt->anchorMax();
        pivot = rt->pivot();
        sizeDelta = rt->sizeDelta();
    }
    const Transform& t = object.transform();
    const glm::vec2 span = parent.rect.size();
    const glm::vec2 lo = parent.rect.min + anchorMin * span;
    const glm::vec2 hi = parent.rect.min + anchorMax * span;
    const glm::vec2 size = hi - lo + sizeDelta;
    // In a parent 100 wide, anchors and pivot of 0.5, a size delta of 20 and a local x of 10 give
    // a size of 20 placed at 60, so the object covers 50 to 70.
    const glm::vec2 at = lo + (hi - lo) * pivot + glm::vec2(t.localPosition());
    const glm::vec2 scale = glm::vec2(t.localScale()) * extraScale;
    Node node;
    // The rectangle is measured from the pivot, which makes the pivot the fixed point of rotation
    // and scale.
    node.rect = {-pivot * size, (1.0f - pivot) * size};
    node.toCanvas = parent.toCanvas * Placement(at, TurnAboutZ(t.localRotation()), scale);
    return node;
}

Node NodeOf(const GameObject& object, glm::vec2 screen, const Canvas** canvas) {
    if (const Canvas* c = object.GetComponent<Canvas>()) {
        if (canvas) *canvas = c;
        return RootNode(c->CanvasSize(screen));
    }
    const Transform* parent = object.transform().parent();
    if (!parent) {
        if (canvas) *canvas = nullptr;
        // With no canvas above, the topmost object stands for the whole screen, at least 1 by 1,
        // and its own transform is ignored.
        return RootNode(glm::max(screen, glm::vec2(1.0f)));
    }
    return ChildNode(NodeOf(parent->gameObject(), screen, canvas), object);
}

void Walk(const Canvas& canvas, glm::vec2 screen, bool feedback,
          const std::function<void(GameObject&, const WalkState&)>& visit) {
    GameObject& root = canvas.gameObject();
    const Node node = RootNode(canvas.CanvasSize(screen));
    // The root goes through Enter as well, so a group or receiver on the canvas object itself
    // counts. Whether the root is active is left to the caller.
    Visit(root, Enter(WalkState{}, root, node), feedback, visit);
}

}  // namespace engine::canvas_detail
