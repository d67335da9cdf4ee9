#include "engine/trace/Quote.h"

#include <cstdint>
#include <cstdio>

namespace engine {

namespace {

// Length of the well-formed UTF-8 sequence at `at` and its code point, or 0 when the byte there
// does not start one (a stray continuation, an overlong form, a surrogate, a cut-off sequence).
std::size_t Utf8Sequence(const std::string& text, std::size_t at, std::uint32_t& codePoint) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length;
    std::uint32_t low;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2, codePoint = lead & 0x1f, low = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3, codePoint = lead & 0x0f, low = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4, codePoint = lead & 0x07, low = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xc0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (byte(at + i) & 0x3f);
    }
    if (codePoint < low || codePoint > 0x10ffff || (codePoint >= 0xd800 && codePoint <= 0xdfff)) return 0;
    return length;
}

// Characters that change how the rest of a line reads without showing themselves: C1 controls,
// the bidirectional marks, embeddings, overrides and isolates, and the line and paragraph separators.
bool Invisible(std::uint32_t c) {
    return (c >= 0x80 && c <= 0x9f) || c == 0x061c || c == 0x200e || c == 0x200f ||
           (c >= 0x2028 && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}

void Escape(std::string& out, const char* format, unsigned value) {
    char escaped[12];
    std::snprintf(escaped, sizeof escaped, format, value);
    out += escaped;
}

}  // namespace

std::string OneLine(const std::string& text, std::size_t limit) {
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        if (line.size() >= limit) {
            line += "... (" + std::to_string(text.size() - at) + " more bytes)";
            break;
        }
        std::uint32_t c = 0;
        const std::size_t length = Utf8Sequence(text, at, c);
        if (length == 0) {
            Escape(line, "\\x%02x", static_cast<unsigned char>(text[at]));
            ++at;
            continue;
        }
        switch (c) {
            case '\n':
                line += "\\n";
                break;
            case '\t':
                line += "\\t";
                break;
            case '\r':
                line += "\\r";
                break;
            case '\\':
                line += "\\\\";
                break;
            default:
                if (c < 0x20 || c == 0x7f)
                    Escape(line, "\\x%02x", c);
                else if (Invisible(c))
                    Escape(line, "\\u%04x", c);
                else
                    line.append(text, at, length);
        }
        at += length;
    }
    return line;
}

std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (const char c : OneLine(text)) {
        if (c == '\'') quoted += '\\';
        quoted += c;
    }
    return quoted + "'";
}

}  // namespace engine
