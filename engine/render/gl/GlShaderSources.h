#pragma once

namespace Engine::GlShaderSources {

// Uniforms named with a leading underscore, and keyword uniforms in capitals, are filled from
// the shader globals; the ones starting with "u" are the renderer's own.

/// Lit and unlit surfaces: sun, soft shadows, ambient, fog and colour grading.
extern const char* const SurfaceVertex;
extern const char* const SurfaceFragment;
/// Depth only, from the sun's point of view.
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
