#pragma once
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

// Draws a mesh with a material at its object's transform. Rules:
// - Drawn while isActiveAndEnabled() and both mesh and material are set; hide it with
//   SetEnabled(false) (the object keeps running).
// - The material is shared, not copied: SetMaterial(shared) makes this renderer follow every
//   change of `shared`; SetMaterial(material()->Clone()) gives it a look of its own.
// - Renderers with the same mesh and material are drawn together (instanced), so many copies
//   cost a few draw calls.
// - Detail levels, when set, stand in for the mesh in the lit pass where it looks small: the
//   coarsest level whose `belowPixels` is above the mesh's projected radius is drawn. Bounds,
//   culling and the shadow pass keep to the mesh itself (or its shadow mesh).
// - With a one-sided material only the faces towards the light reach the shadow map: a closed
//   mesh casts as before, an open one casts where its front faces the light (make it
//   double-sided to cast from both sides).
// - A shadow mesh, when set, is drawn into the shadow map instead of the mesh: a coarser copy
//   casts the same blurred shadow for a fraction of the triangles.
// - With SetShadowFacesLight(true) the shadow mesh is turned square to the light about the
//   object's origin, at its largest scale, whatever the object's rotation; its x and z run across
//   the light's view, its y towards the light, and both its sides cast. A sphere's outline is the
//   same from every side, so a flat disc of its radius (MeshBuilder::Disc) casts its shadow with
//   a few triangles. The disc lies in the sphere's middle, so the sphere still shades its own far
//   half, as its faces towards the light did.
class MeshRenderer : public Component {
  public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
        : mesh_(std::move(mesh)), material_(std::move(material)) {}

    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    const std::shared_ptr<Mesh>& shadowMesh() const { return shadowMesh_ ? shadowMesh_ : mesh_; }
    void SetShadowMesh(std::shared_ptr<Mesh> mesh) { shadowMesh_ = std::move(mesh); }
    bool shadowFacesLight() const { return shadowFacesLight_; }
    void SetShadowFacesLight(bool on) { shadowFacesLight_ = on; }

    // Levels in any order; they are kept finest (largest `belowPixels`) first.
    void SetDetailLevels(std::vector<DetailLevel> levels);
    const std::vector<DetailLevel>& detailLevels() const { return detailLevels_; }
    // The mesh to draw when its bounding sphere's radius covers `radiusPixels` of the frame.
    const std::shared_ptr<Mesh>& MeshForPixels(float radiusPixels) const;

    bool castShadows() const { return castShadows_; }
    void SetCastShadows(bool on) { castShadows_ = on; }
    bool receiveShadows() const { return receiveShadows_; }

    bool visible() const { return isActiveAndEnabled() && mesh_ && material_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<Material> material_;
    std::shared_ptr<Mesh> shadowMesh_;
    std::vector<DetailLevel> detailLevels_;
    bool castShadows_ = true;
    bool shadowFacesLight_ = false;
    bool receiveShadows_ = true;
};

}  // namespace engine
