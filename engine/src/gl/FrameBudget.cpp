#include "gl/FrameBudget.h"

#include <algorithm>

namespace engine::gl {

namespace {
constexpr int kSmallestShadowMap = 512;
constexpr long long kFullHdPixels = 1'500'000;
constexpr int kSmallFrameSamples = 2;
}  // namespace

int ShadowMapSide(glm::ivec2 frame, int largest) {
    const int longer = std::max({frame.x, frame.y, 1});
    int side = kSmallestShadowMap;
    while (side < longer && side < largest) side *= 2;
    return std::max(std::min(side, largest), 1);
}

Antialiasing AntialiasingFor(glm::ivec2 frame, int most, int fewest) {
    if (most <= 1) return {};
    const long long pixels = static_cast<long long>(std::max(frame.x, 0)) * std::max(frame.y, 0);
    if (pixels >= kFullHdPixels) return {most, false};
    const int samples = std::min(most, kSmallFrameSamples);
    // A driver that rounds the count up would give a small frame a full-HD frame's buffers.
    if (fewest > samples) return {0, true};
    return {samples, false};
}

}  // namespace engine::gl
