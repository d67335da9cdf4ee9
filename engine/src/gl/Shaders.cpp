#include "gl/Shaders.h"

namespace engine::gl::shaders {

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

const char* const kShadowFragment = R"(
void main() {}
)";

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

}  // namespace engine::gl::shaders
