/*
 * Checks how the game's command line is read, at two levels. Most tests call ParseCommandLine in
 * the test process and look at the LaunchOptions it fills, the exit code it returns and the text
 * it prints. The others start the built game through RunGameIn and judge its exit status, its
 * output streams or the log in its data folder. An empty result from the parser means the game
 * should go on to run, while a number is the status to exit with. Each test or table row starts
 * from fresh options, and the process runs use temporary folders, so no result carries over.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/LaunchOptions.h"
#include "tests/app/GameProcess.h"
#include "tests/engine/support/TempFolder.h"

using Larkspindle::LaunchOptions;
using Larkspindle::ParseCommandLine;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

/// Parses `arguments` as the game's command line would see them.
std::optional<int> Parse(std::vector<std::string> arguments, LaunchOptions& options) {
    // The first entry is the program's name, as in main. The cast only fits the literal to argv's
    // type: the characters must not be written to.
    std::vector<char*> argv{const_cast<char*>("larkspindle")};
    // The loop takes references because argv must point into the strings of `arguments` itself;
    // pointers into per-turn copies would dangle. They stay valid until this function returns.
    for (auto& argument : arguments) argv.push_back(argument.data());
    return ParseCommandLine(static_cast<int>(argv.size()), argv.data(), options);
}

/// What a parse ended with, and everything it printed on either stream.
struct ParseEnd {
    // Empty when the parser lets the game run; otherwise 0 after the help and 2 after a mistake.
    std::optional<int> exitCode;
    std::string printed;
};

// GoogleTest allows one capture per stream at a time, so each one begun here must be ended before
// the next call. Fetching the text ends the capture and gives the stream back.
ParseEnd ParseCapturing(std::vector<std::string> arguments, LaunchOptions& options) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    ParseEnd end;
    end.exitCode = Parse(std::move(arguments), options);
    // Standard output comes first and standard error after it, whatever order they were written
    // in. Callers can search the text without knowing which stream carried a message.
    end.printed = testing::internal::GetCapturedStdout();
    end.printed += testing::internal::GetCapturedStderr();
    return end;
}

}  // namespace

TEST(CommandLine, ReadsEveryOptionTheGameTakes) {
    LaunchOptions options;
    // These values differ from the defaults checked further down, so an option that was accepted
    // but not stored would show.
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
    // The seed is optional: this comparison fails for an empty one as well as for a wrong number.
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

    // With no arguments argv holds only the program's name, so what remains is what LaunchOptions
    // starts with.
    LaunchOptions defaults;
    EXPECT_EQ(Parse({}, defaults), std::nullopt);
    EXPECT_FALSE(defaults.headless);
    EXPECT_FALSE(defaults.seed.has_value());  // unseeded: the generator draws its own seed
    // Zero can only mean that no count was given, as the parser refuses "--frames 0".
    EXPECT_EQ(defaults.frames, 0);
    EXPECT_FALSE(defaults.online);
    EXPECT_FALSE(defaults.noAdTracking);
    EXPECT_EQ(defaults.ads, "fill");
    EXPECT_TRUE(defaults.remoteSettings.empty());
    EXPECT_FALSE(defaults.mute);
    EXPECT_TRUE(defaults.screenshotsDir.empty());
}

TEST(CommandLine, HelpEndsTheRunCleanlyAndEveryMistakeExitsWithTwoSayingWhatIsWrong) {
    // Shared by --frames, --levels and --throws, with the option's name put in front by each row.
    // For "--frames 0x10" the whole text ends in "got '0x10'", quoting the argument as typed.
    const std::string count = "expected a whole number from 1 to 2147483647, got ";
    // The upper limit is the largest unsigned 64-bit number. The row with 18446744073709551616 is
    // one above it and would wrap to 0 if overflow went unnoticed.
    const std::string seed = "--seed: expected a whole number from 0 to 18446744073709551615, got ";
    const std::string skill = "--skill: expected a number from 0 to 1, got ";
    const std::string tap = "--tap: expected X,Y@FRAME or X,Y>X2,Y2@FRAME with finite positions";
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
        // Looked for as a part of the output. Rows that give only the option's name leave the rest
        // of the wording free.
        std::string message;
    } cases[] = {
        {{"--assets", LARKSPINDLE_ASSETS_DIR, "--help"},
         0,
         "Scenes (--scene): AnimatorDemo, Game, Loading, PhysicsDemo, RenderDemo, Showcase, "
         "Splash, UiDemo"},
        {{"--no-such-option"}, 2, "--no-such-option"},
        {{"--levels"}, 2, "--levels"},
        {{"--frames", "many"}, 2, "--frames: " + count + "'many'"},
        {{"--frames", "0"}, 2, "--frames: " + count + "'0'"},
        {{"--frames", "99999999999999999999"}, 2, "--frames: " + count + "'99999999999999999999'"},
        {{"--frames", "0x10"}, 2, "--frames: " + count + "'0x10'"},
        {{"--levels", "0"}, 2, "--levels: " + count + "'0'"},
        {{"--levels", "-3"}, 2, "--levels: " + count + "'-3'"},
        {{"--levels", "2.5"}, 2, "--levels: " + count + "'2.5'"},
        {{"--throws", "0"}, 2, "--throws: " + count + "'0'"},
        {{"--throws", "-2"}, 2, "--throws: " + count + "'-2'"},
        {{"--skill", "nan"}, 2, skill + "'nan'"},
        {{"--skill", "-inf"}, 2, skill + "'-inf'"},
        {{"--skill", "2"}, 2, skill + "'2'"},
        {{"--skill", "-0.1"}, 2, skill + "'-0.1'"},
        {{"--seed", "-1"}, 2, seed + "'-1'"},
        {{"--seed", "18446744073709551616"}, 2, seed + "'18446744073709551616'"},
        {{"--seed", "x"}, 2, seed + "'x'"},
        {{"--ads", "sometimes"}, 2, "--ads"},
        {{"--window-events", "300:daydream"}, 2, "'300:daydream' is not FRAME:EVENT"},
        {{"--window", "wide"}, 2, "--window: expected WxH"},
        {{"--window", "10x10"}, 2, "--window: expected WxH"},
        {{"--window", "540x960x2"}, 2, "--window: expected WxH"},
        {{"--tap", "nan,10@3"}, 2, tap},
        {{"--tap", "10,10>inf,3@3"}, 2, tap},
        {{"--tap", "10,10@0"}, 2, tap},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(c.arguments, " ")));
        LaunchOptions options;
        const ParseEnd end = ParseCapturing(c.arguments, options);
        // The next line reads the optional's value, so an empty one has to stop the test here. The
        // remaining rows are then not run.
        ASSERT_TRUE(end.exitCode.has_value());
        EXPECT_EQ(*end.exitCode, c.exitCode);
        EXPECT_THAT(end.printed, HasSubstr(c.message));
    }
}

// Counterpart of the table of mistakes: values at the limits must be accepted and stored
// unchanged. "--frames 010" would give 8 if read as octal, and "64X8192" shows that a capital X
// separates the sizes too.
TEST(CommandLine, TakesTheEdgesOfEveryRangeAsWritten) {
    const struct {
        std::vector<std::string> arguments;
        // The fields differ in type, so each row brings its own check, called once the parse is
        // done.
        std::function<bool(const LaunchOptions&)> read;
    } cases[] = {
        {{"--frames", "1"}, [](const LaunchOptions& o) { return o.frames == 1; }},
        // Written as people count, never as an octal number.
        {{"--frames", "010"}, [](const LaunchOptions& o) { return o.frames == 10; }},
        {{"--levels", "2147483647"}, [](const LaunchOptions& o) { return o.levels == 2147483647; }},
        {{"--throws", "1"}, [](const LaunchOptions& o) { return o.balanceThrows == 1; }},
        {{"--skill", "0"}, [](const LaunchOptions& o) { return o.skill == 0.0f; }},
        {{"--skill", "1"}, [](const LaunchOptions& o) { return o.skill == 1.0f; }},
        {{"--seed", "0"}, [](const LaunchOptions& o) { return o.seed == 0u; }},
        {{"--seed", "18446744073709551615"},
         [](const LaunchOptions& o) { return o.seed == 18446744073709551615u; }},
        {{"--window", "64X8192"},
         [](const LaunchOptions& o) { return o.windowWidth == 64 && o.windowHeight == 8192; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(c.arguments, " ")));
        LaunchOptions options;
        EXPECT_EQ(ParseCapturing(c.arguments, options).exitCode, std::nullopt);
        EXPECT_TRUE(c.read(options));
    }
}

// The help names the scenes of the assets folder it is given, not only the shipped ones.
TEST(CommandLine, HelpListsTheScenesOfTheGivenAssetsFolder) {
    EngineTests::TempFolder folder;
    EngineTests::TempFolder::Write(folder / "Scenes/Orchard.json", "{}");
    // Lies beside the scenes but is not one: the expected list leaves it out. Orchard is listed
    // although its content is an empty object.
    EngineTests::TempFolder::Write(folder / "Scenes/BuildSettings.json", "{}");
    LaunchOptions options;
    const ParseEnd end = ParseCapturing({"--assets", folder.Path().string(), "--help"}, options);
    EXPECT_EQ(end.exitCode, 0);
    // The demo scenes are listed though this folder has no files for them. The closing newline
    // pins the end of the list, so a further name after UiDemo would fail.
    EXPECT_THAT(
        end.printed,
        HasSubstr("Scenes (--scene): AnimatorDemo, Orchard, PhysicsDemo, RenderDemo, UiDemo\n"));
}

// A newcomer reads the options in the README: its table must not fall behind the help.
TEST(CommandLine, TheReadmeTableListsEveryOptionOfTheHelp) {
    LaunchOptions options;
    const ParseEnd help = ParseCapturing({"--help"}, options);
    // Takes the long name that opens an indented line, after an optional short form: "  -h,--help"
    // yields "--help". Options mentioned later in a description are not taken.
    const std::regex helpOption(R"((?:^|\n)\s+(?:-\w,)?(--[a-z-]+))");
    std::set<std::string> offered;
    for (std::sregex_iterator it(help.printed.begin(), help.printed.end(), helpOption), end;
         it != end; ++it) {
        offered.insert((*it)[1]);
    }
    // Guards the comparison below: if the pattern stopped matching the help's layout, an empty set
    // would pass without checking anything.
    ASSERT_GT(offered.size(), 20u) << help.printed;

    // The README is expected beside the assets folder. The defined path must not end in a slash,
    // or parent_path would give the assets folder itself.
    const std::string readme = EngineTests::TempFolder::Read(
        std::filesystem::path(LARKSPINDLE_ASSETS_DIR).parent_path() / "README.md");
    // Captures a row's first cell when it is a single code span: "| `--seed N` |" gives "--seed
    // N". The loop inside then collects each long name, so one row may cover several options.
    const std::regex tableRow(R"((?:^|\n)\| `([^`]*)` \|)");
    std::set<std::string> documented;
    for (std::sregex_iterator row(readme.begin(), readme.end(), tableRow), end; row != end; ++row) {
        const std::string cell = (*row)[1];
        const std::regex name("--[a-z-]+");
        for (std::sregex_iterator it(cell.begin(), cell.end(), name), none; it != none; ++it) {
            documented.insert(it->str());
        }
    }
    // Checked one way only: a README option that the help no longer offers is not reported.
    for (const std::string& option : offered) {
        EXPECT_TRUE(documented.contains(option)) << "README.md's option table lacks " << option;
    }
}

// Without its start scene or its game scene a folder holds no game: the run stops at once
// naming the missing files, instead of opening an empty window.
TEST(CommandLine, AnAssetsFolderWithoutTheGameExitsWithOneNamingWhatIsMissing) {
    const struct {
        std::vector<std::string> scenes;  // copied from the shipped assets
        // Without BuildSettings only Scenes/Game.json is reported, as the first row shows; with
        // it, a missing Splash is named as well.
        const char* missing;
    } cases[] = {
        {{}, "holds no game to start: Scenes/Game.json missing"},
        {{"BuildSettings", "Loading", "Game"},
         "holds no game to start: Scenes/Splash.json missing"},
        {{"BuildSettings", "Splash", "Loading"},
         "holds no game to start: Scenes/Game.json missing"},
        {{"BuildSettings", "Showcase"},
         "holds no game to start: Scenes/Splash.json and Scenes/Game.json missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        EngineTests::TempFolder folder;
        const auto assets = folder / "assets";
        // Made even for the row that copies nothing, and needed by the others because copy_file
        // does not create folders.
        std::filesystem::create_directories(assets / "Scenes");
        for (const std::string& scene : c.scenes) {
            std::filesystem::copy_file(
                std::filesystem::path(LARKSPINDLE_ASSETS_DIR) / "Scenes" / (scene + ".json"),
                assets / "Scenes" / (scene + ".json"));
        }
        // No frame count is given and RunGameIn waits for the process to end, so this relies on
        // the game stopping by itself.
        const auto run = AppTests::RunGameIn(folder, {"--headless", "--assets", assets.string(),
                                                      "--data-dir", (folder / "data").string()});
        // Differs from the 2 of a mistyped command line: the options were understood, but the
        // folder cannot be played.
        EXPECT_EQ(run.status, 1);
        EXPECT_THAT(run.err, HasSubstr("the assets folder '" + assets.string() + "' " + c.missing));
        // "frames=" opens the summary line that a headless run prints at its end.
        EXPECT_THAT(run.out, Not(HasSubstr("frames="))) << "it never ran a frame";
    }
}

// The pattern must match the whole of standard output, so any extra line there fails the test.
// Wall time varies between runs, so only its form with three decimals is fixed.
TEST(CommandLine, HeadlessRunPrintsOneSummaryLineAndExitsCleanly) {
    EngineTests::TempFolder folder;
    const auto run = AppTests::RunGameIn(
        folder, {"--headless", "--frames", "120", "--assets", LARKSPINDLE_ASSETS_DIR, "--data-dir",
                 (folder / "data").string()});
    EXPECT_EQ(run.status, 0);
    // 120 frames of 1/60 s are two simulated seconds, however long they took.
    EXPECT_TRUE(
        std::regex_match(run.out, std::regex(R"(frames=120 simulated=2\.000s wall=\d+\.\d{3}s\n)")))
        << run.out;
}

TEST(CommandLine, SeedReachesTheSharedRandomGenerator) {
    EngineTests::TempFolder folder;
    const auto data = folder / "data";
    // RunGameIn returns after the game has exited, so the log read below is no longer being
    // written. A failed run stops the test before that.
    ASSERT_EQ(
        AppTests::RunGameIn(folder, {"--headless", "--frames", "1", "--seed", "8675309", "--assets",
                                     LARKSPINDLE_ASSETS_DIR, "--data-dir", data.string()})
            .status,
        0);
    EXPECT_NE(EngineTests::TempFolder::Read(data / "larkspindle.log").find("random seed 8675309"),
              std::string::npos);
}

// The count and the switch are separate options: "--throws" fills balanceThrows, and only
// "--balance" turns balancing on.
TEST(CommandLine, BalancingTakesItsThrowCount) {
    LaunchOptions options;
    EXPECT_EQ(Parse({"--headless", "--balance", "--throws", "40", "--seed", "2"}, options),
              std::nullopt);
    EXPECT_TRUE(options.balance);
    EXPECT_EQ(options.balanceThrows, 40);
    LaunchOptions defaults;
    EXPECT_EQ(Parse({}, defaults), std::nullopt);
    EXPECT_FALSE(defaults.balance);
}

// Two option objects are used so that the flag set by the first parse cannot reach the second.
TEST(CommandLine, TestersModeIsOnlyOnWhenAsked) {
    LaunchOptions asked;
    EXPECT_EQ(Parse({"--testers"}, asked), std::nullopt);
    EXPECT_TRUE(asked.testers);
    LaunchOptions plain;
    EXPECT_EQ(Parse({}, plain), std::nullopt);
    EXPECT_FALSE(plain.testers);
}
