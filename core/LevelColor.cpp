#include "core/LevelColor.h"

#include <cmath>

#include "engine/random/SubtractiveRandom.h"

namespace hoop {

glm::vec4 HsvToRgb(float h, float s, float v) {
    h = h - std::floor(h);
    const float scaled = h * 6.0f;
    const int sector = static_cast<int>(scaled) % 6;
    const float f = scaled - std::floor(scaled);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
        case 0: return {v, t, p, 1.0f};
        case 1: return {q, v, p, 1.0f};
        case 2: return {p, v, t, 1.0f};
        case 3: return {p, q, v, 1.0f};
        case 4: return {t, p, v, 1.0f};
        default: return {v, p, q, 1.0f};
    }
}

glm::vec4 LevelColor(int level, int spawnCounter, int skin) {
    engine::SubtractiveRandom random(static_cast<std::int32_t>(static_cast<std::uint32_t>(level) +
                                                               static_cast<std::uint32_t>(spawnCounter)));
    auto draw = [&random] { return static_cast<float>(random.NextDouble()); };
    // Draws degrees until the value falls outside the open band (low, high).
    auto degreesOutside = [&draw](float low, float high) {
        float x = 360.0f * draw();
        while (low < x && x < high) x = 360.0f * draw();
        return x;
    };
    float h;
    if (skin < 0) {
        h = 360.0f * draw() / 360.0f;
    } else if (skin == 0) {
        h = degreesOutside(75.0f, 160.0f) / 360.0f;
    } else if (skin == 1) {
        h = (250.0f * draw() + 30.0f) / 360.0f;
    } else if (skin == 2) {
        draw();
        h = degreesOutside(30.0f, 80.0f) / 360.0f;
    } else if (skin == 3) {
        h = degreesOutside(190.0f, 280.0f) / 360.0f;
    } else {
        h = 0.5f * draw() + 0.2f;
    }
    return HsvToRgb(h, 0.65f, 0.85f);
}

}  // namespace hoop
