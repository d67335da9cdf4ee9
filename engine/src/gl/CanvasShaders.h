#pragma once

namespace engine::gl::shaders {

// The screen canvas: rounded boxes by signed distance, horizontal and radial fills, sprites
// and distance-field text, in frame pixels. GLSL ES 3.00 rules (see GlShader.cpp).
extern const char* const kCanvasVertex;
extern const char* const kCanvasFragment;

}  // namespace engine::gl::shaders
