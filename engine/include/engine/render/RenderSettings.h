#pragma once
#include <glm/glm.hpp>

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

// The look of a whole scene, kept by its RenderWorld (RenderWorld::Of(scene).settings()).
// Rules:
// - Fog blends lit and unlit surfaces towards fogColor by distance from the camera; give it the
//   backdrop's lower colour so far geometry melts into the backdrop.
// - Backdrop: the gradient fills the view behind everything (top colour at the top of the
//   screen). An active SpriteRenderer with backdrop on replaces it; with backdropGradient off
//   and no backdrop sprite the camera's background colour shows.
// - Ambient light is a hemisphere: sky colour from above, ground colour from below.
struct RenderSettings {
    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    glm::vec4 fogColor{0.80f, 0.88f, 0.98f, 1.0f};
    float fogStartDistance = 25.0f;  // Linear
    float fogEndDistance = 80.0f;    // Linear
    float fogDensity = 0.02f;        // Exponential modes

    glm::vec3 ambientSkyColor{0.50f, 0.53f, 0.60f};
    glm::vec3 ambientGroundColor{0.36f, 0.34f, 0.40f};

    bool backdropGradient = true;
    glm::vec4 backdropTop{0.45f, 0.70f, 0.98f, 1.0f};
    glm::vec4 backdropBottom{0.80f, 0.88f, 0.98f, 1.0f};
};

}  // namespace engine
