#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

class Random;

struct Particle {
    glm::vec3 position{0.0f};  // world or local, by the system's space
    glm::vec3 velocity{0.0f};
    glm::vec4 startColor{1.0f};
    float startSize = 0.1f;
    float rotation = 0.0f;  // degrees, about the view axis (billboards) or a fixed axis (meshes)
    float angularVelocity = 0.0f;
    float age = 0.0f;
    float lifetime = 1.0f;

    float normalizedAge() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }
};

struct ParticleBurst {
    float time = 0.0f;  // seconds after Play (and after each loop restart)
    int count = 10;
};

enum class ParticleSpace { World, Local };
enum class ParticleShape { Point, Sphere, Hemisphere, Cone, Box };

// Everything a particle effect is made of; the defaults give a small white puff.
struct ParticleSettings {
    float duration = 1.0f;  // seconds of one emission cycle
    bool looping = false;
    bool playOnAwake = false;             // starts playing whenever the component is enabled
    glm::vec2 startLifetime{0.5f, 1.0f};  // seconds, random in [x, y]
    glm::vec2 startSpeed{1.0f, 3.0f};     // units / s along the shape's direction
    glm::vec2 startSize{0.1f, 0.2f};      // world units
    glm::vec2 startRotation{0.0f, 360.0f};
    glm::vec2 angularVelocity{0.0f, 0.0f};  // degrees / s
    glm::vec4 startColor{1.0f};
    // Colour and size at the end of a particle's life, as factors of its start values.
    glm::vec4 endColorFactor{1.0f, 1.0f, 1.0f, 0.0f};
    float endSizeFactor = 1.0f;
    float gravityModifier = 0.0f;  // times (0, -9.81, 0)
    float drag = 0.0f;             // velocity lost per second, 0..
    float rateOverTime = 0.0f;     // particles / s while emitting
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Sphere;
    float shapeRadius = 0.1f;  // Sphere, Hemisphere, Cone base
    float coneAngle = 25.0f;   // degrees from the object's +y
    glm::vec3 boxSize{1.0f};
    ParticleSpace space = ParticleSpace::World;
    int maxParticles = 500;
};

// A particle effect: bursts and continuous emission, simulated headless in Update on game time.
// Rules:
// - Directions come from the object's rotation: Sphere emits all around, Hemisphere and Cone
//   around its +y, Box upwards from a box volume, Point all around from its centre.
// - Random draws come from a generator of the effects' own unless SetRandom gives another;
//   never from Random::Shared(), so that whether an effect runs (or is seen) changes no level.
// - Play() starts (or restarts) a cycle; Stop() ends emission and lets live particles finish;
//   Stop(true) and Clear() drop them too. A non-looping system stops playing once its cycle
//   is over and its last particle has died. Disabling the component (or its object, e.g. when a
//   pooled object goes back) stops it and drops its particles.
// - Drawing: without a mesh, camera-facing quads with the material's texture (or a soft dot);
//   with a mesh, lit instanced meshes. The particle's colour is the one shown (the material
//   gives texture, shading and blending), so SetStartColor(material->color()) matches a ball.
class ParticleSystem : public Component {
  public:
    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings settings) : settings_(std::move(settings)) {}

    ParticleSettings& settings() { return settings_; }
    const ParticleSettings& settings() const { return settings_; }
    const glm::vec4& startColor() const { return settings_.startColor; }
    void SetStartColor(const glm::vec4& color) { settings_.startColor = color; }

    void Play();
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // Emits `count` particles now, playing or not.
    void Emit(int count);
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return playing_ && emitting_; }
    // Playing, or particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }
    std::size_t particleCount() const { return particles_.size(); }

    // Advances emission and particles by dt seconds; Update calls it with deltaTime.
    void Simulate(float dt);
    void SetRandom(Random* random) { random_ = random; }

    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
    // Current colour and size of a particle (after its lifetime blend).
    glm::vec4 ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;
    // World position of a particle, whatever the space.
    glm::vec3 WorldPositionOf(const Particle& p) const;

    bool visible() const { return isActiveAndEnabled() && !particles_.empty(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    Random& rng() const;
    void Spawn();

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<Material> material_;
    Random* random_ = nullptr;
    float cycleTime_ = 0.0f;
    float emitCarry_ = 0.0f;
    std::size_t nextBurst_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace engine
