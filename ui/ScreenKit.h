#pragma once
#include <string>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class RectTransform;
class Transform;
class UIButton;
class UIImage;
class UIText;
}  // namespace engine

namespace hoop {

// The screens' shared look and the few calls that build their elements. Positions and sizes are
// in the canvas's reference units (1080 x 1920, y up); `point` is both the anchor in the parent
// and the element's pivot, so (0.5, 1) hangs an element from the top centre.
namespace kit {

struct Colors {
    static constexpr glm::vec4 white{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr glm::vec4 ink{0.16f, 0.18f, 0.32f, 1.0f};       // text on light panels
    static constexpr glm::vec4 outline{0.10f, 0.12f, 0.25f, 0.85f};  // text over the world
    static constexpr glm::vec4 play{0.18f, 0.80f, 0.44f, 1.0f};
    static constexpr glm::vec4 video{0.98f, 0.62f, 0.10f, 1.0f};
    static constexpr glm::vec4 retry{0.22f, 0.60f, 1.00f, 1.0f};
    static constexpr glm::vec4 lives{1.00f, 0.36f, 0.45f, 1.0f};
    static constexpr glm::vec4 gold{1.00f, 0.82f, 0.25f, 1.0f};
    static constexpr glm::vec4 panel{1.0f, 1.0f, 1.0f, 1.0f};  // opaque: nothing of the world ghosts under it
    static constexpr glm::vec4 quiet{0.55f, 0.58f, 0.68f, 1.0f};  // secondary buttons
    static constexpr glm::vec4 track{1.0f, 1.0f, 1.0f, 0.45f};    // empty part of a bar
    static constexpr glm::vec4 shade{0.05f, 0.06f, 0.16f, 0.62f};
};

constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kCenter{0.5f, 0.5f};
constexpr glm::vec2 kBottom{0.5f, 0.0f};

// A bare element.
engine::RectTransform* Element(engine::Transform& parent, std::string name, glm::vec2 point,
                               glm::vec2 position, glm::vec2 size);
// An element stretched over its parent.
engine::RectTransform* Fill(engine::Transform& parent, std::string name);
// A coloured box; `radius` rounds its corners (half the shorter side makes a pill or a disc).
engine::UIImage* Box(engine::Transform& parent, std::string name, glm::vec2 point, glm::vec2 position,
                     glm::vec2 size, const glm::vec4& color, float radius = 0.0f);
// A text label in the game's font, with a soft dark outline when it sits over the world.
engine::UIText* Label(engine::Transform& parent, std::string name, glm::vec2 point, glm::vec2 position,
                      glm::vec2 size, const std::string& text, float fontSize,
                      const glm::vec4& color = Colors::white, bool outlined = true);
// A translated label: shows the phrase whenever it is enabled.
engine::UIText* Phrase(engine::Transform& parent, std::string name, glm::vec2 point, glm::vec2 position,
                       glm::vec2 size, const std::string& phrase, float fontSize,
                       const glm::vec4& color = Colors::white, bool outlined = true);
// A rounded button with a translated caption (child "Label"); the name is what taps find.
engine::UIButton* Button(engine::Transform& parent, std::string name, glm::vec2 point, glm::vec2 position,
                         glm::vec2 size, const glm::vec4& color, const std::string& phrase, float fontSize);
// The parts of a button, for buttons that put something under the face: the tappable element,
// the raised face filling it, and the caption.
engine::UIButton* ButtonBase(engine::Transform& parent, std::string name, glm::vec2 point, glm::vec2 position,
                             glm::vec2 size);
void ButtonFace(engine::UIButton& button, const glm::vec4& color);
// The caption fills the button; too long for it, it wraps where the button is tall enough for two
// lines, and shrinks to fit otherwise.
engine::UIText* ButtonCaption(engine::UIButton& button, const std::string& phrase, float fontSize);
// The one look of a result's title ("LEVEL COMPLETE!", a challenge's "Complete" or "Failed", a lost
// run's heading): gold capitals-sized text with a thick dark outline and a drop shadow.
void ResultTitle(engine::UIText& title);
constexpr float kResultTitleSize = 80.0f;

// The pop-ups' one close button: a grey disc with a "×", in the panel's top right corner.
engine::UIButton* CloseButton(engine::Transform& panel, std::string name);

// A full-screen dark layer that takes every touch that lands on it.
engine::UIImage* Shade(engine::Transform& parent, std::string name, const glm::vec4& color = Colors::shade);

// What a screen button gives when tapped: the click sound and a light haptic impact.
void ClickFeedback();

}  // namespace kit
}  // namespace hoop
