#pragma once
#include <glm/glm.hpp>

namespace engine::gl {

// What a frame of a given size needs of the two big buffers, so a phone-sized window does not
// carry what a full-HD one does:
// - The shadow map's side is the power of two at or above the frame's longer side, so a map
//   texel never covers more of the screen than a pixel or so, from 512 up to `largest`.
// - Frames of a full-HD phone's pixels (1.5 million and more) take `most` samples. Smaller
//   frames take 2 at most; where the driver's fewest samples (`fewest`) are more than that,
//   they draw without multisampling and have their edges smoothed afterwards. `most` of 0 or
//   1 switches both off.
int ShadowMapSide(glm::ivec2 frame, int largest);

struct Antialiasing {
    int samples = 0;  // 0: no multisampling
    bool smoothEdges = false;
};
Antialiasing AntialiasingFor(glm::ivec2 frame, int most, int fewest);

}  // namespace engine::gl
