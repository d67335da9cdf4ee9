#include "level/TemplateKit.h"

#include <cmath>

#include "core/RunContext.h"
#include "engine/random/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace hoop::kit {

std::shared_ptr<engine::Mesh> Merge(std::string name, const std::vector<MeshPart>& parts) {
    std::vector<engine::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const MeshPart& part : parts) {
        if (!part.mesh) continue;
        // A part's indices count from its own first vertex, so they are shifted by the vertices
        // already gathered: after a part with 24 vertices, index 0 of the next becomes 24.
        const auto base = static_cast<std::uint32_t>(vertices.size());
        for (engine::Vertex v : part.mesh->vertices()) {
            // The part turns about its own origin before it is moved. Normals are directions, so
            // they turn but take no offset.
            v.position = part.rotation * v.position + part.offset;
            v.normal = part.rotation * v.normal;
            vertices.push_back(v);
        }
        for (std::uint32_t index : part.mesh->indices()) indices.push_back(base + index);
    }
    return engine::Mesh::Create(std::move(name), std::move(vertices), std::move(indices));
}

std::shared_ptr<engine::Mesh> Gem(float radius, float height, int facets) {
    // Fewer than three sides would enclose no volume. Each side makes one upper and one lower
    // triangle, so 6 facets give 12 triangles and 36 vertices.
    facets = std::max(3, facets);
    const glm::vec3 top(0.0f, height * 0.5f, 0.0f);
    const glm::vec3 bottom(0.0f, -height * 0.5f, 0.0f);
    std::vector<engine::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // Flat-shaded facets: every triangle gets its own corners and normal.
    auto facet = [&](const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
        // The normal follows from the corner order, so swapping two corners flips both the winding
        // and the lighting. A zero radius or height would leave triangles without area and nothing
        // to normalise.
        const glm::vec3 normal = glm::normalize(glm::cross(b - a, c - a));
        for (const glm::vec3& p : {a, b, c}) {
            indices.push_back(static_cast<std::uint32_t>(vertices.size()));
            // The texture coordinates are a flat projection along z, with the gem's centre at 0.5,
            // 0.5.
            vertices.push_back({p, normal, glm::vec2(0.5f + p.x, 0.5f + p.y)});
        }
    };
    const float step = 6.28318531f / static_cast<float>(facets);
    for (int i = 0; i < facets; ++i) {
        const float a0 = step * static_cast<float>(i);
        const float a1 = step * static_cast<float>(i + 1);
        const glm::vec3 p0(radius * std::cos(a0), 0.0f, radius * std::sin(a0));
        const glm::vec3 p1(radius * std::cos(a1), 0.0f, radius * std::sin(a1));
        // Wound so that the normals face outwards in the left-handed world.
        facet(top, p1, p0);
        facet(bottom, p0, p1);
    }
    return engine::Mesh::Create("Gem", std::move(vertices), std::move(indices));
}

// The position is relative to the parent. The scene creates the object, and the caller gets only a
// reference.
engine::GameObject& Child(engine::GameObject& parent, std::string name, const glm::vec3& localPosition) {
    engine::GameObject* child = parent.scene().CreateObject(std::move(name), &parent.transform());
    child->transform().SetLocalPosition(localPosition);
    return *child;
}

engine::MeshRenderer* AddRenderer(engine::GameObject& object, std::shared_ptr<engine::Mesh> mesh,
                                  std::shared_ptr<engine::Material> material) {
    return object.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
}

std::shared_ptr<engine::Material> Lit(std::string name, const glm::vec4& color, float glossiness, float rim) {
    auto material = engine::Material::Create(std::move(name), color);
    material->SetGlossiness(glossiness);
    material->SetRim(rim);
    return material;
}

std::shared_ptr<engine::Material> ObstacleMaterial(engine::Scene& scene) {
    if (const auto& material = RunContext::Of(scene).obstacleMaterial) return material;
    // Built once and shared by every scene that has no run material, so a colour set on it would
    // carry over from one scene to the next.
    static const auto standIn = Lit("Obstacle", glm::vec4(1.0f), 0.35f, 0.3f);
    return standIn;
}

std::shared_ptr<engine::Material> BallMaterial(engine::Scene& scene) {
    if (const auto& material = RunContext::Of(scene).sphereColorMaterial) return material;
    static const auto standIn = Lit("Ball", glm::vec4(1.0f), 0.8f, 0.35f);
    return standIn;
}

// The fixed seed makes the effects draw the same sequence in each run of the program, as long as
// they are asked for in the same order.
engine::Random& EffectsRandom() {
    static engine::Random effects(0x5eed);
    return effects;
}

std::shared_ptr<engine::Texture> GlowTexture() {
    static const auto glow = engine::Texture::SoftDot(64, 0.0f);
    return glow;
}

engine::ParticleSystem* AddParticles(engine::GameObject& object, const engine::ParticleSettings& settings,
                                     std::shared_ptr<engine::Mesh> mesh) {
    auto* particles = object.AddComponent<engine::ParticleSystem>(settings);
    // Set for both kinds of particles, before the choice of look.
    particles->SetRandom(&EffectsRandom());
    if (mesh) {
        // Mesh particles all share one lit white material, which leaves their colour to the
        // particle settings.
        static const auto debris = Lit("Debris", glm::vec4(1.0f), 0.3f, 0.2f);
        particles->SetMesh(std::move(mesh));
        particles->SetMaterial(debris);
    } else {
        static const auto dots = [] {
            auto m = engine::Material::Create("Spark", glm::vec4(1.0f));
            m->SetShading(engine::Material::Shading::Unlit);
            m->SetRenderQueue(engine::Material::kQueueTransparent);
            // Additive blending brightens what lies behind, so overlapping dots glow more strongly
            // and the texture's dark edges add nothing.
            m->SetBlend(engine::Material::Blend::Additive);
            m->SetTexture(GlowTexture());
            return m;
        }();
        particles->SetMaterial(dots);
    }
    return particles;
}

engine::ParticleSettings Burst(int count, const glm::vec4& color) {
    engine::ParticleSettings s;
    s.duration = 0.5f;
    // The whole count is released at time 0. Lifetimes reach 0.8 seconds, longer than the 0.5
    // second duration, so an owner destroyed at 0.5 would cut the last particles off.
    s.bursts = {{0.0f, count}};
    s.startColor = color;
    s.startLifetime = {0.4f, 0.8f};
    s.startSpeed = {1.5f, 3.5f};
    s.startSize = {0.08f, 0.18f};
    s.endSizeFactor = 0.3f;
    s.drag = 2.0f;
    s.shape = engine::ParticleShape::Sphere;
    s.shapeRadius = 0.15f;
    return s;
}

}  // namespace hoop::kit
