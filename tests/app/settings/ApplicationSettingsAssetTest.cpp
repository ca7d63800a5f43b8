#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/GameServices.h"
#include "app/settings/ApplicationSettingsAsset.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "tests/engine/support/TempFolder.h"

namespace {

Engine::ApplicationSettings ReadFrom(const std::filesystem::path& assets) {
    Engine::Runtime runtime;
    Engine::Resources resources(runtime, assets);
    Larkspindle::RegisterAllTypes(resources.GetTypeRegistry());
    return Larkspindle::ApplicationSettingsAsset::Read(resources, runtime.GetLog());
}

}  // namespace

TEST(ApplicationSettingsAsset, TestersModeIsOffForPlayersAndOnWhereTheSettingSaysSo) {
    EXPECT_FALSE(ReadFrom(LARKSPINDLE_ASSETS_DIR).testersMode) << "the shipped setting";
    struct Case {
        const char* json;
        bool testers;
    };
    for (
        const Case& c : {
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
