#pragma once
#include <array>
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

class Canvas;

// An axis-aligned rectangle: min is the bottom-left corner, y up.
struct CanvasRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// Where a screen element sits inside its parent's rectangle. Rules:
// - Units are the canvas's reference units (a 1080 x 1920 screen at scale 1), y up.
// - The anchors are fractions of the parent's rectangle (0,0 bottom left, 1,1 top right); equal
//   anchors pin the element to a point, different ones stretch it. Its size is the anchors' span
//   plus sizeDelta; the pivot (fractions of its own rectangle) sits at the anchors' point
//   (lerped by the pivot) plus the anchored position.
// - The anchored position is the object's local position x, y, and the object's local scale
//   (x, y) and rotation about z apply about the pivot, so transform tweens move, scale and turn
//   screen elements. Objects under a canvas are re-parented with SetParent(parent, false).
// - An object under a canvas without a RectTransform stretches over its parent's rectangle.
// - The screen queries use the canvas's screen (Input::screenSize(), pixels, origin bottom
//   left) unless a screen size is given; outside any canvas one unit is one pixel.
class RectTransform : public Component {
  public:
    // A new object under `parent` with a RectTransform (a centred 100 x 100 box).
    static RectTransform* Create(Transform& parent, std::string name);

    const glm::vec2& anchorMin() const { return anchorMin_; }
    const glm::vec2& anchorMax() const { return anchorMax_; }
    void SetAnchors(glm::vec2 min, glm::vec2 max) { anchorMin_ = min, anchorMax_ = max; }
    void SetAnchor(glm::vec2 point) { anchorMin_ = anchorMax_ = point; }
    const glm::vec2& pivot() const { return pivot_; }
    void SetPivot(glm::vec2 pivot) { pivot_ = pivot; }
    const glm::vec2& sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(glm::vec2 size) { sizeDelta_ = size; }
    glm::vec2 anchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);

    // Anchor and pivot at `point` of the parent, `position` away from it, `size` big.
    void Place(glm::vec2 point, glm::vec2 position, glm::vec2 size);
    // Stretched over the parent's rectangle, `inset` units in from each edge.
    void Stretch(float inset = 0.0f);

    // The nearest canvas above (or on) this object, or null.
    Canvas* canvas() const;
    // The rectangle in the element's own units, pivot at the origin (before its scale).
    CanvasRect rect() const;
    CanvasRect Rect(glm::vec2 screen) const;
    glm::vec2 size() const { return rect().size(); }
    // Corners in screen pixels: bottom left, top left, top right, bottom right.
    std::array<glm::vec2, 4> ScreenCorners() const;
    std::array<glm::vec2, 4> ScreenCorners(glm::vec2 screen) const;
    // The corners' bounding box in screen pixels.
    CanvasRect ScreenRect() const;
    CanvasRect ScreenRect(glm::vec2 screen) const;
    bool ContainsScreenPoint(glm::vec2 pixel) const;

  private:
    glm::vec2 ScreenOf() const;

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.0f};
};

}  // namespace engine
