#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// A stretch of text with one look.
struct RichTextRun {
    std::string text;       // UTF-8, tags removed; empty for a sprite run
    glm::vec4 color{1.0f};  // base colour unless a <color> tag is open
    float size = 1.0f;      // base size unless a <size> tag is open
    int sprite = -1;        // index from <sprite=N>, else -1
    bool bold = false;
};

// Rich-text tags, as world labels and the screen canvas use them. Rules:
// - Tags: <color=#RRGGBB[AA]> or <color=name> .. </color>, <size=N> (absolute, the label's own
//   unit) or <size=N%> (relative) .. </size>, <sprite=N>, <b> .. </b>; <i>, <u>, <s> and
//   unknown tags are removed and ignored. Tags nest; closing one pops its innermost opening.
// - A '<' that does not start a well-formed tag is text. Bad tag values are ignored.
class RichText {
  public:
    static std::vector<RichTextRun> Parse(std::string_view text, const glm::vec4& baseColor = glm::vec4(1.0f),
                                          float baseSize = 1.0f);
    // The text without its tags (sprites dropped).
    static std::string Strip(std::string_view text);
};

}  // namespace engine
