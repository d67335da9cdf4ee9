#pragma once
#include <algorithm>
#include <vector>

#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneSystem.h"

namespace engine {

class Scene;
class MeshRenderer;
class SpriteRenderer;
class TrailRenderer;
class ParticleSystem;
class TextLabel;
class Camera;
class DirectionalLight;

// The render side of one scene: its RenderSettings and the lists of enabled render
// components, which the renderer walks. Rules:
// - RenderWorld::Of(scene) finds the scene's RenderWorld or adds one; headless scenes have one
//   too (it is plain data).
// - Render components add themselves in OnEnable and leave in OnDisable; lists keep enable
//   order. Game code reads them but does not edit them.
// - SetDrawn(false) says no renderer will ever draw the scene (headless runs): particles and
//   trails, which only the picture shows, then keep nothing and simulate nothing.
class RenderWorld : public SceneSystem {
  public:
    static RenderWorld& Of(Scene& scene);
    // Null when the scene has none yet.
    static RenderWorld* Find(const Scene& scene);

    bool drawn() const { return drawn_; }
    void SetDrawn(bool drawn) { drawn_ = drawn; }

    RenderSettings& settings() { return settings_; }
    const RenderSettings& settings() const { return settings_; }

    const std::vector<MeshRenderer*>& meshRenderers() const { return meshRenderers_; }
    const std::vector<SpriteRenderer*>& sprites() const { return sprites_; }
    const std::vector<TrailRenderer*>& trails() const { return trails_; }
    const std::vector<ParticleSystem*>& particleSystems() const { return particleSystems_; }
    const std::vector<TextLabel*>& labels() const { return labels_; }
    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<DirectionalLight*>& lights() const { return lights_; }
    Camera* mainCamera() const { return cameras_.empty() ? nullptr : cameras_.front(); }
    DirectionalLight* mainLight() const { return lights_.empty() ? nullptr : lights_.front(); }

    // Called from OnEnable, which the scene runs once per enabling until the next OnDisable, so
    // a component is never listed twice; no search, which made each ball of a large burst pay
    // for every one listed before it.
    template <class T>
    void Add(T* component) {
        ListOf(component).push_back(component);
    }
    template <class T>
    void Remove(T* component) {
        auto& list = ListOf(component);
        list.erase(std::remove(list.begin(), list.end(), component), list.end());
    }

  private:
    std::vector<MeshRenderer*>& ListOf(MeshRenderer*) { return meshRenderers_; }
    std::vector<SpriteRenderer*>& ListOf(SpriteRenderer*) { return sprites_; }
    std::vector<TrailRenderer*>& ListOf(TrailRenderer*) { return trails_; }
    std::vector<ParticleSystem*>& ListOf(ParticleSystem*) { return particleSystems_; }
    std::vector<TextLabel*>& ListOf(TextLabel*) { return labels_; }
    std::vector<Camera*>& ListOf(Camera*) { return cameras_; }
    std::vector<DirectionalLight*>& ListOf(DirectionalLight*) { return lights_; }

    RenderSettings settings_;
    bool drawn_ = true;
    std::vector<MeshRenderer*> meshRenderers_;
    std::vector<SpriteRenderer*> sprites_;
    std::vector<TrailRenderer*> trails_;
    std::vector<ParticleSystem*> particleSystems_;
    std::vector<TextLabel*> labels_;
    std::vector<Camera*> cameras_;
    std::vector<DirectionalLight*> lights_;
};

}  // namespace engine
