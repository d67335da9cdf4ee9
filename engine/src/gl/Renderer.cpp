/*
 * Draws a scene into a frame target held by Impl, which can then be copied to the window or read
 * back as pixels. Create makes the shaders and GL objects through Init and hands out a Renderer
 * only when that succeeds. Render sets up the target and the view, collects meshes, then draws
 * shadows, backdrop, opaque and blended things, the canvas and the overlay, and resolves the
 * result. Present, ReadPixels and Screenshot use what Render left, so they follow it. A GL context
 * must be current throughout, also on destruction.
 */
#include "engine/gl/Renderer.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/FontFiles.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"
#include "gl/FrameBudget.h"
#include "gl/PngWriter.h"
#include "gl/RendererImpl.h"
#include "gl/Shaders.h"

namespace engine {

namespace gl {

// A point is inside when x, y and z each lie between -w and w, and each of these six limits is a
// sum or difference of two rows of the matrix. glm indexes columns, hence the transpose. The
// planes face inwards.
Frustum::Frustum(const glm::mat4& viewProj) {
    const glm::mat4 m = glm::transpose(viewProj);
    const glm::vec4 rows[6] = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    // Dividing by the length of the normal makes the plane equation a true distance, which
    // SphereInside compares with a radius.
    for (int i = 0; i < 6; ++i) planes[i] = rows[i] / glm::length(glm::vec3(rows[i]));
}

// Rejects a sphere only when it lies wholly behind one plane: at distance -3 a radius of 2 is out,
// a radius of 4 stays. Near a corner a sphere outside may still pass, which costs a draw but never
// loses a visible mesh.
bool Frustum::SphereInside(const glm::vec3& centre, float radius) const {
    for (const glm::vec4& p : planes)
        if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
    return true;
}

}  // namespace gl

// The cache holds a reference to the instance streams, so it goes before them. GL ignores names of
// 0, so this also works after an Init that stopped early.
Renderer::Impl::~Impl() {
    cache.reset();
    frame.reset();
    shadowMap.reset();
    instanceStreams.reset();
    billboardStreams.reset();
    GLuint buffers[] = {immediateVbo, cornerVbo};
    glDeleteBuffers(2, buffers);
    GLuint vaos[] = {emptyVao, immediateVao, billboardVao};
    glDeleteVertexArrays(3, vaos);
}

// Fails only when a shader or the canvas cannot be set up, with the reason left to error. A
// missing font is no failure: fontReady stays false, and Render then gives the canvas a null font.
bool Renderer::Impl::Init(std::string* error) {
    namespace s = gl::shaders;
    if (!lit.Build("lit", s::kLitVertex, s::kLitFragment, error) ||
        !shadow.Build("shadow", s::kShadowVertex, s::kShadowFragment, error) ||
        !backdrop.Build("backdrop", s::kBackdropVertex, s::kBackdropFragment, error) ||
        !immediate.Build("immediate", s::kImmediateVertex, s::kImmediateFragment, error) ||
        !billboard.Build("billboard", s::kBillboardVertex, s::kImmediateFragment, error) ||
        !canvas.Init(error))
        return false;

    instanceStreams = std::make_unique<gl::AttributeStreams>(gl::GpuCache::kInstanceStreams);
    cache = std::make_unique<gl::GpuCache>(*instanceStreams);
    frame = std::make_unique<gl::FrameTarget>(config.msaaSamples);
    fewestSamples = gl::FrameTarget::FewestSamples();
    // The smallest map until the first frame says how big it must be.
    shadowMap = std::make_unique<gl::ShadowMap>(gl::ShadowMapSide({1, 1}, config.shadowMapSize));
    // A core profile draws nothing without a VAO bound, even when the shader reads no attributes,
    // as for the backdrop's triangle.
    glGenVertexArrays(1, &emptyVao);

    glGenVertexArrays(1, &immediateVao);
    glGenBuffers(1, &immediateVbo);
    glBindVertexArray(immediateVao);
    glBindBuffer(GL_ARRAY_BUFFER, immediateVbo);
    using V = gl::ImmediateVertex;
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(V),
                          reinterpret_cast<const void*>(offsetof(V, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(V),
                          reinterpret_cast<const void*>(offsetof(V, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(V),
                          reinterpret_cast<const void*>(offsetof(V, color)));

    glGenVertexArrays(1, &billboardVao);
    glGenBuffers(1, &cornerVbo);
    billboardStreams = std::make_unique<gl::AttributeStreams>(gl::kBillboardStreams);
    glBindVertexArray(billboardVao);
    // Two triangles forming a unit square around the origin, two floats (8 bytes) a corner. They
    // take attribute 0, so the streams start at 1.
    const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
    glBindBuffer(GL_ARRAY_BUFFER, cornerVbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 8, nullptr);
    billboardStreams->Enable(1);
    glBindVertexArray(0);

    white = Texture::Solid(glm::vec4(1.0f));
    softDot = Texture::SoftDot(64, 0.3f);
    particleMaterial = Material::Create("particle");
    particleMaterial->SetGlossiness(0.4f);
    std::string fontError;
    const std::vector<std::string> dataFolders = DataFolders(OwnExecutable());
    std::vector<std::string> fonts = FontCandidates(dataFolders);
    // A configured font is tried first, with the found ones after it as fallbacks.
    if (!config.fontPath.empty()) fonts.insert(fonts.begin(), config.fontPath);
    fontReady = font.Load(fonts, &fontError, config.glyphFolder);
    // Loading exactly the configured font leaves fontProblem as it was. In the other cases
    // FontProblem decides from the path that was loaded.
    if (config.fontPath.empty() || font.loadedPath() != config.fontPath)
        fontProblem = FontProblem(font.loadedPath(), dataFolders);
    return true;
}

// Triangles are counted per instance but the call only once: 12 triangles drawn 10 times add 120
// triangles and 1 draw call.
void Renderer::Impl::CountDraw(int triangles, int instanceCount, bool shadowPass) {
    ++stats.drawCalls;
    if (shadowPass) {
        ++stats.shadowDrawCalls;
        stats.shadowTriangles += triangles * instanceCount;
    } else {
        stats.triangles += triangles * instanceCount;
    }
}

// A null texture becomes the white one, so callers get a texture to bind even for materials
// without one.
GLuint Renderer::Impl::TextureOf(const std::shared_ptr<Texture>& texture) {
    return cache->Get(texture ? texture : white);
}

void Renderer::Impl::Render(const Scene& scene, glm::ivec2 size) {
    stats = {};
    ++frameNumber;
    // Collect walks over every entry, so it runs once in 120 frames. GPU copies of dead objects
    // can therefore stay that long.
    if (frameNumber % 120 == 0) cache->Collect();
    // A window can shrink to 0 pixels, and the aspect below divides by the height.
    size = glm::max(size, glm::ivec2(1));

    const RenderWorld* world = RenderWorld::Find(scene);
    static const RenderSettings kDefaults;
    const RenderSettings& settings = world ? world->settings() : kDefaults;
    Camera* camera = world ? world->mainCamera() : nullptr;

    const gl::Antialiasing smoothing = gl::AntialiasingFor(size, config.msaaSamples, fewestSamples);
    frame->SetSamples(smoothing.samples);
    frame->SetEdgeSmoothing(smoothing.smoothEdges);
    shadowMap->Resize(gl::ShadowMapSide(size, config.shadowMapSize));
    frame->BeginDraw(size);
    stats.samples = frame->samples();
    stats.edgeSmoothing = frame->edgeSmoothing();
    stats.shadowMapSide = shadowMap->size();
    // glClear obeys the scissor and the write masks, so whatever an earlier frame or overlay left
    // set would keep parts of the target from being cleared.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    const glm::vec4 clear = camera ? camera->backgroundColor() : settings.backdropBottom;
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Without a camera there is no view to draw meshes with, but the canvas and the overlay still
    // appear, over the gradient if the world asks for one.
    if (!world || !camera) {
        if (world && settings.backdropGradient) {
            backdrop.Use();
            backdrop.Set("uMode", 0);
            backdrop.Set("uTop", settings.backdropTop);
            backdrop.Set("uBottom", settings.backdropBottom);
            glDisable(GL_DEPTH_TEST);
            glBindVertexArray(emptyVao);
            glDrawArrays(GL_TRIANGLES, 0, 3);
            CountDraw(1, 1, false);
        }
        frame->FinishScene();
        stats.drawCalls += canvas.Draw(scene, size, fontReady ? &font : nullptr, *cache, TextureOf(white));
        if (overlay) overlay(size);
        frame->Resolve();
        return;
    }
    Camera& cam = *camera;
    view.view = cam.viewMatrix();
    // The frame's own shape decides the aspect, unless the camera fixes one.
    const float aspect = cam.fixedAspect() > 0.0f ? cam.fixedAspect()
                                                  : static_cast<float>(size.x) / static_cast<float>(size.y);
    view.proj = glm::perspectiveLH(glm::radians(cam.fieldOfView()), aspect, cam.nearClip(), cam.farClip());
    view.viewProj = view.proj * view.view;
    view.position = cam.transform().position();
    view.forward = cam.transform().forward();
    view.right = cam.transform().right();
    view.up = cam.transform().up();
    view.farClip = cam.farClip();
    view.pixelHeight = static_cast<float>(size.y);
    view.volume = gl::Frustum(view.viewProj);

    DirectionalLight* light = world->mainLight();
    const bool wantShadows = light && light->shadows() && light->shadowStrength() > 0.0f;
    // The fit reads the view filled in above, and shadowVolume is taken from the fitted matrix, so
    // the order is view, fit, volume, collect.
    if (wantShadows) FitShadows(*light);
    const gl::Frustum shadowVolume(shadowMap->lightViewProj());
    CollectMeshes(*world, wantShadows ? &shadowVolume : nullptr);
    // With no casters the shadow pass is skipped, and the lit shader gets a strength of 0 instead
    // of reading a map not drawn this frame.
    const bool shadows = wantShadows && !casters.empty();
    if (shadows) {
        DrawShadows();
        // DrawShadows turned to the shadow map's target, so the frame's own is taken up again
        // before anything visible is drawn.
        frame->BeginDraw(size);
    }

    DrawBackdrop(*world, cam, size);
    SetLitFrameUniforms(settings, light, shadows);
    DrawOpaque();

    // Blended things come after the opaque ones, because they mix with the colours already there
    // and are hidden by depths already written.
    CollectTrails(*world);
    CollectSprites(*world);
    CollectParticles(*world);
    CollectLabels(*world);
    DrawTransparent();
    PrepareBlendedStates();

    frame->FinishScene();
    stats.drawCalls += canvas.Draw(scene, size, fontReady ? &font : nullptr, *cache, TextureOf(white));
    if (overlay) {
        // The scene's depths would otherwise hide parts of an overlay that tests depth.
        glClear(GL_DEPTH_BUFFER_BIT);
        overlay(size);
    }
    frame->Resolve();
    glBindVertexArray(0);
}

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::Create(const RendererConfig& config, std::string* error) {
    auto impl = std::make_unique<Impl>();
    impl->config = config;
    if (!impl->Init(error)) return nullptr;
    return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

void Renderer::Render(const Scene& scene, glm::ivec2 size) {
    impl_->Render(scene, size);
}

// Clears the whole window to black before copying the frame into viewport, so any part the
// viewport leaves free shows black bars. The scissor is off because it would limit the clear.
void Renderer::Present(glm::ivec2 drawableSize, const glm::ivec4& viewport) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, drawableSize.x, drawableSize.y);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    impl_->frame->BlitTo(0, viewport);
}

// False when there are no pixels to read, as well as when the file cannot be written.
bool Renderer::Screenshot(const std::string& path) const {
    glm::ivec2 size(0);
    const std::vector<std::uint8_t> pixels = ReadPixels(&size);
    if (pixels.empty()) return false;
    return gl::WritePng(path, size.x, size.y, pixels);
}

std::vector<std::uint8_t> Renderer::ReadPixels(glm::ivec2* size) const {
    return impl_->frame->Read(size);
}

const std::string& Renderer::fontProblem() const {
    return impl_->fontProblem;
}

const RenderStats& Renderer::stats() const {
    return impl_->stats;
}

// Replaces the earlier overlay. It is called in every Render with the frame's size, and an empty
// function turns it off.
void Renderer::SetOverlay(std::function<void(glm::ivec2 size)> overlay) {
    impl_->overlay = std::move(overlay);
}

}  // namespace engine
