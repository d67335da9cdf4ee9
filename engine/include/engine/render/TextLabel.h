#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

// Text in the world ("+3" over a ring, a ball count, "FEVER!"). Rules:
// - The text keeps its rich-text tags (RichText.h); the renderer applies them.
// - fontSize is the line height in world units (times the object's scale); the text lies in
//   the object's xy plane facing -z, anchored by alignment at the object, or faces the camera
//   when billboard is on. Lines break at '\n'.
// - Colour (and its alpha, for fades) multiplies every run; an outline keeps it readable.
// - Drawn blended after opaque geometry; with depthTest off it shows through the world.
class TextLabel : public Component {
  public:
    enum class Alignment { Left, Center, Right };

    TextLabel() = default;
    explicit TextLabel(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // The text without tags.
    std::string plainText() const;
    const glm::vec4& color() const { return color_; }
    void SetColor(const glm::vec4& color) { color_ = color; }
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    Alignment alignment() const { return alignment_; }
    void SetAlignment(Alignment a) { alignment_ = a; }
    bool billboard() const { return billboard_; }
    void SetBillboard(bool on) { billboard_ = on; }
    // Outline width as a fraction of the line height (0 = none, about 0.08 is bold).
    float outlineWidth() const { return outlineWidth_; }
    const glm::vec4& outlineColor() const { return outlineColor_; }
    void SetOutline(float width, const glm::vec4& color) { outlineWidth_ = width, outlineColor_ = color; }
    bool depthTest() const { return depthTest_; }
    void SetDepthTest(bool on) { depthTest_ = on; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // The tallest a line may look on screen, in pixels of the frame (0 = no cap): a label that
    // comes near the camera stops growing there.
    float maxScreenHeight() const { return maxScreenHeight_; }
    void SetMaxScreenHeight(float pixels) { maxScreenHeight_ = pixels < 0.0f ? 0.0f : pixels; }

    bool visible() const { return isActiveAndEnabled() && color_.a > 0.0f && !text_.empty(); }

    void OnEnable() override;
    void OnDisable() override;

  private:
    std::string text_;
    glm::vec4 color_{1.0f};
    glm::vec4 outlineColor_{0.0f, 0.0f, 0.0f, 0.35f};
    float fontSize_ = 1.0f;
    float outlineWidth_ = 0.0f;
    Alignment alignment_ = Alignment::Center;
    bool billboard_ = false;
    bool depthTest_ = false;
    int sortingOrder_ = 0;
    float maxScreenHeight_ = 0.0f;
};

}  // namespace engine
