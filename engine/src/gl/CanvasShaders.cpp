/*
 * Draws the canvas's quads on the GPU, as one vertex and one fragment stage held in raw strings.
 * The vertex stage turns frame pixels into clip space and passes the rest on; the fragment stage
 * branches on the mode in vShape.w, comparing with halves between the whole numbers. Images and
 * plain quads get their edge from a signed distance in pixels, balls are shaded as spheres on a
 * flat quad, and text comes from a distance field. Outputs of the first string and inputs of the
 * second must agree in name and type, and the attribute locations must agree with how CanvasVertex
 * is bound.
 */
#include "gl/CanvasShaders.h"

namespace engine::gl::shaders {

// Pixel (0, 0) lands on clip (-1, -1) and uScreen on (1, 1), with y up on both sides, so nothing
// is flipped. On an 800 by 600 frame, position (400, 150) gives x = 400 / 800 * 2 - 1 = 0 and y =
// 150 / 600 * 2 - 1 = -0.5. W stays 1, so uv, colour and local position are interpolated linearly
// over the screen. Shape, fill and outline are flat: each triangle takes them from one of its
// vertices, so the vertices of a quad must carry the same values or its two halves would be drawn
// differently.
const char* const kCanvasVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aShape;
layout(location = 5) in vec4 aFill;
layout(location = 6) in vec4 aOutline;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
flat out vec4 vShape;
flat out vec4 vFill;
flat out vec4 vOutline;
void main() {
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vShape = aShape;
    vFill = aFill;
    vOutline = aOutline;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// vShape: half size and corner radius in pixels, mode (0 image, 1 text, 2 ball, 3 plain:
// colour only). vFill: radial
// on, fill amount, text outline threshold; for a ball its gloss, rim and yaw (radians), with its
// emission in vOutline. vLocal: pixels from the rectangle's centre. A ball is lit by the same
// terms as the lit mesh shader, in the camera's axes (x right, y up, z into the screen).
const char* const kCanvasFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
flat in vec4 vShape;
flat in vec4 vFill;
flat in vec4 vOutline;
uniform sampler2D uTexture;  // the sprite of images and balls
uniform sampler2D uFont;     // the glyphs of text
uniform vec3 uBallLight;
uniform vec3 uBallLightColor;
uniform vec3 uBallUp;
uniform vec3 uBallSky;
uniform vec3 uBallGround;
out vec4 fragColor;
const float kTau = 6.28318530718;
const float kPi = 3.14159265359;

vec4 Ball() {
    float radius = vShape.x;
    vec2 p = vLocal / radius;
    float w = max(length(fwidth(vLocal)) * 0.70710678, 1e-4);
    float coverage = clamp(0.5 + (radius - length(vLocal)) / w, 0.0, 1.0);
    vec3 N = normalize(vec3(p, -sqrt(max(1.0 - dot(p, p), 0.0))));
    // The sphere mesh's own mapping: u around the up axis, v from the top pole down.
    float c = cos(vFill.z), s = sin(vFill.z);
    vec3 o = vec3(c * N.x + s * N.z, N.y, -s * N.x + c * N.z);
    float u = atan(o.z, o.x) / kTau;
    if (u < 0.0) u += 1.0;
    float v = 1.0 - acos(clamp(o.y, -1.0, 1.0)) / kPi;
    vec4 base = vColor * textureLod(uTexture, vec2(u, v), 0.0);
    vec3 L = -uBallLight;
    vec3 V = vec3(0.0, 0.0, -1.0);
    float ndl = max(dot(N, L), 0.0);
    vec3 ambient = mix(uBallGround, uBallSky, dot(N, uBallUp) * 0.5 + 0.5);
    float wrap = max((dot(N, L) + 0.3) / 1.3, 0.0);
    vec3 diffuse = uBallLightColor * mix(wrap, ndl, 0.5);
    vec3 H = normalize(L + V);
    float gloss = vFill.x;
    float spec = pow(max(dot(N, H), 0.0), mix(6.0, 90.0, gloss)) * gloss * 0.7 * step(0.0, dot(N, L));
    float rim = pow(1.0 - max(dot(N, V), 0.0), 3.0) * vFill.y;
    vec3 rgb = base.rgb * (ambient + diffuse) + uBallLightColor * spec + rim * (uBallSky * 0.5 + 0.5);
    rgb += vOutline.rgb;  // emission
    return vec4(rgb, base.a * coverage);
}

float RoundedBox(vec2 p, vec2 halfSize, float r) {
    vec2 q = abs(p) - halfSize + vec2(r);
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

void main() {
    // Both sampled here, outside the branches, so that their mip levels come from whole quads.
    vec4 sprite = texture(uTexture, vUv);
    vec4 glyph = texture(uFont, vUv);
    if (vShape.w < 0.5 || vShape.w > 2.5) {
        vec4 c = (vShape.w > 2.5 ? vec4(1.0) : sprite) * vColor;
        float d = RoundedBox(vLocal, vShape.xy, vShape.z);
        if (vFill.x > 0.5 && vFill.y < 1.0) {
            // Clockwise from twelve o'clock; distances along the arc to the sector's two edges.
            float angle = atan(vLocal.x, vLocal.y);
            if (angle < 0.0) angle += kTau;
            float r = length(vLocal);
            float inside = min((vFill.y * kTau - angle) * r, angle * r);
            d = max(d, -inside);
        }
        float w = max(length(fwidth(vLocal)) * 0.70710678, 1e-4);
        fragColor = vec4(c.rgb, c.a * clamp(0.5 - d / w, 0.0, 1.0));
    } else if (vShape.w > 1.5) {
        fragColor = Ball();
    } else {
        float d = glyph.r;
        float w = max(fwidth(d) * 0.7, 1e-3);
        float fill = smoothstep(0.5 - w, 0.5 + w, d);
        float outlineAt = vFill.z;
        float edge = outlineAt > 0.0 ? smoothstep(0.5 - outlineAt - w, 0.5 - outlineAt + w, d) : 0.0;
        vec4 outline = vec4(vOutline.rgb, vOutline.a * edge * vColor.a);
        vec4 text = vec4(vColor.rgb, vColor.a * fill);
        float a = text.a + outline.a * (1.0 - text.a);
        vec3 rgb = a > 0.0 ? (text.rgb * text.a + outline.rgb * outline.a * (1.0 - text.a)) / a : text.rgb;
        fragColor = vec4(rgb, a);
    }
}
)";

}  // namespace engine::gl::shaders
