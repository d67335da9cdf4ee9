// Meshes: batching by mesh and material, the shadow map and the opaque pass.
#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Transform.h"
#include "gl/RendererImpl.h"

namespace engine {

namespace {

// Items with equal keys can share one instanced draw. The queue leads, so sorting by key keeps
// queues in order, with material and mesh grouped inside them. The last two fields are there
// because DrawMeshBatch sets them as uniforms for a whole batch.
auto KeyOf(const gl::MeshItem& item) {
    return std::make_tuple(item.queue, (*item.material)->id(), (*item.mesh)->id(), item.receiveShadows,
                           item.instanceColors);
}

// The length of the longest of the three axis columns, used to grow a bounding radius. Axes of
// length 1, 2 and 3 give 3, so a radius of 0.5 becomes 1.5.
float MaxScale(const glm::mat4& m) {
    return std::sqrt(
        std::max({glm::dot(glm::vec3(m[0]), glm::vec3(m[0])), glm::dot(glm::vec3(m[1]), glm::vec3(m[1])),
                  glm::dot(glm::vec3(m[2]), glm::vec3(m[2]))}));
}

const glm::vec3 kParticleSpinAxis = glm::normalize(glm::vec3(1.0f, 1.0f, 0.3f));

// Opaque copies of one mesh and material at one pose and colour cover the same pixels with the
// same values, so only the first is drawn: balls joining a chain at once wait folded on one
// point, and hundreds of them would otherwise be drawn on top of each other. Drops the later
// copies from instances[first..] in place, keeping the order, and returns how many are left.
std::size_t KeepDistinct(std::vector<gl::Instance>& instances, std::size_t first,
                         std::vector<std::size_t>& order) {
    const std::size_t n = instances.size() - first;
    if (n < 2) return n;
    auto bytes = [&](std::size_t k) { return reinterpret_cast<const unsigned char*>(&instances[first + k]); };
    order.resize(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        // Bytes give a total order without comparing floats, and values differing in a single bit
        // stay apart. Ties fall back to the index, so the earliest copy leads its run and is the
        // one kept.
        const int c = std::memcmp(bytes(a), bytes(b), sizeof(gl::Instance));
        return c != 0 ? c < 0 : a < b;
    });
    std::vector<bool> copy(n, false);
    bool any = false;
    // Equal instances are now neighbours, and each one after the first of its run is marked. For A
    // B A A the order is 0 2 3 and 1 in some sequence, so 2 and 3 are marked and A B remains,
    // returning 2.
    for (std::size_t k = 1; k < n; ++k)
        if (std::memcmp(bytes(order[k - 1]), bytes(order[k]), sizeof(gl::Instance)) == 0)
            copy[order[k]] = any = true;
    if (!any) return n;
    std::size_t kept = 0;
    // kept never passes k, so no instance is overwritten before it has been read.
    for (std::size_t k = 0; k < n; ++k)
        if (!copy[k]) instances[first + kept++] = instances[first + k];
    instances.resize(first + kept);
    return kept;
}

}  // namespace

// Size on screen in pixels of a sphere at a given depth. With proj[1][1] = 2, radius 1, depth 10
// and 1000 pixels of height it is 1 * 2 / 10 * 0.5 * 1000 = 100. At or behind the camera the
// division means nothing, so the answer is infinity, larger than any threshold.
float gl::ProjectedRadius(const gl::View& view, float radius, float depth) {
    if (depth <= 1e-4f) return std::numeric_limits<float>::infinity();
    return radius * view.proj[1][1] / depth * 0.5f * view.pixelHeight;
}

// Turns the world into batches, each a range (first, count) of the one shared instances array:
// first the camera's batches, then the shadow casters'. A null shadowVolume gathers no casters.
// All the per-frame lists are emptied here, so anything else that appends to them has to run later
// in the frame.
void Renderer::Impl::CollectMeshes(const RenderWorld& world, const gl::Frustum* shadowVolume) {
    instances.clear();
    opaque.clear();
    transparentMeshes.clear();
    casters.clear();
    transparent.clear();
    vertices.clear();
    immediates.clear();
    billboards.clear();
    billboardGroups.clear();

    std::vector<gl::MeshItem>& items = meshItems;
    items.clear();
    casterItems.clear();
    for (const MeshRenderer* r : world.meshRenderers()) {
        if (!r->visible() || r->mesh()->indices().empty()) continue;
        const glm::mat4 model = r->transform().localToWorldMatrix();
        const float scale = MaxScale(model);
        // A mesh scaled to almost nothing covers no pixels. It is left out before both the caster
        // and the view test, and does not count as culled.
        if (scale < 1e-6f) continue;
        const glm::vec3 centre = glm::vec3(model * glm::vec4(r->mesh()->boundsCenter(), 1.0f));
        const float radius = r->mesh()->boundingRadius() * scale;
        // Whatever lies outside the light's box would be clipped from the map anyway.
        if (shadowVolume && r->castShadows() && shadowVolume->SphereInside(centre, radius))
            casterItems.push_back({&r->shadowMesh(), !r->material()->doubleSided() && !r->shadowFacesLight(),
                                   r->shadowFacesLight(), model});
        // Only the camera's list is cut here. A mesh out of view may already have joined the
        // casters above, since its shadow can still fall into view.
        if (!view.SphereVisible(centre, radius)) {
            ++stats.culled;
            continue;
        }
        const float depth = glm::dot(centre - view.position, view.forward);
        const std::shared_ptr<Mesh>& mesh = r->detailLevels().empty()
                                                ? r->mesh()
                                                : r->MeshForPixels(gl::ProjectedRadius(view, radius, depth));
        // Items keep the addresses of the shared_ptrs, not copies, so those must stay where they
        // are until the batches below are built. The white colour is neutral: DrawMeshBatch takes
        // the material's colour for these.
        items.push_back({&mesh,
                         &r->material(),
                         r->material()->renderQueue(),
                         r->receiveShadows(),
                         false,
                         depth,
                         {model, glm::vec4(1.0f)}});
    }
    for (const ParticleSystem* ps : world.particleSystems()) {
        if (!ps->visible() || !ps->mesh() || ps->mesh()->indices().empty()) continue;
        // Systems without a material share this one, so their particles fall into one batch when
        // they also use the same mesh.
        const std::shared_ptr<Material>& material = ps->material() ? ps->material() : particleMaterial;
        for (const Particle& p : ps->particles()) {
            const float size = ps->SizeOf(p);
            if (size < 1e-5f) continue;
            const glm::vec3 at = ps->WorldPositionOf(p);
            const glm::mat4 model = glm::scale(
                glm::rotate(glm::translate(glm::mat4(1.0f), at), glm::radians(p.rotation), kParticleSpinAxis),
                glm::vec3(size));
            // Particles carry their colour in the instance, receive no shadows and never join the
            // casters. They are not tested against the view either.
            items.push_back({&ps->mesh(),
                             &material,
                             material->renderQueue(),
                             false,
                             true,
                             glm::dot(at - view.position, view.forward),
                             {model, ps->ColorOf(p)}});
            ++stats.particles;
        }
    }

    // Equal keys become neighbours for the loop below. Being stable, the sort leaves items with
    // the same key in the order they were collected.
    std::stable_sort(items.begin(), items.end(),
                     [](const gl::MeshItem& a, const gl::MeshItem& b) { return KeyOf(a) < KeyOf(b); });
    for (std::size_t i = 0; i < items.size();) {
        const gl::MeshItem& head = items[i];
        const bool blended = head.queue >= Material::kQueueTransparent;
        std::size_t end = i + 1;
        // Only opaque items are merged. Five alike make one batch of 5 when opaque but five
        // batches of 1 when blended, so that each blended surface has a distance of its own to be
        // ordered by.
        if (!blended)
            while (end < items.size() && KeyOf(items[end]) == KeyOf(head)) ++end;
        gl::MeshBatch batch{*head.mesh,          *head.material, head.queue,       head.receiveShadows,
                            head.instanceColors, head.distance,  instances.size(), end - i};
        for (std::size_t k = i; k < end; ++k) {
            instances.push_back(items[k].instance);
            // A batch counts as near as its nearest instance, which is what the front to back sort
            // goes by.
            batch.distance = std::min(batch.distance, items[k].distance);
        }
        // KeepDistinct shortens the array itself, so the next batch starts right after the
        // survivors. Blended items skip it because each overlapping copy adds to the pixel.
        if (!blended) batch.count = KeepDistinct(instances, batch.first, distinctOrder);
        stats.instances += static_cast<int>(batch.count);
        if (blended) {
            // The size taken here is the index the batch gets in the push below, so the two pushes
            // must stay in this order.
            transparent.push_back({head.queue, gl::TransparentItem::Kind::Surface, batch.distance,
                                   static_cast<int>(transparentMeshes.size()), -1, -1});
            transparentMeshes.push_back(std::move(batch));
        } else {
            opaque.push_back(std::move(batch));
        }
        i = end;
    }
    // Front to back within a queue, so near objects hide far ones early.
    std::stable_sort(opaque.begin(), opaque.end(), [](const gl::MeshBatch& a, const gl::MeshBatch& b) {
        return a.queue != b.queue ? a.queue < b.queue : a.distance < b.distance;
    });

    // The shadow pass needs nothing of the material beyond culling, so casters of different
    // materials but the same shadow mesh can share a batch.
    auto casterKey = [](const gl::CasterItem& c) {
        return std::make_tuple((*c.mesh)->id(), c.cullBackFaces, c.facesLight);
    };
    std::stable_sort(
        casterItems.begin(), casterItems.end(),
        [&](const gl::CasterItem& a, const gl::CasterItem& b) { return casterKey(a) < casterKey(b); });
    for (std::size_t i = 0; i < casterItems.size();) {
        std::size_t end = i + 1;
        while (end < casterItems.size() && casterKey(casterItems[end]) == casterKey(casterItems[i])) ++end;
        gl::MeshBatch batch;
        batch.mesh = *casterItems[i].mesh;
        batch.cullBackFaces = casterItems[i].cullBackFaces;
        batch.facesLight = casterItems[i].facesLight;
        batch.first = instances.size();
        // One colour for all lets KeepDistinct compare poses alone: a red and a blue copy of one
        // mesh at the same pose leave a single caster.
        for (std::size_t k = i; k < end; ++k) instances.push_back({casterItems[k].model, glm::vec4(1.0f)});
        batch.count = KeepDistinct(instances, batch.first, distinctOrder);
        casters.push_back(std::move(batch));
        i = end;
    }

    // Batches refer to instances by position, so the upload waits until the last copies are
    // dropped, and no batch may be drawn before it.
    instanceStreams->Upload(instances);
}

// Covers the view from the camera out to shadowDistance with a sphere set half that far ahead. For
// a distance of 40 the radius is 20 and the centre 20 in front, reaching from 0 to 40 along the
// view. The view must be filled in first.
void Renderer::Impl::FitShadows(const DirectionalLight& light) {
    const float radius = light.shadowDistance() * 0.5f;
    shadowMap->Fit(light.direction(), view.position + view.forward * radius, radius);
}

void Renderer::Impl::DrawShadows() {
    shadowMap->BeginDraw();
    shadow.Use();
    shadow.Set("uLightViewProj", shadowMap->lightViewProj());
    shadow.Set("uLightRight", shadowMap->lightRight());
    shadow.Set("uLightUp", shadowMap->lightUp());
    shadow.Set("uTowardsLight", shadowMap->towardsLight());
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the light, more on steep slopes, so that a lit surface
    // does not shadow itself through rounding.
    glPolygonOffset(1.5f, 3.0f);
    // A closed one-sided mesh keeps its nearest depth in its faces towards the light, so the faces
    // away from it need not reach the map (the light's view is left-handed like the camera's).
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    for (const gl::MeshBatch& batch : casters) {
        if (batch.cullBackFaces)
            glEnable(GL_CULL_FACE);
        else
            glDisable(GL_CULL_FACE);
        shadow.Set("uFaceLight", batch.facesLight ? 1 : 0);
        // Get may upload and then leaves no VAO bound, so it comes before the bind. BindInstances
        // alters the bound VAO, so it comes after, and for every batch, as batches of one mesh
        // share a VAO.
        const gl::GpuMesh& g = cache->Get(batch.mesh);
        glBindVertexArray(g.vao);
        cache->BindInstances(batch.first);
        glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(batch.count));
        CountDraw(g.indexCount / 3, static_cast<int>(batch.count), true);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Sets what stays the same for the whole frame. It has to run before DrawMeshBatch, which adds
// only the uniforms of a batch and reads shadowsOn. Passing shadows as true requires a light,
// since its strength is read without a check.
void Renderer::Impl::SetLitFrameUniforms(const RenderSettings& settings, const DirectionalLight* light,
                                         bool shadows) {
    shadowsOn = shadows;
    lit.Use();
    lit.Set("uViewProj", view.viewProj);
    lit.Set("uCameraPos", view.position);
    // Without a light the direction is still a valid unit vector, while the black colour below
    // keeps it from adding light.
    lit.Set("uLightDir",
            light ? glm::normalize(light->direction()) : glm::normalize(glm::vec3(0.3f, -1.0f, 0.4f)));
    lit.Set("uLightColor", light ? light->color() * light->intensity() : glm::vec3(0.0f));
    lit.Set("uAmbientSky", settings.ambientSkyColor);
    lit.Set("uAmbientGround", settings.ambientGroundColor);
    // 0 means no fog, so the enum's values move up by one: a mode stored as 0 is sent as 1.
    lit.Set("uFogMode", settings.fog ? static_cast<int>(settings.fogMode) + 1 : 0);
    lit.Set("uFogParams", glm::vec3(settings.fogStartDistance, settings.fogEndDistance, settings.fogDensity));
    lit.Set("uFogColor", glm::vec3(settings.fogColor));
    lit.Set("uShadowMatrix", shadowMap->lightViewProj());
    lit.Set("uShadowNormalOffset", shadowMap->texelWorld() * 1.5f);
    lit.Set("uShadowStrength", shadows ? light->shadowStrength() : 0.0f);
    lit.Set("uShadowTexel", glm::vec2(1.0f / static_cast<float>(shadowMap->size())));
    lit.Set("uTexture", 0);
    lit.Set("uShadowMap", 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap->texture());
    // DrawMeshBatch binds its textures without choosing a unit, so unit 0 must be active again or
    // it would replace the shadow map.
    glActiveTexture(GL_TEXTURE0);
}

void Renderer::Impl::DrawMeshBatch(const gl::MeshBatch& batch) {
    const Material& m = *batch.material;
    lit.Set("uColor", batch.instanceColors ? glm::vec4(1.0f) : m.color());
    lit.Set("uEmission", m.emission());
    lit.Set("uGloss", m.glossiness());
    lit.Set("uRim", m.rim());
    lit.Set("uLit", m.shading() == Material::Shading::Lit ? 1 : 0);
    lit.Set("uReceiveShadows", shadowsOn && batch.receiveShadows ? 1 : 0);
    // TextureOf binds the texture only when it uploads it, so the bind here is needed for a cached
    // one.
    glBindTexture(GL_TEXTURE_2D, TextureOf(m.texture()));
    if (m.doubleSided()) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
    }
    // With colour writes off the mesh still goes through the depth test and can write depth, so it
    // can hide things without showing itself. The mask is opened again at the end, or later draws
    // and clears would lose their colour.
    const GLboolean color = m.colorWrite() ? GL_TRUE : GL_FALSE;
    glColorMask(color, color, color, color);
    const gl::GpuMesh& g = cache->Get(batch.mesh);
    glBindVertexArray(g.vao);
    cache->BindInstances(batch.first);
    glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.count));
    CountDraw(g.indexCount / 3, static_cast<int>(batch.count), false);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void Renderer::Impl::DrawOpaque() {
    // Our triangles wind clockwise seen from the front (left-handed world; see Mesh.h).
    glFrontFace(GL_CW);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    lit.Use();
    for (const gl::MeshBatch& batch : opaque) DrawMeshBatch(batch);
}

}  // namespace engine
