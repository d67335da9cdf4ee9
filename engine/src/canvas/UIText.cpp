/*
 * Connects a text component's settings to the shared layout code: its markup is parsed into runs,
 * which TextLayout places in a given rectangle.
 */
#include "engine/canvas/UIText.h"

namespace engine {

// Null for an index out of range or an empty slot. The result points into sprites_, so it must not
// outlive a change to that list.
const std::shared_ptr<Texture>* UIText::Sprite(int index) const {
    if (index < 0 || index >= static_cast<int>(sprites_.size()) || !sprites_[index]) return nullptr;
    return &sprites_[index];
}

std::vector<RichTextRun> UIText::Runs() const {
    // Parsing starts from an opaque colour and the alpha is multiplied in afterwards, so every run
    // fades with the component exactly once here.
    std::vector<RichTextRun> runs = RichText::Parse(text_, glm::vec4(glm::vec3(color_), 1.0f), fontSize_);
    for (RichTextRun& run : runs) run.color.a *= color_.a;
    return runs;
}

TextBlock UIText::Layout(const TextMetrics& metrics, glm::vec2 rectSize) const {
    TextLayout::Options options;
    options.rectSize = rectSize;
    options.wrap = wordWrap_;
    options.horizontal = horizontal_;
    options.vertical = vertical_;
    options.lineSpacing = lineSpacing_;
    options.shrinkToFit = shrinkToFit_;
    return TextLayout::Build(Runs(), metrics, options);
}

}  // namespace engine
