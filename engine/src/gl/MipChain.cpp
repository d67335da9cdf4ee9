/*
 * Builds the smaller levels of an image on the CPU and sends them to the bound texture. The
 * constructor sizes the levels, Update fills them in order, each from the one before, and the
 * upload methods send what it left there. UploadChangedRows relies on the row ranges of the last
 * Update alone, so it has to follow each Update whose rows should reach the texture.
 */
#include "gl/MipChain.h"

#include <algorithm>

namespace engine::gl {

namespace {

// Rows [firstRow, endRow) of `smaller` from the 2 x 2 blocks of `larger` above them; a side of
// one texel samples its only texel twice.
void HalveRows(const std::uint8_t* larger, int largerWidth, int largerHeight, MipLevel& smaller, int channels,
               int firstRow, int endRow) {
    const std::size_t largerRow = static_cast<std::size_t>(largerWidth) * channels;
    for (int y = firstRow; y < endRow; ++y) {
        const std::uint8_t* top = larger + static_cast<std::size_t>(2 * y) * largerRow;
        // When the larger level is one row high, the clamp makes the bottom row the top row again.
        const std::uint8_t* bottom =
            larger + static_cast<std::size_t>(std::min(2 * y + 1, largerHeight - 1)) * largerRow;
        std::uint8_t* out = smaller.pixels.data() + static_cast<std::size_t>(y) * smaller.width * channels;
        for (int x = 0; x < smaller.width; ++x) {
            const std::size_t left = static_cast<std::size_t>(2 * x) * channels;
            const std::size_t right =
                static_cast<std::size_t>(std::min(2 * x + 1, largerWidth - 1)) * channels;
            // The sum is made in int, so four bytes cannot wrap, and the 2 rounds to nearest: 10,
            // 11, 11, 11 give 45 / 4 = 11.
            for (int c = 0; c < channels; ++c)
                out[x * channels + c] = static_cast<std::uint8_t>(
                    (top[left + c] + top[right + c] + bottom[left + c] + bottom[right + c] + 2) / 4);
        }
    }
}

}  // namespace

// Halves until both sides are 1: 8 x 2 gives 4 x 1, 2 x 1 and 1 x 1. A 1 x 1 image has no smaller
// levels.
MipChain::MipChain(int width, int height, int channels)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), channels_(std::max(channels, 1)) {
    int w = width_, h = height_;
    while (w > 1 || h > 1) {
        w = std::max(w / 2, 1);
        h = std::max(h / 2, 1);
        MipLevel level;
        level.width = w;
        level.height = h;
        level.pixels.assign(static_cast<std::size_t>(w) * h * channels_, 0);
        levels_.push_back(std::move(level));
    }
}

void MipChain::Update(const std::uint8_t* base, int firstRow, int endRow) {
    const std::uint8_t* larger = base;
    int largerWidth = width_, largerHeight = height_;
    int first = std::clamp(firstRow, 0, height_), end = std::clamp(endRow, first, height_);
    for (MipLevel& level : levels_) {
        // Row y of this level reads rows 2y and 2y + 1 of the one above.
        if (first < end) {
            // In an image 8 rows high, a change in [5, 6) becomes [2, 3), [1, 2) and [0, 1) going
            // down. With height 5, row 4 alone gives [2, 3), which the limit of 2 empties, as that
            // row is not sampled; an empty range then stays empty.
            first = std::min(first / 2, level.height);
            end = std::min((end - 1) / 2 + 1, level.height);
        }
        level.changedRows = {first, end};
        HalveRows(larger, largerWidth, largerHeight, level, channels_, first, end);
        larger = level.pixels.data();
        largerWidth = level.width;
        largerHeight = level.height;
    }
}

void MipChain::UploadAll(GLint internalFormat, GLenum format) const {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (std::size_t i = 0; i < levels_.size(); ++i) {
        const MipLevel& l = levels_[i];
        // Level 0 is the base image, which the caller uploads, so levels_[i] goes to level i + 1.
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i + 1), internalFormat, l.width, l.height, 0, format,
                     GL_UNSIGNED_BYTE, l.pixels.data());
    }
}

void MipChain::UploadChangedRows(GLenum format) const {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (std::size_t i = 0; i < levels_.size(); ++i) {
        const MipLevel& l = levels_[i];
        const auto [first, end] = l.changedRows;
        if (first >= end) continue;
        // Replaces rows in storage that UploadAll must have created; the pointer skips the rows
        // before `first`.
        glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(i + 1), 0, first, l.width, end - first, format,
                        GL_UNSIGNED_BYTE,
                        l.pixels.data() + static_cast<std::size_t>(first) * l.width * channels_);
    }
}

}  // namespace engine::gl
