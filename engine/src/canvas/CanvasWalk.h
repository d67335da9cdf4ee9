#pragma once
#include <functional>

#include <glm/glm.hpp>

#include "engine/canvas/RectTransform.h"

namespace engine {

class Canvas;
class GameObject;
class UIButton;

namespace canvas_detail {

// An element's placement: its own units (pivot at the origin) to canvas units, and its
// rectangle in its own units.
struct Node {
    glm::mat3 toCanvas{1.0f};
    CanvasRect rect;
};

// What the objects above an element decide for it.
struct WalkState {
    Node node;
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool receiving = false;      // an enabled InputReceiver is on the path
    UIButton* button = nullptr;  // the nearest button on the path, this object included
};

// The whole canvas: canvas units from the bottom-left corner.
Node RootNode(glm::vec2 canvasSize);
// `object` placed in `parent` by its RectTransform (or stretched without one), with an extra
// scale about its pivot.
Node ChildNode(const Node& parent, const GameObject& object, float extraScale = 1.0f);
// The placement of any object, walking up to its canvas; `canvas` is set to that canvas.
Node NodeOf(const GameObject& object, glm::vec2 screen, const Canvas** canvas);
// The canvas's object and its active descendants in draw order, stopping at nested canvases.
// With `feedback` the held buttons' feedback scale is applied.
void Walk(const Canvas& canvas, glm::vec2 screen, bool feedback,
          const std::function<void(GameObject&, const WalkState&)>& visit);
glm::vec2 Apply(const glm::mat3& m, glm::vec2 p);
// Canvas units to screen pixels are a plain scale.
glm::mat3 ToPixels(const Node& node, float scaleFactor);
// Whether a screen pixel falls inside `rect` placed by `toPixels`; a flattened element holds none.
bool Contains(const glm::mat3& toPixels, const CanvasRect& rect, glm::vec2 pixel);

}  // namespace canvas_detail
}  // namespace engine
