#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/RichText.h"

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// Glyph widths of the font that will draw the text.
class TextMetrics {
  public:
    virtual ~TextMetrics() = default;
    // Pen advance of one character at a line height of 1.
    virtual float Advance(std::uint32_t codepoint) const = 0;
};

// A stretch of one line with one look: text, or one inline sprite.
struct TextPiece {
    std::string text;  // UTF-8, no tags; empty for a sprite
    glm::vec4 color{1.0f};
    float size = 1.0f;  // line height, reference units
    int sprite = -1;    // index into the label's sprite list, else -1
    float x = 0.0f;     // pen position from the line's left end
    float width = 0.0f;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    glm::vec2 origin{0.0f};  // top-left of the line box, from the rectangle's bottom-left, y up
    float width = 0.0f;      // without trailing spaces
    float height = 0.0f;     // tallest piece times the line spacing
};

struct TextBlock {
    std::vector<TextLine> lines;
    glm::vec2 size{0.0f};    // widest line, sum of line heights
    float scale = 1.0f;      // what shrinking to fit made of every run's size
    bool splitWord = false;  // a word longer than the line broke between its characters
};

// Lines of rich text inside a rectangle. Rules:
// - Hard breaks at '\n'. With a maximum width above 0, lines also break at the last space that
//   fits; a word longer than the whole line breaks between characters. Spaces at a soft break
//   are dropped.
// - A sprite is a square of its run's size and breaks like a character of a word.
// - A line is as tall as its tallest piece (an empty line as the run it is in) times the line
//   spacing; lines stack down from the top, and the block is placed by the alignments.
// - With shrinkToFit, a block wider or taller than the rectangle is laid out again with every
//   run (sprites too) scaled by one factor, the largest that fits: a wrapped text first takes
//   more lines, and shrinks only as far as it must; it breaks no word between its characters
//   while a smaller size keeps the word whole. A rectangle without area shrinks nothing.
// - Bad UTF-8 bytes measure as '?'.
class TextLayout {
  public:
    struct Options {
        glm::vec2 rectSize{0.0f};
        bool wrap = false;
        HorizontalAlign horizontal = HorizontalAlign::Center;
        VerticalAlign vertical = VerticalAlign::Middle;
        float lineSpacing = 1.0f;
        bool shrinkToFit = false;
    };
    static TextBlock Build(const std::vector<RichTextRun>& runs, const TextMetrics& metrics,
                           const Options& options);
    // Decodes one UTF-8 character at `i` and moves past it; bad bytes give '?'.
    static std::uint32_t NextCodepoint(std::string_view text, std::size_t& i);
};

}  // namespace engine
