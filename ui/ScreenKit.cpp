/*
 * Builds screen elements in layers: Element and Fill create a bare rectangle, Box, Label, Shade
 * and ButtonBase add a component to one, and Phrase and Button are put together from those. The
 * calls that create something return a pointer to it, so the caller can adjust it or hang more
 * under it. Creation order is drawing order among siblings, so a button's face must be made before
 * its caption.
 */
#include "ui/ScreenKit.h"

#include <algorithm>

#include "audio/SoundBase.h"
#include "core/HapticFeedback.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIButton.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Localization.h"
#include "ui/LocalizedText.h"

namespace hoop::kit {

namespace {
constexpr float kOutline = 0.09f;                // of the line height
constexpr glm::vec2 kButtonShadow{0.0f, -8.0f};  // the darker lip under a button
constexpr float kTwoLineButton = 2.5f;           // button heights, in caption sizes, that take two lines
}  // namespace

engine::RectTransform* Element(engine::Transform& parent, std::string name, glm::vec2 point,
                               glm::vec2 position, glm::vec2 size) {
    engine::RectTransform* rect = engine::RectTransform::Create(parent, std::move(name));
    rect->Place(point, position, size);
    return rect;
}

engine::RectTransform* Fill(engine::Transform& parent, std::string name) {
    engine::RectTransform* rect = engine::RectTransform::Create(parent, std::move(name));
    rect->Stretch();
    return rect;
}

engine::UIImage* Box(engine::Transform& parent, std::string name, glm::vec2 point, glm::vec2 position,
                     glm::vec2 size, const glm::vec4& color, float radius) {
    engine::RectTransform* rect = Element(parent, std::move(name), point, position, size);
    auto* image = rect->gameObject().AddComponent<engine::UIImage>(color);
    image->SetCornerRadius(radius);
    return image;
}

engine::UIText* Label(engine::Transform& parent, std::string name, glm::vec2 point, glm::vec2 position,
                      glm::vec2 size, const std::string& text, float fontSize, const glm::vec4& color,
                      bool outlined) {
    engine::RectTransform* rect = Element(parent, std::move(name), point, position, size);
    auto* label = rect->gameObject().AddComponent<engine::UIText>(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    if (outlined) label->SetOutline(kOutline, Colors::outline);
    return label;
}

// The label gets its translated text at once, while LocalizedText is given the original phrase,
// because a later lookup needs the phrase and not its translation.
engine::UIText* Phrase(engine::Transform& parent, std::string name, glm::vec2 point, glm::vec2 position,
                       glm::vec2 size, const std::string& phrase, float fontSize, const glm::vec4& color,
                       bool outlined) {
    engine::UIText* label = Label(parent, std::move(name), point, position, size,
                                  engine::Localization::Instance().Get(phrase), fontSize, color, outlined);
    label->gameObject().AddComponent<LocalizedText>(phrase);
    return label;
}

// The element has no picture of its own. Whatever should lie under the face is added between this
// call and ButtonFace.
engine::UIButton* ButtonBase(engine::Transform& parent, std::string name, glm::vec2 point, glm::vec2 position,
                             glm::vec2 size) {
    engine::RectTransform* rect = Element(parent, std::move(name), point, position, size);
    auto* button = rect->gameObject().AddComponent<engine::UIButton>();
    button->SetFeedback(engine::UIButton::Feedback::Scale);
    return button;
}

void ButtonFace(engine::UIButton& button, const glm::vec4& color) {
    engine::Transform& t = button.transform();
    // sizeDelta is taken as the button's size, which holds for the fixed size that ButtonBase
    // places.
    const glm::vec2 size = button.gameObject().GetComponent<engine::RectTransform>()->sizeDelta();
    // Half the shorter side makes the ends round: a 420 x 80 button gets a radius of 40. It is
    // worked out once, so a later resize does not update it.
    const float radius = 0.5f * std::min(size.x, size.y);
    // The lip is drawn first, a shade darker and a little lower, so the face looks raised.
    engine::RectTransform* lip = Fill(t, "Lip");
    lip->SetAnchoredPosition(kButtonShadow);
    // Only the colour channels are darkened; the alpha is kept, so the lip is as see-through as
    // the face.
    lip->gameObject()
        .AddComponent<engine::UIImage>(glm::vec4(glm::vec3(color) * 0.72f, color.a))
        ->SetCornerRadius(radius);
    Fill(t, "Face")->gameObject().AddComponent<engine::UIImage>(color)->SetCornerRadius(radius);
}

engine::UIText* ButtonCaption(engine::UIButton& button, const std::string& phrase, float fontSize) {
    const glm::vec2 size = button.gameObject().GetComponent<engine::RectTransform>()->sizeDelta();
    engine::UIText* caption = Phrase(button.transform(), "Label", kCenter, glm::vec2(0.0f, 4.0f), size,
                                     phrase, fontSize, Colors::white, false);
    caption->SetShadow({0.0f, -4.0f}, glm::vec4(0.0f, 0.0f, 0.0f, 0.22f));
    // A long translation shrinks to one line; a button with room for two lines wraps it instead.
    caption->SetWordWrap(size.y >= kTwoLineButton * fontSize);
    return caption;
}

engine::UIButton* Button(engine::Transform& parent, std::string name, glm::vec2 point, glm::vec2 position,
                         glm::vec2 size, const glm::vec4& color, const std::string& phrase, float fontSize) {
    engine::UIButton* button = ButtonBase(parent, std::move(name), point, position, size);
    ButtonFace(*button, color);
    // With an empty phrase no "Label" child is made, which leaves the face free for the caller's
    // own symbol, as in CloseButton.
    if (!phrase.empty()) ButtonCaption(*button, phrase, fontSize);
    return button;
}

engine::UIButton* CloseButton(engine::Transform& panel, std::string name) {
    constexpr float kSize = 96.0f;
    // Anchor and pivot are both the top right corner, so the offset leaves 30 units to each edge.
    // The equal sides give a radius of 48, a full disc.
    engine::UIButton* close = Button(panel, std::move(name), {1.0f, 1.0f}, {-30.0f, -30.0f}, glm::vec2(kSize),
                                     Colors::quiet, "", 56.0f);
    // The cross is a plain Label rather than a Phrase, since a symbol needs no translation.
    Label(close->transform(), "Cross", kCenter, {0.0f, 4.0f}, glm::vec2(kSize), "\xC3\x97", 72.0f,
          Colors::white, false);
    return close;
}

engine::UIImage* Shade(engine::Transform& parent, std::string name, const glm::vec4& color) {
    engine::RectTransform* rect = Fill(parent, std::move(name));
    auto* image = rect->gameObject().AddComponent<engine::UIImage>(color);
    // Being a raycast target is what makes the layer stop touches, so controls meant to stay
    // usable have to lie above it.
    image->SetRaycastTarget(true);
    return image;
}

// Call it after the label is built, because it replaces the colour, size and outline that Label
// has set.
void ResultTitle(engine::UIText& title) {
    title.SetColor(Colors::gold);
    title.SetFontSize(kResultTitleSize);
    title.SetOutline(0.14f, Colors::outline);
    title.SetShadow({0.0f, -8.0f}, glm::vec4(0.0f, 0.0f, 0.0f, 0.25f));
}

// Button does not wire this in; a tap handler calls it itself, as QuitQuestion::Quit does.
void ClickFeedback() {
    SoundBase::PlayOneShot(SoundBase::Instance().click);
    LightImpact();
}

}  // namespace hoop::kit
