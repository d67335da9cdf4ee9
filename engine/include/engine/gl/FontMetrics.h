#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/TextLayout.h"

namespace engine {

// The advances of the font the screen canvases draw with, read from the font file alone: no
// GL context, so headless tools and tests measure text exactly as the renderer lays it out.
// A character the font lacks measures as '?', as it is drawn.
class FontMetrics : public TextMetrics {
  public:
    // The first of `candidates` that is a usable font; null and a message in `error` when none is.
    static std::unique_ptr<FontMetrics> Open(const std::vector<std::string>& candidates, std::string* error);
    // The font the renderer picks by default (FontFiles.h).
    static std::unique_ptr<FontMetrics> OpenGameFont(std::string* error);
    ~FontMetrics() override;

    float Advance(std::uint32_t codepoint) const override;
    const std::string& path() const { return path_; }

  private:
    struct Impl;
    FontMetrics(std::unique_ptr<Impl> impl, std::string path);

    std::unique_ptr<Impl> impl_;
    std::string path_;
};

}  // namespace engine
