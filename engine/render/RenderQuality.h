#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// How much the GL back end spends on a frame. A software rasteriser (Mesa's llvmpipe or
/// softpipe) draws every sample and shadow tap on the CPU, so it gets the low settings; a GPU
/// gets the high ones.
struct RenderQuality {
    std::string name;
    /// Samples per pixel of the frame (1: no multisampling).
    int multisamples = 4;
    /// Width and height of the sun's shadow map in texels.
    int shadowMapSize = 2048;
    /// Shadow edges average taps x taps filtered lookups around each point...
    int shadowFilterTaps = 5;
    /// ...this many texels apart.
    float shadowFilterSpacing = 1.25f;

    /// No multisampling, a 1024 shadow map and a 2 x 2 filter that, on texels twice the size,
    /// softens edges about as far as the high filter does at a sixth of the lookups (a software
    /// rasteriser runs every lookup of every fragment).
    static RenderQuality Low();
    /// 4x multisampling, a 2048 shadow map and a 5 x 5 filter.
    static RenderQuality High();
    /// The settings for a GL renderer string (GL_RENDERER): low for software rasterisers.
    static RenderQuality ForRenderer(std::string_view renderer);
    /// Whether a GL renderer string names a software rasteriser.
    static bool IsSoftwareRenderer(std::string_view renderer);
    /// "low" or "high"; nothing for any other name.
    static std::optional<RenderQuality> Named(std::string_view name);
    /// What the settings are, for the log ("low: 1 sample, 1024 shadow map, 2x2 filter").
    std::string Describe() const;
};

}  // namespace Engine
