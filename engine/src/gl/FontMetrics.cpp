/*
 * Measures how far characters advance without a GL texture or context. Open tries the candidate
 * files in order and keeps the first that GlyphBaker accepts, so every FontMetrics it returns
 * holds a baker, which Advance relies on.
 */
#include "engine/gl/FontMetrics.h"

#include <fstream>
#include <iterator>

#include "engine/platform/FontFiles.h"
#include "gl/GlyphBaker.h"

namespace engine {

namespace {
constexpr float kFallbackAdvance = 0.5f;  // line heights, for a font without even '?'
}  // namespace

struct FontMetrics::Impl {
    std::unique_ptr<gl::GlyphBaker> baker;
};

FontMetrics::FontMetrics(std::unique_ptr<Impl> impl, std::string path)
    : impl_(std::move(impl)), path_(std::move(path)) {}
FontMetrics::~FontMetrics() = default;

std::unique_ptr<FontMetrics> FontMetrics::Open(const std::vector<std::string>& candidates,
                                               std::string* error) {
    for (const std::string& p : candidates) {
        std::ifstream in(p, std::ios::binary);
        if (!in) continue;
        std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
        if (auto baker = gl::GlyphBaker::Open(std::move(ttf), error)) {
            auto impl = std::make_unique<Impl>();
            impl->baker = std::move(baker);
            return std::unique_ptr<FontMetrics>(new FontMetrics(std::move(impl), p));
        }
    }
    // Reached when no candidate worked; a message already in `error` is kept.
    if (error && error->empty()) *error = "no usable font";
    return nullptr;
}

std::unique_ptr<FontMetrics> FontMetrics::OpenGameFont(std::string* error) {
    return Open(FontCandidates(DataFolders(OwnExecutable())), error);
}

// Returns line heights, so callers scale by their font size: 12 pixels in a 24-pixel line give
// 0.5. A character the font lacks is measured as '?'.
float FontMetrics::Advance(std::uint32_t codepoint) const {
    const gl::GlyphBaker& baker = *impl_->baker;
    std::optional<float> pixels = baker.Advance(codepoint);
    if (!pixels) pixels = baker.Advance('?');
    return pixels ? *pixels / baker.lineHeight() : kFallbackAdvance;
}

}  // namespace engine
