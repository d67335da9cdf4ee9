#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Component.h"

namespace engine {

class Scene;
class UIBall;
class UIButton;
class UIImage;
class UIText;

// One element to draw, in draw order.
struct CanvasDrawItem {
    const UIImage* image = nullptr;  // exactly one of image, text and ball is set
    const UIText* text = nullptr;
    const UIBall* ball = nullptr;
    glm::mat3 toPixels{1.0f};  // element units (pivot at the origin) -> frame pixels, y up
    CanvasRect rect;           // the element's rectangle in its own units
    glm::vec4 color{1.0f};     // the element's colour times the opacity (and a held button's tint)
    float opacity = 1.0f;      // product of the canvas groups above it
};

// The screen surface: a component on a root object whose subtree holds the screen elements
// (RectTransform, UIImage, UIText, UIBall, UIButton, CanvasGroup, InputReceiver). Rules:
// - The canvas covers the whole screen. Its scale factor blends the screen-to-reference ratios
//   of width and height in log space: 2^lerp(log2(w / refW), log2(h / refH), matchWidthOrHeight),
//   so 0 scales by width, 1 by height. Screen sizes come from Input::screenSize().
// - Draw order is hierarchy order: the canvas object, then each active child depth first, an
//   object's images, texts and balls in component order before its children. Canvases stack by
//   sortOrder, then by creation. A Canvas further down starts a canvas of its own.
// - Touches: each frame, a press of the first finger that lands on the topmost raycast target
//   (a UIButton's rectangle, or a UIImage marked raycastTarget) under an enabled InputReceiver
//   belongs to the canvases until it is released: ConsumedFinger(scene) is true from the press
//   frame through the release frame, and the steering ignores such a touch. A press on an
//   interactable button holds it; a release over the same button clicks it. Touches that hit
//   no such target, or land where every receiver is off, go to the game. A press on a button
//   that shares its touch holds that button and goes to the game as well.
// - The touches are routed once a frame, the first time a canvas updates or anybody asks;
//   click callbacks run after the routing, so they may show and hide screens freely.
class Canvas : public Component {
  public:
    static constexpr glm::vec2 kDefaultReference{1080.0f, 1920.0f};

    // A new root object with a Canvas.
    static Canvas* Create(Scene& scene, std::string name);
    // The scale factor for a screen, with the reference resolution and blend given.
    static float ScaleFor(glm::vec2 screen, glm::vec2 reference, float matchWidthOrHeight);

    void SetReferenceResolution(glm::vec2 reference) { reference_ = glm::max(reference, glm::vec2(1.0f)); }
    float matchWidthOrHeight() const { return match_; }
    // Clamped to 0..1.
    void SetMatchWidthOrHeight(float match);
    int sortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }

    glm::vec2 screenSize() const;
    float scaleFactor() const { return ScaleFactor(screenSize()); }
    float ScaleFactor(glm::vec2 screen) const { return ScaleFor(screen, reference_, match_); }
    // The screen in reference units.
    glm::vec2 CanvasSize(glm::vec2 screen) const {
        return glm::max(screen, glm::vec2(1.0f)) / ScaleFactor(screen);
    }

    // Every element to draw on a screen of `screen` pixels, in draw order; elements that are
    // invisible (opacity 0, empty fill or text) are left out.
    std::vector<CanvasDrawItem> BuildDrawList(glm::vec2 screen) const;

    // The finger's current touch belongs to a canvas of this scene (see the rules above).
    static bool ConsumedFinger(Scene& scene);
    // The first button named `name` in the subtree of `root` (root included), preferring one
    // that is active in the hierarchy; null when none has that name.
    static UIButton* FindButton(const GameObject& root, std::string_view name);
    // The same over the scene's enabled canvases, topmost first.
    static UIButton* FindButton(const Scene& scene, std::string_view name);
    // The first button named `name` that is active in the hierarchy, over the scene's enabled
    // canvases, topmost first; null when none is. Looks into active objects only, so it is
    // cheap enough to ask every frame.
    static UIButton* FindActiveButton(const Scene& scene, std::string_view name);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    glm::vec2 reference_ = kDefaultReference;
    float match_ = 0.0f;
    int sortOrder_ = 0;
};

}  // namespace engine
