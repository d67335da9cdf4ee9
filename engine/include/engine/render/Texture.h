#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/base/FirstRead.h"

namespace engine {

// CPU image, RGBA 8 bits a channel, row 0 at the top. Used as sprites (backdrops, glows,
// markers), particle shapes and material textures; shared through std::shared_ptr<Texture>.
// Rules: writing pixels bumps revision() so the renderer re-uploads; out-of-range pixel access
// is ignored (reads give transparent black); id() is unique per texture.
// A texture made with a painter has its size at once but its pixels only when something first
// reads or writes them (an upload, GetPixel, SetPixel): a scene nobody draws never pays for
// its pictures. Any thread may be the first; the others wait for that painting.
class Texture {
  public:
    enum class Filter { Linear, Nearest };
    enum class Wrap { Clamp, Repeat };
    // Returns width * height * 4 bytes; a wrong size leaves the texture transparent black.
    using Painter = std::function<std::vector<std::uint8_t>()>;

    Texture(int width, int height, std::string name = {});
    Texture(int width, int height, std::string name, Painter painter);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    static std::shared_ptr<Texture> Create(int width, int height, std::string name = {});
    static std::shared_ptr<Texture> Painted(int width, int height, std::string name, Painter painter);
    // A 1 x 1 texture of one colour.
    static std::shared_ptr<Texture> Solid(const glm::vec4& color);
    // Top row `top`, bottom row `bottom`, smooth in between.
    static std::shared_ptr<Texture> VerticalGradient(const glm::vec4& top, const glm::vec4& bottom,
                                                     int height = 256, int width = 4);
    // White disc with a soft edge and transparent surroundings; hardness 0 is a smooth glow,
    // 1 a crisp dot. Good for particles and glows.
    static std::shared_ptr<Texture> SoftDot(int size = 64, float hardness = 0.5f);
    // A white ring (outline of a circle) of the given relative thickness, soft edged.
    static std::shared_ptr<Texture> Ring(int size = 64, float thickness = 0.2f);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    const std::vector<std::uint8_t>& pixels() const {
        EnsurePainted();
        return pixels_;
    }
    bool painted() const { return painting_.done(); }
    void EnsurePainted() const {
        if (!painted()) PaintNow();
    }
    glm::vec4 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const glm::vec4& color);
    // Replaces all pixels (width * height * 4 bytes; a wrong size is ignored).
    void SetPixels(std::vector<std::uint8_t> rgba);

    Filter filter() const { return filter_; }
    void SetFilter(Filter f) {
        filter_ = f;
        ++revision_;
    }
    Wrap wrap() const { return wrap_; }
    void SetWrap(Wrap w) {
        wrap_ = w;
        ++revision_;
    }

    std::uint64_t id() const { return id_; }
    std::uint32_t revision() const { return revision_; }

  private:
    void PaintNow() const;

    int width_;
    int height_;
    std::string name_;
    mutable std::vector<std::uint8_t> pixels_;
    mutable Painter painter_;
    FirstRead painting_{true};
    Filter filter_ = Filter::Linear;
    Wrap wrap_ = Wrap::Clamp;
    std::uint64_t id_;
    std::uint32_t revision_ = 0;
};

}  // namespace engine
