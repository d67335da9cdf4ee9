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

// The ball skins and backdrops the player can choose, in their stored index order.
struct BallSkin {
    std::string name;
    glm::vec4 color;
    float glossiness;
};

struct Backdrop {
    std::string name;
    glm::vec4 top;
    glm::vec4 bottom;
    glm::vec4 fog;
};

const std::vector<BallSkin>& BallSkins();
const std::vector<Backdrop>& Backdrops();

std::vector<std::shared_ptr<engine::Material>> MakeSkinMaterials();
std::vector<std::shared_ptr<engine::Texture>> MakeBackdropSprites();

inline const glm::vec4 kFeverColor{1.0f, 0.42f, 0.12f, 1.0f};     // hot orange
inline const glm::vec4 kObstacleColor{0.97f, 0.97f, 1.0f, 1.0f};  // clean white blocks

}  // namespace hoop
