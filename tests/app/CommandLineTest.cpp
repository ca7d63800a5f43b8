#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <regex>
#include <string>
#include <vector>

#include "app/LaunchOptions.h"
#include "tests/engine/support/TempFolder.h"

extern char** environ;

using Larkspindle::LaunchOptions;
using Larkspindle::ParseCommandLine;

namespace {

/// Parses `arguments` as the game's command line would see them.
std::optional<int> Parse(std::vector<std::string> arguments, LaunchOptions& options) {
    std::vector<char*> argv{const_cast<char*>("larkspindle")};
    for (auto& argument : arguments) argv.push_back(argument.data());
    return ParseCommandLine(static_cast<int>(argv.size()), argv.data(), options);
}

struct GameRun {
    int exitCode = -1;
    std::string out;
};

/// Runs the built game with `arguments`, its standard output going to a file in `folder`.
GameRun RunGame(const EngineTests::TempFolder& folder, std::vector<std::string> arguments) {
    std::string program = LARKSPINDLE_APP_PATH;
    std::vector<char*> argv{program.data()};
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const std::string outFile = (folder / "stdout.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    GameRun run;
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(child, &status, 0);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = EngineTests::TempFolder::Read(outFile);
    return run;
}

}  // namespace

TEST(CommandLine, ReadsEveryOptionTheGameTakes) {
    LaunchOptions options;
    EXPECT_EQ(Parse({"--headless", "--seed", "42", "--data-dir", "/tmp/d", "--frames", "120",
                     "--scene", "Game", "--window", "720x1280", "--ads", "late",
                     "--remote-settings", "http://127.0.0.1:8080/settings.json", "--window-events",
                     "300:focus-lost,360:focus-gained", "--mute", "--screenshots", "shots", "--online",
                     "--no-ad-tracking"},
                    options),
              std::nullopt);
    EXPECT_TRUE(options.online);
    EXPECT_TRUE(options.noAdTracking);
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.seed, 42u);
    EXPECT_EQ(options.dataDir, "/tmp/d");
    EXPECT_EQ(options.frames, 120);
    EXPECT_EQ(options.sceneName, "Game");
    EXPECT_EQ(options.windowWidth, 720);
    EXPECT_EQ(options.windowHeight, 1280);
    EXPECT_EQ(options.ads, "late");
    EXPECT_EQ(options.remoteSettings, "http://127.0.0.1:8080/settings.json");
    EXPECT_EQ(options.windowEvents, "300:focus-lost,360:focus-gained");
    EXPECT_TRUE(options.mute);
    EXPECT_EQ(options.screenshotsDir, "shots");

    LaunchOptions defaults;
    EXPECT_EQ(Parse({}, defaults), std::nullopt);
    EXPECT_FALSE(defaults.headless);
    EXPECT_FALSE(defaults.seed.has_value());  // unseeded: the generator draws its own seed
    EXPECT_EQ(defaults.frames, 0);
    EXPECT_FALSE(defaults.online);
    EXPECT_FALSE(defaults.noAdTracking);
    EXPECT_EQ(defaults.ads, "fill");
    EXPECT_TRUE(defaults.remoteSettings.empty());
    EXPECT_FALSE(defaults.mute);
    EXPECT_TRUE(defaults.screenshotsDir.empty());
}

TEST(CommandLine, HelpEndsTheRunCleanlyAndMistakesEndItWithAnError) {
    struct Case {
        std::vector<std::string> arguments;
        bool success;
    };
    const Case cases[] = {
        {{"--help"}, true},
        {{"--no-such-option"}, false},
        {{"--frames", "many"}, false},
        {{"--frames", "99999999999999999999"}, false},
        {{"--seed", "x"}, false},
        {{"--skill", "2"}, false},
        {{"--levels"}, false},
        {{"--ads", "sometimes"}, false},
        {{"--window-events", "300:daydream"}, false},
        {{"--window", "wide"}, false},
        {{"--window", "10x10"}, false},
    };
    for (const Case& c : cases) {
        LaunchOptions options;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const std::optional<int> exitCode = Parse(c.arguments, options);
        testing::internal::GetCapturedStdout();
        testing::internal::GetCapturedStderr();
        ASSERT_TRUE(exitCode.has_value()) << c.arguments.front();
        EXPECT_EQ(*exitCode, c.success ? 0 : 2) << c.arguments.front();
    }
}

TEST(CommandLine, HeadlessRunPrintsOneSummaryLineAndExitsCleanly) {
    EngineTests::TempFolder folder;
    const GameRun run = RunGame(folder, {"--headless", "--frames", "120", "--assets",
                                         LARKSPINDLE_ASSETS_DIR, "--data-dir",
                                         (folder / "data").string()});
    EXPECT_EQ(run.exitCode, 0);
    // 120 frames of 1/60 s are two simulated seconds, however long they took.
    EXPECT_TRUE(
        std::regex_match(run.out, std::regex(R"(frames=120 simulated=2\.000s wall=\d+\.\d{3}s\n)")))
        << run.out;
}

TEST(CommandLine, SeedReachesTheSharedRandomGenerator) {
    EngineTests::TempFolder folder;
    const auto data = folder / "data";
    ASSERT_EQ(RunGame(folder, {"--headless", "--frames", "1", "--seed", "8675309", "--assets",
                               LARKSPINDLE_ASSETS_DIR, "--data-dir", data.string()})
                  .exitCode,
              0);
    EXPECT_NE(EngineTests::TempFolder::Read(data / "larkspindle.log").find("random seed 8675309"),
              std::string::npos);
}

TEST(CommandLine, BalancingTakesItsThrowCountAndRefusesNoThrows) {
    LaunchOptions options;
    EXPECT_EQ(Parse({"--headless", "--balance", "--throws", "40", "--seed", "2"}, options),
              std::nullopt);
    EXPECT_TRUE(options.balance);
    EXPECT_EQ(options.balanceThrows, 40);
    LaunchOptions defaults;
    EXPECT_EQ(Parse({}, defaults), std::nullopt);
    EXPECT_FALSE(defaults.balance);
    LaunchOptions none;
    EXPECT_NE(Parse({"--balance", "--throws", "0"}, none), std::nullopt);
}

TEST(CommandLine, TestersModeIsOnlyOnWhenAsked) {
    LaunchOptions asked;
    EXPECT_EQ(Parse({"--testers"}, asked), std::nullopt);
    EXPECT_TRUE(asked.testers);
    LaunchOptions plain;
    EXPECT_EQ(Parse({}, plain), std::nullopt);
    EXPECT_FALSE(plain.testers);
}
