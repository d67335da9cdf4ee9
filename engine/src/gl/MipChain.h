#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/gl/GlApi.h"

namespace engine::gl {

// One level of a mipmap chain: rows top first, `channels` bytes a texel, no padding.
struct MipLevel {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
    std::pair<int, int> changedRows{0, 0};  // first and one past the last, by the last Update
};

// The smaller levels of an image, made on the CPU. The software rasteriser answers
// glGenerateMipmap by compiling a blit shader of its own, tens of milliseconds for each texture
// format on the first frame; a 2 x 2 box filter over the game's small images takes well under one.
// Rules: level i + 1 halves level i in each direction (rounding down, never below 1), each texel
// the rounded mean of the 2 x 2 block above it; a row or column left over by an odd size is not
// sampled. Update recomputes only the rows below the rows of the base image that changed.
class MipChain {
  public:
    // Levels 1 to the last (1 x 1) of a `width` x `height` image; their pixels start at zero.
    MipChain(int width, int height, int channels);

    // `base` (width * height * channels bytes) changed in rows [firstRow, endRow): the rows of
    // every level that depend on them are made again, and each level's changedRows says which.
    void Update(const std::uint8_t* base, int firstRow, int endRow);

    const std::vector<MipLevel>& levels() const { return levels_; }

    // Sends the levels to the bound GL_TEXTURE_2D as levels 1 and on: whole (glTexImage2D), or
    // only the rows of the last Update (glTexSubImage2D, the levels made before).
    void UploadAll(GLint internalFormat, GLenum format) const;
    void UploadChangedRows(GLenum format) const;

  private:
    int width_, height_, channels_;
    std::vector<MipLevel> levels_;
};

}  // namespace engine::gl
