/*
 * Launches the built game twice over one data folder, ageing the saved session in between, and
 * counts the session_start events that two separate reporting roads write to the same log. RunGame
 * waits for each launch to end, so the record can be edited and the log read without the game
 * writing to them.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "engine/resources/Json.h"
#include "tests/app/GameProcess.h"
#include "tests/engine/support/TempFolder.h"

namespace {

using EngineTests::TempFolder;

/// Runs the built game headless for `frames` frames over `data`, with `extra` options.
int RunGame(const std::filesystem::path& data, int frames, std::vector<std::string> extra = {}) {
    std::vector<std::string> options{"--headless", "--frames", std::to_string(frames),
                                     "--data-dir", data.string()};
    options.insert(options.end(), extra.begin(), extra.end());
    const pid_t child = AppTests::StartGame(options);
    if (child < 0) return -1;
    int status = 0;
    waitpid(child, &status, 0);
    // A launch ended by a signal counts as -1, so it fails the comparison with 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(LauncherAnalytics, ALaunchLongAfterTheLastSessionReportsItOnBothRoads) {
    TempFolder folder;
    const auto data = folder / "data";
    // This run has to come first and succeed, because it writes the session record that is edited
    // below.
    ASSERT_EQ(RunGame(data, 10), 0);
    // The session the first run began is ten minutes old at the next launch.
    const auto record = data / "Saves" / "AnalyticsData.sav";
    Engine::Json session = Engine::Json::parse(TempFolder::Read(record));
    session["startSessionTime"] = session["startSessionTime"].get<std::int64_t>() - 600;
    TempFolder::Write(record, session.dump(2));

    ASSERT_EQ(RunGame(data, 30, {"--no-ad-tracking"}), 0);
    int serviceRoad = 0;
    int liveRoad = 0;
    for (const Engine::Json& line : AppTests::ReadJsonLines(data / "analytics" / "appmetrica.jsonl")) {
        if (line["name"] != "session_start") continue;
        const Engine::Json& parameters = line["parameters"];
        // Both roads use the same event name, so the presence of device_IDFA is what tells them
        // apart: with it the event belongs to the service road, without it to the live one.
        if (!parameters.contains("device_IDFA")) {
            ++liveRoad;
            continue;
        }
        ++serviceRoad;
        EXPECT_EQ(parameters.size(), 9u);
        EXPECT_EQ(parameters["device_IDFA"], "user_forbid");
        EXPECT_EQ(parameters["session_id"], 1);
        EXPECT_EQ(parameters["country"], "n/a") << "the run is offline";
    }
    // The log covers both launches. The service road reports once in total, for the aged session,
    // while the live road reports at each launch, hence 1 and 2.
    EXPECT_EQ(serviceRoad, 1);
    EXPECT_EQ(liveRoad, 2) << "the live road counts its own sessions, one per launch";
    EXPECT_EQ(Engine::Json::parse(TempFolder::Read(record))["sessionId"], 1);
}
