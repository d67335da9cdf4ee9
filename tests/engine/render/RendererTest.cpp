/*
 * Draws small scenes into an offscreen frame and judges them by the colours read back and by the
 * renderer's counts of draws, instances and triangles. The fixture gives each test its own scene
 * with a camera, a sun and a two-colour backdrop, while the renderer and window come from the
 * suite it derives from. A test adds objects, renders, then reads pixels or stats; these describe
 * the latest Render, so baselines are copied before the next one. Colours are mostly compared by
 * hue, because light and shadow change brightness.
 */
#include <gtest/gtest.h>

#include "support/OffscreenGl.h"

#include <cstdlib>
#include <functional>

#include "engine/gl/Renderer.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Scene.h"
#include "support/TempDir.h"

namespace {

using namespace engine;

constexpr glm::ivec2 kSize{270, 480};
const glm::vec4 kFloor = Color::FromHsv(0.50f, 0.65f, 0.85f);   // teal
const glm::vec4 kBox = Color::FromHsv(0.98f, 0.75f, 0.95f);     // red
const glm::vec4 kSphere = Color::FromHsv(0.14f, 0.80f, 1.00f);  // yellow
const glm::vec4 kTop{0.30f, 0.55f, 0.95f, 1.0f};
const glm::vec4 kBottom{0.85f, 0.92f, 1.0f, 1.0f};

class RendererTest : public testing_support::OffscreenGlSuite {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests use the renderer
        // without checking it again.
        ASSERT_NE(renderer, nullptr);
        // The scene is given the size the frames are drawn at, because PixelAt takes the camera's
        // screen points as pixels of a kSize frame.
        scene.input().SetScreenSize(glm::vec2(kSize));
        RenderSettings& s = RenderWorld::Of(scene).settings();
        s.backdropTop = kTop;
        s.backdropBottom = kBottom;
        GameObject* cam = scene.CreateObject("Main Camera");
        cam->transform().SetPosition({0.0f, 2.5f, -5.5f});
        cam->transform().SetEulerAngles({15.0f, 0.0f, 0.0f});
        camera = cam->AddComponent<Camera>();
        GameObject* sun = scene.CreateObject("Sun");
        sun->transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
        sun->AddComponent<DirectionalLight>();
    }
    // A wide floor with the sun straight above it, so that a caster's shadow falls right below.
    DirectionalLight* FloorUnderOverheadSun() {
        // The box is 0.5 high and centred at y -0.25, which puts its top at y 0, the height at
        // which the tests sample the floor. It reaches from z -5 to 35.
        Add("Floor", MeshBuilder::Box({20.0f, 0.5f, 40.0f}), Material::Create("floor", kFloor),
            {0.0f, -0.25f, 15.0f});
        DirectionalLight* sun = DirectionalLight::Main(scene);
        sun->SetDirection({0.0f, -1.0f, 0.0f});
        return sun;
    }

    // Mesh and material are shared pointers, so many renderers can be given the same pair, which
    // the instancing tests below depend on.
    MeshRenderer* Add(const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                      const glm::vec3& at) {
        GameObject* o = scene.CreateObject(name);
        o->transform().SetPosition(at);
        return o->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    }
    // The pixel under a world point (the frame's rows run top down).
    glm::vec4 PixelAt(const std::vector<std::uint8_t>& rgba, const glm::vec3& world) const {
        const glm::vec3 s = camera->WorldToScreenPoint(world);
        // Screen y grows upwards while rows run downwards, hence the flip: with 480 rows, screen y
        // 0.5 is row 479 and 479.5 is row 0. The buffer must be a kSize frame.
        const int x = static_cast<int>(s.x), y = kSize.y - 1 - static_cast<int>(s.y);
        EXPECT_TRUE(x >= 0 && y >= 0 && x < kSize.x && y < kSize.y) << "point off screen";
        // The check above reports a bad point but does not stop the helper, so the clamps keep the
        // index inside the buffer.
        const std::size_t i = (static_cast<std::size_t>(std::clamp(y, 0, kSize.y - 1)) * kSize.x +
                               static_cast<std::size_t>(std::clamp(x, 0, kSize.x - 1))) *
                              4;
        return Color::FromBytes(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]);
    }
    static void ExpectHue(const glm::vec4& pixel, const glm::vec4& expected, const char* what) {
        const glm::vec3 got = Color::ToHsv(pixel), want = Color::ToHsv(expected);
        const float dh = std::abs(got.x - want.x);
        // Hue is a circle from 0 to 1: 0.99 against 0.01 gives a dh of 0.98, which 1 - dh turns
        // into the true distance of 0.02.
        EXPECT_LT(std::min(dh, 1.0f - dh), 0.05f) << what << " hue " << got.x << " expected " << want.x;
        // A grey or nearly black pixel has no dependable hue, so a match counts only with enough
        // saturation and brightness.
        EXPECT_GT(got.y, 0.25f) << what << " is washed out";
        EXPECT_GT(got.z, 0.2f) << what << " is too dark";
    }

    Scene scene;
    Camera* camera = nullptr;
};

TEST_F(RendererTest, BoxSphereAndFloorOverAGradientBackdrop) {
    Add("Floor", MeshBuilder::Box({6.0f, 0.5f, 40.0f}), Material::Create("floor", kFloor),
        {0.0f, -0.25f, 15.0f});
    Add("Box", MeshBuilder::RoundedBox({1.0f, 1.0f, 1.0f}, 0.1f), Material::Create("box", kBox),
        {-1.3f, 0.5f, 2.0f});
    auto ball = Material::Create("ball", kSphere);
    ball->SetGlossiness(0.8f);
    Add("Sphere", MeshBuilder::Sphere(0.5f), ball, {1.3f, 0.5f, 2.0f});
    scene.Frame(1.0f / 60.0f);
    renderer->Render(scene, kSize);

    glm::ivec2 size;
    const std::vector<std::uint8_t> px = renderer->ReadPixels(&size);
    ASSERT_EQ(size, kSize);
    // The line x = 0 runs between the box, whose right side is at -0.8, and the sphere, whose left
    // side is at 0.8.
    ExpectHue(PixelAt(px, {0.0f, 0.0f, 6.0f}), kFloor, "floor");
    // Both samples sit on the side nearest the camera: the centres are at z 2 with a half depth of
    // 0.5, so the front is at z 1.5.
    ExpectHue(PixelAt(px, {-1.3f, 0.5f, 1.5f}), kBox, "box");
    ExpectHue(PixelAt(px, {1.3f, 0.5f, 1.5f}), kSphere, "sphere");
    // World -x shows on the left half of the screen, +x on the right.
    EXPECT_LT(camera->WorldToScreenPoint({-1.3f, 0.5f, 2.0f}).x, kSize.x / 2.0f);
    EXPECT_GT(camera->WorldToScreenPoint({1.3f, 0.5f, 2.0f}).x, kSize.x / 2.0f);

    // The top rows are the backdrop's top colour, not black or empty.
    const glm::vec4 top =
        Color::FromBytes(px[(kSize.x / 2) * 4], px[(kSize.x / 2) * 4 + 1], px[(kSize.x / 2) * 4 + 2]);
    // The sample is the middle pixel of the very first row, where the gradient has hardly begun;
    // 0.03 allows about 7 steps of 255.
    EXPECT_NEAR(top.r, kTop.r, 0.03f);
    EXPECT_NEAR(top.g, kTop.g, 0.03f);
    EXPECT_NEAR(top.b, kTop.b, 0.03f);
    EXPECT_GT(renderer->stats().drawCalls, 0);
    EXPECT_GT(renderer->stats().shadowDrawCalls, 0);
}

TEST_F(RendererTest, BackdropSpriteCoversTheViewInsteadOfTheGradient) {
    const glm::vec4 orange = Color::FromHsv(0.08f, 0.9f, 1.0f);
    const glm::vec4 purple = Color::FromHsv(0.75f, 0.9f, 0.8f);
    GameObject* bg = scene.CreateObject("Background");
    // A wide sprite, orange on top and purple below: covering a tall view crops its sides only.
    auto sprite = Texture::VerticalGradient(orange, purple, 64, 256);
    bg->AddComponent<SpriteRenderer>(sprite)->SetBackdrop(true);
    renderer->Render(scene, kSize);
    const std::vector<std::uint8_t> px = renderer->ReadPixels();
    auto at = [&](int x, int y) {
        // Takes raw pixel coordinates with row 0 at the top, unlike PixelAt, which starts from a
        // world point.
        const std::size_t i = (static_cast<std::size_t>(y) * kSize.x + x) * 4;
        return Color::FromBytes(px[i], px[i + 1], px[i + 2]);
    };
    // Both top corners are sampled close to the edge, because a sprite that left the sides bare
    // would show the blue gradient there.
    ExpectHue(at(2, 1), orange, "top left");
    ExpectHue(at(kSize.x - 3, 1), orange, "top right");
    ExpectHue(at(kSize.x / 2, kSize.y - 2), purple, "bottom");
}

TEST_F(RendererTest, ShadowDarkensTheFloorUnderACaster) {
    DirectionalLight* sun = FloorUnderOverheadSun();
    sun->SetShadowStrength(1.0f);
    renderer->Render(scene, kSize);
    // The bare floor is read before the slab exists and is the baseline for both later readings.
    const glm::vec4 open = PixelAt(renderer->ReadPixels(), {0.0f, 0.0f, 4.0f});
    // A flat slab high above the spot: out of the camera's view, but in the sun's.
    MeshRenderer* slab =
        Add("Slab", MeshBuilder::Box({3.0f, 0.1f, 3.0f}), Material::Create("s", kBox), {0, 8, 4});
    renderer->Render(scene, kSize);
    const glm::vec4 shaded = PixelAt(renderer->ReadPixels(), {0.0f, 0.0f, 4.0f});
    // The shaded spot must lose at least a fifth of its brightness yet still pass ExpectHue, so a
    // shadow that turned the floor black would fail too.
    EXPECT_LT(Color::ToHsv(shaded).z, Color::ToHsv(open).z * 0.8f);
    ExpectHue(shaded, kFloor, "shaded floor");
    // The slab stays where it is and only its casting is turned off, so the return to the open
    // brightness shows that the darkening came from the shadow and not from the slab covering the
    // view.
    slab->SetCastShadows(false);
    renderer->Render(scene, kSize);
    EXPECT_NEAR(Color::ToHsv(PixelAt(renderer->ReadPixels(), {0.0f, 0.0f, 4.0f})).z, Color::ToHsv(open).z,
                0.02f);
}

// A phone-sized frame carries neither a full-HD frame's shadow map nor its multisampling (it
// takes 2 samples, or where the driver has none that few, none and its edges smoothed after
// drawing), and a window resized to full HD gets them back. Either way a slanted edge blends.
TEST_F(RendererTest, TheShadowMapAndTheAntialiasingFollowTheFramesSizeAndEdgesStaySmooth) {
    RenderSettings& settings = RenderWorld::Of(scene).settings();
    // With both ends white the backdrop has no saturation, so any pixel with the box's hue got it
    // from the box.
    settings.backdropTop = settings.backdropBottom = glm::vec4(1.0f);
    // The sun casts no shadows here, yet the cases still expect a shadow map side: that figure
    // goes by the frame's size, not by whether the map is used.
    DirectionalLight::Main(scene)->SetShadows(false);
    MeshRenderer* box =
        Add("Box", MeshBuilder::Box({1.2f, 1.2f, 0.2f}), Material::Create("box", kBox), {0, 1.5f, 0});
    box->gameObject().transform().SetEulerAngles({0.0f, 0.0f, 20.0f});
    struct Case {
        glm::ivec2 size;
        int shadowMapSide;
        bool fullHd;
    };
    // One renderer goes through all the sizes in turn, so the list covers growing to full HD and
    // shrinking back, and anything kept from the previous size would show in the next case.
    const Case cases[] = {{{540, 960}, 1024, false},
                          {{1080, 1920}, 2048, true},
                          {{544, 960}, 1024, false},
                          {kSize, 512, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size.x) + "x" + std::to_string(c.size.y));
        renderer->Render(scene, c.size);
        const RenderStats& stats = renderer->stats();
        EXPECT_EQ(stats.shadowMapSide, c.shadowMapSide);
        if (c.fullHd) {
            EXPECT_EQ(stats.samples, 4);
            EXPECT_FALSE(stats.edgeSmoothing);
        } else {
            // Just two outcomes pass: edge smoothing with 0 samples, or no edge smoothing with 1
            // or 2 samples.
            EXPECT_TRUE(stats.edgeSmoothing ? stats.samples == 0 : stats.samples >= 1 && stats.samples <= 2)
                << stats.samples << " samples";
        }
        glm::ivec2 read(0);
        const std::vector<std::uint8_t> px = renderer->ReadPixels(&read);
        ASSERT_EQ(read, c.size);
        // Pixels part box, part white backdrop: the box's hue, washed out.
        int blended = 0;
        for (std::size_t i = 0; i + 3 < px.size(); i += 4) {
            const glm::vec3 hsv = Color::ToHsv(Color::FromBytes(px[i], px[i + 1], px[i + 2]));
            const float dh = std::abs(hsv.x - Color::ToHsv(kBox).x);
            // Saturation tells a blended pixel from a pure one: kBox has 0.75 and white 0, while
            // an even mix of the two has about 0.37, inside the 0.15 to 0.5 window.
            if (std::min(dh, 1.0f - dh) < 0.05f && hsv.y > 0.15f && hsv.y < 0.5f) ++blended;
        }
        // The count asked for grows with the frame, as the edges cross more rows: more than 24
        // pixels at 480 rows, more than 96 at 1920.
        EXPECT_GT(blended, c.size.y / 20) << "the box's slanted edges step from box to backdrop";
    }
}

// The shadow pass leaves out the faces of one-sided materials that look away from the light: a
// closed caster still casts, and so does an open sheet turned away from the sun that is
// double-sided; the same sheet one-sided is seen by the sun from its back and casts nothing.
TEST_F(RendererTest, FacesAwayFromTheSunCastOnlyWhenDoubleSided) {
    DirectionalLight* sun = FloorUnderOverheadSun();
    sun->SetShadowStrength(1.0f);
    renderer->Render(scene, kSize);
    // Brightness of the bare floor at the spot over which every caster below is placed.
    const float open = Color::ToHsv(PixelAt(renderer->ReadPixels(), {0.0f, 0.0f, 4.0f})).z;
    const struct {
        const char* name;
        std::function<std::shared_ptr<Mesh>()> mesh;
        float turnX;  // degrees; 180 turns a plane's front to the floor
        bool doubleSided;
        bool casts;
    } cases[] = {
        {"closed slab",
         [] {
             return MeshBuilder::Box({3.0f, 0.1f, 3.0f});
         },
         0.0f, false, true},
        {"sheet facing the sun", [] { return MeshBuilder::Plane(3.0f, 3.0f); }, 0.0f, false, true},
        {"double-sided sheet facing the floor", [] { return MeshBuilder::Plane(3.0f, 3.0f); }, 180.0f, true,
         true},
        {"one-sided sheet facing the floor", [] { return MeshBuilder::Plane(3.0f, 3.0f); }, 180.0f, false,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto material = Material::Create("s", kBox);
        // Set on a material made for this case alone, so one case's sidedness cannot leak into the
        // next.
        material->SetDoubleSided(c.doubleSided);
        MeshRenderer* caster = Add("Caster", c.mesh(), material, {0, 8, 4});
        caster->transform().SetEulerAngles({c.turnX, 0.0f, 0.0f});
        renderer->Render(scene, kSize);
        const float under = Color::ToHsv(PixelAt(renderer->ReadPixels(), {0.0f, 0.0f, 4.0f})).z;
        // A caster must take at least a fifth off the open floor's brightness; without a shadow
        // the reading has to come back to within 0.02 of it.
        if (c.casts)
            EXPECT_LT(under, open * 0.8f);
        else
            EXPECT_NEAR(under, open, 0.02f);
        // The object stays in the scene after its case, so it is switched off; otherwise its
        // shadow would still lie on the spot in the next one.
        caster->SetEnabled(false);
    }
}

TEST_F(RendererTest, CastersOutsideTheSunsBoxStayOutOfTheShadowPass) {
    DirectionalLight* sun = FloorUnderOverheadSun();
    // With a shadow distance of 20, the box at z 300 lies far outside the covered region, while z
    // 6, used further down, lies within it.
    sun->SetShadowDistance(20.0f);
    renderer->Render(scene, kSize);
    // A copy, since the renders that follow change the renderer's own figures.
    const RenderStats alone = renderer->stats();
    // Far beyond the region the map covers, a caster would only be clipped away.
    MeshRenderer* far =
        Add("Far", MeshBuilder::Box({1.0f, 1.0f, 1.0f}), Material::Create("far", kBox), {0, 0.5f, 300});
    renderer->Render(scene, kSize);
    EXPECT_EQ(renderer->stats().shadowTriangles, alone.shadowTriangles);
    EXPECT_EQ(renderer->stats().shadowDrawCalls, alone.shadowDrawCalls);
    far->transform().SetPosition({0.0f, 0.5f, 6.0f});
    renderer->Render(scene, kSize);
    // A box has 6 faces of 2 triangles, so a gain of exactly 12 means the moved caster entered the
    // shadow pass once.
    EXPECT_EQ(renderer->stats().shadowTriangles, alone.shadowTriangles + 12);
}

TEST_F(RendererTest, AShadowMeshStandsInForTheMeshInTheShadowPassOnly) {
    Add("Floor", MeshBuilder::Box({6.0f, 0.5f, 40.0f}), Material::Create("floor", kFloor),
        {0.0f, -0.25f, 15.0f});
    auto fine = MeshBuilder::Sphere(0.5f, 24, 16);
    auto coarse = MeshBuilder::Sphere(0.5f, 8, 6);
    MeshRenderer* ball = Add("Ball", fine, Material::Create("ball", kSphere), {0.0f, 0.5f, 2.0f});
    renderer->Render(scene, kSize);
    // First measured with the ball casting through its own mesh, before the coarse one is set.
    const RenderStats own = renderer->stats();
    ball->SetShadowMesh(coarse);
    renderer->Render(scene, kSize);
    const RenderStats stand = renderer->stats();
    const int fineTriangles = static_cast<int>(fine->indices().size() / 3);
    const int coarseTriangles = static_cast<int>(coarse->indices().size() / 3);
    // Both figures include the floor's triangles, which cancel in the difference and leave just
    // the exchange of the fine ball for the coarse one.
    EXPECT_EQ(own.shadowTriangles - stand.shadowTriangles, fineTriangles - coarseTriangles);
    EXPECT_EQ(stand.triangles, own.triangles) << "the lit pass still draws the fine ball";
}

// A disc turned square to the light casts a ball's shadow whatever way the ball has rolled and
// however it is scaled; left to turn with the ball, the same disc stands edge-on to the sun.
TEST_F(RendererTest, ADiscTurnedToTheLightCastsTheShadowOfTheBall) {
    DirectionalLight* sun = FloorUnderOverheadSun();
    sun->SetShadowStrength(1.0f);
    // The ball's shadow is a circle of radius 1.5 about (0, 0, 4): two floor points inside it
    // (the middle, and near the rim on a diagonal), two just outside.
    const glm::vec3 inside[] = {{0.0f, 0.0f, 4.0f}, {0.9f, 0.0f, 4.9f}};
    // The unit ball is scaled by 1.5, which gives the shadow its radius. The diagonal point inside
    // is about 1.27 from the centre, and these two are 1.9 and 1.8 away.
    const glm::vec3 outside[] = {{1.9f, 0.0f, 4.0f}, {0.0f, 0.0f, 5.8f}};
    renderer->Render(scene, kSize);
    // Each point keeps its own baseline, because a tolerance of 0.02 leaves little room for the
    // open floor being brighter in one place than in another.
    std::vector<float> open, openOutside;
    for (const glm::vec3& p : inside) open.push_back(Color::ToHsv(PixelAt(renderer->ReadPixels(), p)).z);
    for (const glm::vec3& p : outside)
        openOutside.push_back(Color::ToHsv(PixelAt(renderer->ReadPixels(), p)).z);
    const struct {
        const char* name;
        bool disc;
        bool facesLight;
        bool casts;  // on the points inside
    } cases[] = {
        {"the ball itself", false, false, true},
        {"a disc turned to the light", true, true, true},
        {"a disc turning with the ball", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MeshRenderer* ball = Add("Ball", MeshBuilder::Geosphere(1.0f, 4), Material::Create("ball", kSphere),
                                 {0.0f, 8.0f, 4.0f});
        // The 90 degrees about x stand a disc that turns with the ball on its edge under the
        // overhead sun; one that faces the light must ignore this rotation but still take the
        // scale.
        ball->transform().SetEulerAngles({90.0f, 0.0f, 30.0f});
        ball->transform().SetLocalScale(glm::vec3(1.5f));
        if (c.disc) ball->SetShadowMesh(MeshBuilder::Disc(1.0f, 0.0f, 0.0f, 16));
        ball->SetShadowFacesLight(c.facesLight);
        renderer->Render(scene, kSize);
        const std::vector<std::uint8_t> pixels = renderer->ReadPixels();
        for (std::size_t i = 0; i < std::size(inside); ++i) {
            const float v = Color::ToHsv(PixelAt(pixels, inside[i])).z;
            if (c.casts)
                EXPECT_LT(v, open[i] * 0.8f) << "inside point " << i;
            else
                EXPECT_NEAR(v, open[i], 0.02f) << "inside point " << i;
        }
        for (std::size_t i = 0; i < std::size(outside); ++i)
            EXPECT_NEAR(Color::ToHsv(PixelAt(pixels, outside[i])).z, openOutside[i], 0.02f)
                << "outside point " << i;
        if (c.disc) {
            // The disc has 16 triangles and the floor box 12. The ball's own mesh would bring 20 *
            // 4 * 4 = 320, so this shows it stays out of the pass. The edge-on disc is counted as
            // well, though it darkens nothing.
            EXPECT_EQ(renderer->stats().shadowTriangles, 16 + 12) << "the disc and the floor";
        }
        // Switched off so that this ball's shadow does not fall on the points of the next case.
        ball->SetEnabled(false);
    }
}

TEST_F(RendererTest, ThreeHundredBallsCostNoMoreDrawCallsThanThree) {
    Add("Floor", MeshBuilder::Box({6.0f, 0.5f, 40.0f}), Material::Create("floor", kFloor),
        {0.0f, -0.25f, 15.0f});
    auto ballMesh = MeshBuilder::Sphere(0.25f);
    auto ballMaterial = Material::Create("ball", kSphere);
    std::vector<MeshRenderer*> balls;
    // Ten balls to a row, 0.5 apart from x -2.25 to 2.25, in thirty rows: ball 137 stands at x
    // 1.25, z 6.5. No two share a place, so none can be merged as a coincident copy.
    for (int i = 0; i < 300; ++i)
        balls.push_back(
            Add("Ball", ballMesh, ballMaterial, {(i % 10) * 0.5f - 2.25f, 0.25f, (i / 10) * 0.5f}));
    // Leaves on the first three, which use the same mesh and material as the rest and so already
    // need every draw call the full set does.
    for (std::size_t i = 3; i < balls.size(); ++i) balls[i]->SetEnabled(false);
    renderer->Render(scene, kSize);
    const RenderStats few = renderer->stats();
    for (MeshRenderer* b : balls) b->SetEnabled(true);
    renderer->Render(scene, kSize);
    const RenderStats many = renderer->stats();
    EXPECT_EQ(many.drawCalls, few.drawCalls);
    // 297 more balls are switched on; asking for more than 250 leaves room for some that are not
    // drawn.
    EXPECT_GT(many.instances, few.instances + 250);
    EXPECT_GT(many.triangles, few.triangles);
}

// Balls folded on one point, as a chain's new balls wait, draw as one: the same frame, one
// instance and one shadow. A ball a hair away, or one of another material, is still its own.
TEST_F(RendererTest, CoincidentCopiesOfABallDrawOnce) {
    FloorUnderOverheadSun();
    renderer->Render(scene, kSize);
    // The floor's share of the shadow triangles, needed at the end to work out what a single ball
    // adds.
    const int floorShadow = renderer->stats().shadowTriangles;
    auto ballMesh = MeshBuilder::Sphere(0.25f);
    auto ballMaterial = Material::Create("ball", kSphere);
    const glm::vec3 at{0.0f, 0.25f, 2.0f};
    Add("Ball", ballMesh, ballMaterial, at);
    renderer->Render(scene, kSize);
    const RenderStats one = renderer->stats();
    const std::vector<std::uint8_t> alone = renderer->ReadPixels();
    for (int i = 0; i < 40; ++i) Add("Ball", ballMesh, ballMaterial, at);
    renderer->Render(scene, kSize);
    EXPECT_EQ(renderer->stats().instances, one.instances);
    EXPECT_EQ(renderer->stats().triangles, one.triangles);
    EXPECT_EQ(renderer->stats().shadowTriangles, one.shadowTriangles);
    // The frames must match byte for byte, so drawing the extra copies on top of one another in
    // any visible way would fail.
    EXPECT_EQ(renderer->ReadPixels(), alone);

    Add("Ball", ballMesh, ballMaterial, at + glm::vec3(1e-3f, 0.0f, 0.0f));
    Add("Ball", ballMesh, Material::Create("other ball", kBox), at);
    renderer->Render(scene, kSize);
    // One more instance for the ball moved by 0.001 and one for the ball of another material at
    // the old place.
    EXPECT_EQ(renderer->stats().instances, one.instances + 2);
    // The shadow pass knows no materials: the other ball's shadow is the first one's.
    EXPECT_EQ(renderer->stats().shadowTriangles, one.shadowTriangles + (one.shadowTriangles - floorShadow));
}

// A far ball draws a coarser copy in the lit pass; near, the full mesh. The shadow pass and the
// culling keep to the mesh's own shadow mesh and bounds wherever the ball stands.
TEST_F(RendererTest, DetailLevelsStandInForTheMeshWhereItLooksSmall) {
    auto full = MeshBuilder::Sphere(0.25f, 24, 16);
    const std::vector<DetailLevel> levels = MeshBuilder::SphereDetails(0.25f, 24, 16);
    ASSERT_FALSE(levels.empty());
    MeshRenderer* ball = Add("Ball", full, Material::Create("ball", kSphere), {0.0f, 0.5f, 1.0f});
    auto triangles = [](const std::shared_ptr<Mesh>& m) { return static_cast<int>(m->triangleCount()); };
    const struct {
        float z;
        int expected;
    } cases[] = {{-3.0f, triangles(full)}, {60.0f, triangles(levels.back().mesh)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.z);
        ball->transform().SetPosition({0.0f, 0.5f, c.z});
        // Clears the levels left by the previous case, so the first render measures the full mesh
        // at this distance.
        ball->SetDetailLevels({});
        renderer->Render(scene, kSize);
        const RenderStats own = renderer->stats();
        const int others = own.triangles - triangles(full);  // the backdrop's
        ball->SetDetailLevels(levels);
        renderer->Render(scene, kSize);
        // With the rest of the scene unchanged, the total tells exactly which mesh was drawn for
        // the ball.
        EXPECT_EQ(renderer->stats().triangles, others + c.expected);
        EXPECT_EQ(renderer->stats().shadowTriangles, own.shadowTriangles);
        EXPECT_EQ(renderer->stats().drawCalls, own.drawCalls);
    }
}

// Blended runs drawn one after another with the same state are one draw even when they were
// collected in another order; a run with another texture between them in depth keeps them apart.
TEST_F(RendererTest, NeighbouringSpritesOfOneLookShareADraw) {
    renderer->Render(scene, kSize);
    // The draws of a scene without sprites; the counts below are taken relative to it.
    const int empty = renderer->stats().drawCalls;
    auto glow = Texture::SoftDot(32);
    auto addSprite = [&](float z, std::shared_ptr<Texture> texture) {
        GameObject* o = scene.CreateObject("glow");
        o->transform().SetPosition({0.0f, 0.5f, z});
        auto* sprite = o->AddComponent<SpriteRenderer>(std::move(texture));
        sprite->SetBillboard(true);
        sprite->SetBlend(Material::Blend::Additive);
    };
    // Made near to far, drawn far to near.
    for (int i = 0; i < 6; ++i) addSprite(1.0f + static_cast<float>(i), glow);
    renderer->Render(scene, kSize);
    EXPECT_EQ(renderer->stats().drawCalls, empty + 1);
    // At z 3.5 the ring falls between the glows at z 4 and z 3. Drawn far to near, that gives
    // glows 6, 5, 4, then the ring, then glows 3, 2, 1: three draws, as joining the two glow runs
    // would break the depth order.
    addSprite(3.5f, Texture::Ring(32));
    renderer->Render(scene, kSize);
    EXPECT_EQ(renderer->stats().drawCalls, empty + 3);
}

TEST_F(RendererTest, BallInQueue1995ShowsThroughADepthOnlyGapMask) {
    camera->transform().SetPosition({0.0f, 6.0f, -1.0f});
    camera->transform().SetEulerAngles({70.0f, 0.0f, 0.0f});
    Add("Floor", MeshBuilder::Box({8.0f, 0.5f, 20.0f}), Material::Create("floor", kFloor),
        {0.0f, -0.25f, 2.0f});
    auto mask = Material::Create("gap", glm::vec4(1.0f));
    // The mask leaves the colours alone and acts through depth only. Queues draw in rising order:
    // the falling ball at 1995, the mask at 1999, then the ball at 2000, which fails the depth
    // test behind the mask.
    mask->SetColorWrite(false);
    mask->SetRenderQueue(1999);
    // Lies 0.01 above the floor's top, so its depth wins over the floor's, and spans x -2 to 2 and
    // z 1 to 3, enough to cover both balls.
    Add("Gap", MeshBuilder::Plane(4.0f, 2.0f), mask, {0.0f, 0.01f, 2.0f})->SetCastShadows(false);
    auto ball = Material::Create("ball", kSphere);
    Add("Still", MeshBuilder::Sphere(0.5f), ball, {1.0f, -1.0f, 2.0f});
    MeshRenderer* falling = Add("Falling", MeshBuilder::Sphere(0.5f), ball, {-1.0f, -1.0f, 2.0f});
    // The clone keeps the queue change to this ball; setting it on the shared material would move
    // the still ball to 1995 as well and it would show through.
    falling->SetMaterial(ball->Clone());
    falling->material()->SetRenderQueue(1995);
    renderer->Render(scene, kSize);
    const std::vector<std::uint8_t> px = renderer->ReadPixels();
    // The centre is at y -1 and the radius is 0.5, so the sample is the ball's top, half a unit
    // below the floor's surface.
    ExpectHue(PixelAt(px, {-1.0f, -0.5f, 2.0f}), kSphere, "falling ball");
    const glm::vec3 hidden = Color::ToHsv(PixelAt(px, {1.0f, -0.5f, 2.0f}));
    const float dh = std::abs(hidden.x - Color::ToHsv(kSphere).x);
    EXPECT_GT(std::min(dh, 1.0f - dh), 0.1f) << "the queue-2000 ball must stay hidden under the gap";
}

// Pixels of the frame whose hue is near `hue` and that are clearly coloured.
int CountHue(const std::vector<std::uint8_t>& rgba, float hue) {
    int n = 0;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const glm::vec3 hsv = Color::ToHsv(Color::FromBytes(rgba[i], rgba[i + 1], rgba[i + 2]));
        const float dh = std::abs(hsv.x - hue);
        if (std::min(dh, 1.0f - dh) < 0.04f && hsv.y > 0.4f) ++n;
    }
    return n;
}

// One effect and the hue to look for. The build function gets a scene that holds just a camera,
// and has to leave the effect visible when it returns, because the next step is the render that is
// counted.
struct EffectCase {
    const char* name;
    float hue;
    std::function<void(Scene&)> build;
};

TEST_F(RendererTest, TrailsParticlesSpritesAndLabelsShowInTheFrame) {
    const EffectCase cases[] = {
        {"trail", 0.66f,
         [](Scene& s) {
             GameObject* o = s.CreateObject("trail");
             auto* t = o->AddComponent<TrailRenderer>();
             t->SetColor(Color::FromHsv(0.66f, 0.9f, 0.9f), Color::FromHsv(0.66f, 0.9f, 0.9f));
             t->SetWidth(0.4f);
             // The loop below lasts 21 frames, or 0.35 seconds, so with 5 seconds to live no part
             // of the trail fades out before the picture is taken.
             t->SetTime(5.0f);
             // Moves from x -1.5 to 1.5 in steps of 0.15, with a frame after each, so the trail is
             // given a path in time rather than a single jump.
             for (int i = 0; i <= 20; ++i) {
                 o->transform().SetPosition({-1.5f + i * 0.15f, 0.5f, 2.0f});
                 s.Frame(1.0f / 60.0f);
             }
         }},
        {"particles", 0.33f,
         [](Scene& s) {
             ParticleSettings p;
             p.bursts = {{0.0f, 40}};
             p.startSize = {0.3f, 0.3f};
             // Lives far longer than the 0.1 seconds advanced below, so the burst is still there
             // when the frame is drawn.
             p.startLifetime = {5.0f, 5.0f};
             p.endColorFactor = glm::vec4(1.0f);
             GameObject* o = s.CreateObject("burst");
             o->transform().SetPosition({0.0f, 1.0f, 2.0f});
             auto* ps = o->AddComponent<ParticleSystem>(p);
             ps->SetStartColor(Color::FromHsv(0.33f, 0.9f, 0.9f));
             ps->Play();
             s.Frame(0.1f);
         }},
        {"sprite", 0.0f,
         [](Scene& s) {
             GameObject* o = s.CreateObject("sprite");
             o->transform().SetPosition({0.0f, 1.0f, 2.0f});
             auto* sp = o->AddComponent<SpriteRenderer>();
             sp->SetColor(Color::FromHsv(0.0f, 0.9f, 0.9f));
         }},
        {"label", 0.83f,
         [](Scene& s) {
             GameObject* o = s.CreateObject("label");
             o->transform().SetPosition({0.0f, 1.0f, 2.0f});
             // E020E0 has equal red and blue, which is a hue of 0.833 and matches the 0.83 this
             // case looks for.
             auto* l = o->AddComponent<TextLabel>("<color=#E020E0>MMM</color>");
             l->SetBillboard(true);
         }},
    };
    for (const EffectCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each effect has its own scene, with no light and nothing from the fixture's, so pixels
        // from an earlier effect cannot be counted for a later one.
        Scene local;
        local.input().SetScreenSize(glm::vec2(kSize));
        GameObject* cam = local.CreateObject("cam");
        cam->transform().SetPosition({0.0f, 1.0f, -2.0f});
        cam->AddComponent<Camera>();
        renderer->Render(local, kSize);
        // Counts what the empty view already shows in this hue, so the backdrop cannot pass for
        // the effect.
        const int before = CountHue(renderer->ReadPixels(), c.hue);
        c.build(local);
        renderer->Render(local, kSize);
        // 400 pixels is about 0.3 percent of the 129600 in the frame: a few stray pixels are not
        // enough.
        EXPECT_GT(CountHue(renderer->ReadPixels(), c.hue), before + 400);
    }
}

TEST_F(RendererTest, WindowGivesInputItsPortraitViewAndPresents) {
    Input input;
    // Input starts out empty here, and pumping the events is what hands it the window's view size
    // checked below.
    const WindowEvents events = window->PumpEvents(input);
    EXPECT_FALSE(events.quit);
    EXPECT_EQ(window->videoDriver(), "offscreen");
    EXPECT_EQ(window->viewSize(), glm::ivec2(540, 960));
    EXPECT_EQ(input.screenSize(), glm::vec2(540.0f, 960.0f));
    EXPECT_FALSE(input.fingerDown());
    renderer->Render(scene, window->viewSize());
    renderer->Present(window->drawableSize(), window->viewport());
    window->SwapBuffers();
    glm::ivec2 size;
    // The drawn frame must still be readable after presenting and swapping, at the size it was
    // rendered in.
    EXPECT_FALSE(renderer->ReadPixels(&size).empty());
    EXPECT_EQ(size, glm::ivec2(540, 960));
}

TEST_F(RendererTest, ScreenshotWritesAPng) {
    testing_support::TempDir dir;
    const std::string path = dir.File("shot.png");
    Add("Sphere", MeshBuilder::Sphere(0.5f), Material::Create("ball", kSphere), {0.0f, 0.5f, 2.0f});
    renderer->Render(scene, kSize);
    ASSERT_TRUE(renderer->Screenshot(path));
    const std::string bytes = testing_support::ReadFile(path);
    // The height ends at byte 23, so this length keeps every read below inside the string.
    ASSERT_GT(bytes.size(), 24u);
    // The PNG signature opens with a byte that is not text, so the letters start at index 1.
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    // Width and height are big-endian in the header chunk.
    auto be32 = [&](std::size_t at) {
        // Plain char may be signed, and a byte of 128 or more would then spread its sign over the
        // higher bits. The height 480 is stored as 0, 0, 1, 224: with the casts it reads 256 +
        // 224, without them 224 would turn into -32.
        return (static_cast<unsigned char>(bytes[at]) << 24) |
               (static_cast<unsigned char>(bytes[at + 1]) << 16) |
               (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
    };
    EXPECT_EQ(be32(16), kSize.x);
    EXPECT_EQ(be32(20), kSize.y);
    // A path whose folder does not exist must be reported as false; the folder is not to be
    // created on the way.
    EXPECT_FALSE(renderer->Screenshot(dir.File("missing-folder/shot.png")));
}

}  // namespace
