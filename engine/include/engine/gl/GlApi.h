#pragma once
// The one GL header of the engine: OpenGL 3.3 core on the desktop (through epoxy), OpenGL ES 3.0
// (WebGL2) in the browser. The renderer keeps to the calls both have.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
