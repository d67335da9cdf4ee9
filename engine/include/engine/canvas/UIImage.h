#pragma once
#include <algorithm>
#include <memory>

#include <glm/glm.hpp>

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Component.h"

namespace engine {

class Texture;

// A filled rectangle of a canvas: a colour, a sprite tinted by the colour, or either with
// rounded corners. Rules:
// - The image covers its object's RectTransform rectangle; a sprite is stretched over it.
// - cornerRadius is in reference units, capped at half the shorter side (half of each side is
//   a pill, a square with half its side a disc).
// - Fills (fillAmount 0..1): Horizontal shows the part left of fillAmount x the width (the
//   sprite is cut, not squeezed); Radial360 shows the sector clockwise from twelve o'clock to
//   fillAmount x 360 degrees about the centre. An empty fill draws nothing.
// - raycastTarget makes the image take the touches that land on it (a modal shade, a panel):
//   they go neither to what lies below nor to the steering. Inside a button it counts as the
//   button.
class UIImage : public Component {
  public:
    enum class FillMethod { None, Horizontal, Radial360 };

    UIImage() = default;
    explicit UIImage(const glm::vec4& color) : color_(color) {}

    const glm::vec4& color() const { return color_; }
    void SetColor(const glm::vec4& color) { color_ = color; }
    float alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    const std::shared_ptr<Texture>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Texture> sprite) { sprite_ = std::move(sprite); }
    float cornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float radius) { cornerRadius_ = std::max(radius, 0.0f); }

    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }
    // Whether the fill shows the point `local` of `rect` (both in the element's units).
    bool FillShows(glm::vec2 local, const CanvasRect& rect) const;
    bool filledEmpty() const { return fillMethod_ != FillMethod::None && fillAmount_ <= 0.0f; }

    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

  private:
    glm::vec4 color_{1.0f};
    std::shared_ptr<Texture> sprite_;
    float cornerRadius_ = 0.0f;
    FillMethod fillMethod_ = FillMethod::None;
    float fillAmount_ = 1.0f;
    bool raycastTarget_ = false;
};

}  // namespace engine
