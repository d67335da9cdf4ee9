/*
 * Draws a scene's canvases in screen pixels over the current framebuffer. Draw walks the canvases'
 * draw lists, and images, text and balls are turned into quads that AddQuad appends to one vertex
 * list, grouped into batches by texture. The list is then uploaded once and drawn batch by batch.
 * What sets one quad apart from another travels in its vertices, so different kinds can share a
 * batch without a change of uniforms. Init must have succeeded before Draw is called.
 */
#include "gl/CanvasPass.h"

#include <algorithm>
#include <cstddef>

#include "engine/base/FloatText.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/UIBall.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Material.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Transform.h"
#include "gl/CanvasFontMetrics.h"
#include "gl/CanvasShaders.h"
#include "gl/FontAtlas.h"
#include "gl/GpuCache.h"

namespace engine::gl {

namespace {

constexpr float kMaxOutline = 0.45f;  // distance-field units; beyond this the glyph turns to a blob
constexpr float kNoEdge = 1e6f;       // a box half size that leaves a quad's every pixel inside
// The shader's modes (CanvasVertex::shape.w).
constexpr float kModeImage = 0.0f;
constexpr float kModePlain = 3.0f;  // an image without a sprite: its colour alone

glm::vec2 Apply(const glm::mat3& m, glm::vec2 p) {
    return glm::vec2(m * glm::vec3(p, 1.0f));
}

std::string Number(float v) {
    return FloatText(v);
}

// One line of laid-out pieces as rich text again, each piece pinned to its own size and
// colour, so that the atlas lays the line out on one baseline.
std::string LineMarkup(const TextLine& line) {
    std::string out;
    for (const TextPiece& piece : line.pieces) {
        out += "<size=" + Number(piece.size) + ">";
        // AddText draws the picture itself from the piece's own index, so the tag names sprite 0
        // whichever one it is.
        if (piece.sprite >= 0)
            out += "<sprite=0>";
        else
            out += "<color=" + Color::ToHtml(piece.color) + ">" + piece.text + "</color>";
        out += "</size>";
    }
    return out;
}

}  // namespace

CanvasPass::CanvasPass() = default;

CanvasPass::~CanvasPass() {
    // Both names stay unset until Init has built the program, hence the checks.
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool CanvasPass::Init(std::string* error) {
    if (!program_.Build("canvas", shaders::kCanvasVertex, shaders::kCanvasFragment, error)) return false;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    using V = CanvasVertex;
    struct Attribute {
        GLint components;
        std::size_t offset;
    };
    // The place in this list is the attribute's index in the shader, so the order matters.
    const Attribute attributes[] = {
        {2, offsetof(V, position)}, {2, offsetof(V, uv)},   {4, offsetof(V, color)},  {2, offsetof(V, local)},
        {4, offsetof(V, shape)},    {4, offsetof(V, fill)}, {4, offsetof(V, outline)}};
    for (GLuint i = 0; i < std::size(attributes); ++i) {
        glEnableVertexAttribArray(i);
        // The vertex array remembers vbo_ along with these pointers, so Draw can refill the buffer
        // without pointing them again.
        glVertexAttribPointer(i, attributes[i].components, GL_FLOAT, GL_FALSE, sizeof(V),
                              reinterpret_cast<const void*>(attributes[i].offset));
    }
    glBindVertexArray(0);
    return true;
}

// Appends one quad as two triangles. Order is kept: a quad joins the last batch or opens a new
// one, never an earlier one. For textures 0, 7, 0, 9 the first three quads share a batch with 7,
// and 9 opens the second.
void CanvasPass::AddQuad(const CanvasDrawItem& item, const Quad& quad, GLuint texture) {
    // A quad without a sprite (plain, or text) joins whatever batch is open; a batch of such
    // quads takes the sprite of the first one with a sprite that follows.
    if (batches_.empty() ||
        (texture != 0 && batches_.back().texture != 0 && batches_.back().texture != texture))
        batches_.push_back({texture, vertices_.size(), 0});
    else if (texture != 0)
        batches_.back().texture = texture;
    // The lengths of the matrix columns are the pixels per unit along each axis, and rotation does
    // not change them.
    const glm::vec2 axes(glm::length(glm::vec2(item.toPixels[0])), glm::length(glm::vec2(item.toPixels[1])));
    const glm::vec2 centre = item.rect.center();
    const CanvasRect& a = quad.area;
    // Bottom left, bottom right, top right, top left.
    const glm::vec2 corners[4] = {a.min, {a.max.x, a.min.y}, a.max, {a.min.x, a.max.y}};
    // The bottom corners take uvMax.y: v runs downwards while the canvas runs upwards.
    const glm::vec2 uv[4] = {{quad.uvMin.x, quad.uvMax.y},
                             {quad.uvMax.x, quad.uvMax.y},
                             {quad.uvMax.x, quad.uvMin.y},
                             {quad.uvMin.x, quad.uvMin.y}};
    // The local position is in unrotated pixels from the centre of the whole item, not of this
    // quad, so a partly filled image keeps its full box for the rounded corners.
    for (int i : {0, 1, 2, 0, 2, 3})
        vertices_.push_back({Apply(item.toPixels, corners[i]), uv[i], quad.color,
                             (corners[i] - centre) * axes, quad.shape, quad.fill, quad.outline});
    batches_.back().count += 6;
}

void CanvasPass::AddImage(const CanvasDrawItem& item, GpuCache& cache) {
    const UIImage& image = *item.image;
    const glm::vec2 axes(glm::length(glm::vec2(item.toPixels[0])), glm::length(glm::vec2(item.toPixels[1])));
    const glm::vec2 half = item.rect.size() * 0.5f * axes;
    // The radius is held to half the shorter side: 30 pixels on a box of 40 by 100 becomes 20. The
    // inner max keeps the upper bound from falling below the lower one, which std::clamp does not
    // allow.
    const float radius = std::clamp(image.cornerRadius() * std::min(axes.x, axes.y), 0.0f,
                                    std::max(std::min(half.x, half.y), 0.0f));
    Quad quad;
    quad.area = item.rect;
    quad.color = item.color;
    quad.shape = glm::vec4(half, radius, image.sprite() ? kModeImage : kModePlain);
    // At a fill of 0.25 an image 200 wide becomes a quad 50 wide whose uv ends at 0.25, so the
    // sprite is cut, not squeezed.
    if (image.fillMethod() == UIImage::FillMethod::Horizontal) {
        // Cut in geometry: the sprite is cut at the fill, the rounded box keeps its full shape.
        quad.area.max.x = item.rect.min.x + item.rect.size().x * image.fillAmount();
        quad.uvMax.x = image.fillAmount();
    } else if (image.fillMethod() == UIImage::FillMethod::Radial360) {
        // A radial fill keeps the whole quad and hands the amount to the shader.
        quad.fill = glm::vec4(1.0f, image.fillAmount(), 0.0f, 0.0f);
    }
    AddQuad(item, quad, image.sprite() ? cache.Get(image.sprite()) : 0);
}

void CanvasPass::AddText(const CanvasDrawItem& item, const FontAtlas& font, GpuCache& cache) {
    // The metrics hold a reference to their font and cache its advances, so another font needs new
    // ones.
    if (metricsFont_ != &font) {
        metrics_ = std::make_unique<CanvasFontMetrics>(font);
        metricsFont_ = &font;
    }
    const UIText& text = *item.text;
    const TextBlock block = text.Layout(*metrics_, item.rect.size());
    const float outline = std::min(text.outlineWidth() * font.distancePerLine(), kMaxOutline);

    // Glyphs and sprites of the whole text are collected first, so that the shadows of all lines
    // lie under the glyphs of all lines, with the sprites on top.
    std::vector<Quad> glyphs;
    struct SpriteQuad {
        CanvasRect area;
        const std::shared_ptr<Texture>* sprite;
    };
    std::vector<SpriteQuad> sprites;
    for (const TextLine& line : block.lines) {
        if (line.pieces.empty()) continue;
        // The atlas centres a single line's box on y = 0.
        const glm::vec2 at = item.rect.min + glm::vec2(line.origin.x, line.origin.y - line.height * 0.5f);
        for (const GlyphQuad& g :
             font.Layout(LineMarkup(line), glm::vec4(1.0f), 1.0f, TextLabel::Alignment::Left)) {
            Quad q;
            q.area = {g.min + at, g.max + at};
            q.uvMin = g.uvMin;
            q.uvMax = g.uvMax;
            // UIText::Runs has already put the text's own alpha into the piece colours, so only
            // the item's opacity is added here. Sprites have no such colour and take text.alpha()
            // below.
            q.color = glm::vec4(glm::vec3(g.color), g.color.a * item.opacity);
            q.shape = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
            q.fill = glm::vec4(0.0f, 0.0f, outline, 0.0f);
            q.outline = text.outlineColor();
            glyphs.push_back(q);
        }
        for (const TextPiece& piece : line.pieces) {
            const std::shared_ptr<Texture>* sprite = piece.sprite >= 0 ? text.Sprite(piece.sprite) : nullptr;
            if (!sprite) continue;
            // A sprite is a square centred on the line's middle, whatever the height of the line.
            const glm::vec2 min(at.x + piece.x, at.y - piece.size * 0.5f);
            sprites.push_back({{min, min + glm::vec2(piece.size)}, sprite});
        }
    }
    if (text.shadowColor().a > 0.0f) {
        for (const Quad& g : glyphs) {
            Quad s = g;
            s.area.min += text.shadowOffset();
            s.area.max += text.shadowOffset();
            // The shadow takes the glyph's alpha as well, so it fades together with faded text.
            s.color = glm::vec4(glm::vec3(text.shadowColor()), text.shadowColor().a * g.color.a);
            // The outline gets the shadow's colour too, so an outlined glyph casts one shape of a
            // single colour.
            s.outline = glm::vec4(glm::vec3(text.shadowColor()), 1.0f);
            AddQuad(item, s, 0);
        }
    }
    for (const Quad& g : glyphs) AddQuad(item, g, 0);
    for (const SpriteQuad& s : sprites) {
        Quad q;
        q.area = s.area;
        q.color = glm::vec4(1.0f, 1.0f, 1.0f, item.opacity * text.alpha());
        q.shape = glm::vec4(kNoEdge, kNoEdge, 0.0f, 0.0f);
        AddQuad(item, q, cache.Get(*s.sprite));
    }
}

// Needs a ball with a material, as both pointers are followed unchecked. The ball is a circle
// fitted to the shorter side of the rectangle, and its quad uses the fill and outline fields to
// carry material values.
void CanvasPass::AddBall(const CanvasDrawItem& item, GpuCache& cache, GLuint white) {
    const Material& material = *item.ball->material();
    const glm::vec2 axes(glm::length(glm::vec2(item.toPixels[0])), glm::length(glm::vec2(item.toPixels[1])));
    const glm::vec2 half = item.rect.size() * 0.5f * axes;
    const float radius = std::max(std::min(half.x, half.y), 0.0f);
    // A flattened rectangle has no circle to draw.
    if (radius <= 0.0f) return;
    Quad quad;
    quad.area = item.rect;
    quad.color = glm::vec4(glm::vec3(item.color), material.color().a * item.opacity);
    quad.shape = glm::vec4(radius, radius, 0.0f, 2.0f);
    quad.fill = glm::vec4(material.glossiness(), material.rim(), glm::radians(item.ball->yaw()), 0.0f);
    quad.outline = glm::vec4(material.emission(), 0.0f);
    // A ball without a texture passes the white one, not 0: with 0 its batch could take on the
    // texture of a later sprite, and the ball would show it.
    AddQuad(item, quad, material.texture() ? cache.Get(material.texture()) : white);
}

// The balls are lit by the scene's main light and ambient colours, turned into the main camera's
// axes. Whatever the scene lacks is replaced: default settings, no rotation, or a fixed light from
// above.
void CanvasPass::SetBallLighting(const Scene& scene) {
    const RenderWorld* world = RenderWorld::Find(scene);
    static const RenderSettings kDefaults;
    const RenderSettings& settings = world ? world->settings() : kDefaults;
    const DirectionalLight* light = world ? world->mainLight() : nullptr;
    const Camera* camera = world ? world->mainCamera() : nullptr;
    // From the camera's axes back to the world's: the inverse of its rotation.
    const glm::quat toView =
        camera ? glm::inverse(camera->transform().rotation()) : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 direction =
        light ? glm::normalize(light->direction()) : glm::normalize(glm::vec3(0.45f, -0.8f, 0.4f));
    program_.Set("uBallLight", toView * direction);
    program_.Set("uBallLightColor", light ? light->color() * light->intensity() : glm::vec3(0.65f));
    program_.Set("uBallUp", toView * glm::vec3(0.0f, 1.0f, 0.0f));
    program_.Set("uBallSky", settings.ambientSkyColor);
    program_.Set("uBallGround", settings.ambientGroundColor);
}

// Returns the number of batches drawn, or 0 without touching the GL state when there is no canvas
// system or nothing to show.
int CanvasPass::Draw(const Scene& scene, glm::ivec2 size, const FontAtlas* font, GpuCache& cache,
                     GLuint white) {
    const CanvasSystem* system = CanvasSystem::Find(scene);
    if (!system) return 0;
    // Clearing keeps the vectors' capacity, so later frames can fill them without allocating.
    vertices_.clear();
    batches_.clear();
    const glm::vec2 screen(size);
    for (const Canvas* canvas : system->DrawOrder())
        for (const CanvasDrawItem& item : canvas->BuildDrawList(screen)) {
            // An item is drawn as one kind only, tested in this order; text is left out while
            // there is no font.
            if (item.image)
                AddImage(item, cache);
            else if (item.text && font)
                AddText(item, *font, cache);
            else if (item.ball)
                AddBall(item, cache, white);
        }
    if (vertices_.empty()) return 0;
    // Comes after all the layouts above, so the texture is sent once with whatever they needed,
    // before anything is drawn from it.
    if (font) font->Upload();

    glViewport(0, 0, size.x, size.y);
    // Without a depth test the order of the vertices alone decides what covers what.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has factors of its own so that an opaque target stays opaque: 0.5 drawn over 1 gives
    // 0.5 + 1 * 0.5 = 1, where the colour factors would leave 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    program_.Set("uScreen", screen);
    program_.Set("uTexture", 0);
    program_.Set("uFont", 1);
    SetBallLighting(scene);
    // The font stays on unit 1 for the whole pass. Unit 0 must be the active one afterwards,
    // because the loop below binds each batch's sprite to it.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, font ? font->texture() : white);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(CanvasVertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    for (const Batch& batch : batches_) {
        // A batch still at 0 holds only quads without a sprite, and white stands in for the
        // texture.
        glBindTexture(GL_TEXTURE_2D, batch.texture ? batch.texture : white);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
    }
    glBindVertexArray(0);
    // Depth writes go back on because glClear leaves the depth buffer alone while they are off.
    glDepthMask(GL_TRUE);
    return static_cast<int>(batches_.size());
}

}  // namespace engine::gl
