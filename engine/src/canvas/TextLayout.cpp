/*
 * Turns styled runs into lines of positioned pieces. Runs are cut into atoms, atoms are broken
 * into raw lines, neighbouring atoms are merged into pieces, and Place stacks the finished lines
 * inside the rectangle. Build lays the text out once and, when it must shrink, repeats the whole
 * path at smaller sizes. Heights are measured upwards from the rectangle's bottom edge, so lines
 * are placed from a top edge down.
 */
#include "engine/canvas/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Also the smallest wrap width and the smallest divisor, so a rectangle without width still wraps
// and an empty text does not divide by zero.
constexpr float kSlack = 1e-3f;    // rounding room at the right edge, reference units
constexpr float kFitRoom = 1e-4f;  // a shrunk text stays this fraction inside, against rounding
// Each step lays the whole text out again; ten of them narrow the interval to 1/1024 of its first
// width.
constexpr int kFitSteps = 10;      // halvings in the search for a wrapped text's size

// One character (or sprite) of the text.
struct Atom {
    int run = 0;
    std::size_t begin = 0;  // bytes of the run's text
    std::size_t end = 0;
    float advance = 0.0f;
    float size = 0.0f;
    // Both flags stay false for a sprite, so it counts as content when lines are broken.
    bool space = false;
    bool newline = false;
};

struct RawLine {
    std::vector<Atom> atoms;
    // Taken from the newline that opened the line, so a blank line keeps a height.
    float emptySize = 0.0f;  // height of the line while it holds nothing
};

std::vector<Atom> Atoms(const std::vector<RichTextRun>& runs, const TextMetrics& metrics) {
    std::vector<Atom> atoms;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const RichTextRun& run = runs[r];
        const int index = static_cast<int>(r);
        if (run.sprite >= 0) {
            // A sprite is a square: it advances by its own size and covers no bytes of text.
            atoms.push_back({index, 0, 0, run.size, run.size, false, false});
            continue;
        }
        for (std::size_t i = 0; i < run.text.size();) {
            const std::size_t begin = i;
            const std::uint32_t cp = TextLayout::NextCodepoint(run.text, i);
            // NextCodepoint has already moved i past the character, so begin and i bracket its
            // bytes.
            Atom a{index, begin, i, 0.0f, run.size, cp == ' ', cp == '\n'};
            if (!a.newline) {
                const float advance = metrics.Advance(cp);
                // Advances are per unit of font size. A negative or non-finite one counts as zero,
                // which keeps NaN out of the width comparisons further on.
                a.advance = std::isfinite(advance) ? std::max(advance, 0.0f) * run.size : 0.0f;
            }
            atoms.push_back(a);
        }
    }
    return atoms;
}

float Width(const std::vector<Atom>& atoms) {
    float w = 0.0f;
    for (const Atom& a : atoms) w += a.advance;
    return w;
}

void TrimTrailingSpaces(std::vector<Atom>& atoms) {
    while (!atoms.empty() && atoms.back().space) atoms.pop_back();
}

// Index of the last space that follows some content, or -1.
int SoftBreak(const std::vector<Atom>& atoms) {
    // Leading spaces are passed over, since a cut there would leave a line without content. In "
    // ab cd" content starts at 2 and the result is 4; a text of spaces alone gives -1.
    const auto first = std::find_if(atoms.begin(), atoms.end(), [](const Atom& a) { return !a.space; });
    const int firstContent = static_cast<int>(first - atoms.begin());
    for (int i = static_cast<int>(atoms.size()) - 1; i > firstContent; --i)
        if (atoms[static_cast<std::size_t>(i)].space) return i;
    return -1;
}

// `splitWord` tells whether a word had to break between its characters.
std::vector<RawLine> BreakLines(const std::vector<Atom>& atoms, float firstSize, float maxWidth,
                                bool& splitWord) {
    // There is one line from the start, so an empty text still yields a line, of height firstSize.
    std::vector<RawLine> lines{{{}, firstSize}};
    float width = 0.0f;
    // True while the current line was opened by wrapping. Spaces at its start are then dropped,
    // while those after a hard newline are kept as indentation.
    bool softStart = false;
    for (const Atom& a : atoms) {
        if (a.newline) {
            lines.push_back({{}, a.size});
            width = 0.0f;
            softStart = false;
            continue;
        }
        std::vector<Atom>* line = &lines.back().atoms;
        if (a.space && softStart && line->empty()) continue;
        const bool hasContent =
            std::any_of(line->begin(), line->end(), [](const Atom& b) { return !b.space; });
        // A space may hang past the edge without causing a break, and a line without content takes
        // the next atom however wide it is, so no break leaves an empty line behind.
        if (maxWidth > 0.0f && !a.space && hasContent && width + a.advance > maxWidth + kSlack) {
            RawLine next{{}, a.size};
            // The unfinished word moves down whole. With advances of 1 and a width of 5, adding
            // "e" to "ab cd" cuts at index 2: "ab" stays, "cd" starts the next line at width 2,
            // and "e" makes it 3.
            if (const int cut = SoftBreak(*line); cut >= 0) {
                next.atoms.assign(line->begin() + cut + 1, line->end());
                line->erase(line->begin() + cut, line->end());
                // The cut removes only the last space of a group; the ones before it go here.
                TrimTrailingSpaces(*line);
            } else {
                splitWord = true;
            }
            lines.push_back(std::move(next));
            // The push may have moved the lines in memory, so the pointer is taken afresh.
            line = &lines.back().atoms;
            width = Width(*line);
            softStart = true;
        }
        line->push_back(a);
        width += a.advance;
    }
    return lines;
}

TextLine Pieces(const RawLine& raw, const std::vector<RichTextRun>& runs, float lineSpacing) {
    TextLine line;
    float x = 0.0f;
    float tallest = raw.atoms.empty() ? raw.emptySize : 0.0f;
    const Atom* previous = nullptr;
    for (const Atom& a : raw.atoms) {
        const RichTextRun& run = runs[static_cast<std::size_t>(a.run)];
        tallest = std::max(tallest, a.size);
        // Characters that follow each other in one run share a piece; a sprite or a change of run
        // starts a new one.
        const bool extends = previous && run.sprite < 0 && previous->run == a.run && previous->end == a.begin;
        if (extends) {
            line.pieces.back().text.append(run.text, a.begin, a.end - a.begin);
            line.pieces.back().width += a.advance;
        } else {
            line.pieces.push_back(
                {run.text.substr(a.begin, a.end - a.begin), run.color, run.size, run.sprite, x, a.advance});
        }
        x += a.advance;
        previous = &a;
    }
    // Trailing spaces stay in the pieces but not in the width, so they do not shift centred or
    // right-aligned text: "ab " with advances of 1 is 2 wide.
    for (auto it = raw.atoms.rbegin(); it != raw.atoms.rend() && it->space; ++it) x -= it->advance;
    line.width = std::max(x, 0.0f);
    line.height = tallest * lineSpacing;
    return line;
}

// The block of `runs` as they are, placed in the rectangle by the alignments.
TextBlock Place(const std::vector<RichTextRun>& runs, const TextMetrics& metrics,
                const TextLayout::Options& options) {
    // BreakLines takes zero as "do not wrap", so a wrapped text needs a width above zero.
    const float maxWidth = options.wrap ? std::max(options.rectSize.x, kSlack) : 0.0f;
    const float firstSize = runs.empty() ? 0.0f : runs.front().size;
    const float spacing = options.lineSpacing > 0.0f ? options.lineSpacing : 1.0f;
    TextBlock block;
    bool splitWord = false;
    for (const RawLine& raw : BreakLines(Atoms(runs, metrics), firstSize, maxWidth, splitWord)) {
        block.lines.push_back(Pieces(raw, runs, spacing));
        block.size.x = std::max(block.size.x, block.lines.back().width);
        block.size.y += block.lines.back().height;
    }
    const glm::vec2 rect = options.rectSize;
    // The top edge of the block. For a rectangle 100 high and a block of 40 it is 100, 70 or 40.
    float top = options.vertical == VerticalAlign::Top      ? rect.y
                : options.vertical == VerticalAlign::Middle ? (rect.y + block.size.y) * 0.5f
                                                            : block.size.y;
    for (TextLine& line : block.lines) {
        // Each line is aligned by its own width; a centred line that is too wide overhangs both
        // sides equally.
        const float x = options.horizontal == HorizontalAlign::Left     ? 0.0f
                        : options.horizontal == HorizontalAlign::Center ? (rect.x - line.width) * 0.5f
                                                                        : rect.x - line.width;
        line.origin = {x, top};
        top -= line.height;
    }
    block.splitWord = splitWord;
    return block;
}

// A word cut in two does not count as fitting: a smaller size that keeps it whole does.
bool Fits(const TextBlock& block, glm::vec2 rect) {
    return block.size.x <= rect.x + kSlack && block.size.y <= rect.y + kSlack && !block.splitWord;
}

std::vector<RichTextRun> Scaled(std::vector<RichTextRun> runs, float scale) {
    for (RichTextRun& run : runs) run.size *= scale;
    return runs;
}

}  // namespace

// Needs i < text.size(). It consumes at least one byte even when the input is malformed, so a loop
// over the text ends.
std::uint32_t TextLayout::NextCodepoint(std::string_view text, std::size_t& i) {
    const unsigned char c = static_cast<unsigned char>(text[i++]);
    if (c < 0x80) return c;
    const int extra = c >= 0xF8 ? -1 : c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0) return '?';
    // The mask keeps the lead byte's payload bits. For C3 A9, extra is 1, C3 gives 3, and (3 << 6)
    // | 0x29 is E9.
    std::uint32_t cp = c & (0x3Fu >> extra);
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks the sequence is not consumed, so the next call reads it as a
        // character of its own.
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return '?';
        cp = (cp << 6) | (static_cast<unsigned char>(text[i++]) & 0x3Fu);
    }
    return cp;
}

TextBlock TextLayout::Build(const std::vector<RichTextRun>& runs, const TextMetrics& metrics,
                            const Options& options) {
    TextBlock block = Place(runs, metrics, options);
    const glm::vec2 rect = options.rectSize;
    if (!options.shrinkToFit || rect.x <= 0.0f || rect.y <= 0.0f || Fits(block, rect)) return block;
    // The text as one line a hard line, scaled to the rectangle, always fits, wrapped or not; a
    // wrapped text may fit larger on more lines, so the largest scale that fits is searched
    // between the two.
    Options unwrapped = options;
    unwrapped.wrap = false;
    const TextBlock oneLine = options.wrap ? Place(runs, metrics, unwrapped) : block;
    // The tighter axis decides: one line of 200 by 20 in a rectangle of 100 by 20 gives 0.5. The
    // cap at 1 below means text is never enlarged.
    float low =
        std::min(rect.x / std::max(oneLine.size.x, kSlack), rect.y / std::max(oneLine.size.y, kSlack));
    low = std::min(low, 1.0f) * (1.0f - kFitRoom);
    TextBlock best = Place(Scaled(runs, low), metrics, options);
    if (options.wrap) {
        // Full size is known not to fit, as Fits has just failed. From here best is the layout at
        // low, and high is a size that failed: from 0.5 the first try is near 0.75.
        float high = 1.0f;
        for (int i = 0; i < kFitSteps; ++i) {
            const float mid = 0.5f * (low + high);
            TextBlock tried = Place(Scaled(runs, mid), metrics, options);
            if (Fits(tried, rect)) {
                low = mid;
                best = std::move(tried);
            } else {
                high = mid;
            }
        }
    }
    best.scale = low;
    return best;
}

}  // namespace engine
