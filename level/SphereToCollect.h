#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Collider;
class MeshRenderer;
class SpriteRenderer;
class Camera;
}  // namespace engine

namespace hoop {

// A loose ball on the platform; a ball of the snake that touches its trigger takes it.
class SphereToCollect : public engine::Component {
public:
    std::string collectParticlesTemplate;
    engine::Collider* coll = nullptr;
    engine::MeshRenderer* mesh = nullptr;
    engine::SpriteRenderer* glow = nullptr;
    int index = 0;  // order on its platform, 0 nearest the start

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Explode();

private:
    engine::Camera* mainCamera = nullptr;
};

}  // namespace hoop
