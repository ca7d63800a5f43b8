/*
 * Maps a GL renderer string or a settings name to one of two fixed quality presets. ForRenderer
 * asks IsSoftwareRenderer, which lowercases the string and looks for known CPU rasteriser names as
 * whole words; a string without one gets the high preset. Named compares its argument exactly, so
 * "Low" with a capital yields nothing.
 */
#include "engine/render/RenderQuality.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <fmt/format.h>

namespace Engine {

namespace {

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

}  // namespace

RenderQuality RenderQuality::Low() {
    // The values fill the struct by position, so they must follow the order in which its fields
    // are declared.
    return {"low", 1, 1024, 2, 1.0f};
}

RenderQuality RenderQuality::High() {
    return {"high", 4, 2048, 5, 1.25f};
}

bool RenderQuality::IsSoftwareRenderer(std::string_view renderer) {
    // Mesa's CPU rasterisers, and the generic names drivers without a GPU report.
    constexpr std::array<std::string_view, 5> software{"llvmpipe", "softpipe", "swrast",
                                                       "software rasterizer", "swr"};
    const std::string lowered = Lowered(renderer);
    // "swrast" shows why both word ends are tested: "swr" is found at 0, but the character after
    // it is 'a', so that entry fails and the "swrast" entry matches instead.
    return std::any_of(software.begin(), software.end(), [&](std::string_view name) {
        const size_t at = lowered.find(name);
        if (at == std::string::npos) return false;
        // Whole words only: "swr" must not match inside another name.
        const auto isWordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)); };
        const bool startsWord = at == 0 || !isWordChar(lowered[at - 1]);
        const size_t end = at + name.size();
        // The size test comes first, so a name that ends the string never indexes past it.
        const bool endsWord = end == lowered.size() || !isWordChar(lowered[end]);
        return startsWord && endsWord;
    });
}

RenderQuality RenderQuality::ForRenderer(std::string_view renderer) {
    return IsSoftwareRenderer(renderer) ? Low() : High();
}

std::optional<RenderQuality> RenderQuality::Named(std::string_view name) {
    if (name == "low") return Low();
    if (name == "high") return High();
    return std::nullopt;
}

std::string RenderQuality::Describe() const {
    return fmt::format("{}: {} sample{}, {} shadow map, {}x{} shadow filter", name, multisamples,
                       multisamples == 1 ? "" : "s", shadowMapSize, shadowFilterTaps,
                       shadowFilterTaps);
}

}  // namespace Engine
