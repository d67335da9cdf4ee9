#include "core/LookPainting.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "core/GameLook.h"
#include "engine/random/Random.h"
#include "engine/render/Texture.h"

namespace hoop {

namespace {

constexpr int kPatternWidth = 128;
constexpr int kPatternHeight = 64;
constexpr int kBackdropWidth = 180;
constexpr int kBackdropHeight = 320;
// Pixels a backdrop unit: 540 x 960, stretched at most twice over a 1080-wide phone.
constexpr int kBackdropScale = 3;

// A picture being painted: colours in floats, laid over each other with their alpha. The painters
// work in the picture's own units (width() by height()); each unit is `scale` pixels a side, so a
// backdrop stays smooth when it is stretched over a phone's full width.
class Canvas {
  public:
    Canvas(int width, int height, int scale = 1)
        : width_(width),
          height_(height),
          scale_(scale),
          pixels_(static_cast<std::size_t>(width * height) * static_cast<std::size_t>(scale * scale)) {}
    int width() const { return width_; }
    int height() const { return height_; }
    int pixelWidth() const { return width_ * scale_; }
    int pixelHeight() const { return height_ * scale_; }
    // One pixel's size in the picture's units: an edge this wide is anti-aliased and sharp.
    float pixel() const { return 1.0f / static_cast<float>(scale_); }
    glm::vec4& At(int x, int y) { return pixels_[static_cast<std::size_t>(y * pixelWidth() + x)]; }
    void Blend(int x, int y, const glm::vec3& color, float alpha) {
        if (x < 0 || y < 0 || x >= pixelWidth() || y >= pixelHeight() || alpha <= 0.0f) return;
        glm::vec4& p = At(x, y);
        p = glm::vec4(glm::mix(glm::vec3(p), color, std::min(alpha, 1.0f)), 1.0f);
    }
    // Lays `color` over every pixel whose middle lies in the box [from, to] of the picture's units,
    // as much as `alphaAt(point)` says at that middle.
    template <class AlphaAt>
    void Paint(glm::vec2 from, glm::vec2 to, const glm::vec3& color, AlphaAt alphaAt) {
        const float s = static_cast<float>(scale_);
        const int x0 = std::max(static_cast<int>(std::floor(from.x * s)), 0);
        const int y0 = std::max(static_cast<int>(std::floor(from.y * s)), 0);
        const int x1 = std::min(static_cast<int>(std::ceil(to.x * s)), pixelWidth() - 1);
        const int y1 = std::min(static_cast<int>(std::ceil(to.y * s)), pixelHeight() - 1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                Blend(x, y, color,
                      alphaAt(glm::vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) / s));
    }
    // A soft disc at (cx, cy), radius r: full inside r * (1 - softness), nothing beyond r.
    void Disc(float cx, float cy, float r, const glm::vec3& color, float alpha, float softness) {
        const float inner = r * (1.0f - softness);
        const float edge = std::max(r - inner, pixel());
        Paint({cx - r, cy - r}, {cx + r, cy + r}, color, [&](glm::vec2 p) {
            const float d = glm::distance(p, glm::vec2(cx, cy));
            return alpha * (d <= inner ? 1.0f : std::clamp((r - d) / edge, 0.0f, 1.0f));
        });
    }
    std::vector<std::uint8_t> Finish() const {
        std::vector<std::uint8_t> rgba;
        rgba.reserve(pixels_.size() * 4);
        for (const glm::vec4& p : pixels_)
            for (int c = 0; c < 4; ++c)
                rgba.push_back(static_cast<std::uint8_t>(std::lround(std::clamp(p[c], 0.0f, 1.0f) * 255.0f)));
        return rgba;
    }

  private:
    int width_;
    int height_;
    int scale_;
    std::vector<glm::vec4> pixels_;
};

// Smooth value noise on a lattice that repeats every `period` cells across x.
class WrappingNoise {
  public:
    WrappingNoise(int period, int rows, std::uint64_t seed) : period_(period), rows_(rows) {
        engine::Random random(seed);
        // There is one row more than `rows`, because the last cell blends towards the row below
        // it. Columns need no spare, as they wrap.
        for (int i = 0; i < period * (rows + 1); ++i) values_.push_back(random.Value());
    }
    // Blends the four lattice values around the point. Smoothstep flattens the blend at the
    // lattice lines, so no creases show between cells.
    float At(float x, float y) const {
        const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
        const float fx = glm::smoothstep(0.0f, 1.0f, x - static_cast<float>(x0));
        const float fy = glm::smoothstep(0.0f, 1.0f, y - static_cast<float>(y0));
        auto v = [&](int i, int j) {
            // The remainder of a negative column is negative in C++, so the period is added and
            // the remainder taken again: with period 16, column -1 becomes 15.
            const int wrapped = ((i % period_) + period_) % period_;
            return values_[static_cast<std::size_t>(std::clamp(j, 0, rows_) * period_ + wrapped)];
        };
        return glm::mix(glm::mix(v(x0, y0), v(x0 + 1, y0), fx),
                        glm::mix(v(x0, y0 + 1), v(x0 + 1, y0 + 1), fx), fy);
    }

  private:
    int period_;
    int rows_;
    std::vector<float> values_;
};

// Gives the colour at one point of the pattern, with u and v as fractions of the width and height.
glm::vec4 PatternPixel(const BallSkin& skin, float u, float v, const WrappingNoise& noise) {
    using Pattern = BallSkin::Pattern;
    switch (skin.pattern) {
        case Pattern::Segments: {
            // White caps at the poles, six panels between them.
            if (v < 0.1f || v > 0.9f) return glm::vec4(1.0f);
            static const glm::vec4 panels[] = {{0.95f, 0.22f, 0.22f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f},
                                               {0.18f, 0.45f, 0.98f, 1.0f}, {1.0f, 0.86f, 0.18f, 1.0f},
                                               {1.0f, 1.0f, 1.0f, 1.0f},    {0.20f, 0.78f, 0.40f, 1.0f}};
            // u = 0.5 gives index 3, the yellow panel. The cap at 5 keeps u = 1 inside the table.
            return panels[std::min(static_cast<int>(u * 6.0f), 5)];
        }
        case Pattern::Bands: {
            // Seven even bands from pole to pole, the middle one in the pattern's colour.
            const int band = std::min(static_cast<int>(v * 7.0f), 6);
            // Bands 1, 3 and 5 take `color`, while 0, 2, 4 and 6 take `second`, so both poles look
            // alike. v = 0.5 falls in band 3.
            return band % 2 == 1 ? skin.color : skin.second;
        }
        case Pattern::Marble: {
            // Dark rock; cracks glow where the noise crosses its middle.
            const float n = noise.At(u * 8.0f, v * 4.0f) * 0.65f + noise.At(u * 16.0f, v * 8.0f) * 0.35f;
            // A crack is brightest at n = 0.5 and gone once n is 1/14, about 0.07, away. At n =
            // 0.53 it is 1 - 0.42 = 0.58. A larger factor makes thinner cracks.
            const float crack = 1.0f - std::clamp(std::abs(n - 0.5f) * 14.0f, 0.0f, 1.0f);
            const glm::vec4 rock(0.18f, 0.13f, 0.13f, 1.0f);
            return glm::mix(rock, skin.second, crack);
        }
        case Pattern::Plain:
            break;
    }
    return glm::vec4(1.0f);
}

void PaintClouds(Canvas& c, engine::Random& random) {
    for (int cloud = 0; cloud < 5; ++cloud) {
        const float cx = random.Range(0.0f, 1.0f) * static_cast<float>(c.width());
        const float cy = random.Range(0.08f, 0.5f) * static_cast<float>(c.height());
        const float size = random.Range(10.0f, 18.0f);
        // The puffs overlap in a row around the cloud's centre: with size 10 they sit at -16, -8,
        // 0, 8 and 16 pixels.
        for (int puff = 0; puff < 5; ++puff)
            c.Disc(cx + (static_cast<float>(puff) - 2.0f) * size * 0.8f,
                   cy + random.Range(-0.3f, 0.3f) * size, size * random.Range(0.8f, 1.25f), glm::vec3(1.0f),
                   0.55f, 0.5f);
    }
}

void PaintSun(Canvas& c) {
    const float cx = static_cast<float>(c.width()) * 0.5f, cy = static_cast<float>(c.height()) * 0.58f;
    // The glow goes first, fading all the way from its centre, so the nearly hard disc drawn next
    // stays crisp on top.
    c.Disc(cx, cy, 78.0f, {1.0f, 0.93f, 0.70f}, 0.35f, 1.0f);
    c.Disc(cx, cy, 40.0f, {1.0f, 0.96f, 0.78f}, 0.95f, 0.12f);
}

void PaintBubbles(Canvas& c, engine::Random& random) {
    for (int bubble = 0; bubble < 16; ++bubble) {
        const float cx = random.Range(0.0f, 1.0f) * static_cast<float>(c.width());
        const float cy = random.Range(0.05f, 0.75f) * static_cast<float>(c.height());
        const float r = random.Range(4.0f, 14.0f);
        // A thin bright skin over a faint fill, and a glint on its upper left.
        c.Paint({cx - r - 2.0f, cy - r - 2.0f}, {cx + r + 2.0f, cy + r + 2.0f}, glm::vec3(1.0f),
                [&](glm::vec2 p) {
                    const float d = glm::distance(p, glm::vec2(cx, cy));
                    const float skin = std::clamp(1.0f - std::abs(d - r) / 1.3f, 0.0f, 1.0f);
                    return d < r ? std::max(skin * 0.7f, 0.12f) : skin * 0.7f;
                });
        c.Disc(cx - r * 0.4f, cy - r * 0.4f, std::max(r * 0.2f, 1.0f), glm::vec3(1.0f), 0.85f, 0.4f);
    }
}

void PaintStars(Canvas& c, engine::Random& random) {
    for (int star = 0; star < 70; ++star) {
        const float x = random.Range(0.0f, 1.0f) * static_cast<float>(c.width());
        const float y = random.Range(0.0f, 0.7f) * static_cast<float>(c.height());
        c.Disc(x, y, random.Range(0.7f, 1.7f), {1.0f, 0.97f, 0.86f}, random.Range(0.5f, 1.0f), 0.6f);
    }
    // A crescent moon in a faint halo: the lit part of a disc that a second, offset disc cuts
    // away, laid over the sky itself, so nothing darker than the sky shows where the cut is. Edges
    // a pixel wide, so it stays sharp when the picture is stretched over a tall screen.
    const float mx = static_cast<float>(c.width()) * 0.74f, my = static_cast<float>(c.height()) * 0.16f;
    constexpr float kMoon = 17.0f;
    c.Disc(mx, my, kMoon * 1.9f, {0.85f, 0.85f, 1.0f}, 0.14f, 1.0f);
    const glm::vec2 cut(mx + kMoon * 0.5f, my - kMoon * 0.32f);
    const float edge = c.pixel();
    c.Paint({mx - kMoon - 1.0f, my - kMoon - 1.0f}, {mx + kMoon + 1.0f, my + kMoon + 1.0f},
            {1.0f, 0.96f, 0.82f}, [&](glm::vec2 p) {
                const float lit =
                    std::clamp((kMoon - glm::distance(p, glm::vec2(mx, my))) / edge + 0.5f, 0.0f, 1.0f);
                const float uncut =
                    std::clamp((glm::distance(p, cut) - kMoon * 0.82f) / edge + 0.5f, 0.0f, 1.0f);
                return lit * uncut;
            });
}

void PaintHearts(Canvas& c, engine::Random& random) {
    for (int heart = 0; heart < 14; ++heart) {
        const float cx = random.Range(0.0f, 1.0f) * static_cast<float>(c.width());
        const float cy = random.Range(0.05f, 0.7f) * static_cast<float>(c.height());
        const float s = random.Range(6.0f, 12.0f);
        c.Paint({cx - s * 1.5f, cy - s * 1.5f}, {cx + s * 1.5f, cy + s * 1.5f}, glm::vec3(1.0f),
                [&](glm::vec2 p) {
                    // The heart curve, point up: row numbers grow downwards.
                    const float px = (p.x - cx) / s;
                    const float py = -(p.y - cy) / s;
                    const float k = px * px + py * py - 1.0f;
                    return k * k * k - px * px * py * py * py <= 0.0f ? 0.5f : 0.0f;
                });
    }
}

void PaintAurora(Canvas& c) {
    const glm::vec3 colors[] = {{0.35f, 1.0f, 0.65f}, {0.45f, 0.75f, 1.0f}, {0.85f, 0.45f, 1.0f}};
    const glm::vec2 size(static_cast<float>(c.width()), static_cast<float>(c.height()));
    for (int band = 0; band < 3; ++band)
        c.Paint(glm::vec2(0.0f), size, colors[band], [&](glm::vec2 p) {
            const float t = p.x / size.x;
            const float centre =
                size.y *
                (0.18f + 0.1f * static_cast<float>(band) +
                 0.05f * std::sin(t * glm::two_pi<float>() * 1.3f + static_cast<float>(band) * 2.0f));
            const float d = (p.y - centre) / 14.0f;
            return 0.55f * std::exp(-d * d);
        });
    engine::Random random(11);
    for (int star = 0; star < 30; ++star)
        c.Disc(random.Range(0.0f, 1.0f) * static_cast<float>(c.width()),
               random.Range(0.0f, 0.5f) * static_cast<float>(c.height()), 1.0f, glm::vec3(1.0f), 0.7f, 0.5f);
}

std::vector<std::uint8_t> SkinPatternPixels(const BallSkin& skin) {
    Canvas c(kPatternWidth, kPatternHeight);
    const WrappingNoise noise(16, 8, 5);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            c.At(x, y) = PatternPixel(skin, (static_cast<float>(x) + 0.5f) / static_cast<float>(c.width()),
                                      (static_cast<float>(y) + 0.5f) / static_cast<float>(c.height()), noise);
    return c.Finish();
}

std::vector<std::uint8_t> BackdropPixels(const Backdrop& backdrop) {
    Canvas c(kBackdropWidth, kBackdropHeight, kBackdropScale);
    for (int y = 0; y < c.pixelHeight(); ++y) {
        const float t =
            glm::smoothstep(0.0f, 1.0f, static_cast<float>(y) / static_cast<float>(c.pixelHeight() - 1));
        for (int x = 0; x < c.pixelWidth(); ++x) c.At(x, y) = glm::mix(backdrop.top, backdrop.bottom, t);
    }
    // One fixed seed a backdrop: the same picture every run.
    engine::Random random(static_cast<std::uint64_t>(backdrop.scenery) + 1);
    using Scenery = Backdrop::Scenery;
    switch (backdrop.scenery) {
        case Scenery::Clouds:
            PaintClouds(c, random);
            break;
        case Scenery::Sun:
            PaintSun(c);
            break;
        case Scenery::Bubbles:
            PaintBubbles(c, random);
            break;
        case Scenery::Stars:
            PaintStars(c, random);
            break;
        case Scenery::Hearts:
            PaintHearts(c, random);
            break;
        case Scenery::Aurora:
            PaintAurora(c);
            break;
    }
    return c.Finish();
}

}  // namespace

std::shared_ptr<engine::Texture> PaintSkinPattern(const BallSkin& skin) {
    auto texture = engine::Texture::Painted(kPatternWidth, kPatternHeight, "skin pattern",
                                            [skin] { return SkinPatternPixels(skin); });
    texture->SetWrap(engine::Texture::Wrap::Repeat);
    return texture;
}

std::shared_ptr<engine::Texture> PaintBackdrop(const Backdrop& backdrop) {
    return engine::Texture::Painted(kBackdropWidth * kBackdropScale, kBackdropHeight * kBackdropScale,
                                    backdrop.name, [backdrop] { return BackdropPixels(backdrop); });
}

}  // namespace hoop
