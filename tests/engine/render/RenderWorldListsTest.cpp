/*
 * Takes one mesh renderer through ten changes to its own flag, its object, its parent and its
 * place in the hierarchy, and counts after each how often the scene's RenderWorld lists it. The
 * steps share the same objects and run in order, so each starts from the state the last one left,
 * and moving or adding a step can change what later ones should expect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"

namespace {

// Render components list themselves without looking for an earlier entry: every way of turning
// one off and on again must still leave it listed once while it is on and not at all while off.
TEST(RenderWorldLists, AComponentIsListedOnceHoweverItIsTurnedOffAndOn) {
    engine::Scene scene;
    engine::GameObject* parent = scene.CreateObject("parent");
    engine::GameObject* ball = scene.CreateObject("ball", &parent->transform());
    auto* mesh = ball->AddComponent<engine::MeshRenderer>(engine::MeshBuilder::Sphere(0.5f),
                                                          engine::Material::Create("m"));
    const auto listed = [&] {
        // Counting, rather than searching, makes a duplicate entry show as 2 and fail.
        const auto& list = engine::RenderWorld::Of(scene).meshRenderers();
        return std::count(list.begin(), list.end(), mesh);
    };
    EXPECT_EQ(listed(), 1);

    struct Step {
        const char* what;
        std::function<void()> act;
        long expected;
    };
    // Enabling under the inactive parent expects 0, and "parent on" then expects 1 without
    // touching the mesh again, so the flag must be remembered.
    const Step steps[] = {
        {"enable while enabled", [&] { mesh->SetEnabled(true); }, 1},
        {"disable", [&] { mesh->SetEnabled(false); }, 0},
        {"parent off while disabled", [&] { parent->SetActive(false); }, 0},
        {"enable under an inactive parent", [&] { mesh->SetEnabled(true); }, 0},
        {"parent on", [&] { parent->SetActive(true); }, 1},
        {"object on while on", [&] { ball->SetActive(true); }, 1},
        {"object off", [&] { ball->SetActive(false); }, 0},
        {"object on", [&] { ball->SetActive(true); }, 1},
        {"moved to a root", [&] { ball->transform().SetParent(nullptr); }, 1},
        {"under the parent again", [&] { ball->transform().SetParent(&parent->transform()); }, 1},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(listed(), step.expected) << step.what;
    }
}

}  // namespace
