/*
 * Turns one designer asset into the engine's start-up settings and the window's graphics API,
 * through two independent reads of the same resource. A missing asset gives defaults, while a
 * present one with a bad value throws ResourceError. Each read checks just the field it needs, so
 * an empty identifier fails Read but not ReadGraphicsApi.
 */
#include "app/settings/ApplicationSettingsAsset.h"

#include "engine/log/Log.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"

namespace Larkspindle {

Engine::ApplicationSettings ApplicationSettingsAsset::Read(Engine::Resources& resources,
                                                           Engine::Log& log) {
    // Asking first keeps a missing asset, which is allowed, apart from one that is present but
    // wrong.
    if (!resources.Exists(ResourcePath)) {
        // Only the engine's own scenes run without the game's assets; they need no identity.
        log.Info("no {}.json among the assets: the application runs without an identifier",
                 ResourcePath);
        return {};
    }
    const auto asset = resources.Load<ApplicationSettingsAsset>(ResourcePath);
    if (asset->identifier.empty()) {
        throw Engine::ResourceError(std::string(ResourcePath) + ".json: \"identifier\" is empty");
    }
    Engine::ApplicationSettings settings;
    settings.identifier = asset->identifier;
    settings.advertisingTrackingAllowed = asset->advertisingTrackingAllowed;
    settings.testersMode = asset->testers;
    return settings;
}

Engine::GraphicsApi ApplicationSettingsAsset::ReadGraphicsApi(Engine::Resources& resources) {
    if (!resources.Exists(ResourcePath)) return Engine::GraphicsApi::OpenGl;
    const std::string& api = resources.Load<ApplicationSettingsAsset>(ResourcePath)->graphicsApi;
    // The match is exact and case-sensitive: "gles" gives OpenGlEs, but "GL" or an empty string
    // reaches the throw.
    if (api == "gl") return Engine::GraphicsApi::OpenGl;
    if (api == "gles") return Engine::GraphicsApi::OpenGlEs;
    throw Engine::ResourceError(std::string(ResourcePath) + ".json: \"graphicsApi\" is \"" + api +
                                "\", expected \"gl\" or \"gles\"");
}

}  // namespace Larkspindle
