// The blended states the driver is made to prepare in the first view, before play needs them.
#include <vector>

#include "gl/RendererImpl.h"

namespace engine {

void Renderer::Impl::PrepareBlendedStates() {
    if (blendedStatesPrepared) return;
    blendedStatesPrepared = true;
    // Bursts, glows and hints start mid-level, and the driver prepares each blended state the
    // first time something is drawn in it, a millisecond or so on the CPU: the first view draws
    // one billboard of no size and one triangle of no area, both without colour, in each state
    // the blended things take, so that cost comes before play. The soft dot stands for every
    // mipmapped sprite, the white square for the plain ones. The frame's figures stay the scene's.
    const RenderStats scene = stats;
    const glm::vec3 at = view.position + view.forward;
    billboardStreams->Upload(
        std::vector<gl::BillboardInstance>{{glm::vec4(at, 0.0f), glm::vec4(0.0f), glm::vec4(0.0f)}});
    const gl::ImmediateVertex point{at, glm::vec2(0.0f), glm::vec4(0.0f)};
    const gl::ImmediateVertex triangle[] = {point, point, point};
    glBindBuffer(GL_ARRAY_BUFFER, immediateVbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof triangle, triangle, GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    gl::ImmediateDraw draw;
    draw.count = 3;
    for (Material::Blend blend : {Material::Blend::Alpha, Material::Blend::Additive}) {
        DrawBillboards({TextureOf(softDot), blend, Material::kQueueTransparent, 0, 1});
        draw.blend = blend;
        for (bool depthTest : {true, false})
            for (GLuint texture : {TextureOf(white), TextureOf(softDot)}) {
                draw.depthTest = depthTest;
                draw.texture = texture;
                DrawImmediate(draw);
            }
    }
    if (fontReady) {
        draw.blend = Material::Blend::Alpha;
        draw.texture = font.texture();
        draw.mode = 1;
        for (bool depthTest : {true, false}) {
            draw.depthTest = depthTest;
            DrawImmediate(draw);
        }
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    stats = scene;
}

}  // namespace engine
