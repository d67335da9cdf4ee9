// What a renderer's first frames do once, on a renderer of their own (the suite makes one).
#include <gtest/gtest.h>

#include "support/OffscreenGl.h"

#include "engine/gl/GlApi.h"

#include <vector>

#include "engine/gl/Renderer.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

constexpr glm::ivec2 kSize{180, 320};

class RendererFirstFrame : public testing_support::OffscreenGlSuite {};

TEST_F(RendererFirstFrame, TheFirstViewSendsSomethingInvisibleInEachBlendedStateAndLaterFramesNothing) {
    ASSERT_NE(renderer, nullptr);
    // A scene without a camera draws no world, so nothing is prepared there.
    Scene menu;
    RenderWorld::Of(menu);
    renderer->Render(menu, kSize);
    const int menuDraws = renderer->stats().drawCalls;
    renderer->Render(menu, kSize);
    EXPECT_EQ(renderer->stats().drawCalls, menuDraws);

    Scene scene;
    GameObject* cam = scene.CreateObject("cam");
    cam->transform().SetPosition({0.0f, 2.0f, -4.0f});
    cam->transform().SetEulerAngles({20.0f, 0.0f, 0.0f});
    cam->AddComponent<Camera>();
    scene.CreateObject("sun")->AddComponent<DirectionalLight>();
    GameObject* floor = scene.CreateObject("floor");
    floor->AddComponent<MeshRenderer>(MeshBuilder::Box({6.0f, 0.2f, 6.0f}), Material::Create("floor"));
    GameObject* ball = scene.CreateObject("ball");
    ball->transform().SetPosition({0.0f, 0.6f, 0.0f});
    ball->AddComponent<MeshRenderer>(MeshBuilder::Sphere(0.5f), Material::Create("ball"));

    struct Frame {
        RenderStats stats;
        GLuint primitives = 0;  // as the driver counts them, before any clipping
        std::vector<std::uint8_t> pixels;
    };
    GLuint query = 0;
    glGenQueries(1, &query);
    auto draw = [&] {
        Frame f;
        glBeginQuery(GL_PRIMITIVES_GENERATED, query);
        renderer->Render(scene, kSize);
        glEndQuery(GL_PRIMITIVES_GENERATED);
        glGetQueryObjectuiv(query, GL_QUERY_RESULT, &f.primitives);
        f.stats = renderer->stats();
        f.pixels = renderer->ReadPixels();
        return f;
    };
    const Frame first = draw(), second = draw(), third = draw();
    glDeleteQueries(1, &query);
    EXPECT_GT(second.primitives, 0u);
    // A billboard (two triangles) in each blend; a triangle in each blend, depth tested or not,
    // plain or textured; and one of text, depth tested or not.
    EXPECT_EQ(first.primitives, second.primitives + 2 * 2 + 2 * 2 * 2 + 2);
    EXPECT_EQ(second.primitives, third.primitives);
    ASSERT_FALSE(first.pixels.empty());
    EXPECT_TRUE(first.pixels == second.pixels) << "nothing of them shows";
    EXPECT_TRUE(second.pixels == third.pixels);
    // The figures are the scene's: the same every frame.
    EXPECT_EQ(first.stats.drawCalls, second.stats.drawCalls);
    EXPECT_EQ(first.stats.triangles, second.stats.triangles);
    EXPECT_EQ(first.stats.particles, 0);
}

}  // namespace
