#pragma once
#include <string>

#include "engine/platform/ApplicationInfo.h"
#include "engine/resources/Asset.h"
#include "engine/window/Window.h"

namespace Engine {
class Log;
class Resources;
}  // namespace Engine

namespace Larkspindle {

/// The game's identity on the platform, a designer setting: the application identifier
/// (attribution, cross-promotion and the store address all use it) and whether the player
/// allows ad tracking unless the command line says otherwise, the graphics API the window
/// draws with ("gl" or "gles") unless the command line asks for ES, and whether testers' tools
/// show.
class ApplicationSettingsAsset : public Engine::Asset {
  public:
    static constexpr const char* ResourcePath = "Settings/Application";

    std::string identifier;
    bool advertisingTrackingAllowed = true;
    std::string graphicsApi = "gl";
    bool testers = false;

    static void DescribeFields(auto& fields) {
        fields.Field("identifier", &ApplicationSettingsAsset::identifier);
        fields.Field("advertisingTrackingAllowed",
                     &ApplicationSettingsAsset::advertisingTrackingAllowed);
        fields.Field("graphicsApi", &ApplicationSettingsAsset::graphicsApi);
        fields.Field("testers", &ApplicationSettingsAsset::testers);
    }

    /// The engine's start-up facts with this setting's identifier and tracking switch. Assets
    /// without the setting (the engine's demos) give the defaults, logged; a setting without an
    /// identifier throws ResourceError.
    static Engine::ApplicationSettings Read(Engine::Resources& resources, Engine::Log& log);

    /// The graphics API the setting names; desktop GL for assets without the setting. Any
    /// other value than "gl" or "gles" throws ResourceError.
    static Engine::GraphicsApi ReadGraphicsApi(Engine::Resources& resources);
};

}  // namespace Larkspindle
