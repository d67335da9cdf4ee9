/*
 * Holds RGBA pixels in memory, four bytes each in row order, and builds simple procedural images
 * from them. A texture either starts as zeroed pixels or carries a painter that fills them when
 * they are first needed. Pixel access goes through EnsurePainted first, and accepted writes raise
 * revision_ so that a holder of an older copy can tell it is stale. The factories go through
 * Create and then SetPixel, so they share its clamping to bytes.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {

namespace {
// The atomic counter keeps ids distinct even when textures are made on several threads. Counting
// starts at 1.
std::uint64_t NextTextureId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

// Clamping comes first so that the cast cannot wrap; 0.5 becomes 127.5 and rounds to 128.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

float SmoothStep(float e0, float e1, float x) {
    // Equal edges would divide by zero, so they act as a hard step.
    if (e1 == e0) return x < e0 ? 0.0f : 1.0f;
    // With edges 0 and 1, x = 0.25 gives 0.0625 * 2.5 = 0.15625, a slow start that mirrors the
    // slow end.
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}
}  // namespace

Texture::Texture(int width, int height, std::string name)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      name_(std::move(name)),
      pixels_(static_cast<std::size_t>(width_) * height_ * 4, 0),
      id_(NextTextureId()) {}

// Without a painter, painting_ starts out as done and the pixels are zeroed at once. Its
// initializer reads painter_, so painter_ has to be declared before it: members are initialized in
// declaration order.
Texture::Texture(int width, int height, std::string name, Painter painter)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      name_(std::move(name)),
      painter_(std::move(painter)),
      painting_(!painter_),
      id_(NextTextureId()) {
    if (!painter_) pixels_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
}

std::shared_ptr<Texture> Texture::Painted(int width, int height, std::string name, Painter painter) {
    return std::make_shared<Texture>(width, height, std::move(name), std::move(painter));
}

// Painting gives the pixels the texture had all along, so it leaves revision() alone: an upload
// that reads them first is not followed by a second one.
void Texture::PaintNow() const {
    painting_.Ensure([this] {
        const std::size_t size = static_cast<std::size_t>(width_) * height_ * 4;
        pixels_ = painter_();
        // A painter that returns the wrong number of bytes yields a fully transparent image, so
        // the index arithmetic elsewhere stays within the buffer.
        if (pixels_.size() != size) pixels_.assign(size, 0);
        // Dropping the painter releases whatever it captured.
        painter_ = nullptr;
    });
}

std::shared_ptr<Texture> Texture::Create(int width, int height, std::string name) {
    return std::make_shared<Texture>(width, height, std::move(name));
}

std::shared_ptr<Texture> Texture::Solid(const glm::vec4& color) {
    auto t = Create(1, 1, "solid");
    t->SetPixel(0, 0, color);
    return t;
}

// Height comes before width here, the reverse of Create.
std::shared_ptr<Texture> Texture::VerticalGradient(const glm::vec4& top, const glm::vec4& bottom, int height,
                                                   int width) {
    auto t = Create(width, height, "gradient");
    for (int y = 0; y < t->height(); ++y) {
        // The first and last rows get the exact end colors: three rows use 0, 0.5 and 1. A single
        // row takes the top color and avoids dividing by zero.
        const float f = t->height() > 1 ? static_cast<float>(y) / static_cast<float>(t->height() - 1) : 0.0f;
        const glm::vec4 c = glm::mix(top, bottom, f);
        for (int x = 0; x < t->width(); ++x) t->SetPixel(x, y, c);
    }
    return t;
}

std::shared_ptr<Texture> Texture::SoftDot(int size, float hardness) {
    auto t = Create(size, size, "soft-dot");
    const float h = std::clamp(hardness, 0.0f, 1.0f);
    // Reads the width back from the texture because the constructor raises sizes below 1, which
    // keeps half above zero.
    const float half = static_cast<float>(t->width()) * 0.5f;
    for (int y = 0; y < t->height(); ++y)
        for (int x = 0; x < t->width(); ++x) {
            // Sampling at pixel centers keeps the dot symmetric: at size 4 the columns fall at
            // -0.75, -0.25, 0.25 and 0.75.
            const float dx = (static_cast<float>(x) + 0.5f - half) / half;
            const float dy = (static_cast<float>(y) + 0.5f - half) / half;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Alpha is full up to 95% of the hardness and reaches zero at the rim, so even
            // hardness 1 keeps a thin soft edge. Below 0.5 the squaring thins the falloff further,
            // turning 0.5 into 0.25.
            float a = 1.0f - SmoothStep(h * 0.95f, 1.0f, d);
            if (h < 0.5f) a = a * a;
            t->SetPixel(x, y, glm::vec4(1.0f, 1.0f, 1.0f, a));
        }
    return t;
}

std::shared_ptr<Texture> Texture::Ring(int size, float thickness) {
    auto t = Create(size, size, "ring");
    const float th = std::clamp(thickness, 0.01f, 1.0f);
    const float half = static_cast<float>(t->width()) * 0.5f;
    // One and a half pixels expressed in radius units, so the edge blur looks alike at different
    // sizes.
    const float soft = 1.5f / half;
    for (int y = 0; y < t->height(); ++y)
        for (int x = 0; x < t->width(); ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - half) / half;
            const float dy = (static_cast<float>(y) + 0.5f - half) / half;
            const float d = std::sqrt(dx * dx + dy * dy);
            const float outer = 1.0f - SmoothStep(1.0f - soft, 1.0f, d);
            // At size 64 and thickness 0.25, soft is about 0.047: alpha rises between radius 0.703
            // and 0.75, stays full to 0.953 and fades out at 1.
            const float inner = SmoothStep(1.0f - th - soft, 1.0f - th, d);
            t->SetPixel(x, y, glm::vec4(1.0f, 1.0f, 1.0f, outer * inner));
        }
    return t;
}

glm::vec4 Texture::GetPixel(int x, int y) const {
    EnsurePainted();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return glm::vec4(0.0f);
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
    return glm::vec4(pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]) / 255.0f;
}

void Texture::SetPixel(int x, int y, const glm::vec4& color) {
    // Painting has to come before the write, or the painter's result would later replace it.
    EnsurePainted();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // For width 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
    pixels_[i] = ToByte(color.r);
    pixels_[i + 1] = ToByte(color.g);
    pixels_[i + 2] = ToByte(color.b);
    pixels_[i + 3] = ToByte(color.a);
    ++revision_;
}

void Texture::SetPixels(std::vector<std::uint8_t> rgba) {
    EnsurePainted();
    // A buffer of the wrong size is ignored and leaves the revision unchanged.
    if (rgba.size() != pixels_.size()) return;
    pixels_ = std::move(rgba);
    ++revision_;
}

}  // namespace engine
