/*
 * Checks that renderers share a material until one is given a clone, that a clone carries over
 * what was set on the original, and that the scene's list of mesh renderers follows their active
 * and enabled state.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Material;

TEST(MaterialTest, SharedMaterialRecoloursEveryUserAndCloneStaysApart) {
    engine::Scene scene;
    auto shared = Material::Create("ball", {1.0f, 0.2f, 0.2f, 1.0f});
    auto mesh = engine::MeshBuilder::Sphere();
    std::vector<engine::MeshRenderer*> balls;
    for (int i = 0; i < 3; ++i)
        balls.push_back(scene.CreateObject("ball")->AddComponent<engine::MeshRenderer>(mesh, shared));

    // Cloned before the recolouring below, so this ball keeps the original red while the two
    // sharing the material turn green.
    balls[2]->SetMaterial(balls[2]->material()->Clone());
    balls[2]->material()->SetRenderQueue(1995);
    shared->SetColor({0.1f, 0.9f, 0.1f, 1.0f});

    EXPECT_EQ(balls[0]->material()->color(), glm::vec4(0.1f, 0.9f, 0.1f, 1.0f));
    EXPECT_EQ(balls[1]->material()->color(), glm::vec4(0.1f, 0.9f, 0.1f, 1.0f));
    EXPECT_EQ(balls[2]->material()->color(), glm::vec4(1.0f, 0.2f, 0.2f, 1.0f));
    // The queue was changed on the clone alone and must not leak back into the shared material.
    EXPECT_EQ(shared->renderQueue(), Material::kQueueGeometry);
    // A clone gets an id of its own but keeps the name.
    EXPECT_NE(balls[2]->material()->id(), shared->id());
    EXPECT_EQ(balls[2]->material()->name(), "ball");
}

TEST(MaterialTest, CloneCopiesEveryProperty) {
    // Sets each property that is compared below. A new property needs a line in both halves, or a
    // Clone that forgets it would still pass.
    auto m = Material::Create("glass", {0.2f, 0.4f, 0.6f, 0.5f});
    m->SetRenderQueue(3100);
    m->SetGlossiness(0.9f);
    m->SetEmission({0.1f, 0.0f, 0.0f});
    m->SetShading(Material::Shading::Unlit);
    m->SetBlend(Material::Blend::Additive);
    m->SetTexture(engine::Texture::SoftDot(8));
    auto c = m->Clone();
    EXPECT_EQ(c->color(), m->color());
    EXPECT_EQ(c->renderQueue(), 3100);
    // Not set directly anywhere here; it follows from the values above.
    EXPECT_TRUE(c->transparent());
    EXPECT_FLOAT_EQ(c->glossiness(), 0.9f);
    EXPECT_EQ(c->emission(), m->emission());
    EXPECT_EQ(c->shading(), Material::Shading::Unlit);
    EXPECT_EQ(c->blend(), Material::Blend::Additive);
    EXPECT_EQ(c->texture(), m->texture());
}

TEST(RenderWorldTest, RenderersListedOnlyWhileActiveAndEnabled) {
    engine::Scene scene;
    engine::GameObject* parent = scene.CreateObject("parent");
    engine::GameObject* child = scene.CreateObject("child", &parent->transform());
    auto* r = child->AddComponent<engine::MeshRenderer>(engine::MeshBuilder::Box(), Material::Create());
    // Held by reference for the whole test, so each check sees the live list; a copy would stay at
    // one entry.
    const auto& list = engine::RenderWorld::Of(scene).meshRenderers();
    ASSERT_EQ(list.size(), 1u);
    r->SetEnabled(false);
    EXPECT_TRUE(list.empty());
    r->SetEnabled(true);
    // The child's own state is untouched; an inactive parent alone must take it off the list.
    parent->SetActive(false);
    EXPECT_TRUE(list.empty());
    parent->SetActive(true);
    EXPECT_EQ(list.size(), 1u);
    scene.Destroy(parent);
    // The list is checked after a frame has run, so removal may wait until then.
    scene.Frame(1.0f / 60.0f);
    EXPECT_TRUE(list.empty());
}

}  // namespace
