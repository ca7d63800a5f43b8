/*
 * Tests which messages of a Log reach the console and which reach larkspindle.log in the folder
 * given to OpenFile. Most tests go through ConsoleOf, which runs a callback against a short-lived
 * Log and returns the captured stderr; the file is read afterwards. Verbosity, the on/off switch,
 * appending and a file that cannot be opened are covered in turn.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/log/Log.h"
#include "tests/engine/support/TempFolder.h"

using Engine::Log;
using EngineTests::TempFolder;

namespace {

/// What the console (stderr) showed while `write` ran with a log kept in `folder`.
template <class Write>
std::string ConsoleOf(const TempFolder& folder, Write write) {
    // Capture starts before the Log exists and ends after the inner block has destroyed it, so
    // output from its whole life is included and callers read the file once the Log is gone.
    testing::internal::CaptureStderr();
    {
        Log log;
        log.OpenFile(folder.Path());
        write(log);
    }
    return testing::internal::GetCapturedStderr();
}

}  // namespace

TEST(Log, InformationAndErrorsReachTheConsoleAndTheFileDebugOnlyTheFile) {
    TempFolder folder;
    const std::string console = ConsoleOf(folder, [](Log& log) {
        log.Info("ads ready");
        log.Debug("raw answer {}", 42);
        log.Error("{} : {}", 508, "no fill");
    });
    EXPECT_NE(console.find("[info] ads ready\n"), std::string::npos);
    EXPECT_NE(console.find("[error] 508 : no fill\n"), std::string::npos);
    // Debug lines stay off the console unless SetVerbose(true) was called.
    EXPECT_EQ(console.find("raw answer"), std::string::npos);

    const std::string file = TempFolder::Read(folder / "larkspindle.log");
    EXPECT_NE(file.find("[info] ads ready\n"), std::string::npos);
    EXPECT_NE(file.find("[debug] raw answer 42\n"), std::string::npos);
    EXPECT_NE(file.find("[error] 508 : no fill\n"), std::string::npos);
}

TEST(Log, PlainMessagesAreWrittenVerbatimBracesIncluded) {
    TempFolder folder;
    // The message is passed as a string_view with no arguments, so "{0}" must come out as it is
    // instead of being treated as a placeholder.
    const std::string console = ConsoleOf(
        folder, [](Log& log) { log.Info(std::string_view("{0} already exist in container.")); });
    EXPECT_NE(console.find("{0} already exist in container."), std::string::npos);
}

TEST(Log, VerboseShowsDebugLinesAndTheSwitchSilencesEverything) {
    TempFolder folder;
    const std::string console = ConsoleOf(folder, [](Log& log) {
        log.SetVerbose(true);
        log.Debug("seed 7");
        // From here on nothing is written to the console or the file, errors included.
        log.SetEnabled(false);
        log.Error("hidden");
        log.Info("hidden too");
    });
    EXPECT_NE(console.find("[debug] seed 7"), std::string::npos);
    EXPECT_EQ(console.find("hidden"), std::string::npos);
    EXPECT_EQ(TempFolder::Read(folder / "larkspindle.log").find("hidden"), std::string::npos);
}

TEST(Log, LaterRunsAppendToTheSameFile) {
    TempFolder folder;
    ConsoleOf(folder, [](Log& log) { log.Info("first run"); });
    // A second Log opens the same folder; had it truncated the file, "first run" would be missing
    // below.
    ConsoleOf(folder, [](Log& log) { log.Info("second run"); });
    const std::string file = TempFolder::Read(folder / "larkspindle.log");
    const size_t first = file.find("first run");
    ASSERT_NE(first, std::string::npos);
    // Searching from the first match proves the order as well as the presence.
    EXPECT_NE(file.find("second run", first), std::string::npos);
}

// A folder in the log file's place (or a read-only folder) keeps the log on the console.
TEST(Log, ALogFileThatCannotBeOpenedLeavesTheConsole) {
    TempFolder folder;
    // A directory with the log's name makes opening the file fail.
    std::filesystem::create_directory(folder / "larkspindle.log");
    testing::internal::CaptureStderr();
    {
        Log log;
        // The failure is reported by the return value and by a console warning, and the Log stays
        // usable.
        EXPECT_FALSE(log.OpenFile(folder.Path()));
        log.Info("still playing");
    }
    const std::string console = testing::internal::GetCapturedStderr();
    EXPECT_NE(console.find("cannot write the log file"), std::string::npos) << console;
    EXPECT_NE(console.find("[info] still playing"), std::string::npos);
}
