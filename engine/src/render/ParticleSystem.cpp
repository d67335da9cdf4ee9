/*
 * Spawns, moves and retires particles according to the settings. Update drives Simulate once per
 * call, which first ages the living particles and then walks the emission cycle, where bursts and
 * the steady rate both go through Emit to Spawn. Two flags steer this: emitting_ ends with the
 * cycle, while playing_ lasts until the remaining particles have died. Particles are stored in
 * world or local space, so readers should go through WorldPositionOf.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/random/Random.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;

float Between(Random& r, const glm::vec2& range) {
    // Takes the two ends of the range in either order.
    return r.Range(std::min(range.x, range.y), std::max(range.x, range.y));
}

// A direction spread evenly over the sphere.
glm::vec3 OnSphere(Random& r) {
    // Slices of equal height cover equal areas of a sphere, so an even z and an even angle spread
    // the directions evenly. The max below guards the root against rounding.
    const float z = r.Range(-1.0f, 1.0f);
    const float a = r.Range(0.0f, 2.0f * glm::pi<float>());
    const float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {s * std::cos(a), z, s * std::sin(a)};
}
}  // namespace

Random& ParticleSystem::rng() const {
    // One generator shared by the systems that have no random_ of their own, so their draws affect
    // one another.
    static Random effects(0xEFFEC75);
    return random_ ? *random_ : effects;
}

void ParticleSystem::Play() {
    playing_ = true;
    emitting_ = true;
    cycleTime_ = 0.0f;
    emitCarry_ = 0.0f;
    nextBurst_ = 0;
    // Simulate steps through the bursts with a single index and stops at the first that is not yet
    // due, so they must be in time order.
    std::sort(settings_.bursts.begin(), settings_.bursts.end(),
              [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    emitting_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    if (static_cast<int>(particles_.size()) >= std::max(settings_.maxParticles, 0)) return;
    Random& r = rng();
    glm::vec3 dir(0, 1, 0);
    glm::vec3 pos(0.0f);
    switch (settings_.shape) {
        case ParticleShape::Point:
            dir = OnSphere(r);
            break;
        case ParticleShape::Sphere:
            dir = OnSphere(r);
            pos = dir * settings_.shapeRadius * r.Value();
            break;
        case ParticleShape::Hemisphere:
            dir = OnSphere(r);
            dir.y = std::abs(dir.y);
            pos = dir * settings_.shapeRadius * r.Value();
            break;
        case ParticleShape::Cone: {
            const float a = r.Range(0.0f, 2.0f * glm::pi<float>());
            // Stays short of 90 degrees, where the tangent has no bound.
            const float spread = std::tan(glm::radians(std::clamp(settings_.coneAngle, 0.0f, 89.0f)));
            const float k = std::sqrt(r.Value());
            pos = glm::vec3(std::cos(a), 0, std::sin(a)) * settings_.shapeRadius * k;
            // The same k sets the distance from the axis and the tilt, so particles from the
            // centre go straight up and those nearer the rim lean further outwards.
            dir = glm::normalize(glm::vec3(std::cos(a) * spread * k, 1.0f, std::sin(a) * spread * k));
            break;
        }
        case ParticleShape::Box:
            pos = glm::vec3(r.Range(-0.5f, 0.5f), r.Range(-0.5f, 0.5f), r.Range(-0.5f, 0.5f)) *
                  settings_.boxSize;
            break;
    }
    Particle p;
    p.velocity = dir * Between(r, settings_.startSpeed);
    p.position = pos;
    if (settings_.space == ParticleSpace::World) {
        // World-space particles are placed once, at birth, and do not follow the transform
        // afterwards. Their velocity is only rotated, which leaves its speed alone.
        const Transform& t = transform();
        p.position = t.TransformPoint(pos);
        p.velocity = t.rotation() * p.velocity;
    }
    p.startColor = settings_.startColor;
    p.startSize = Between(r, settings_.startSize);
    p.rotation = Between(r, settings_.startRotation);
    p.angularVelocity = Between(r, settings_.angularVelocity);
    // Keeps the lifetime positive even when the range reaches down to zero or below.
    p.lifetime = std::max(Between(r, settings_.startLifetime), 1e-3f);
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;
    const glm::vec3 gravity(0.0f, -kGravity * settings_.gravityModifier, 0.0f);
    // A drag of 2 over 0.1 s keeps 0.8 of the velocity. The floor at 0 stops a long step from
    // reversing the motion.
    const float dragKeep = std::max(0.0f, 1.0f - settings_.drag * dt);
    // Runs before emission, so particles born in this step are not moved or aged until the next.
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + gravity * dt) * dragKeep;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());

    if (!emitting_) {
        if (playing_ && particles_.empty() && !settings_.looping) playing_ = false;
        return;
    }
    const float duration = std::max(settings_.duration, 1e-3f);
    float remaining = dt;
    // Emission walks the cycle so that bursts fire in order even when a frame spans a loop.
    while (remaining > 0.0f && emitting_) {
        // Never goes past the end of the cycle: at 0.9 of a 1 s cycle, a dt of 0.3 is split into
        // 0.1 before the loop and 0.2 after it.
        const float step = std::min(remaining, duration - cycleTime_);
        const float end = cycleTime_ + step;
        while (nextBurst_ < settings_.bursts.size() && settings_.bursts[nextBurst_].time <= end) {
            Emit(settings_.bursts[nextBurst_].count);
            ++nextBurst_;
        }
        // The fraction is carried over, so low rates still emit: 10 per second over 0.25 s adds
        // 2.5, of which 2 are emitted and 0.5 waits.
        emitCarry_ += settings_.rateOverTime * step;
        const int n = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(n);
        Emit(n);
        cycleTime_ = end;
        remaining -= step;
        if (cycleTime_ >= duration) {
            if (settings_.looping) {
                cycleTime_ = 0.0f;
                // Makes the bursts due again in the new cycle.
                nextBurst_ = 0;
            } else {
                emitting_ = false;
            }
        }
    }
    if (!emitting_ && particles_.empty() && !settings_.looping) playing_ = false;
}

glm::vec4 ParticleSystem::ColorOf(const Particle& p) const {
    const float t = std::clamp(p.normalizedAge(), 0.0f, 1.0f);
    return p.startColor * glm::mix(glm::vec4(1.0f), settings_.endColorFactor, t);
}

float ParticleSystem::SizeOf(const Particle& p) const {
    const float t = std::clamp(p.normalizedAge(), 0.0f, 1.0f);
    // An end factor of 0.5 gives 0.75 of the start size halfway through life.
    return p.startSize * (1.0f + (settings_.endSizeFactor - 1.0f) * t);
}

glm::vec3 ParticleSystem::WorldPositionOf(const Particle& p) const {
    return settings_.space == ParticleSpace::World ? p.position : transform().TransformPoint(p.position);
}

void ParticleSystem::Update() {
    if (const RenderWorld* world = RenderWorld::Find(scene()); world && !world->drawn()) {
        // Unseen: a cycle ends at once, as if its particles had all died.
        particles_.clear();
        // A looping system keeps its flags and cycle time, and so goes on emitting once it is
        // drawn again.
        if (!settings_.looping) playing_ = emitting_ = false;
        return;
    }
    Simulate(scene().time().deltaTime());
}

void ParticleSystem::OnEnable() {
    RenderWorld::Of(scene()).Add(this);
    if (settings_.playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Stop(true);
    if (RenderWorld* world = RenderWorld::Find(scene())) world->Remove(this);
}

}  // namespace engine
