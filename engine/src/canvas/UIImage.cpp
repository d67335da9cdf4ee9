/*
 * Tells which points of an image its fill leaves visible, with the point and the rectangle in the
 * same units.
 */
#include "engine/canvas/UIImage.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine {

bool UIImage::FillShows(glm::vec2 local, const CanvasRect& rect) const {
    switch (fillMethod_) {
        case FillMethod::None:
            return true;
        case FillMethod::Horizontal:
            return local.x <= rect.min.x + fillAmount_ * rect.size().x;
        case FillMethod::Radial360: {
            if (fillAmount_ >= 1.0f) return true;
            const glm::vec2 d = local - rect.center();
            // Clockwise from twelve o'clock: atan2 of (x, y) rather than (y, x).
            float angle = std::atan2(d.x, d.y);
            // atan2 is negative on the left half, so nine o'clock comes as -90 degrees, becomes
            // 270 and shows from a fill of 0.75.
            if (angle < 0.0f) angle += glm::two_pi<float>();
            return angle <= fillAmount_ * glm::two_pi<float>();
        }
    }
    return true;
}

}  // namespace engine
