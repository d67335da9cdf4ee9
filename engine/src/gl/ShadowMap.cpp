/*
 * Owns a square depth texture and the framebuffer that renders into it, and works out the light's
 * matrix for it. In a frame, Fit sets the matrix and light axes, BeginDraw binds and clears the
 * map, and the casters are then drawn with lightViewProj. Every member that calls GL needs the
 * context current, the destructor included.
 */
#include "gl/ShadowMap.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace engine::gl {

namespace {
int Clamped(int size) {
    return std::clamp(size, 256, 4096);
}
}  // namespace

ShadowMap::ShadowMap(int size) : size_(Clamped(size)) {
    Allocate();
}

void ShadowMap::Resize(int size) {
    // Compares the clamped size, so asking for 8192 with a 4096 map keeps the texture. After a
    // real change Fit must run again, because texelWorld_ and the matrix were derived from the old
    // size.
    if (Clamped(size) == size_) return;
    glDeleteFramebuffers(1, &fbo_);
    glDeleteTextures(1, &depth_);
    size_ = Clamped(size);
    Allocate();
}

void ShadowMap::Allocate() {
    glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size_, size_, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The lit shader reads this through a sampler2DShadow, which needs comparison mode: a fetch
    // returns 1 where the point is no farther than the stored depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    glDrawBuffers(0, nullptr);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &fbo_);
    glDeleteTextures(1, &depth_);
}

void ShadowMap::Fit(const glm::vec3& lightDirection, const glm::vec3& centre, float radius) {
    const glm::vec3 d = glm::normalize(lightDirection);
    const glm::vec3 up = std::abs(d.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // The eye stays at the origin, so light-space coordinates depend on the direction alone and
    // the texel grid stands still while the centre moves.
    const glm::mat4 view = glm::lookAtLH(glm::vec3(0.0f), d, up);
    texelWorld_ = 2.0f * radius / static_cast<float>(size_);
    lightRight_ = glm::vec3(view[0][0], view[1][0], view[2][0]);
    lightUp_ = glm::vec3(view[0][1], view[1][1], view[2][1]);
    towardsLight_ = -d;
    glm::vec3 c = glm::vec3(view * glm::vec4(centre, 1.0f));
    // With radius 20 and size 2048 a texel is about 0.0195 units, so 0.05 snaps down to 0.039.
    c.x = std::floor(c.x / texelWorld_) * texelWorld_;
    c.y = std::floor(c.y / texelWorld_) * texelWorld_;
    // Reach well behind the region towards the light so tall casters still cast.
    const glm::mat4 proj = glm::orthoLH(c.x - radius, c.x + radius, c.y - radius, c.y + radius,
                                        c.z - radius * 3.0f, c.z + radius);
    lightViewProj_ = proj * view;
}

// Leaves the framebuffer and viewport set; the caller must restore both. The clear has no effect
// while depth writes are masked off.
void ShadowMap::BeginDraw() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, size_, size_);
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace engine::gl
