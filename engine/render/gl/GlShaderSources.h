#pragma once
#include <string>
#include <string_view>

namespace Engine::GlShaderSources {

// The sources below are written once in the subset that GLSL 3.30 and GLSL ES 3.00 share,
// without a version line: the back end puts the one its context speaks in front.

/// The version line, and on ES the precision statements, that a source starts with.
std::string_view Preamble(bool es);
/// A complete source for desktop GL or ES: the preamble, then `defines` ("#define NAME value"
/// lines), then `body`.
std::string Compose(bool es, std::string_view defines, const char* body);

/// Vertex attribute locations of the surface and shadow programs: the mesh's, then the ones
/// each instance of a batch brings.
enum AttributeLocation : unsigned {
    PositionAttribute = 0,
    NormalAttribute = 1,
    UvAttribute = 2,
    ModelAttribute = 3,         // mat4: 3 to 6
    NormalMatrixAttribute = 7,  // mat3: 7 to 9
    ColorAttribute = 10,
    TilingAndShadowsAttribute = 11,
};

// Uniforms named with a leading underscore, and keyword uniforms in capitals, are filled from
// the shader globals; the ones starting with "u" are the renderer's own.

/// Lit and unlit surfaces, drawn instanced: sun, soft shadows (SHADOW_FILTER_TAPS per side,
/// SHADOW_FILTER_SPACING texels apart), ambient, fog and colour grading (COLOR_GRADING 0 leaves
/// its lookups out of the program).
extern const char* const SurfaceVertex;
extern const char* const SurfaceFragment;
/// Depth only, from the sun's point of view, drawn instanced like the surfaces.
extern const char* const ShadowVertex;
extern const char* const ShadowFragment;
/// The sky gradient behind everything.
extern const char* const SkyVertex;
extern const char* const SkyFragment;
/// Camera-facing particles and trail ribbons with vertex colours.
extern const char* const EffectVertex;
extern const char* const EffectFragment;
/// UI quads: shapes, fills and images in screen pixels.
extern const char* const UiVertex;
extern const char* const UiFragment;

}  // namespace Engine::GlShaderSources
