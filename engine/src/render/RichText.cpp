/*
 * Turns a string with inline tags into styled runs. Parse walks the text once, asking ReadTag at
 * each '<' whether a well-formed tag starts there; if not, the character stays as literal text.
 * Tags change the color and size stacks and the bold depth, and text gathered so far is flushed
 * with the style in force before the change. Strip reuses the same walk and keeps just the text,
 * so both agree on what counts as a tag.
 */
#include "engine/render/RichText.h"

#include <cmath>
#include <limits>
#include <optional>

#include "engine/base/FloatText.h"
#include "engine/render/Color.h"

namespace engine {

namespace {

struct Tag {
    std::string_view name;  // without '/' for closing tags
    std::string_view value;
    bool closing = false;
    std::size_t length = 0;  // characters from '<' to '>' inclusive
};

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The returned name and value are views into text, so they must not outlive it. A closing b tag
// gives name "b", closing set and length 4, which is how far the caller moves on.
std::optional<Tag> ReadTag(std::string_view text, std::size_t at) {
    const std::size_t close = text.find('>', at);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view body = text.substr(at + 1, close - at - 1);
    Tag tag;
    tag.length = close - at + 1;
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    const std::size_t eq = body.find('=');
    tag.name = body.substr(0, eq);
    if (eq != std::string_view::npos) {
        tag.value = body.substr(eq + 1);
        // Quotes come off just as a matching pair. The size check keeps a lone quote character
        // from being taken as both ends.
        if (tag.value.size() >= 2 && (tag.value.front() == '"' || tag.value.front() == '\'') &&
            tag.value.back() == tag.value.front())
            tag.value = tag.value.substr(1, tag.value.size() - 2);
    }
    // Rejecting long, empty or non-letter names lets a '<' in ordinary prose survive as text, for
    // instance when spaces or digits follow it.
    if (tag.name.empty() || tag.name.size() > 16) return std::nullopt;
    for (char c : tag.name)
        if (!IsNameChar(c)) return std::nullopt;
    if (tag.closing && eq != std::string_view::npos) return std::nullopt;
    return tag;
}

// Infinity and NaN are refused here, so callers can compare, scale and convert the result without
// special cases.
std::optional<float> ParseNumber(std::string_view s) {
    const std::optional<float> v = ParseFloat(s);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

}  // namespace

std::vector<RichTextRun> RichText::Parse(std::string_view text, const glm::vec4& baseColor, float baseSize) {
    std::vector<RichTextRun> runs;
    std::vector<glm::vec4> colors{baseColor};
    std::vector<float> sizes{baseSize};
    int bold = 0;
    std::string current;
    // Must run before any style change, since it reads the tops of the stacks. Adjacent tags
    // produce no empty runs, and -1 marks a run that has no sprite.
    auto flush = [&] {
        if (current.empty()) return;
        runs.push_back({current, colors.back(), sizes.back(), -1, bold > 0});
        current.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '<') {
            current += text[i++];
            continue;
        }
        const std::optional<Tag> tag = ReadTag(text, i);
        if (!tag) {
            current += text[i++];
            continue;
        }
        // A well-formed tag with an unknown name still ends the run and vanishes from the output.
        flush();
        i += tag->length;
        if (tag->name == "color") {
            if (tag->closing) {
                // The base entry stays on the stack, so surplus closing tags are harmless and
                // back() is valid.
                if (colors.size() > 1) colors.pop_back();
            } else {
                // An unreadable color pushes the current one again, so that its closing tag pops
                // this entry and not an outer one.
                colors.push_back(Color::ParseHtml(tag->value).value_or(colors.back()));
            }
        } else if (tag->name == "size") {
            if (tag->closing) {
                if (sizes.size() > 1) sizes.pop_back();
            } else {
                std::string_view v = tag->value;
                const bool relative = !v.empty() && v.back() == '%';
                if (relative) v.remove_suffix(1);
                const std::optional<float> n = ParseNumber(v);
                float size = sizes.back();
                // Percentages scale the enclosing size: with base 20, 150% gives 30, and 50%
                // nested inside that gives 15. A negative or unreadable value keeps the current
                // size.
                if (n && *n >= 0.0f) size = relative ? sizes.back() * *n / 100.0f : *n;
                sizes.push_back(size);
            }
        } else if (tag->name == "b") {
            bold = tag->closing ? std::max(bold - 1, 0) : bold + 1;
        } else if (tag->name == "sprite" && !tag->closing) {
            // An index past what an int holds is as malformed as one that is not a number.
            const std::optional<float> n = ParseNumber(tag->value);
            // The largest int rounds up to 2147483648 as a float, so the strict comparison is what
            // keeps the cast in range. A fraction is cut off: 3.7 selects sprite 3.
            if (n && *n >= 0.0f && *n < static_cast<float>(std::numeric_limits<int>::max()))
                runs.push_back({{}, colors.back(), sizes.back(), static_cast<int>(*n), bold > 0});
        }
    }
    flush();
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    // Sprite runs have empty text and so add nothing.
    for (const RichTextRun& run : Parse(text)) out += run.text;
    return out;
}

}  // namespace engine
