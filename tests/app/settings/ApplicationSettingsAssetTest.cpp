/*
 * Checks how the application settings are read from an asset folder, in particular the graphics
 * API and the testers mode. Two helpers build a runtime and resources over a given folder and call
 * the matching reader. The tests point them at the shipped assets or at temporary folders holding
 * a hand-written Settings/Application.json.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "app/GameServices.h"
#include "app/settings/ApplicationSettingsAsset.h"
#include "engine/core/Runtime.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"
#include "tests/engine/support/TempFolder.h"

namespace {

// Reads the complete settings. The runtime and resources last only for this call, so the result is
// returned by value and no state passes from one read to the next.
Engine::ApplicationSettings ReadFrom(const std::filesystem::path& assets) {
    Engine::Runtime runtime;
    Engine::Resources resources(runtime, assets);
    // The types are registered before anything is read, so the asset's type name can be resolved.
    Larkspindle::RegisterAllTypes(resources.GetTypeRegistry());
    return Larkspindle::ApplicationSettingsAsset::Read(resources, runtime.GetLog());
}

// Reads the graphics API alone, through a separate entry point that needs no log.
Engine::GraphicsApi ReadApiFrom(const std::filesystem::path& assets) {
    Engine::Runtime runtime;
    Engine::Resources resources(runtime, assets);
    Larkspindle::RegisterAllTypes(resources.GetTypeRegistry());
    return Larkspindle::ApplicationSettingsAsset::ReadGraphicsApi(resources);
}

// One settings file and what reading its API must give.
struct ApiCase {
    const char* json;
    std::optional<Engine::GraphicsApi> api;  // nothing: the setting is an asset error
};

}  // namespace

TEST(ApplicationSettingsAsset, GraphicsApiNamesDesktopGlOrEsAndNothingElse) {
    using Engine::GraphicsApi;
    // Leaving the setting out means desktop GL, but a value that is present must match exactly:
    // "gles" is accepted and "GLES" is an error, not a fallback to the default.
    const ApiCase cases[] = {
        {R"({"type": "ApplicationSettings", "identifier": "a.b"})", GraphicsApi::OpenGl},
        {R"({"type": "ApplicationSettings", "identifier": "a.b", "graphicsApi": "gl"})",
         GraphicsApi::OpenGl},
        {R"({"type": "ApplicationSettings", "identifier": "a.b", "graphicsApi": "gles"})",
         GraphicsApi::OpenGlEs},
        {R"({"type": "ApplicationSettings", "identifier": "a.b", "graphicsApi": "GLES"})",
         std::nullopt},
        {R"({"type": "ApplicationSettings", "identifier": "a.b", "graphicsApi": ""})",
         std::nullopt},
    };
    for (const ApiCase& item : cases) {
        SCOPED_TRACE(item.json);
        // A new folder for each case, so no file from an earlier case can be read.
        EngineTests::TempFolder assets;
        std::filesystem::create_directories(assets / "Settings");
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the read below.
        std::ofstream(assets / "Settings" / "Application.json") << item.json;
        if (item.api) {
            EXPECT_EQ(ReadApiFrom(assets.Path()), *item.api);
        } else {
            // A bad value has to throw; falling back quietly to desktop GL would fail here.
            EXPECT_THROW(ReadApiFrom(assets.Path()), Engine::ResourceError);
        }
    }
}

TEST(ApplicationSettingsAsset, AssetsWithoutTheSettingDrawWithDesktopGl) {
    // The folder is empty, without even a Settings directory. A missing file counts as the default
    // and, unlike a bad value, does not throw.
    EngineTests::TempFolder assets;
    EXPECT_EQ(ReadApiFrom(assets.Path()), Engine::GraphicsApi::OpenGl);
}

TEST(ApplicationSettingsAsset, TheShippedGameDrawsWithDesktopGlByDefault) {
    EXPECT_EQ(ReadApiFrom(LARKSPINDLE_ASSETS_DIR), Engine::GraphicsApi::OpenGl);
}

TEST(ApplicationSettingsAsset, TestersModeIsOffForPlayersAndOnWhereTheSettingSaysSo) {
    // Guards the shipped file itself: turning testers mode on there makes this fail.
    EXPECT_FALSE(ReadFrom(LARKSPINDLE_ASSETS_DIR).testersMode) << "the shipped setting";
    struct Case {
        const char* json;
        bool testers;
    };
    for (
        const Case& c : {
            // Without a "testers" entry the mode is off; it has to be asked for with true.
            Case{R"({"type": "ApplicationSettings", "identifier": "com.example.a"})", false},
            Case{
                R"({"type": "ApplicationSettings", "identifier": "com.example.a", "testers": true})",
                true},
        }) {
        EngineTests::TempFolder assets;
        std::filesystem::create_directories(assets.Path() / "Settings");
        std::ofstream(assets.Path() / "Settings" / "Application.json") << c.json;
        EXPECT_EQ(ReadFrom(assets.Path()).testersMode, c.testers) << c.json;
    }
}
