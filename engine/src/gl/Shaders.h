#pragma once

namespace engine::gl::shaders {

// Vertex layouts. Meshes: 0 position, 1 normal, 2 uv; instances: 3..6 model matrix columns,
// 7 colour. Billboards: 0 corner; instances 1 position + size, 2 colour, 3 rotation.
// Immediate quads and ribbons: 0 position, 1 uv, 2 colour.
extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kBackdropVertex;
extern const char* const kBackdropFragment;
extern const char* const kBillboardVertex;
extern const char* const kImmediateVertex;
extern const char* const kImmediateFragment;
// The frame's edges smoothed from its own colours, for frames drawn without multisampling:
// drawn as one screen triangle (kBackdropVertex) over the drawn frame (uFrame, uTexel).
extern const char* const kEdgeSmoothFragment;

}  // namespace engine::gl::shaders
