#pragma once
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include "engine/gl/GlApi.h"

#include "engine/gl/Renderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "gl/AttributeStreams.h"
#include "gl/CanvasPass.h"
#include "gl/FontAtlas.h"
#include "gl/FrameTarget.h"
#include "gl/GlShader.h"
#include "gl/GpuCache.h"
#include "gl/ShadowMap.h"

namespace engine {

class RenderWorld;
class Camera;
class DirectionalLight;

namespace gl {

struct Instance {
    glm::mat4 model;
    glm::vec4 color;
};
static_assert(sizeof(Instance) == GpuCache::kInstanceStreams * sizeof(glm::vec4));

struct BillboardInstance {
    glm::vec4 positionSize;
    glm::vec4 color;
    glm::vec4 rotation;  // x: radians
};
constexpr int kBillboardStreams = 3;
static_assert(sizeof(BillboardInstance) == kBillboardStreams * sizeof(glm::vec4));

struct ImmediateVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 color;
};

// The six planes of a view-projection's clip volume, normals inwards.
struct Frustum {
    glm::vec4 planes[6];
    explicit Frustum(const glm::mat4& viewProj);
    bool SphereInside(const glm::vec3& centre, float radius) const;
};

// What the camera sees this frame.
struct View {
    glm::mat4 view{1.0f}, proj{1.0f}, viewProj{1.0f};
    glm::vec3 position{0.0f}, right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
    Frustum volume{glm::mat4(1.0f)};
    float farClip = 1000.0f;
    float pixelHeight = 1.0f;  // of the frame
    bool SphereVisible(const glm::vec3& centre, float radius) const {
        return volume.SphereInside(centre, radius);
    }
};

// A mesh renderer or mesh particle seen this frame, before batching.
struct MeshItem {
    const std::shared_ptr<Mesh>* mesh;
    const std::shared_ptr<Material>* material;
    int queue;
    bool receiveShadows;
    bool instanceColors;
    float distance;
    Instance instance;
};

struct CasterItem {
    const std::shared_ptr<Mesh>* mesh;
    bool cullBackFaces;
    bool facesLight;
    glm::mat4 model;
};

// The radius in frame pixels of a sphere `depth` in front of the camera; unbounded at or behind it.
float ProjectedRadius(const View& view, float radius, float depth);

// Instances of one mesh with one material and one set of flags, drawn with one call.
struct MeshBatch {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    int queue = Material::kQueueGeometry;
    bool receiveShadows = true;
    bool instanceColors = false;  // particles: the instance colour replaces the material's
    float distance = 0.0f;        // nearest instance (opaque) or its own (transparent)
    std::size_t first = 0;        // into the instance list
    std::size_t count = 0;
    bool cullBackFaces = false;  // shadow casters whose material is one-sided
    bool facesLight = false;     // shadow casters turned square to the light
};

// A run of immediate geometry (ribbons, sprites, text) with one state.
struct ImmediateDraw {
    GLuint texture = 0;
    int mode = 0;  // 0 textured, 1 distance-field text
    Material::Blend blend = Material::Blend::Alpha;
    bool depthTest = true;
    float outline = 0.0f;
    glm::vec4 outlineColor{0.0f};
    std::size_t first = 0;  // vertices, GL_TRIANGLES
    std::size_t count = 0;
    bool SameState(const ImmediateDraw& o) const {
        return texture == o.texture && mode == o.mode && blend == o.blend && depthTest == o.depthTest &&
               outline == o.outline && outlineColor == o.outlineColor;
    }
};

struct BillboardGroup {
    GLuint texture = 0;
    Material::Blend blend = Material::Blend::Alpha;
    int queue = Material::kQueueTransparent;
    std::size_t first = 0;
    std::size_t count = 0;
};

// Blended things, ordered by queue, then kind, then far to near.
struct TransparentItem {
    enum class Kind { Trail = 0, Surface = 1, Particles = 2, Label = 3 };
    int queue = Material::kQueueTransparent;
    Kind kind = Kind::Surface;
    float distance = 0.0f;
    int batch = -1;       // a transparent MeshBatch
    int immediate = -1;   // an ImmediateDraw
    int billboards = -1;  // a BillboardGroup
};

}  // namespace gl

struct Renderer::Impl {
    RendererConfig config;
    RenderStats stats;
    std::function<void(glm::ivec2)> overlay;

    gl::GlProgram lit, shadow, backdrop, immediate, billboard;
    std::unique_ptr<gl::AttributeStreams> instanceStreams, billboardStreams;
    GLuint emptyVao = 0;
    GLuint immediateVao = 0, immediateVbo = 0;
    GLuint billboardVao = 0, cornerVbo = 0;
    std::unique_ptr<gl::GpuCache> cache;
    std::unique_ptr<gl::FrameTarget> frame;
    std::unique_ptr<gl::ShadowMap> shadowMap;
    int fewestSamples = 2;  // the driver's, for the frame's antialiasing
    gl::FontAtlas font;
    bool fontReady = false;
    std::string fontProblem;  // one line about a missing font; empty when the game's font drew
    gl::CanvasPass canvas;    // the screen canvases, drawn before the overlay
    std::shared_ptr<Texture> white, softDot;
    std::shared_ptr<Material> particleMaterial;  // mesh particles without a material of their own
    bool shadowsOn = false;
    bool blendedStatesPrepared = false;
    std::uint64_t frameNumber = 0;

    // Per frame.
    gl::View view;
    std::vector<gl::Instance> instances;
    std::vector<std::size_t> distinctOrder;  // scratch for dropping coincident copies
    std::vector<gl::MeshItem> meshItems;
    std::vector<gl::CasterItem> casterItems;
    std::vector<gl::MeshBatch> opaque, transparentMeshes, casters;
    std::vector<gl::ImmediateVertex> vertices;
    std::vector<gl::ImmediateVertex> drawOrderVertices;  // `vertices` as the transparent pass draws them
    std::vector<gl::ImmediateDraw> immediates;
    std::vector<gl::BillboardInstance> billboards;
    std::vector<gl::BillboardGroup> billboardGroups;
    std::vector<gl::TransparentItem> transparent;

    ~Impl();
    bool Init(std::string* error);
    void Render(const Scene& scene, glm::ivec2 size);

    // Mesh pass (MeshPass.cpp).
    // Casters are kept only where they can reach the shadow map (`shadowVolume`, null: no shadows).
    void CollectMeshes(const RenderWorld& world, const gl::Frustum* shadowVolume);
    void FitShadows(const DirectionalLight& light);
    void DrawShadows();
    void DrawMeshBatch(const gl::MeshBatch& batch);
    void SetLitFrameUniforms(const RenderSettings& settings, const DirectionalLight* light, bool shadows);
    void DrawOpaque();

    // Effects (EffectsPass.cpp).
    void DrawBackdrop(const RenderWorld& world, const Camera& camera, glm::ivec2 size);
    void CollectTrails(const RenderWorld& world);
    void CollectSprites(const RenderWorld& world);
    void CollectLabels(const RenderWorld& world);
    void CollectParticles(const RenderWorld& world);
    void DrawTransparent();
    // Once, after the first view's blended things: something invisible in each of their states
    // (BlendedStates.cpp).
    void PrepareBlendedStates();
    void DrawImmediate(const gl::ImmediateDraw& draw);
    void DrawBillboards(const gl::BillboardGroup& group);
    void AddQuad(const glm::vec3 corners[4], const glm::vec2& uvMin, const glm::vec2& uvMax,
                 const glm::vec4& color);
    void PushImmediate(gl::ImmediateDraw draw, int queue, gl::TransparentItem::Kind kind, float distance);

    void CountDraw(int triangles, int instanceCount, bool shadowPass);
    GLuint TextureOf(const std::shared_ptr<Texture>& texture);
};

}  // namespace engine
