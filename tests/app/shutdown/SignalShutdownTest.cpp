#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/resources/Json.h"
#include "tests/app/GameProcess.h"
#include "tests/engine/support/FramePump.h"
#include "tests/engine/support/TempFolder.h"

namespace {

using EngineTests::TempFolder;

/// True once the report shows a stage played after the last finished level: a level is under way.
bool InTheMiddleOfALevel(const std::filesystem::path& report) {
    const auto lines = AppTests::ReadJsonLines(report);
    bool finishedOne = false;
    bool stageSince = false;
    for (const Engine::Json& line : lines) {
        if (line.contains("result")) {
            finishedOne = true;
            stageSince = false;
        } else if (line.contains("stage")) {
            stageSince = true;
        }
    }
    return finishedOne && stageSince;
}

Engine::Json ReadRecord(const std::filesystem::path& file) {
    return Engine::Json::parse(TempFolder::Read(file));
}

/// Sends SIGTERM and waits for the game; true when it ended by itself rather than by the signal.
bool TerminateAndWait(pid_t child) {
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status);
}

/// The four records the game keeps, each whole and of its type.
void ExpectEveryRecord(const std::filesystem::path& data) {
    const struct {
        const char* file;
        const char* type;
    } records[] = {
        {"UserData.sav", "TorvaneCommon.UserProfile.UserData, TorvaneCommon"},
        {"UserInventory.sav", "TorvaneCommon.UserProfile.UserInventory, TorvaneCommon"},
        {"UserStats.sav", "TorvaneCommon.UserProfile.UserStats, TorvaneCommon"},
        {"AnalyticsData.sav", "Core.Data.AnalyticsData, GameCode"},
    };
    for (const auto& record : records) {
        SCOPED_TRACE(record.file);
        const auto path = data / "Saves" / record.file;
        ASSERT_TRUE(std::filesystem::exists(path));
        EXPECT_EQ(ReadRecord(path)["$type"], record.type);
    }
    EXPECT_EQ(ReadRecord(data / "Saves" / "UserData.sav")["Name"], "Player");
    EXPECT_GT(ReadRecord(data / "Saves" / "AnalyticsData.sav")["installTime"].get<std::int64_t>(), 0);
}

}  // namespace

TEST(SignalShutdown, ASigtermInTheMiddleOfALevelKeepsEveryRecordAndTheProgress) {
    TempFolder folder;
    const auto data = folder / "data";
    const auto report = folder / "report.jsonl";
    const pid_t child = AppTests::StartGame({"--headless", "--autoplay", "--levels", "500", "--seed", "4",
                                   "--data-dir", data.string(), "--report", report.string()});
    ASSERT_GT(child, 0);
    const bool midLevel = EngineTests::WaitUntil([&] { return InTheMiddleOfALevel(report); });
    // The records were written at start; gone now, they can only come back from the shutdown.
    std::filesystem::remove_all(data / "Saves");
    const auto signalledMinutes = std::chrono::duration_cast<std::chrono::minutes>(
                                      std::chrono::system_clock::now().time_since_epoch())
                                      .count();
    const bool exited = TerminateAndWait(child);
    ASSERT_TRUE(midLevel) << "the autoplay never got into a second level";
    ASSERT_TRUE(exited) << "the game shut itself down instead of being killed";
    EXPECT_THAT(TempFolder::Read(data / "larkspindle.log"), ::testing::HasSubstr("signal 15 received"));
    ExpectEveryRecord(data);

    // The progress record holds every level won before the signal, and the quit stamped it.
    int wins = 0;
    int finished = 0;
    for (const Engine::Json& line : AppTests::ReadJsonLines(report)) {
        if (!line.contains("result")) continue;
        ++finished;
        if (line["result"] == "win") ++wins;
    }
    const Engine::Json prefs = ReadRecord(data / "prefs.json");
    const Engine::Json progress = Engine::Json::parse(prefs["Progress"]["value"].get<std::string>());
    const int level = progress["_currentlevel"];
    EXPECT_TRUE(level == wins || level == wins - 1) << level << " after " << wins << " wins";
    EXPECT_EQ(progress["_sessionId"], 1) << "one launch";
    EXPECT_GE(progress["_totalAttemptsCount"].get<int>(), 1);
    EXPECT_GE(finished, 1);
    EXPECT_GE(progress["_lastPausedTimeInMinutes"].get<std::int64_t>(), signalledMinutes);
}

TEST(SignalShutdown, AGameInAWindowSavesOnSigtermToo) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display for a window";
    TempFolder folder;
    const auto data = folder / "data";
    // The frame limit keeps the run offline, and ends it should the signal go astray.
    const pid_t child = AppTests::StartGame({"--frames", "36000", "--data-dir", data.string()});
    ASSERT_GT(child, 0);
    const bool started = EngineTests::WaitUntil(
        [&] { return std::filesystem::exists(data / "Saves" / "AnalyticsData.sav"); });
    std::filesystem::remove_all(data / "Saves");
    const bool exited = TerminateAndWait(child);
    ASSERT_TRUE(started);
    ASSERT_TRUE(exited) << "the game shut itself down instead of being killed";
    ExpectEveryRecord(data);
}
