#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/ParticleSystem.h"

namespace engine {
class GameObject;
class Material;
class Mesh;
class MeshRenderer;
class Random;
class Scene;
class Texture;
}  // namespace engine

namespace hoop::kit {

// Small building blocks shared by the level's templates.

// The tallest a floating "+1" looks on screen, in pixels: near the camera it stops growing.
constexpr float kPlusLabelPixels = 64.0f;

struct MeshPart {
    std::shared_ptr<engine::Mesh> mesh;
    glm::vec3 offset{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// One mesh made of several placed parts (the parts' normals turn with them).
std::shared_ptr<engine::Mesh> Merge(std::string name, const std::vector<MeshPart>& parts);
// A double pyramid: a cut gem standing on its lower tip, centred on the origin.
std::shared_ptr<engine::Mesh> Gem(float radius, float height, int facets = 6);

// A new child object at a local position.
engine::GameObject& Child(engine::GameObject& parent, std::string name, const glm::vec3& localPosition = {});
engine::MeshRenderer* AddRenderer(engine::GameObject& object, std::shared_ptr<engine::Mesh> mesh,
                                  std::shared_ptr<engine::Material> material);

std::shared_ptr<engine::Material> Lit(std::string name, const glm::vec4& color, float glossiness = 0.5f,
                                      float rim = 0.25f);
// The run's shared obstacle material (its colour tweens in fever), or a stand-in when the scene
// runs without a controller.
std::shared_ptr<engine::Material> ObstacleMaterial(engine::Scene& scene);
// The run's ball material, or a stand-in.
std::shared_ptr<engine::Material> BallMaterial(engine::Scene& scene);

// Effects draw from their own generator, so that a burst never shifts the level's random draws.
engine::Random& EffectsRandom();
std::shared_ptr<engine::Texture> GlowTexture();
// A particle effect on `object` (soft dots unless a mesh is given), with the effects generator.
engine::ParticleSystem* AddParticles(engine::GameObject& object, const engine::ParticleSettings& settings,
                                     std::shared_ptr<engine::Mesh> mesh = nullptr);
// A one-off burst of `count` particles at the start, fading out.
engine::ParticleSettings Burst(int count, const glm::vec4& color);

}  // namespace hoop::kit
