#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/canvas/TextLayout.h"
#include "engine/render/RichText.h"
#include "engine/scene/Component.h"

namespace engine {

class Texture;

// A text label of a canvas. Rules:
// - The text keeps its rich-text tags (RichText.h): <size=N> in reference units (absolute; N%
//   relative), <color=#RRGGBBAA>, <sprite=N> (sprite N of the label's sprite list, drawn as a
//   square of the line height in white times the opacity; a missing sprite leaves a gap).
// - fontSize is the line height in reference units. The colour (with its alpha) is the base
//   colour of every run; canvas groups multiply the opacity.
// - The text is laid out in its RectTransform rectangle by the alignments; with wordWrap on it
//   breaks lines to the rectangle's width, else only at '\n'. A text too big for the rectangle
//   (a long translation on a button) shrinks until it fits, wrapped first where wordWrap is on;
//   with shrinkToFit off it overflows instead.
// - An outline (width as a fraction of the line height, 0 = none) and a drop shadow (offset
//   in reference units; alpha 0 = none) are optional.
class UIText : public Component {
  public:
    UIText() = default;
    explicit UIText(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // The text without tags.
    std::string plainText() const { return RichText::Strip(text_); }
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size > 0.0f ? size : fontSize_; }
    const glm::vec4& color() const { return color_; }
    void SetColor(const glm::vec4& color) { color_ = color; }
    float alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    HorizontalAlign horizontalAlign() const { return horizontal_; }
    VerticalAlign verticalAlign() const { return vertical_; }
    void SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical = VerticalAlign::Middle) {
        horizontal_ = horizontal, vertical_ = vertical;
    }
    bool wordWrap() const { return wordWrap_; }
    void SetWordWrap(bool on) { wordWrap_ = on; }
    bool shrinkToFit() const { return shrinkToFit_; }
    void SetShrinkToFit(bool on) { shrinkToFit_ = on; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing > 0.0f ? spacing : lineSpacing_; }

    float outlineWidth() const { return outlineWidth_; }
    const glm::vec4& outlineColor() const { return outlineColor_; }
    void SetOutline(float width, const glm::vec4& color) { outlineWidth_ = width, outlineColor_ = color; }
    const glm::vec2& shadowOffset() const { return shadowOffset_; }
    const glm::vec4& shadowColor() const { return shadowColor_; }
    void SetShadow(glm::vec2 offset, const glm::vec4& color) { shadowOffset_ = offset, shadowColor_ = color; }

    const std::vector<std::shared_ptr<Texture>>& sprites() const { return sprites_; }
    void SetSprites(std::vector<std::shared_ptr<Texture>> sprites) { sprites_ = std::move(sprites); }
    // The sprite for <sprite=index>, or null.
    const std::shared_ptr<Texture>* Sprite(int index) const;

    // The runs of the text with this label's colour and size as the base; the label's alpha
    // multiplies the runs' own colours too, so a fade takes the whole label.
    std::vector<RichTextRun> Runs() const;
    // The lines in a rectangle of `rectSize` reference units, measured by `metrics`.
    TextBlock Layout(const TextMetrics& metrics, glm::vec2 rectSize) const;

  private:
    std::string text_;
    std::vector<std::shared_ptr<Texture>> sprites_;
    glm::vec4 color_{1.0f};
    glm::vec4 outlineColor_{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec4 shadowColor_{0.0f, 0.0f, 0.0f, 0.0f};
    glm::vec2 shadowOffset_{3.0f, -3.0f};
    float fontSize_ = 48.0f;
    float outlineWidth_ = 0.0f;
    float lineSpacing_ = 1.0f;
    HorizontalAlign horizontal_ = HorizontalAlign::Center;
    VerticalAlign vertical_ = VerticalAlign::Middle;
    bool wordWrap_ = false;
    bool shrinkToFit_ = true;
};

}  // namespace engine
