/*
 * Seeds a fresh generator on each call, draws a hue by the skin's rule and converts it from HSV,
 * keeping nothing between calls.
 */
#include "core/LevelColor.h"

#include "engine/random/SubtractiveRandom.h"
#include "engine/render/Color.h"

namespace hoop {

glm::vec4 LevelColor(int level, int spawnCounter, int skin) {
    // Unsigned addition wraps on overflow instead of being undefined. Only the sum counts: level
    // 3, platform 4 shares its seed with level 4, platform 3.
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
        // Skips one draw, so this skin's hue starts from the sequence's second number.
        draw();
        h = degreesOutside(30.0f, 80.0f) / 360.0f;
    } else if (skin == 3) {
        h = degreesOutside(190.0f, 280.0f) / 360.0f;
    } else {
        h = 0.5f * draw() + 0.2f;
    }
    return engine::Color::FromHsv(h, 0.65f, 0.85f);
}

}  // namespace hoop
