/*
 * Holds the GLSL source of the renderer's programs as string constants. A vertex string and a
 * fragment string are linked as a pair, so the names and types of one's outputs must match the
 * other's inputs: kBackdropVertex feeds vUv to both kBackdropFragment and kEdgeSmoothFragment, and
 * the vUv and vColor written by kBillboardVertex and kImmediateVertex fit kImmediateFragment. None
 * of the strings has a #version line, so one must be put in front before compiling. Attribute
 * locations are the contract with the vertex arrays, and a changed uniform name has to change in
 * the code that looks it up too.
 */
#include "gl/Shaders.h"

namespace engine::gl::shaders {

// The normal is divided by the squared column lengths and then multiplied by the model matrix,
// which leaves the rotation times one over the scale. With a scale of 2 along x, s2.x is 4, so the
// normal's x is divided by 4, doubled by the matrix and ends at half, as a stretched surface
// needs. This holds while the columns are perpendicular; a sheared matrix would tilt normals
// wrongly. The 1e-8 floor keeps an axis scaled to zero from dividing by zero.
const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aColor;
uniform mat4 uViewProj;
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    // Inverse-transpose of a rotation-and-scale matrix without the inverse.
    vec3 s2 = vec3(dot(model[0].xyz, model[0].xyz), dot(model[1].xyz, model[1].xyz), dot(model[2].xyz, model[2].xyz));
    vec3 n = normalize(mat3(model) * (aNormal / max(s2, vec3(1e-8))));
    vWorldPos = world.xyz;
    vNormal = n;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * world;
}
)";

// Points outside the shadow map, or past its far plane, count as lit, and shadows fade out over
// the outer sixteenth of the map so its border does not show: at p.x = 1/32 the fade is 0.5. Back
// faces flip the normal, so two-sided surfaces are lit from the side being seen. Full shadow
// removes the sun's diffuse and specular but at most 15% of the ambient. Emission is added before
// fog, so glowing things fade with distance too, and fog also applies when uLit is 0. Linear fog
// from 10 to 50 keeps half the colour at distance 30.
const char* const kLitFragment = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uGloss;
uniform float uRim;
uniform int uLit;
uniform sampler2D uTexture;
uniform vec3 uCameraPos;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform int uReceiveShadows;
uniform vec2 uShadowTexel;
uniform mat4 uShadowMatrix;
uniform float uShadowNormalOffset;
uniform int uFogMode;
uniform vec3 uFogParams;
uniform vec3 uFogColor;
out vec4 fragColor;

// The light's view of the point, pushed out along the vertex normal against acne. Both are
// affine, so this per pixel equals the per-vertex result interpolated, and the vertex stage
// carries four values fewer.
float ShadowVisibility() {
    vec4 shadowPos = uShadowMatrix * vec4(vWorldPos + vNormal * uShadowNormalOffset, 1.0);
    vec3 p = shadowPos.xyz / shadowPos.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float sum = 0.0;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            sum += texture(uShadowMap, vec3(p.xy + vec2(float(x), float(y)) * uShadowTexel * 1.25, p.z));
    vec2 edge = min(p.xy, 1.0 - p.xy);
    float fade = clamp(min(edge.x, edge.y) * 16.0, 0.0, 1.0);
    return mix(1.0, sum / 9.0, fade);
}

float FogFactor(float d) {
    if (uFogMode == 1) return clamp((uFogParams.y - d) / max(uFogParams.y - uFogParams.x, 1e-4), 0.0, 1.0);
    if (uFogMode == 2) return exp(-uFogParams.z * d);
    if (uFogMode == 3) { float k = uFogParams.z * d; return exp(-k * k); }
    return 1.0;
}

void main() {
    vec4 base = uColor * vColor * texture(uTexture, vUv);
    vec3 color = base.rgb;
    vec3 toCamera = uCameraPos - vWorldPos;
    if (uLit == 1) {
        vec3 N = normalize(vNormal);
        if (!gl_FrontFacing) N = -N;
        vec3 L = -uLightDir;
        vec3 V = normalize(toCamera);
        float ndl = max(dot(N, L), 0.0);
        float visible = uReceiveShadows == 1 ? ShadowVisibility() : 1.0;
        float lit = 1.0 - uShadowStrength * (1.0 - visible);
        vec3 ambient = mix(uAmbientGround, uAmbientSky, N.y * 0.5 + 0.5);
        // Soft wrap keeps the dark side from going flat.
        float wrap = max((dot(N, L) + 0.3) / 1.3, 0.0);
        vec3 diffuse = uLightColor * mix(wrap, ndl, 0.5) * lit;
        vec3 H = normalize(L + V);
        float spec = pow(max(dot(N, H), 0.0), mix(6.0, 90.0, uGloss)) * uGloss * 0.7 * lit * step(0.0, dot(N, L));
        float rim = pow(1.0 - max(dot(N, V), 0.0), 3.0) * uRim;
        color = base.rgb * (ambient * mix(0.85, 1.0, lit) + diffuse) + uLightColor * spec + rim * (uAmbientSky * 0.5 + 0.5);
    }
    color += uEmission;
    color = mix(uFogColor, color, FogFactor(length(toCamera)));
    fragColor = vec4(color, base.a);
}
)";

// Reads the same attribute locations as kLitVertex, so one mesh and instance layout serves both
// passes. With uFaceLight set, the instance's rotation is dropped: the mesh's own y axis is
// pointed towards the light, and its x and z axes are laid along the map, so a flat mesh in the xz
// plane casts its whole outline. The length of the longest matrix column becomes a uniform scale;
// scales of 1, 2 and 1 give s = 2. Otherwise the position must be computed as in the lit pass, or
// shadows part from their casters.
const char* const kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
uniform mat4 uLightViewProj;
uniform int uFaceLight;
uniform vec3 uLightRight;
uniform vec3 uLightUp;
uniform vec3 uTowardsLight;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    if (uFaceLight == 1) {
        // Square to the light at the object's origin and largest scale, whatever its rotation.
        float s = sqrt(max(max(dot(model[0].xyz, model[0].xyz), dot(model[1].xyz, model[1].xyz)),
                           dot(model[2].xyz, model[2].xyz)));
        vec3 turned = uLightRight * aPosition.x + uTowardsLight * aPosition.y + uLightUp * aPosition.z;
        world = vec4(model[3].xyz + turned * s, 1.0);
    }
    gl_Position = uLightViewProj * world;
}
)";

// Depth is written without any help from the fragment stage, and the shadow framebuffer has no
// colour attachment, so there is nothing to output.
const char* const kShadowFragment = R"(
void main() {}
)";

// Needs no vertex buffer, just a draw of three vertices. Ids 0, 1 and 2 give p = (0,0), (2,0) and
// (0,2), hence clip corners (-1,-1), (3,-1) and (-1,3); the parts outside the screen are clipped
// and vUv runs from 0 to 1 across what remains. Depth lands exactly on the far plane, so against a
// buffer cleared to 1 a GL_LESS test would reject it.
const char* const kBackdropVertex = R"(
out vec2 vUv;
void main() {
    // One triangle that covers the screen.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

const char* const kBackdropFragment = R"(
in vec2 vUv;
uniform int uMode;
uniform vec4 uTop;
uniform vec4 uBottom;
uniform sampler2D uTexture;
uniform vec2 uCoverScale;
uniform vec4 uTint;
out vec4 fragColor;
void main() {
    if (uMode == 0) {
        float t = smoothstep(0.0, 1.0, vUv.y);
        fragColor = vec4(mix(uBottom.rgb, uTop.rgb, t), 1.0);
    } else {
        vec2 uv = (vUv - 0.5) * uCoverScale + 0.5;
        vec4 c = texture(uTexture, vec2(uv.x, 1.0 - uv.y)) * uTint;
        fragColor = vec4(mix(uBottom.rgb, c.rgb, c.a), 1.0);
    }
}
)";

// Corners at plus and minus 0.5 give uvs from 0 to 1 and make aPositionSize.w the full side length
// in world units. The corner is rotated before it is spread along the camera's axes, while vUv
// comes from the unrotated corner, so the picture turns with the quad: a quarter turn takes corner
// (0.5, 0.5) to (-0.5, 0.5). aRotation reads just the first component of the instance's rotation
// vector.
const char* const kBillboardVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aPositionSize;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aRotation;
uniform mat4 uViewProj;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vUv;
out vec4 vColor;
void main() {
    float c = cos(aRotation), s = sin(aRotation);
    vec2 r = vec2(aCorner.x * c - aCorner.y * s, aCorner.x * s + aCorner.y * c) * aPositionSize.w;
    vec3 world = aPositionSize.xyz + uCameraRight * r.x + uCameraUp * r.y;
    vUv = aCorner + 0.5;
    vColor = aColor;
    gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// Positions arrive already in world space, so there is no model matrix and quads of different
// objects can share one draw. The colour is per vertex, which lets a ribbon fade along its length.
const char* const kImmediateVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Mode 0: texture times colour. Mode 1: signed-distance text with an optional outline.
const char* const kImmediateFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uMode;
uniform float uOutline;
uniform vec4 uOutlineColor;
out vec4 fragColor;
void main() {
    if (uMode == 0) {
        fragColor = texture(uTexture, vUv) * vColor;
    } else {
        float d = texture(uTexture, vUv).r;
        float w = max(fwidth(d) * 0.7, 1e-3);
        float fill = smoothstep(0.5 - w, 0.5 + w, d);
        float edge = uOutline > 0.0 ? smoothstep(0.5 - uOutline - w, 0.5 - uOutline + w, d) : 0.0;
        vec4 outline = vec4(uOutlineColor.rgb, uOutlineColor.a * edge * vColor.a);
        vec4 text = vec4(vColor.rgb, vColor.a * fill);
        float a = text.a + outline.a * (1.0 - text.a);
        vec3 rgb = a > 0.0 ? (text.rgb * text.a + outline.rgb * outline.a * (1.0 - text.a)) / a : text.rgb;
        fragColor = vec4(rgb, a);
    }
}
)";

// Smoothing comes from moving the final fetch a fraction of a texel across the edge, so uFrame
// must be filtered linearly. The contrast needed is 15% of the brightest luma nearby but at least
// 0.04: 0.15 beside white, 0.04 beside 0.2. The walk starts one texel out and takes up to ten
// steps of 1.5, so it sees 16 texels each way. With ends 2 and 6 texels away the offset is 0.5 -
// 2/8 = 0.25; midway between the ends it is 0. The lone-pixel term can raise the shift to 0.75 at
// most.
const char* const kEdgeSmoothFragment = R"(
in vec2 vUv;
uniform sampler2D uFrame;
uniform vec2 uTexel;
out vec4 fragColor;
float Luma(vec2 uv) { return dot(texture(uFrame, uv).rgb, vec3(0.299, 0.587, 0.114)); }
void main() {
    vec3 centre = texture(uFrame, vUv).rgb;
    float m = dot(centre, vec3(0.299, 0.587, 0.114));
    float n = Luma(vUv + vec2(0.0, uTexel.y)), s = Luma(vUv - vec2(0.0, uTexel.y));
    float e = Luma(vUv + vec2(uTexel.x, 0.0)), w = Luma(vUv - vec2(uTexel.x, 0.0));
    float lo = min(m, min(min(n, s), min(e, w)));
    float hi = max(m, max(max(n, s), max(e, w)));
    float range = hi - lo;
    // Flat and faint places (most of the frame) stay as they are.
    if (range < max(0.04, hi * 0.15)) {
        fragColor = vec4(centre, 1.0);
        return;
    }
    float ne = Luma(vUv + uTexel), sw = Luma(vUv - uTexel);
    float nw = Luma(vUv + vec2(-uTexel.x, uTexel.y)), se = Luma(vUv + vec2(uTexel.x, -uTexel.y));
    // An edge runs along x where the luma changes most up and down.
    float acrossY = 2.0 * abs(n + s - 2.0 * m) + abs(ne + se - 2.0 * e) + abs(nw + sw - 2.0 * w);
    float acrossX = 2.0 * abs(e + w - 2.0 * m) + abs(ne + nw - 2.0 * n) + abs(se + sw - 2.0 * s);
    bool alongX = acrossY >= acrossX;
    float before = alongX ? s : w, after = alongX ? n : e;
    vec2 across = alongX ? vec2(0.0, uTexel.y) : vec2(uTexel.x, 0.0);
    vec2 along = alongX ? vec2(uTexel.x, 0.0) : vec2(0.0, uTexel.y);
    bool towardsBefore = abs(before - m) >= abs(after - m);
    float other = towardsBefore ? before : after;
    if (towardsBefore) across = -across;
    // Walk along the edge, halfway into the neighbour's row, to where it ends on either side.
    float edge = 0.5 * (m + other);
    float gradient = 0.25 * abs(other - m);
    vec2 start = vUv + across * 0.5;
    vec2 a = start - along, b = start + along;
    float da = Luma(a) - edge, db = Luma(b) - edge;
    bool endA = abs(da) >= gradient, endB = abs(db) >= gradient;
    for (int i = 0; i < 10 && !(endA && endB); ++i) {
        if (!endA) { a -= along * 1.5; da = Luma(a) - edge; endA = abs(da) >= gradient; }
        if (!endB) { b += along * 1.5; db = Luma(b) - edge; endB = abs(db) >= gradient; }
    }
    float toA = alongX ? vUv.x - a.x : vUv.y - a.y;
    float toB = alongX ? b.x - vUv.x : b.y - vUv.y;
    bool nearerA = toA < toB;
    // Blend only on the side of the step the end's luma says the pixel belongs to.
    bool blends = ((nearerA ? da : db) < 0.0) != (m < edge);
    float offset = blends ? 0.5 - min(toA, toB) / (toA + toB) : 0.0;
    // Lone bright or dark pixels blend by their contrast with the neighbourhood.
    float average = (2.0 * (n + s + e + w) + ne + nw + se + sw) / 12.0;
    float lone = smoothstep(0.0, 1.0, clamp(abs(average - m) / range, 0.0, 1.0));
    float amount = max(offset, lone * lone * 0.75);
    fragColor = vec4(texture(uFrame, vUv + across * amount).rgb, 1.0);
}
)";

}  // namespace engine::gl::shaders
