/*
 * Reads the physics setting through the asset reader, from the shipped assets or from a temporary
 * folder holding JSON written by the test, and checks what comes out. Plain values are compared on
 * the returned settings, while layer contacts are checked by building a PhysicsWorld from them and
 * asking which pairs it ignores. Values the reader rejects must surface as a ResourceError.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/GameServices.h"
#include "app/settings/PhysicsSettingsAsset.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/resources/Json.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"
#include "game/targets/skittles/Skittle.h"
#include "tests/engine/support/TempFolder.h"

namespace {

Engine::PhysicsSettings ReadFrom(const std::filesystem::path& assets) {
    Engine::Runtime runtime;
    Engine::Resources resources(runtime, assets);
    // Registered before the read, because the setting file names its type.
    Larkspindle::RegisterAllTypes(resources.GetTypeRegistry());
    return Larkspindle::PhysicsSettingsAsset::Read(resources, runtime.GetLog());
}

void WriteSetting(const std::filesystem::path& assets, const std::string& json) {
    std::filesystem::create_directories(assets / "Settings");
    // The temporary stream closes at the end of the statement, so the text is written out before a
    // read, and a second call replaces the earlier file.
    std::ofstream(assets / "Settings" / "Physics.json") << json;
}

}  // namespace

TEST(PhysicsSettingsAsset, TheShippedSettingLetsGoOfPinsOnlyWellPastTheKnockedOffDrop) {
    const Engine::PhysicsSettings settings = ReadFrom(LARKSPINDLE_ASSETS_DIR);
    // A pin counts as knocked off long before it leaves the simulation, so no verdict changes.
    EXPECT_GE(settings.fallDepth, 5 * Bowling::Skittle::OffStageDrop);
    // A strict comparison: if the setting were not found, the engine defaults would come back and
    // this would fail.
    EXPECT_LT(settings.sleepTime, Engine::PhysicsSettings{}.sleepTime);
}

TEST(PhysicsSettingsAsset, MissingSettingGivesTheEngineDefaults) {
    EngineTests::TempFolder assets;
    const Engine::PhysicsSettings settings = ReadFrom(assets.Path());
    EXPECT_EQ(settings.fallDepth, Engine::PhysicsSettings{}.fallDepth);
    EXPECT_EQ(settings.sleepTime, Engine::PhysicsSettings{}.sleepTime);
}

TEST(PhysicsSettingsAsset, OutOfRangeValuesAreAnAssetError) {
    // Each entry breaks one value and keeps the other acceptable: a negative depth, a zero sleep
    // time, then a sleep time of 30.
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

TEST(PhysicsSettingsAsset, ALayerListedMeetsOnlyTheLayersItNames) {
    EngineTests::TempFolder assets;
    WriteSetting(assets.Path(), R"({"type": "PhysicsSettings", "fallDepth": 20.0, "sleepTime": 0.5,
        "layerContacts": [{"layer": 9, "meets": [8, 9]}, {"layer": 4, "meets": -1}]})");
    const Engine::PhysicsWorld world(ReadFrom(assets.Path()));
    for (int other = 0; other < 32; ++other) {
        SCOPED_TRACE(other);
        // Layer 9 lists 8 and 9, so it ignores the other 30 layers. Layer 4 accepts every layer
        // with -1, yet the pair 4 and 9 is still ignored: one side leaving the other out is
        // enough.
        EXPECT_EQ(world.GetIgnoreLayerCollision(9, other), other != 8 && other != 9);
        EXPECT_EQ(world.GetIgnoreLayerCollision(4, other), other == 9);  // only through 9's list
    }
    // Replaces the first file; layer 40 lies outside the 0 to 31 checked above.
    WriteSetting(assets.Path(), R"({"type": "PhysicsSettings", "fallDepth": 20.0, "sleepTime": 0.5,
        "layerContacts": [{"layer": 40, "meets": [8]}]})");
    EXPECT_THROW(ReadFrom(assets.Path()), Engine::ResourceError);
}

TEST(PhysicsSettingsAsset, TheDancersTriggerWaitsForTheBallAlone) {
    // Its own bones stand inside it; the shipped layers keep every tick from testing them.
    const Engine::PhysicsWorld world(ReadFrom(LARKSPINDLE_ASSETS_DIR));
    const Engine::Json dancer = Engine::Json::parse(
        std::ifstream(std::filesystem::path(LARKSPINDLE_ASSETS_DIR) / "Figures/EnemyTrigger.json"));
    const Engine::Json ball = Engine::Json::parse(
        std::ifstream(std::filesystem::path(LARKSPINDLE_ASSETS_DIR) / "Ball/Ball.json"));
    // A template without a layer entry counts as layer 0.
    const int triggerLayer = dancer["template"].value("layer", 0);
    const int ballLayer = ball["template"].value("layer", 0);
    EXPECT_FALSE(world.GetIgnoreLayerCollision(triggerLayer, ballLayer));
    EXPECT_TRUE(world.GetIgnoreLayerCollision(triggerLayer, 0)) << "the bones' layer";
}
