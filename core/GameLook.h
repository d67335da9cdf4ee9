#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace hoop {

// The ball skins and backdrops the player can choose, in their stored index order (a stored
// index stays valid for good: new looks are added at the end).
struct BallSkin {
    enum class Pattern { Plain, Segments, Bands, Marble };

    std::string name;
    glm::vec4 color;
    float glossiness;          // 0 matte .. 1 polished
    float rim = 0.35f;         // the soft bright edge
    glm::vec3 emission{0.0f};  // glow that no shadow darkens
    Pattern pattern = Pattern::Plain;
    glm::vec4 second{1.0f};  // the pattern's other colour
};

struct Backdrop {
    enum class Scenery { Clouds, Sun, Bubbles, Stars, Hearts, Aurora };

    std::string name;
    glm::vec4 top;
    glm::vec4 bottom;
    glm::vec4 fog;
    Scenery scenery;
};

const std::vector<BallSkin>& BallSkins();
const std::vector<Backdrop>& Backdrops();

std::vector<std::shared_ptr<engine::Material>> MakeSkinMaterials();
std::vector<std::shared_ptr<engine::Texture>> MakeBackdropSprites();

inline const glm::vec4 kFeverColor{1.0f, 0.42f, 0.12f, 1.0f};     // hot orange
inline const glm::vec4 kObstacleColor{0.97f, 0.97f, 1.0f, 1.0f};  // clean white blocks

}  // namespace hoop
