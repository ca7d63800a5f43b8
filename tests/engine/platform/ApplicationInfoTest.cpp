/*
 * Checks the application module, the stored advertising identifier and the desktop address opener
 * through their return values, log text and files. The fixture owns one temporary folder for data
 * and one for logs, plus a runtime that holds a queue module and the module under test. A test
 * adjusts its settings, adds the module, and then reads a result directly or runs one frame to let
 * a requested answer arrive. The address tests replace the opener command with a trivial program,
 * a recording script or a missing path, so no browser starts.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <optional>
#include <thread>

#include "engine/core/Runtime.h"
#include "engine/platform/AdvertisingIdStore.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/threading/MainThreadQueue.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/XdgAddressOpener.h"
#include "tests/engine/support/FramePump.h"
#include "tests/engine/support/TempFolder.h"

using namespace Engine;
using EngineTests::TempFolder;

namespace {

// Copies the callback's three arguments so that they can still be checked after the callback has
// returned.
struct AdvertisingAnswer {
    std::string id;
    bool tracking = false;
    std::string error;
};

// Member order matters here. The folders come before the runtime and so outlive it, as its log
// file lies in one of them, and the queue's initializer calls into the runtime, which must already
// exist.
class ApplicationInfoTest : public ::testing::Test {
  protected:
    ApplicationInfoTest() { runtime.GetLog().OpenFile(logs.Path()); }

    // The platform is a local that is destroyed on return while the module lives on in the
    // runtime, so whatever the module needs later must be taken from it during construction.
    ApplicationInfo& AddInfo(ApplicationSettings settings, std::string openCommand = "xdg-open") {
        Desktop::DesktopPlatform platform({.openCommand = std::move(openCommand)});
        return runtime.AddModule(std::make_unique<ApplicationInfo>(
            std::move(settings), runtime.GetLog(), queue, platform));
    }
    // Headless is the default, so a test has to ask explicitly before an opener program is really
    // started.
    ApplicationSettings Settings(bool headless = true) {
        ApplicationSettings settings;
        settings.dataFolder = data.Path();
        settings.headless = headless;
        return settings;
    }
    // Makes the request, checks that no answer has come yet, then runs a single frame and expects
    // it. These are EXPECT checks because ASSERT cannot be used in a function that returns a
    // value; a missing answer comes back as a default one.
    AdvertisingAnswer RequestId(ApplicationInfo& info) {
        std::optional<AdvertisingAnswer> answer;
        info.RequestAdvertisingIdentifier(
            [&](const std::string& id, bool tracking, const std::string& error) {
                answer = AdvertisingAnswer{id, tracking, error};
            });
        EXPECT_FALSE(answer) << "answers arrive in a later frame";
        runtime.RunFrame(1.0 / 60.0);
        EXPECT_TRUE(answer);
        return answer.value_or(AdvertisingAnswer{});
    }
    std::string LogText() const { return TempFolder::Read(logs / "larkspindle.log"); }

    TempFolder data;
    TempFolder logs;
    Runtime runtime;
    MainThreadQueue& queue = runtime.AddModule(std::make_unique<MainThreadQueue>());
};

}  // namespace

TEST_F(ApplicationInfoTest, ReportsTheBuildAndTheDevice) {
    ApplicationSettings settings = Settings();
    // A value that differs from the default shows that the identifier is taken from the settings.
    settings.identifier = "com.example.other";
    auto& info = AddInfo(settings);
    EXPECT_EQ(info.Version(), LARKSPINDLE_VERSION);
    EXPECT_EQ(info.Identifier(), "com.example.other");
    EXPECT_EQ(info.PlatformName(), "Linux");
    EXPECT_FALSE(info.DeviceModel().empty());
    EXPECT_EQ(info.PersistentDataPath(), data.Path());
    // The identifier is the game's setting, not the engine's.
    EXPECT_TRUE(ApplicationSettings{}.identifier.empty());
}

// The same identifier must come from two requests to one module and from a direct load of the data
// folder. The direct load can only match if the first request stored the identifier on disk.
TEST_F(ApplicationInfoTest, AdvertisingIdentifierIsStablePerInstall) {
    auto& info = AddInfo(Settings());
    const AdvertisingAnswer first = RequestId(info);
    EXPECT_TRUE(first.error.empty());
    EXPECT_TRUE(first.tracking);
    EXPECT_TRUE(AdvertisingIdStore::IsWellFormed(first.id)) << first.id;
    EXPECT_EQ(RequestId(info).id, first.id);

    // A later run with the same data folder gets the same identifier, another install a new one.
    EXPECT_EQ(AdvertisingIdStore::LoadOrCreate(data.Path()).id, first.id);
    TempFolder otherInstall;
    EXPECT_NE(AdvertisingIdStore::LoadOrCreate(otherInstall.Path()).id, first.id);
    EXPECT_EQ(LogText().find(first.id), std::string::npos) << "the identifier is never logged";
}

// A refusal is a normal answer: tracking is false while the error text stays empty.
TEST_F(ApplicationInfoTest, TrackingRefusalIsReportedWithTheAnswer) {
    ApplicationSettings settings = Settings();
    settings.advertisingTrackingAllowed = false;
    const AdvertisingAnswer answer = RequestId(AddInfo(settings));
    EXPECT_FALSE(answer.tracking);
    EXPECT_TRUE(answer.error.empty());
}

TEST_F(ApplicationInfoTest, AdvertisingIdentifierErrorsAreAnsweredNotThrown) {
    ApplicationSettings settings = Settings();
    // Nothing creates this folder, so the identifier cannot be stored. Tracking must then be
    // reported as false even though these settings do not refuse it.
    settings.dataFolder = data / "missing-folder";
    const AdvertisingAnswer answer = RequestId(AddInfo(settings));
    EXPECT_TRUE(answer.id.empty());
    EXPECT_FALSE(answer.tracking);
    EXPECT_FALSE(answer.error.empty());
}

TEST_F(ApplicationInfoTest, DamagedStoredIdentifierIsReplaced) {
    TempFolder::Write(data / "advertising-id", "not-an-id\n");
    const auto result = AdvertisingIdStore::LoadOrCreate(data.Path());
    EXPECT_TRUE(AdvertisingIdStore::IsWellFormed(result.id));
    // The file must hold exactly the new identifier and one newline, with nothing left of the
    // damaged text.
    EXPECT_EQ(TempFolder::Read(data / "advertising-id"), result.id + "\n");
}

// The rejected forms each break one rule: upper-case digits, a third group starting with 1 instead
// of 4, a fourth group starting with 7 instead of 8, 9, a or b, no hyphens, and no text at all.
TEST(AdvertisingIdStore, RecognisesVersion4Identifiers) {
    EXPECT_TRUE(AdvertisingIdStore::IsWellFormed("3f2504e0-4f89-41d3-9a0c-0305e82c3301"));
    EXPECT_FALSE(AdvertisingIdStore::IsWellFormed("3F2504E0-4F89-41D3-9A0C-0305E82C3301"));
    EXPECT_FALSE(AdvertisingIdStore::IsWellFormed("3f2504e0-4f89-11d3-9a0c-0305e82c3301"));
    EXPECT_FALSE(AdvertisingIdStore::IsWellFormed("3f2504e0-4f89-41d3-7a0c-0305e82c3301"));
    EXPECT_FALSE(AdvertisingIdStore::IsWellFormed("3f2504e04f8941d39a0c0305e82c3301"));
    EXPECT_FALSE(AdvertisingIdStore::IsWellFormed(""));
}

TEST_F(ApplicationInfoTest, TargetFrameRateAndLogSwitch) {
    auto& info = AddInfo(Settings());
    EXPECT_EQ(info.TargetFrameRate(), -1);
    info.SetTargetFrameRate(60);
    EXPECT_EQ(info.TargetFrameRate(), 60);

    info.SetLogEnabled(false);
    EXPECT_FALSE(info.IsLogEnabled());
    runtime.GetLog().Error("silenced line");
    info.SetLogEnabled(true);
    runtime.GetLog().Error("audible line");
    // The log is read after logging is on again, so this also shows that a silenced line is
    // dropped and not held back for later.
    EXPECT_EQ(LogText().find("silenced line"), std::string::npos);
    EXPECT_NE(LogText().find("audible line"), std::string::npos);
}

// Both the application (for every platform) and the desktop opener (the one that starts a
// process) refuse what is not a web address; headless runs only log the rest.
TEST_F(ApplicationInfoTest, OnlyWebAddressesAreOpened) {
    auto& info = AddInfo(Settings(/*headless=*/true), "false");
    Desktop::XdgAddressOpener opener(runtime.GetLog(), "true");
    for (const char* refused :
         {"file:///etc/passwd", "javascript:alert(1)", "market://details?id=x", "--help", ""}) {
        EXPECT_FALSE(info.OpenAddress(refused)) << refused;
        EXPECT_FALSE(opener.Open(refused)) << refused;
    }
    // No process was started for a refused address, not even one that has already finished.
    EXPECT_EQ(opener.RunningCount(), 0u);
    // In a headless run an accepted address still returns true, although nothing is opened.
    EXPECT_TRUE(
        info.OpenAddress("https://play.google.com/store/apps/details?id=com.torvane.larkspindle"));
    // Lines that are still buffered have to reach the file before it is read.
    runtime.GetLog().Flush();
    const std::string log = LogText();
    EXPECT_NE(log.find("Refused to open \"file:///etc/passwd\""), std::string::npos);
    EXPECT_NE(log.find("Refused to open \"javascript:alert(1)\""), std::string::npos);
    EXPECT_NE(log.find("headless, not opened): https://play.google.com/"), std::string::npos);
}

// The opener gets the address as one argument and no shell sees it: shell syntax inside the
// address stays inert text.
TEST_F(ApplicationInfoTest, AddressGoesToTheOpenerAsOneArgumentWithoutAShell) {
    const auto script = data / "fake-opener.sh";
    const auto record = data / "opened.txt";
    const auto marker = data / "injected";
    // The script writes its argument count and first argument to a ".part" file and then renames
    // it. The wait below only looks for the final name, so it can never read a half-written
    // record.
    TempFolder::Write(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" + record.string() +
                                  ".part\" && mv \"" + record.string() + ".part\" \"" +
                                  record.string() + "\"\n");
    ::chmod(script.c_str(), 0755);
    auto& info = AddInfo(Settings(/*headless=*/false), script.string());

    // If a shell parsed this text, the part ";touch${IFS}" followed by the path would create the
    // marker file, because ${IFS} expands to white space without a literal space in the address.
    const std::string address = "https://example.com/a?q=$(touch%20" + marker.string() +
                                ")&b=`id`;touch${IFS}" + marker.string() + "|x";
    ASSERT_TRUE(info.OpenAddress(address));
    ASSERT_TRUE(EngineTests::WaitUntil([&] { return std::filesystem::exists(record); }));
    // The leading 1 is the argument count, so an address split into several arguments would fail
    // here as well as one that was altered.
    EXPECT_EQ(TempFolder::Read(record), "1\n" + address + "\n");
    EXPECT_FALSE(std::filesystem::exists(marker));
}

// A program that cannot be started must be noticed before the call returns, since the result and
// the log are checked at once.
TEST_F(ApplicationInfoTest, MissingOpenerProgramIsLoggedAndReported) {
    auto& info = AddInfo(Settings(/*headless=*/false), (data / "no-such-program").string());
    EXPECT_FALSE(info.OpenAddress("https://example.com/"));
    EXPECT_NE(LogText().find("Cannot open \"https://example.com/\""), std::string::npos);
}

TEST(XdgAddressOpener, FinishedOpenersAreCollected) {
    Log log;
    Desktop::XdgAddressOpener opener(log, "true");
    ASSERT_TRUE(opener.Open("https://example.com/"));
    // The count is still 1 even if the program has already exited, because a finished opener is
    // only taken off by the collecting call below. That call is repeated, as the moment of exit is
    // not known.
    EXPECT_EQ(opener.RunningCount(), 1u);
    EXPECT_TRUE(EngineTests::WaitUntil([&] {
        opener.ReapFinished();
        return opener.RunningCount() == 0;
    }));
}
