/*
 * Creates and clones materials with ids drawn from one atomic counter, and holds glossiness and
 * rim within 0 to 1 when they are set.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
std::uint64_t NextMaterialId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
}  // namespace

Material::Material(std::string name, const glm::vec4& color)
    : name_(std::move(name)), color_(color), id_(NextMaterialId()) {}

std::shared_ptr<Material> Material::Create(std::string name, const glm::vec4& color) {
    return std::make_shared<Material>(std::move(name), color);
}

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(*this);
    // Replaces whatever id the copy brought along, so that the clone and its source can be told
    // apart.
    copy->id_ = NextMaterialId();
    return copy;
}

void Material::SetGlossiness(float g) {
    glossiness_ = std::clamp(g, 0.0f, 1.0f);
}
void Material::SetRim(float r) {
    rim_ = std::clamp(r, 0.0f, 1.0f);
}

}  // namespace engine
