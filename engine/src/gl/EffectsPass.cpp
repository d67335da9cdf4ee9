// Backdrop and the blended things: trails, sprites, transparent meshes, particles, labels.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Scene.h"
#include "gl/RendererImpl.h"

namespace engine {

namespace {

// A sprite pulled nearer the camera stops short of the near plane.
constexpr float kNearestPulledDepth = 0.5f;

// Sets only the blend factors; DrawTransparent switches blending itself on and off. Additive adds
// the colour scaled by its alpha and leaves the frame's alpha as it was, while any other mode
// mixes by alpha and lets the frame's own alpha build up.
void SetBlend(Material::Blend blend) {
    if (blend == Material::Blend::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void SetDepthTest(bool on) {
    if (on)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
}

}  // namespace

// Fills the view behind the world with a sprite or, failing that, the settings' gradient. The
// first usable backdrop sprite in the world's list wins and later ones are ignored. With neither,
// it returns before it touches any GL state.
void Renderer::Impl::DrawBackdrop(const RenderWorld& world, const Camera& camera, glm::ivec2 size) {
    const SpriteRenderer* sprite = nullptr;
    for (const SpriteRenderer* s : world.sprites())
        if (s->backdrop() && s->sprite() && s->isActiveAndEnabled()) {
            sprite = s;
            break;
        }
    const RenderSettings& settings = world.settings();
    if (!sprite && !settings.backdropGradient) return;
    backdrop.Use();
    backdrop.Set("uTop", settings.backdropTop);
    backdrop.Set("uBottom", sprite ? camera.backgroundColor() : settings.backdropBottom);
    backdrop.Set("uTexture", 0);
    if (sprite) {
        const float textureAspect =
            static_cast<float>(sprite->sprite()->width()) / static_cast<float>(sprite->sprite()->height());
        // A view of 1600 by 800 has aspect 2; with a square texture the scale is (1, 0.5), so the
        // full width of the image shows and half of its height.
        const float viewAspect = static_cast<float>(size.x) / static_cast<float>(size.y);
        // Cover: the sprite fills the view, cropped on the long side.
        backdrop.Set("uCoverScale", viewAspect > textureAspect ? glm::vec2(1.0f, textureAspect / viewAspect)
                                                               : glm::vec2(viewAspect / textureAspect, 1.0f));
        backdrop.Set("uTint", sprite->color());
        backdrop.Set("uMode", 1);
        glBindTexture(GL_TEXTURE_2D, TextureOf(sprite->sprite()));
    } else {
        backdrop.Set("uMode", 0);
    }
    // With neither depth test nor depth writes, the backdrop can't hide anything drawn later. The
    // three vertices come without a buffer. Of the state changed here only depth writes are put
    // back, so the next pass has to set its own depth test, blending and culling.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    CountDraw(1, 1, false);
    glDepthMask(GL_TRUE);
}

// Appends a quad as two triangles that share the diagonal from corner 0 to corner 2. Six full
// vertices and no indices let DrawTransparent copy and join runs by their vertex ranges alone.
void Renderer::Impl::AddQuad(const glm::vec3 c[4], const glm::vec2& uvMin, const glm::vec2& uvMax,
                             const glm::vec4& color) {
    // Corners bottom left, bottom right, top right, top left; uv rows run down the image.
    const glm::vec2 uv[4] = {{uvMin.x, uvMax.y}, {uvMax.x, uvMax.y}, {uvMax.x, uvMin.y}, {uvMin.x, uvMin.y}};
    for (int i : {0, 1, 2, 0, 2, 3}) vertices.push_back({c[i], uv[i], color});
}

// Closes a run of vertices. The caller sets draw.first to vertices.size() before it adds any, and
// the count is whatever was added since, so no other run may append in between. An empty run
// leaves no item. The two -1 values mark the mesh batch and billboard indices as unused, which is
// how DrawTransparent tells the items apart.
void Renderer::Impl::PushImmediate(gl::ImmediateDraw draw, int queue, gl::TransparentItem::Kind kind,
                                   float distance) {
    draw.count = vertices.size() - draw.first;
    if (draw.count == 0) return;
    transparent.push_back({queue, kind, distance, -1, static_cast<int>(immediates.size()), -1});
    immediates.push_back(draw);
}

// Turns each trail's points, oldest first, into a ribbon that faces the camera. A lifetime of zero
// or less is skipped here because the ages below are divided by it.
void Renderer::Impl::CollectTrails(const RenderWorld& world) {
    for (const TrailRenderer* t : world.trails()) {
        if (!t->visible() || t->points().empty() || t->time() <= 0.0f) continue;
        const double now = t->scene().time().time();
        struct P {
            glm::vec3 at;
            float age;
        };
        std::vector<P> points;
        // Ages are fractions of the trail's lifetime: a point laid 0.5 s ago in a 2 s trail gets
        // 0.25. The subtraction is done in double, so small differences survive when the clock has
        // run for long.
        for (const TrailPoint& p : t->points())
            points.push_back({p.position, static_cast<float>((now - p.time) / t->time())});
        const glm::vec3 head = t->transform().position();
        // The object's present place closes the gap after the last stored point. The distance test
        // keeps out a last segment of no length.
        if (t->emitting() && glm::distance(head, points.back().at) > 1e-4f) points.push_back({head, 0.0f});
        if (points.size() < 2) continue;

        const Material* m = t->material().get();
        gl::ImmediateDraw draw;
        draw.texture = TextureOf(m ? m->texture() : nullptr);
        draw.blend = m ? m->blend() : Material::Blend::Alpha;
        draw.first = vertices.size();
        const glm::vec4 tint = m ? m->color() : glm::vec4(1.0f);
        std::vector<glm::vec3> left(points.size()), right(points.size());
        std::vector<glm::vec4> colors(points.size());
        glm::vec3 lastSide = view.right;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const glm::vec3 prev = points[i == 0 ? 0 : i - 1].at;
            const glm::vec3 next = points[std::min(i + 1, points.size() - 1)].at;
            // The cross product is at right angles to both the path and the line to the eye, so
            // the ribbon shows its flat side. At either end the point stands in for its missing
            // neighbour, and the heading comes from the one it has.
            glm::vec3 side = glm::cross(next - prev, view.position - points[i].at);
            const float len = glm::length(side);
            // Points bunched where the object stood still keep the ribbon's last heading, so the
            // ribbon never folds across itself.
            side = len > 1e-4f ? side / len : lastSide;
            // A side pointing against the previous one would swap the left and right edges and
            // twist the ribbon. The first point has no previous side to agree with.
            if (glm::dot(side, lastSide) < 0.0f && i > 0) side = -side;
            lastSide = side;
            // Points that have outlived the trail's time keep the end width and colour instead of
            // running past them.
            const float u = std::clamp(points[i].age, 0.0f, 1.0f);
            const float half = 0.5f * glm::mix(t->startWidth(), t->endWidth(), u);
            left[i] = points[i].at - side * half;
            right[i] = points[i].at + side * half;
            colors[i] = glm::mix(t->startColor(), t->endColor(), u) * tint;
        }
        // Each pair of neighbours makes two triangles, so 4 points give 18 vertices. The u
        // coordinate goes by point index and not by length: 0, 1/3, 2/3 and 1 from the oldest
        // point to the newest.
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const float u0 = static_cast<float>(i) / static_cast<float>(points.size() - 1);
            const float u1 = static_cast<float>(i + 1) / static_cast<float>(points.size() - 1);
            vertices.push_back({left[i], {u0, 0.0f}, colors[i]});
            vertices.push_back({right[i], {u0, 1.0f}, colors[i]});
            vertices.push_back({right[i + 1], {u1, 1.0f}, colors[i + 1]});
            vertices.push_back({left[i], {u0, 0.0f}, colors[i]});
            vertices.push_back({right[i + 1], {u1, 1.0f}, colors[i + 1]});
            vertices.push_back({left[i + 1], {u1, 0.0f}, colors[i + 1]});
        }
        PushImmediate(draw, m ? m->renderQueue() : Material::kQueueTransparent,
                      gl::TransparentItem::Kind::Trail, glm::dot(head - view.position, view.forward));
    }
}

// Queues each visible sprite as a run of one quad; backdrop sprites are left to DrawBackdrop. A
// billboard takes the camera's axes and only position and scale from its transform, so its
// rotation has no effect. Other sprites go through the whole matrix. Both ways fill the corners in
// the order AddQuad expects.
void Renderer::Impl::CollectSprites(const RenderWorld& world) {
    for (const SpriteRenderer* s : world.sprites()) {
        if (!s->visible() || s->backdrop()) continue;
        const Transform& tr = s->transform();
        const glm::vec3 centre = tr.position();
        const glm::vec2 half = s->size() * 0.5f;
        glm::vec3 c[4];
        if (s->billboard()) {
            const glm::vec3 scale = tr.lossyScale();
            const glm::vec3 r = view.right * half.x * scale.x, u = view.up * half.y * scale.y;
            c[0] = centre - r - u, c[1] = centre + r - u, c[2] = centre + r + u, c[3] = centre - r + u;
        } else {
            const glm::mat4 m = tr.localToWorldMatrix();
            const glm::vec2 k[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
            for (int i = 0; i < 4; ++i) c[i] = glm::vec3(m * glm::vec4(k[i] * half, 0.0f, 1.0f));
        }
        const float radius = glm::distance(c[0], c[2]) * 0.5f;
        if (!view.SphereVisible(centre, radius)) continue;
        if (const float pull = s->depthPull(); pull > 0.0f) {
            // Along each corner's own ray from the eye, so the picture stays where it was.
            const float depth = glm::dot(centre - view.position, view.forward);
            // Scales the corners' distance from the eye. At depth 10 a pull of 2 gives 0.8. At
            // depth 1 the same pull would pass the eye, so the floor of 0.5 gives 0.5. A sprite
            // already nearer than the floor gets 1 and stays put.
            const float k =
                std::max(depth - pull, std::min(depth, kNearestPulledDepth)) / std::max(depth, 1e-3f);
            for (glm::vec3& corner : c) corner = view.position + (corner - view.position) * k;
        }
        gl::ImmediateDraw draw;
        draw.texture = TextureOf(s->sprite());
        draw.blend = s->blend();
        draw.depthTest = s->depthTest();
        draw.first = vertices.size();
        AddQuad(c, {0.0f, 0.0f}, {1.0f, 1.0f}, s->color());
        // The sorting order shifts the queue, so it outranks distance. The distance is that of the
        // centre before the pull: pulling changes the depth test's outcome but not the drawing
        // order.
        PushImmediate(draw, Material::kQueueTransparent + s->sortingOrder(),
                      gl::TransparentItem::Kind::Surface, glm::dot(centre - view.position, view.forward));
    }
}

// Lays out each visible label and queues its glyphs as one run. Layout may add glyphs to the
// atlas, so the upload waits until all labels are through and happens once.
void Renderer::Impl::CollectLabels(const RenderWorld& world) {
    if (!fontReady) return;
    for (const TextLabel* l : world.labels()) {
        if (!l->visible()) continue;
        const Transform& tr = l->transform();
        const glm::vec3 anchor = tr.position();
        const std::vector<gl::GlyphQuad> quads =
            font.Layout(l->text(), l->color(), l->fontSize(), l->alignment());
        if (quads.empty()) continue;
        const glm::mat4 m = tr.localToWorldMatrix();
        const glm::vec3 scale = tr.lossyScale();
        float unit = l->fontSize();
        if (l->maxScreenHeight() > 0.0f) {
            const float depth = std::max(glm::dot(anchor - view.position, view.forward), 1e-3f);
            // The height of a line on screen, in pixels. With unit 1, scale 1, a projection term
            // of 2, depth 10 and a view 1000 pixels high it is 100; a limit of 40 then shrinks the
            // unit to 0.4. The floor on depth keeps the division valid for an anchor level with
            // the eye or behind it.
            const float pixels = unit * std::abs(scale.y) * view.proj[1][1] / depth * 0.5f * view.pixelHeight;
            if (pixels > l->maxScreenHeight()) unit *= l->maxScreenHeight() / pixels;
        }
        // The matrix already holds the transform's scale, so only the billboard branch multiplies
        // by it.
        auto place = [&](const glm::vec2& p) {
            const glm::vec2 q = p * unit;
            if (l->billboard()) return anchor + view.right * (q.x * scale.x) + view.up * (q.y * scale.y);
            return glm::vec3(m * glm::vec4(q, 0.0f, 1.0f));
        };
        gl::ImmediateDraw draw;
        draw.texture = font.texture();
        draw.mode = 1;
        draw.depthTest = l->depthTest();
        // Turns the outline from line heights into distance-field units, held to 0.45 however wide
        // the label asks for.
        draw.outline = std::min(l->outlineWidth() * font.distancePerLine(), 0.45f);
        draw.outlineColor = l->outlineColor();
        draw.first = vertices.size();
        for (const gl::GlyphQuad& q : quads) {
            const glm::vec3 c[4] = {place(q.min), place({q.max.x, q.min.y}), place(q.max),
                                    place({q.min.x, q.max.y})};
            AddQuad(c, q.uvMin, q.uvMax, q.color);
        }
        PushImmediate(draw, Material::kQueueTransparent + l->sortingOrder(), gl::TransparentItem::Kind::Label,
                      glm::dot(anchor - view.position, view.forward));
    }
    // Drawn later in the transparent pass, once the glyphs laid out here are in the texture.
    font.Upload();
}

// Gathers the particles of all visible systems without a mesh into one list, sorts it, and cuts it
// into groups that can each be drawn with one instanced call. Systems that share queue, texture
// and blend mode end up in the same group.
void Renderer::Impl::CollectParticles(const RenderWorld& world) {
    struct Item {
        GLuint texture;
        Material::Blend blend;
        int queue;
        float distance;
        gl::BillboardInstance instance;
    };
    std::vector<Item> items;
    for (const ParticleSystem* ps : world.particleSystems()) {
        if (!ps->visible() || ps->mesh()) continue;
        const Material* m = ps->material().get();
        const GLuint texture = TextureOf(m && m->texture() ? m->texture() : softDot);
        const Material::Blend blend = m ? m->blend() : Material::Blend::Alpha;
        // A material with an earlier queue is lifted to the transparent one, since these are
        // blended. The unary plus hands std::max a plain value instead of a reference to the
        // constant.
        const int queue =
            m ? std::max(m->renderQueue(), +Material::kQueueTransparent) : Material::kQueueTransparent;
        for (const Particle& p : ps->particles()) {
            const float size = ps->SizeOf(p);
            if (size <= 0.0f) continue;
            const glm::vec3 at = ps->WorldPositionOf(p);
            const float depth = glm::dot(at - view.position, view.forward);
            // Drops a particle only when it lies more than its own size behind the eye, so one
            // that straddles the camera plane is kept.
            if (depth < -size) continue;
            items.push_back(
                {texture,
                 blend,
                 queue,
                 depth,
                 {glm::vec4(at, size), ps->ColorOf(p), glm::vec4(glm::radians(p.rotation), 0, 0, 0)}});
        }
    }
    stats.particles += static_cast<int>(items.size());
    // State comes before distance so that equal states lie side by side; within a group the
    // particles run from far to near, as alpha blending needs.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return std::make_tuple(a.queue, a.texture, static_cast<int>(a.blend), -a.distance) <
               std::make_tuple(b.queue, b.texture, static_cast<int>(b.blend), -b.distance);
    });
    for (std::size_t i = 0; i < items.size();) {
        std::size_t end = i;
        float far = items[i].distance;
        gl::BillboardGroup group{items[i].texture, items[i].blend, items[i].queue, billboards.size(), 0};
        while (end < items.size() && items[end].texture == group.texture && items[end].blend == group.blend &&
               items[end].queue == group.queue) {
            billboards.push_back(items[end].instance);
            // The group is sorted among the transparent items by its farthest particle: distances
            // 12, 9 and 5 give 12.
            far = std::max(far, items[end].distance);
            ++end;
        }
        group.count = end - i;
        transparent.push_back({group.queue, gl::TransparentItem::Kind::Particles, far, -1, -1,
                               static_cast<int>(billboardGroups.size())});
        billboardGroups.push_back(group);
        i = end;
    }
}

// Draws a range of the vertex buffer that DrawTransparent has just filled; draw.first counts from
// the start of that buffer. Culling is off because ribbons and flat sprites may show either side.
void Renderer::Impl::DrawImmediate(const gl::ImmediateDraw& draw) {
    immediate.Use();
    immediate.Set("uViewProj", view.viewProj);
    immediate.Set("uTexture", 0);
    immediate.Set("uMode", draw.mode);
    immediate.Set("uOutline", draw.outline);
    immediate.Set("uOutlineColor", draw.outlineColor);
    glBindTexture(GL_TEXTURE_2D, draw.texture);
    SetBlend(draw.blend);
    SetDepthTest(draw.depthTest);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(immediateVao);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(draw.first), static_cast<GLsizei>(draw.count));
    CountDraw(static_cast<int>(draw.count / 3), 1, false);
}

void Renderer::Impl::DrawBillboards(const gl::BillboardGroup& group) {
    billboard.Use();
    billboard.Set("uViewProj", view.viewProj);
    billboard.Set("uCameraRight", view.right);
    billboard.Set("uCameraUp", view.up);
    billboard.Set("uTexture", 0);
    billboard.Set("uMode", 0);
    glBindTexture(GL_TEXTURE_2D, group.texture);
    SetBlend(group.blend);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(billboardVao);
    // The instanced call counts from instance 0, so the attributes are moved to the group's first
    // instance instead.
    billboardStreams->Point(1, group.first);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(group.count));
    CountDraw(2, static_cast<int>(group.count), false);
}

// Draws everything the Collect methods queued, as well as the transparent meshes, in sorted order.
// It rewrites the runs' ranges on the way, so they have to be collected afresh before another
// call.
void Renderer::Impl::DrawTransparent() {
    if (transparent.empty()) return;
    billboardStreams->Upload(billboards);

    // Trails keep their order so that neighbouring ribbons share one draw.
    using Kind = gl::TransparentItem::Kind;
    // Queue comes first, then kind, then far to near, so distance only orders items of the same
    // kind within a queue. Trails all compare as 0, and the stable sort then keeps them in the
    // order they were collected.
    std::stable_sort(transparent.begin(), transparent.end(), [](const auto& a, const auto& b) {
        const float da = a.kind == Kind::Trail ? 0.0f : -a.distance;
        const float db = b.kind == Kind::Trail ? 0.0f : -b.distance;
        return std::make_tuple(a.queue, static_cast<int>(a.kind), da) <
               std::make_tuple(b.queue, static_cast<int>(b.kind), db);
    });
    // The runs' vertices in drawing order, so that neighbours with the same state (the glows of a
    // row of pick-ups, say) are one range and one draw.
    drawOrderVertices.clear();
    for (const gl::TransparentItem& item : transparent) {
        if (item.immediate < 0) continue;
        gl::ImmediateDraw& draw = immediates[static_cast<std::size_t>(item.immediate)];
        // The source range has to be read before draw.first is overwritten. If an 18-vertex trail
        // was collected before a 6-vertex sprite and the sprite sorts first, their starts change
        // from 0 and 18 to 6 and 0.
        const auto from = vertices.begin() + static_cast<std::ptrdiff_t>(draw.first);
        draw.first = drawOrderVertices.size();
        drawOrderVertices.insert(drawOrderVertices.end(), from,
                                 from + static_cast<std::ptrdiff_t>(draw.count));
    }
    glBindBuffer(GL_ARRAY_BUFFER, immediateVbo);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(drawOrderVertices.size() * sizeof(gl::ImmediateVertex)),
                 drawOrderVertices.empty() ? nullptr : drawOrderVertices.data(), GL_STREAM_DRAW);
    // Depth writes stay off for the whole loop: blended things are tested against the depth
    // already there but don't hide one another.
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    for (std::size_t i = 0; i < transparent.size(); ++i) {
        const gl::TransparentItem& item = transparent[i];
        if (item.batch >= 0) {
            const gl::MeshBatch& batch = transparentMeshes[static_cast<std::size_t>(item.batch)];
            // An earlier run may have switched the depth test off and bound another program, so
            // both are set again for each mesh batch.
            glEnable(GL_DEPTH_TEST);
            SetBlend(batch.material->blend());
            lit.Use();
            DrawMeshBatch(batch);
        } else if (item.billboards >= 0) {
            DrawBillboards(billboardGroups[static_cast<std::size_t>(item.billboards)]);
        } else {
            // A copy, so the merged count doesn't alter the stored run. Three sprites of 6
            // vertices with the same state start at 0, 6 and 12 and become one draw of 18. A mesh
            // or particle group between two runs ends the merge.
            gl::ImmediateDraw draw = immediates[static_cast<std::size_t>(item.immediate)];
            // Merge the following runs that continue this one with the same state.
            while (i + 1 < transparent.size() && transparent[i + 1].immediate >= 0) {
                const gl::ImmediateDraw& next =
                    immediates[static_cast<std::size_t>(transparent[i + 1].immediate)];
                if (!next.SameState(draw) || next.first != draw.first + draw.count) break;
                draw.count += next.count;
                ++i;
            }
            DrawImmediate(draw);
        }
    }
    // Puts back the state that opaque drawing relies on; depth clears obey the depth mask as well.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace engine
