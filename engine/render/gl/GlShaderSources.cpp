/*
 * Holds the GLSL for five programs (surfaces, shadow depth, sky, effects and UI) and joins it into
 * complete sources. Compose puts the version text first, the defines next and the body last, an
 * order that lets defines override the defaults a body sets with #ifndef. Vertex and fragment
 * bodies of a pair must agree on the names and types of what they pass on, and the surface and
 * shadow inputs must keep the locations in AttributeLocation.
 */
#include "engine/render/gl/GlShaderSources.h"

namespace Engine::GlShaderSources {

// GLSL accepts only white space and comments before the version directive, so this text has to
// lead the source.
std::string_view Preamble(bool es) {
    // GLSL ES has no default precision for floats in fragment shaders nor for shadow samplers;
    // highp everywhere keeps depth comparisons and fog as exact as on the desktop.
    if (es) {
        return "#version 300 es\n"
               "precision highp float;\n"
               "precision highp int;\n"
               "precision highp sampler2D;\n"
               "precision highp sampler2DShadow;\n";
    }
    return "#version 330 core\n";
}

// Each define needs its closing newline, or the last one would swallow the body's first line. With
// "#define COLOR_GRADING 0\n", SurfaceFragment skips its own default of 1 and drops the grading
// code.
std::string Compose(bool es, std::string_view defines, const char* body) {
    std::string text(Preamble(es));
    text += defines;
    text += body;
    return text;
}

const char* const SurfaceVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
// Per instance: one surface of a batch that shares mesh, texture and shading.
layout(location = 3) in mat4 iModel;
layout(location = 7) in mat3 iNormalMatrix;
layout(location = 10) in vec4 iColor;
layout(location = 11) in vec3 iTilingAndShadows;
uniform mat4 uView;
uniform mat4 uProjection;
uniform mat4 uLightViewProjection;
out vec3 vNormal;
out vec2 vUv;
out vec4 vLightSpace;
out float vViewDepth;
flat out vec4 vColor;
flat out vec2 vTiling;
flat out int vReceiveShadows;
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    vNormal = normalize(iNormalMatrix * aNormal);
    vUv = aUv;
    vColor = iColor;
    vTiling = iTilingAndShadows.xy;
    vReceiveShadows = iTilingAndShadows.z > 0.5 ? 1 : 0;
    vLightSpace = uLightViewProjection * world;
    vec4 eye = uView * world;
    vViewDepth = -eye.z;
    gl_Position = uProjection * eye;
}
)";

// Points outside the shadow map count as sunlit. Five taps run from -2 to 2, reaching 2.5 texels
// at spacing 1.25, and their 25 results are averaged; the bias grows at grazing light to keep
// surfaces from shadowing themselves. Unlit surfaces skip the light but still get fog, then
// grading. In a 16-colour strip, blue 0.5 gives 7.5, an even mix of slices 7 and 8; the half-texel
// offsets keep red and green from bleeding into a neighbouring slice.
const char* const SurfaceFragment = R"(#ifndef SHADOW_FILTER_TAPS
#define SHADOW_FILTER_TAPS 5
#endif
#ifndef SHADOW_FILTER_SPACING
#define SHADOW_FILTER_SPACING 1.25
#endif
#ifndef COLOR_GRADING
#define COLOR_GRADING 1
#endif
in vec3 vNormal;
in vec2 vUv;
in vec4 vLightSpace;
in float vViewDepth;
flat in vec4 vColor;
flat in vec2 vTiling;
flat in int vReceiveShadows;
uniform sampler2D uMainTexture;
uniform int uLit;
uniform int uShadowsEnabled;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;
uniform vec4 _ShadowColor;
uniform vec4 _SelfShadowColor;
uniform vec4 _FogColor;
uniform float _FogStart;
uniform float _FogLength;
uniform int SCREENSPACE_FOG;
#if COLOR_GRADING
uniform sampler2D _ColorGrade_LUT;
uniform int _CustomLut;
uniform int _LutColors;
#endif
out vec4 fragColor;

float Sunlit(float facing) {
    vec3 p = vLightSpace.xyz / vLightSpace.w * 0.5 + 0.5;
    if (p.z >= 1.0 || p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0) return 1.0;
    float bias = mix(0.0025, 0.0006, facing);
    float sum = 0.0;
    // N x N taps of filtered comparisons around the point: a soft edge a few texels wide.
    const int n = SHADOW_FILTER_TAPS;
    const float first = -0.5 * float(n - 1);
    for (int x = 0; x < n; ++x) {
        for (int y = 0; y < n; ++y) {
            vec2 offset = (vec2(x, y) + first) * uShadowTexel * SHADOW_FILTER_SPACING;
            sum += texture(uShadowMap, vec3(p.xy + offset, p.z - bias));
        }
    }
    return sum / float(n * n);
}

#if COLOR_GRADING
vec3 Grade(vec3 color) {
    // A strip of N slices N x N wide: blue picks the slice, red and green the texel in it.
    float n = float(max(_LutColors, 2));
    vec3 c = clamp(color, 0.0, 1.0) * (n - 1.0);
    float slice = floor(c.b);
    float next = min(slice + 1.0, n - 1.0);
    vec2 inSlice = vec2((c.r + 0.5) / (n * n), (c.g + 0.5) / n);
    vec3 low = texture(_ColorGrade_LUT, inSlice + vec2(slice / n, 0.0)).rgb;
    vec3 high = texture(_ColorGrade_LUT, inSlice + vec2(next / n, 0.0)).rgb;
    return mix(low, high, c.b - slice);
}
#endif

void main() {
    vec4 albedo = vColor * texture(uMainTexture, vUv * vTiling);
    vec3 color = albedo.rgb;
    if (uLit == 1) {
        vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
        float facing = max(dot(n, -uLightDirection), 0.0);
        float sunlit = (uShadowsEnabled == 1 && vReceiveShadows == 1) ? Sunlit(facing) : 1.0;
        vec3 lit = albedo.rgb * (uAmbient + uLightColor * facing);
        // Sides turned from the sun take the self-shadow tint, ground in cast shadow the
        // shadow tint: the stylised look keeps both coloured rather than black.
        float turnedAway = 1.0 - smoothstep(0.0, 0.35, facing);
        color = mix(lit, albedo.rgb * _SelfShadowColor.rgb, turnedAway);
        color = mix(color, albedo.rgb * _ShadowColor.rgb, (1.0 - sunlit) * (1.0 - turnedAway));
    }
    if (SCREENSPACE_FOG == 1) {
        float fog = clamp((vViewDepth - _FogStart) / max(_FogLength, 0.0001), 0.0, 1.0);
        color = mix(color, _FogColor.rgb, fog);
    }
#if COLOR_GRADING
    if (_CustomLut == 1) color = Grade(color);
#endif
    fragColor = vec4(color, albedo.a);
}
)";

// Reads the model matrix from the same location as SurfaceVertex, and must apply the same light
// matrix for the depths to be comparable.
const char* const ShadowVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 iModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * iModel * vec4(aPosition, 1.0); }
)";

// Depth is written without any shader output, so the body stays empty.
const char* const ShadowFragment = R"(void main() {}
)";

// Needs no vertex attributes: ids 0, 1 and 2 give (-1,-1), (3,-1) and (-1,3). Depth lands on the
// far plane at 1.0, so a strict less-than test against a buffer cleared to 1 would reject the sky.
const char* const SkyVertex = R"(out vec2 vNdc;
void main() {
    // One triangle that covers the screen.
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vNdc = corner * 2.0 - 1.0;
    gl_Position = vec4(vNdc, 1.0, 1.0);
}
)";

const char* const SkyFragment = R"(in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform int uGradient;
uniform vec3 uTopColor;
uniform vec3 uHorizonColor;
uniform vec3 uBottomColor;
uniform float uExponent;
out vec4 fragColor;
void main() {
    if (uGradient == 0) {
        fragColor = vec4(uTopColor, 1.0);
        return;
    }
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - uCameraPosition);
    float up = direction.y;
    vec3 color = up >= 0.0 ? mix(uHorizonColor, uTopColor, pow(up, max(uExponent, 0.01)))
                           : mix(uHorizonColor, uBottomColor, sqrt(-up));
    fragColor = vec4(color, 1.0);
}
)";

// Positions arrive in world space, and location 1 is a colour here, not the normal that surfaces
// keep there.
const char* const EffectVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uView;
uniform mat4 uProjection;
out vec4 vColor;
out vec2 vUv;
void main() {
    vColor = aColor;
    vUv = aUv;
    gl_Position = uProjection * uView * vec4(aPosition, 1.0);
}
)";

const char* const EffectFragment = R"(in vec4 vColor;
in vec2 vUv;
uniform int uDisc;
out vec4 fragColor;
void main() {
    float alpha;
    if (uDisc == 1) {
        alpha = 1.0 - smoothstep(0.6, 1.0, length(vUv * 2.0 - 1.0));
    } else {
        float across = abs(vUv.y * 2.0 - 1.0);
        alpha = 1.0 - across * across;
    }
    if (alpha <= 0.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * alpha);
}
)";

// Ids 0 to 3 give the corners in triangle strip order. Pixel y runs upwards: on an 800 x 600
// screen, pixel (200, 150) maps to (-0.5, -0.5).
const char* const UiVertex = R"(uniform vec4 uRect;
uniform vec2 uScreenSize;
out vec2 vUv;
void main() {
    vec2 corner = vec2(gl_VertexID & 1, (gl_VertexID >> 1) & 1);
    vUv = corner;
    vec2 pixel = uRect.xy + corner * uRect.zw;
    gl_Position = vec4(pixel / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Shapes yield a signed distance in pixels, negative inside, which becomes a one-pixel soft edge.
// The radial fill starts down, right, up or left for origins 0 to 3; from up, clockwise 0.25 shows
// the upper right quarter. Empty and full amounts return early, since an amount of 0 would still
// pass pixels at angle 0.
const char* const UiFragment = R"(in vec2 vUv;
uniform vec4 uRect;
uniform vec4 uColor;
uniform int uShape;         // 0 rectangle, 1 rounded rectangle, 2 circle
uniform float uCornerRadius;
uniform int uFill;          // 0 simple, 1 horizontal, 2 radial 360
uniform float uFillAmount;
uniform int uFillClockwise;
uniform int uFillOrigin;
uniform int uHasImage;
uniform sampler2D uImage;
uniform vec4 uImageRegion;
out vec4 fragColor;

const float TwoPi = 6.28318530718;

float ShapeCoverage(vec2 p, vec2 size) {
    vec2 centre = size * 0.5;
    if (uShape == 1) {
        float r = min(uCornerRadius, min(size.x, size.y) * 0.5);
        vec2 q = abs(p - centre) - (centre - vec2(r));
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
        return clamp(0.5 - d, 0.0, 1.0);
    }
    if (uShape == 2) {
        // The ellipse that fills the rectangle (a circle when it is square). Its implicit
        // value over its gradient is close to the distance from the edge in pixels.
        vec2 radii = max(centre, vec2(0.0001));
        vec2 q = (p - centre) / radii;
        float k = length(q);
        float slope = length(q / radii);
        float d = slope > 0.0 ? (k - 1.0) * k / slope : -min(radii.x, radii.y);
        return clamp(0.5 - d, 0.0, 1.0);
    }
    return 1.0;
}

float FillCoverage(vec2 p, vec2 size) {
    if (uFill == 0) return 1.0;
    if (uFillAmount <= 0.0) return 0.0;
    if (uFillAmount >= 1.0) return 1.0;
    if (uFill == 1) {
        float edge = uFillAmount * size.x;
        float x = uFillOrigin == 1 ? size.x - p.x : p.x;
        return clamp(edge - x + 0.5, 0.0, 1.0);
    }
    vec2 v = p - size * 0.5;
    vec2 start = uFillOrigin == 1 ? vec2(1.0, 0.0)
               : uFillOrigin == 2 ? vec2(0.0, 1.0)
               : uFillOrigin == 3 ? vec2(-1.0, 0.0)
                                  : vec2(0.0, -1.0);
    // Clockwise angle from the origin direction, with y up.
    float clockwise = atan(-(start.x * v.y - start.y * v.x), dot(start, v));
    if (clockwise < 0.0) clockwise += TwoPi;
    float angle = uFillClockwise == 1 ? clockwise : mod(TwoPi - clockwise, TwoPi);
    return angle <= uFillAmount * TwoPi ? 1.0 : 0.0;
}

void main() {
    vec2 size = uRect.zw;
    vec2 p = vUv * size;
    vec4 color = uColor;
    if (uHasImage == 1) color *= texture(uImage, uImageRegion.xy + vUv * uImageRegion.zw);
    color.a *= ShapeCoverage(p, size) * FillCoverage(p, size);
    if (color.a <= 0.0) discard;
    fragColor = color;
}
)";

}  // namespace Engine::GlShaderSources
