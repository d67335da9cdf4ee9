#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include "engine/gl/GlApi.h"

#include "engine/render/TextLabel.h"
#include "gl/GlyphAtlas.h"
#include "gl/MipChain.h"

namespace engine::gl {

// The signed-distance glyphs of one TrueType font as a single-channel GL texture. Glyphs are
// baked when text first asks for them (GlyphAtlas), and kept between runs in the cache folder
// when one is given. A pass lays out all its text, then calls Upload once before it draws, so
// the texture (and its mipmaps) is brought up to date once a pass, not once a label.
class FontAtlas {
  public:
    FontAtlas() = default;
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // Loads the first of `candidates` that is a usable font. False when none is.
    // `cacheFolder` empty: glyphs are baked anew in every run.
    bool Load(const std::vector<std::string>& candidates, std::string* error,
              const std::string& cacheFolder = {});
    // The file loaded; empty before a Load that worked.
    const std::string& loadedPath() const { return loadedPath_; }
    // The atlas texture; its name stays the same while glyphs are added.
    GLuint texture() const;
    // Sends the glyphs laid out since the last call to the texture.
    void Upload() const;
    // Distance-field units per line height, to turn an outline width into a threshold.
    float distancePerLine() const { return glyphs_ ? glyphs_->distancePerLine() : 1.0f; }

    // Lays out rich text (tags applied) by the label's alignment; `baseSize` is the label's
    // font size, which a <size> tag is measured against.
    std::vector<GlyphQuad> Layout(std::string_view richText, const glm::vec4& color, float baseSize,
                                  TextLabel::Alignment alignment) const;

  private:
    std::unique_ptr<GlyphAtlas> glyphs_;
    std::string loadedPath_;
    mutable GLuint texture_ = 0;
    mutable std::unique_ptr<MipChain> mips_;  // the texture's smaller levels, kept to follow new rows
    mutable bool uploaded_ = false;           // the texture holds the image up to the rows changed since
};

}  // namespace engine::gl
