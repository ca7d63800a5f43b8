#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/resources/Json.h"
#include "tests/app/GameProcess.h"
#include "tests/engine/support/LocalHttpServer.h"
#include "tests/engine/support/ReadOnlyFolder.h"
#include "tests/engine/support/TempFolder.h"

using AppTests::Occurrences;
using AppTests::RunGameIn;
using EngineTests::TempFolder;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

/// A copy of the shipped assets that a test may damage.
std::filesystem::path CopyAssets(const TempFolder& folder) {
    // The copy lives in the test's temporary folder, so replacing a file in it leaves the shipped
    // assets as they were.
    const auto copy = folder / "assets";
    std::filesystem::copy(LARKSPINDLE_ASSETS_DIR, copy, std::filesystem::copy_options::recursive);
    return copy;
}

// Returns the progress record as text. It is JSON held in a string inside the preference file, so
// callers that want its members must parse the result a second time.
std::string StoredProgress(const std::filesystem::path& data) {
    const auto prefs = Engine::Json::parse(TempFolder::Read(data / "prefs.json"));
    return prefs["Progress"]["value"].get<std::string>();
}

// One autoplayed level with a fixed seed: enough to load the catalogue, play a stage and reach the
// point of saving.
std::vector<std::string> HeadlessPlay(const std::filesystem::path& assets,
                                      const std::filesystem::path& data) {
    return {"--headless", "--autoplay", "--levels", "1", "--seed", "3",
            "--assets",   assets.string(), "--data-dir", data.string()};
}

}  // namespace

TEST(LaunchFaults, CommandLineMistakesExitWithStatusTwoNamingWhatExists) {
    const struct {
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {
        {{"--scene", "Nowhere"}, "--scene: there is no scene 'Nowhere'; the scenes are: AnimatorDemo, Game, "},
        {{"--frames", "many"}, "--frames"},
        {{"--seed", "x"}, "--seed"},
        {{"--window", "wide"}, "--window: expected WxH"},
        {{"--unknown"}, "--unknown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        TempFolder folder;
        // These options are sound on their own, so the case's addition is the only mistake. It
        // goes last, which means `--frames` and its bad value come after a valid `--frames 1`, and
        // the later one must still be noticed.
        std::vector<std::string> arguments{"--headless", "--frames", "1", "--assets",
                                           LARKSPINDLE_ASSETS_DIR, "--data-dir",
                                           (folder / "data").string()};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const auto run = RunGameIn(folder, arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_THAT(run.err, HasSubstr(c.message));
    }
    TempFolder folder;
    // The folder `none` is never created, and the message has to repeat the path exactly as it was
    // given.
    const auto run = RunGameIn(folder, {"--headless", "--assets", (folder / "none").string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.err, HasSubstr("--assets: there is no folder '" + (folder / "none").string()));
}

// An unplayable catalogue stops the start with one message naming the file, the field and the
// reason, and a failure status; a missing stage, met in a frame, ends the run the same way.
TEST(LaunchFaults, DesignerFileFaultsEndTheRunWithOneMessageAndAStatus) {
    const struct {
        const char* what;
        // Each catalogue is sound apart from one fault. In the second, for example, allStagesPath
        // lists one stage while MaxStagesCount asks for 4, hence "4 is more than the 1 distinct
        // stages".
        const char* catalogue;
        const char* message;
    } cases[] = {
        {"no levels",
         R"({"type": "LevelsContainer", "levels": [], "allStagesPath": ["Stages/Stage_01"],
             "randomLevelsInfo": {"MinStagesCount": 1, "MaxStagesCount": 1}})",
         "Settings/LevelsContainer.json: LevelsContainer: field 'levels': the catalogue has no "
         "levels"},
        {"range larger than the pool",
         R"({"type": "LevelsContainer", "levels": [{"stagesPath": ["Stages/Stage_01"]}],
             "allStagesPath": ["Stages/Stage_01"],
             "randomLevelsInfo": {"MinStagesCount": 1, "MaxStagesCount": 4}})",
         "field 'randomLevelsInfo.MaxStagesCount': 4 is more than the 1 distinct stages"},
        {"stage outside the assets",
         R"({"type": "LevelsContainer", "levels": [{"stagesPath": ["../Stages/Stage_01"]}],
             "allStagesPath": ["Stages/Stage_01"],
             "randomLevelsInfo": {"MinStagesCount": 1, "MaxStagesCount": 1}})",
         "field 'levels[0].stagesPath[0]': stage path '../Stages/Stage_01' is outside the assets"},
        {"a stage file that is not there",
         R"({"type": "LevelsContainer", "levels": [{"stagesPath": ["Stages/Missing"]}],
             "allStagesPath": ["Stages/Stage_01"],
             "randomLevelsInfo": {"MinStagesCount": 1, "MaxStagesCount": 1}})",
         "Stages/Missing.json: file not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const auto assets = CopyAssets(folder);
        // Only the catalogue is replaced; the stage files beside it stay whole, so a failure can
        // be put down to this text.
        TempFolder::Write(assets / "Settings/LevelsContainer.json", c.catalogue);
        const auto run = RunGameIn(folder, HeadlessPlay(assets, folder / "data"));
        // The signal is checked apart from the status, so that a crash is told from an orderly
        // exit with a failure code.
        EXPECT_EQ(run.signal, 0) << "no abort, no crash";
        EXPECT_EQ(run.status, 1);
        // Exactly one occurrence: zero would mean that the fault went unexplained, two that it was
        // reported again on the way out.
        EXPECT_EQ(Occurrences(run.err, c.message), 1) << run.err;
    }
}

// A damaged progress record or preference file: the game starts, plays and saves a sound
// record; the damaged text is kept aside.
TEST(LaunchFaults, ADamagedProgressRecordOrPreferenceFileNeverLocksThePlayerOut) {
    const struct {
        const char* what;
        // A std::string because the last case is built at run time: 100,000 opening and as many
        // closing brackets, nested far deeper than a parser that recurses without a limit could
        // follow.
        std::string prefs;
        int level;  // the level index the record keeps
    } cases[] = {
        {"invalid record",
         R"({"Progress": {"type": "string", "value": "{\"_currentlevel\":"}})", 0},
        {"member of the wrong kind",
         R"({"Progress": {"type": "string", "value": "{\"_currentlevel\":\"7\",\"_coinsCount\":5}"}})",
         0},
        {"level out of range",
         R"({"Progress": {"type": "string", "value": "{\"_currentlevel\":2147483647,\"_coinsCount\":5}"}})",
         0},
        {"record of another type", R"({"Progress": {"type": "int", "value": 3}})", 0},
        {"100,000 deep file", std::string(100000, '[') + std::string(100000, ']'), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const auto data = folder / "data";
        // The damaged file has to be in place before the game's first start, so the test makes the
        // data folder itself.
        std::filesystem::create_directories(data);
        TempFolder::Write(data / "prefs.json", c.prefs);
        const auto run = RunGameIn(folder, HeadlessPlay(LARKSPINDLE_ASSETS_DIR, data));
        // This must hold before going on, since the record is parsed next and a failed run may not
        // have left a readable one.
        ASSERT_EQ(run.status, 0) << run.err;
        const auto stored = Engine::Json::parse(StoredProgress(data));
        // A lower bound, not an exact value: the run plays one level, and winning it may move the
        // index on, from 0 to 1.
        EXPECT_GE(stored["_currentlevel"].get<int>(), c.level);
        bool keptAside = false;
        for (const auto& entry : std::filesystem::directory_iterator(data)) {
            // Only the start of the name is compared, as the ending is not fixed here. The flag
            // stays set once a match is found, whatever order the folder is listed in.
            keptAside |= entry.path().filename().string().starts_with("prefs.json.broken-");
        }
        EXPECT_TRUE(keptAside);
    }
}

// A read-only data folder plays without saving and says so once.
TEST(LaunchFaults, AReadOnlyDataFolderPlaysWithoutSavingAndSaysSoOnce) {
    TempFolder folder;
    const auto data = folder / "data";
    std::filesystem::create_directories(data);
    const std::string prefs =
        R"({"Progress": {"type": "string", "value": "{\"_sessionId\":4,\"_currentlevel\":2}"}})";
    TempFolder::Write(data / "prefs.json", prefs);
    EngineTests::ReadOnlyFolder readOnly(data);
    if (!readOnly.IsReadOnly()) GTEST_SKIP() << "this file system cannot make a folder read-only";

    const auto run = RunGameIn(folder, HeadlessPlay(LARKSPINDLE_ASSETS_DIR, data));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Occurrences(run.err, "progress cannot be saved"), 1) << run.err;
    // Nothing else about saving is an error: the records, the preferences and the log file
    // meet the same folder. (The advertising identifier reports its own missing file.)
    EXPECT_EQ(Occurrences(run.err, "[error]") - Occurrences(run.err, "[error] Fetch ads id error"), 1)
        << run.err;
    EXPECT_THAT(run.out, HasSubstr("\"result\""));  // a level was played to its end
    EXPECT_EQ(TempFolder::Read(data / "prefs.json"), prefs);
}

// The country lookup asks the address of the option, here a local server: a 500 answer with
// a country in its body changes nothing.
TEST(LaunchFaults, AHostileGeolocationAnswerChangesNothing) {
    EngineTests::LocalHttpServer server([](const auto&) {
        return EngineTests::LocalHttpServer::Answer(500, "Internal Server Error",
                                                    R"({"country":"Errorland"})");
    });
    TempFolder folder;
    auto arguments = HeadlessPlay(LARKSPINDLE_ASSETS_DIR, folder / "data");
    // A few levels, so that the answers (on the web client's thread) come back before the end
    // even on a busy machine: a request still open at shutdown is cancelled unlogged.
    arguments[3] = "4";
    arguments.insert(arguments.end(), {"--geolocation-url", server.Url("/json/")});
    const auto run = RunGameIn(folder, arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    // The live road's country lookup and the shared geolocation client each ask once.
    ASSERT_EQ(server.Received().size(), 2u);
    for (const auto& request : server.Received()) EXPECT_EQ(request.target, "/json/");
    EXPECT_EQ(Engine::Json::parse(StoredProgress(folder / "data"))["_lastCountry"], "Undefined");
    EXPECT_THAT(run.err, HasSubstr("Country lookup: the service answered HTTP 500"));
}

// Without a network the two country lookups of a start say so in one plain line, no error.
TEST(LaunchFaults, AnOfflineCountryLookupIsOneInfoLine) {
    TempFolder folder;
    auto arguments = HeadlessPlay(LARKSPINDLE_ASSETS_DIR, folder / "data");
    arguments.insert(arguments.end(),
                     {"--geolocation-url",
                      "http://127.0.0.1:" +
                          std::to_string(EngineTests::LocalHttpServer::ClosedPort()) + "/json/"});
    const auto run = RunGameIn(folder, arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Occurrences(run.err, "offline: country unknown"), 1) << run.err;
    EXPECT_THAT(run.err, Not(HasSubstr("[error]")));
    EXPECT_THAT(run.err, Not(HasSubstr("Country lookup")));
}
