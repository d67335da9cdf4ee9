/*
 * Holds the tables of ball skins and backdrops and turns them into materials and textures. The
 * tables are built once, on first use, and handed out by reference; the two Make functions walk
 * them in order, so entry i of a result belongs to look i. That shared index is what ties a stored
 * choice to its picture.
 */
#include "core/GameLook.h"

#include "core/LookPainting.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace hoop {

namespace {
using Pattern = BallSkin::Pattern;
using Scenery = Backdrop::Scenery;
}  // namespace

// Fields are given by position, and those left off the end take the struct's defaults: Snow stops
// after its glossiness of 0.80 and so gets rim 0.35, no emission and the Plain pattern. No field
// can be skipped, which is why Beach spells out a zero emission to reach its pattern. Inserting or
// reordering entries would make stored indices point at other skins.
const std::vector<BallSkin>& BallSkins() {
    static const std::vector<BallSkin> skins = {
        {"Snow", {0.98f, 0.98f, 1.00f, 1.0f}, 0.80f},
        {"Sunny", {1.00f, 0.84f, 0.22f, 1.0f}, 0.75f},
        {"Mint", {0.35f, 0.92f, 0.70f, 1.0f}, 0.75f},
        {"Berry", {0.93f, 0.30f, 0.58f, 1.0f}, 0.80f},
        {"Ocean", {0.25f, 0.55f, 1.00f, 1.0f}, 0.85f},
        {"Grape", {0.62f, 0.38f, 0.95f, 1.0f}, 0.80f},
        {"Coal", {0.20f, 0.21f, 0.25f, 1.0f}, 0.95f, 0.55f},
        // A beach ball: six coloured segments around the poles.
        {"Beach", {1.0f, 1.0f, 1.0f, 1.0f}, 0.70f, 0.30f, glm::vec3(0.0f), Pattern::Segments},
        // Glows in the dark: a green that lights itself.
        {"Neon", {0.30f, 1.00f, 0.35f, 1.0f}, 0.60f, 0.90f, {0.10f, 0.32f, 0.08f}},
        // Stripes of sweet pink round the middle.
        {"Candy",
         {1.0f, 1.0f, 1.0f, 1.0f},
         0.85f,
         0.40f,
         glm::vec3(0.0f),
         Pattern::Bands,
         {1.00f, 0.40f, 0.62f, 1.0f}},
        // Polished metal: deep gold, a sharp highlight and a bright edge.
        {"Gold", {0.78f, 0.50f, 0.10f, 1.0f}, 1.00f, 0.85f, {0.10f, 0.06f, 0.0f}},
        // Dark rock with glowing cracks.
        {"Lava",
         {1.0f, 1.0f, 1.0f, 1.0f},
         0.50f,
         0.25f,
         {0.22f, 0.05f, 0.0f},
         Pattern::Marble,
         {1.00f, 0.45f, 0.08f, 1.0f}},
    };
    return skins;
}

// The three colours of an entry are top, bottom and fog, in that order. All are plain vec4 values,
// so swapping two would still compile. As with the skins, the position in the list is the stored
// index.
const std::vector<Backdrop>& Backdrops() {
    static const std::vector<Backdrop> backdrops = {
        {"Sky",
         {0.42f, 0.70f, 0.99f, 1.0f},
         {0.86f, 0.93f, 1.00f, 1.0f},
         {0.80f, 0.89f, 1.00f, 1.0f},
         Scenery::Clouds},
        {"Sunset",
         {0.98f, 0.55f, 0.45f, 1.0f},
         {1.00f, 0.86f, 0.62f, 1.0f},
         {1.00f, 0.80f, 0.66f, 1.0f},
         Scenery::Sun},
        {"Lagoon",
         {0.12f, 0.72f, 0.74f, 1.0f},
         {0.75f, 0.97f, 0.88f, 1.0f},
         {0.62f, 0.92f, 0.86f, 1.0f},
         Scenery::Bubbles},
        {"Night",
         {0.08f, 0.09f, 0.24f, 1.0f},
         {0.36f, 0.27f, 0.55f, 1.0f},
         {0.28f, 0.24f, 0.46f, 1.0f},
         Scenery::Stars},
        {"Candy",
         {0.99f, 0.62f, 0.85f, 1.0f},
         {0.80f, 0.86f, 1.00f, 1.0f},
         {0.88f, 0.82f, 1.00f, 1.0f},
         Scenery::Hearts},
        {"Aurora",
         {0.03f, 0.16f, 0.22f, 1.0f},
         {0.16f, 0.52f, 0.46f, 1.0f},
         {0.14f, 0.40f, 0.38f, 1.0f},
         Scenery::Aurora},
    };
    return backdrops;
}

std::vector<std::shared_ptr<engine::Material>> MakeSkinMaterials() {
    std::vector<std::shared_ptr<engine::Material>> materials;
    for (const BallSkin& skin : BallSkins()) {
        auto material = engine::Material::Create("Skin " + skin.name, skin.color);
        material->SetGlossiness(skin.glossiness);
        material->SetRim(skin.rim);
        material->SetEmission(skin.emission);
        // Only patterned skins, here Beach, Candy and Lava, get a painted texture; the others are
        // drawn from their colour, gloss, rim and emission alone.
        if (skin.pattern != Pattern::Plain) material->SetTexture(PaintSkinPattern(skin));
        materials.push_back(material);
    }
    return materials;
}

// The painting is done anew on each call, so the result is worth keeping.
std::vector<std::shared_ptr<engine::Texture>> MakeBackdropSprites() {
    std::vector<std::shared_ptr<engine::Texture>> sprites;
    for (const Backdrop& backdrop : Backdrops()) sprites.push_back(PaintBackdrop(backdrop));
    return sprites;
}

}  // namespace hoop
