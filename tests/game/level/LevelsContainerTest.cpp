/*
 * Loads a LevelsContainer from catalogue text put together for each case and checks whether it is
 * accepted or refused. A case supplies the JSON for the levels, the random pool and the size
 * range; the test writes them into an asset file, loads it and compares the error text. One case
 * is playable, which shows that the checks do not refuse everything.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "game/level/LevelsContainer.h"
#include "game/level/RegisterLevelTypes.h"
#include "tests/engine/resources/AssetFolder.h"

using ::testing::HasSubstr;

namespace {

// A catalogue the game cannot play is refused when it loads, naming the file, the field and
// the reason; before, it hung in the random draw or crashed in a frame.
struct CatalogueFault {
    // Doubles as the test's name in the suite, so it must be unique and made of letters, digits or
    // underscores.
    const char* what;
    // This and the next two are raw JSON pasted into the file as they stand, so each must be a
    // complete JSON value.
    const char* levels;
    const char* pool;
    const char* range;
    // A part of the expected error text, or null when the catalogue must load without an error.
    const char* message;
};

class LevelsContainerLoad : public ::testing::TestWithParam<CatalogueFault> {};

}  // namespace

TEST_P(LevelsContainerLoad, RefusesAnUnplayableCatalogueWithTheFieldAndTheReason) {
    const CatalogueFault& fault = GetParam();
    TestSupport::AssetFolder assets;
    assets.Write("Settings/LevelsContainer",
                 std::string(R"({"type": "LevelsContainer", "levels": )") + fault.levels +
                     R"(, "allStagesPath": )" + fault.pool + R"(, "randomLevelsInfo": )" +
                     fault.range + "}");
    Engine::Runtime runtime;
    auto& resources =
        runtime.AddModule(std::make_unique<Engine::Resources>(runtime, assets.Root()));
    Bowling::RegisterLevelTypes(resources.GetTypeRegistry());
    try {
        resources.Load<Bowling::LevelsContainer>("Settings/LevelsContainer");
        // Reached only when the load did not throw, which is right for the playable case alone.
        if (fault.message) ADD_FAILURE() << "loaded";
    } catch (const Engine::ResourceError& error) {
        // A null message means that no error was expected. The test stops here, before the null
        // pointer could be used as text.
        ASSERT_NE(fault.message, nullptr) << error.what();
        EXPECT_THAT(error.what(), HasSubstr("Settings/LevelsContainer.json: LevelsContainer: "));
        EXPECT_THAT(error.what(), HasSubstr(fault.message));
    }
}

// Each refused case breaks one rule, so its message can be tied to it. The limit counts distinct
// stages: a pool of S/A, S/B, S/A has three entries but only two stages, so a maximum of 3 is
// refused, while the playable case has two stages and a maximum of 2. Paths that leave the assets
// folder, by going up or by being absolute, are refused in levels and pool alike, and the message
// gives the index of the entry.
INSTANTIATE_TEST_SUITE_P(
    Faults, LevelsContainerLoad,
    ::testing::Values(
        CatalogueFault{"Playable", R"([{"stagesPath": ["S/A"]}])", R"(["S/A", "S/B"])",
                       R"({"MinStagesCount": 1, "MaxStagesCount": 2})", nullptr},
        CatalogueFault{"NoLevels", "[]", R"(["S/A"])",
                       R"({"MinStagesCount": 1, "MaxStagesCount": 1})",
                       "field 'levels': the catalogue has no levels"},
        CatalogueFault{"LevelWithoutStages", R"([{"stagesPath": ["S/A"]}, {"stagesPath": []}])",
                       R"(["S/A"])", R"({"MinStagesCount": 1, "MaxStagesCount": 1})",
                       "field 'levels[1].stagesPath': a level needs at least one stage"},
        CatalogueFault{"RangeLargerThanThePool", R"([{"stagesPath": ["S/A"]}])",
                       R"(["S/A", "S/B", "S/A"])", R"({"MinStagesCount": 2, "MaxStagesCount": 3})",
                       "field 'randomLevelsInfo.MaxStagesCount': 3 is more than the 2 distinct "
                       "stages of allStagesPath"},
        CatalogueFault{"EmptyPool", R"([{"stagesPath": ["S/A"]}])", "[]",
                       R"({"MinStagesCount": 1, "MaxStagesCount": 1})",
                       "1 is more than the 0 distinct stages"},
        CatalogueFault{"RangeBackwards", R"([{"stagesPath": ["S/A"]}])", R"(["S/A", "S/B"])",
                       R"({"MinStagesCount": 2, "MaxStagesCount": 1})",
                       "field 'randomLevelsInfo.MaxStagesCount': 1 is below MinStagesCount 2"},
        CatalogueFault{"RangeBelowOne", R"([{"stagesPath": ["S/A"]}])", R"(["S/A"])",
                       R"({"MinStagesCount": 0, "MaxStagesCount": 1})",
                       "field 'randomLevelsInfo.MinStagesCount': 0 is below 1"},
        CatalogueFault{"LevelStageOutsideTheAssets", R"([{"stagesPath": ["S/A", "../../etc/x"]}])",
                       R"(["S/A"])", R"({"MinStagesCount": 1, "MaxStagesCount": 1})",
                       "field 'levels[0].stagesPath[1]': stage path '../../etc/x' is outside the "
                       "assets folder"},
        CatalogueFault{"PoolStageOutsideTheAssets", R"([{"stagesPath": ["S/A"]}])",
                       R"(["S/A", "/etc/passwd"])", R"({"MinStagesCount": 1, "MaxStagesCount": 1})",
                       "field 'allStagesPath[1]': stage path '/etc/passwd' is outside"}),
    [](const auto& info) { return std::string(info.param.what); });
