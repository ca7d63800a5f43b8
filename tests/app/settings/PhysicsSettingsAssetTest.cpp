#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/GameServices.h"
#include "app/settings/PhysicsSettingsAsset.h"
#include "engine/core/Runtime.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"
#include "game/targets/skittles/Skittle.h"
#include "tests/engine/support/TempFolder.h"

namespace {

Engine::PhysicsSettings ReadFrom(const std::filesystem::path& assets) {
    Engine::Runtime runtime;
    Engine::Resources resources(runtime, assets);
    Larkspindle::RegisterAllTypes(resources.GetTypeRegistry());
    return Larkspindle::PhysicsSettingsAsset::Read(resources, runtime.GetLog());
}

void WriteSetting(const std::filesystem::path& assets, const std::string& json) {
    std::filesystem::create_directories(assets / "Settings");
    std::ofstream(assets / "Settings" / "Physics.json") << json;
}

}  // namespace

TEST(PhysicsSettingsAsset, TheShippedSettingLetsGoOfPinsOnlyWellPastTheKnockedOffDrop) {
    const Engine::PhysicsSettings settings = ReadFrom(LARKSPINDLE_ASSETS_DIR);
    // A pin counts as knocked off long before it leaves the simulation, so no verdict changes.
    EXPECT_GE(settings.fallDepth, 5 * Bowling::Skittle::OffStageDrop);
    EXPECT_LT(settings.sleepTime, Engine::PhysicsSettings{}.sleepTime);
}

TEST(PhysicsSettingsAsset, MissingSettingGivesTheEngineDefaults) {
    EngineTests::TempFolder assets;
    const Engine::PhysicsSettings settings = ReadFrom(assets.Path());
    EXPECT_EQ(settings.fallDepth, Engine::PhysicsSettings{}.fallDepth);
    EXPECT_EQ(settings.sleepTime, Engine::PhysicsSettings{}.sleepTime);
}

TEST(PhysicsSettingsAsset, OutOfRangeValuesAreAnAssetError) {
    for (const char* json :
         {R"({"type": "PhysicsSettings", "fallDepth": -1.0, "sleepTime": 0.5})",
          R"({"type": "PhysicsSettings", "fallDepth": 20.0, "sleepTime": 0.0})",
          R"({"type": "PhysicsSettings", "fallDepth": 20.0, "sleepTime": 30.0})"}) {
        SCOPED_TRACE(json);
        EngineTests::TempFolder assets;
        WriteSetting(assets.Path(), json);
        EXPECT_THROW(ReadFrom(assets.Path()), Engine::ResourceError);
    }
}
