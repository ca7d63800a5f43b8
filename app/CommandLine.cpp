/*
 * Turns the command line into LaunchOptions and then checks those options against the assets
 * folder. Most options are bound straight to fields of LaunchOptions, with small validators that
 * refuse or normalise the text before it is converted; the seed, the window size and the shard
 * pass through locals and are copied after parsing has succeeded. Both public functions return an
 * empty optional to carry on, or the exit status to end with. CheckLaunchOptions reads the folder
 * and the scene that ParseCommandLine filled in, so it belongs after it. One scene list serves
 * both the help footer and the scene check.
 */
#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <string_view>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/LaunchOptions.h"
#include "app/ScriptedTaps.h"
#include "app/SceneCatalog.h"
#include "engine/window/WindowEventScript.h"

namespace Larkspindle {

namespace {

// The exit status of every mistake on the command line, whatever the parser's own codes.
constexpr int UsageError = 2;

// Scene files are "Scenes/<name>.json" under the assets; BuildSettings lists them, it is none.
std::set<std::string> SceneNames(const std::filesystem::path& assets) {
    // A set keeps the names sorted for the messages and lists a scene once when both the catalogue
    // and the folder have it.
    std::set<std::string> names;
    for (const std::string& name : SceneCatalog::Standard().Names()) names.insert(name);
    // With an error_code the iterator does not throw: a missing or unreadable folder ends the
    // loop, and the names gathered so far are still returned.
    std::error_code error;
    for (std::filesystem::directory_iterator it(assets / "Scenes", error), end; !error && it != end;
         it.increment(error)) {
        const std::filesystem::path& file = it->path();
        if (file.extension() == ".json" && file.stem() != "BuildSettings") {
            names.insert(file.stem().string());
        }
    }
    return names;
}

// The whole text as one number in the decimal form people type: no octal or hexadecimal
// prefix, no sign on unsigned values, nothing after it.
template <class T>
bool ReadWhole(std::string_view text, T& value) {
    // from_chars takes no leading space or plus sign and reports a value too large for T as an
    // error. It stops at the first character that does not fit, so "12abc" reads as 12; comparing
    // its end with the end of the text refuses that. The value may be used only after a true
    // result, since here it would already hold 12.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// Counts (frames, level attempts, throws) start at 1: a 0 or a negative count would quietly fall
// back on the default and run something other than what was asked. The text is handed on in
// plain decimal, so that "010" means ten.
CLI::Validator CountFromOne() {
    // To CLI11 an empty result means the text is accepted, and any other string is the error
    // message.
    return CLI::Validator(
        [](std::string& text) {
            // Wider than the int it ends up in, so 2147483648 still parses and is refused by the
            // range test; far larger numbers already fail in ReadWhole.
            long long value = 0;
            if (!ReadWhole(text, value) || value < 1 || value > INT_MAX) {
                return fmt::format("expected a whole number from 1 to {}, got '{}'", INT_MAX, text);
            }
            // The new text only reaches the option when this validator is added with transform;
            // check works on a copy and would drop it.
            text = std::to_string(value);
            return std::string();
        },
        "POSITIVE");
}

// A finite number between two bounds: "nan" would pass any pair of comparisons.
CLI::Validator FiniteBetween(double low, double high) {
    // The bounds are captured by value because the validator outlives this call. Both are allowed
    // values: with 0 and 1, "1" passes and "1.5" gets the message. The text is left as typed, so
    // check is enough here.
    return CLI::Validator(
        [low, high](std::string& text) {
            double value = 0.0;
            if (!ReadWhole(text, value) || !std::isfinite(value) || value < low || value > high) {
                return fmt::format("expected a number from {} to {}, got '{}'", low, high, text);
            }
            return std::string();
        },
        fmt::format("[{} - {}]", low, high));
}

// Seeds are unsigned 64-bit values; "-1" would otherwise wrap round to the largest one.
CLI::Validator SeedValue() {
    return CLI::Validator(
        [](std::string& text) {
            // The unsigned type is what refuses "-1", as from_chars takes a minus sign only for
            // signed ones. 18446744073709551616, one past the largest value, fails as out of
            // range.
            std::uint64_t value = 0;
            if (!ReadWhole(text, value)) {
                return fmt::format("expected a whole number from 0 to {}, got '{}'",
                                   std::numeric_limits<std::uint64_t>::max(), text);
            }
            text = std::to_string(value);
            return std::string();
        },
        "");
}

// A gesture whose position is not a finite number would put a pointer nowhere on the screen.
std::string CheckTap(const std::string& text) {
    const std::optional<ScriptedTap> tap = ScriptedTap::Parse(text);
    // A plain tap has no end point, so a missing coordinate counts as finite and one test serves
    // taps and drags.
    const auto finite = [](std::optional<float> value) { return !value || std::isfinite(*value); };
    if (tap && std::isfinite(tap->x) && std::isfinite(tap->y) && finite(tap->toX) &&
        finite(tap->toY)) {
        return std::string();
    }
    return "expected X,Y@FRAME or X,Y>X2,Y2@FRAME with finite positions and a frame from 1, for "
           "example 270,480@30";
}

// "WxH" with both sides within what a window can be.
bool ReadWindowSize(std::string_view text, int& width, int& height) {
    // For "540x960" x is 3, which leaves "540" and "960". "540x" leaves an empty second half and
    // "540x960x2" leaves "960x2"; ReadWhole refuses both.
    const size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return false;
    if (!ReadWhole(text.substr(0, x), width) || !ReadWhole(text.substr(x + 1), height))
        return false;
    // Both limits are allowed sizes. Negative numbers, which ReadWhole accepts for an int, are
    // refused here. The sides have been written by then, so they mean nothing after a false
    // result.
    const auto fits = [](int side) { return side >= 64 && side <= 8192; };
    return fits(width) && fits(height);
}

// "K/N": share K (from 1) of N.
bool ParseShard(const std::string& text, LaunchOptions& options) {
    int index = 0;
    int count = 0;
    char slash = 0;
    char rest = 0;
    // The last %c is there to catch trailing text: "2/4" converts three items, "2/4x" four and "2"
    // one. With index at least 1 and count not below it, count is at least 1 too.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &index, &slash, &count, &rest) != 3 || slash != '/' ||
        index < 1 || count < index) {
        return false;
    }
    // Set only once all checks have passed, so a refused text leaves the options as they were.
    options.balanceShard = index;
    options.balanceShards = count;
    return true;
}

}  // namespace

// Returns nothing when the game should start, 0 after printing help and UsageError after a
// mistake. The options may be partly filled when a status comes back.
std::optional<int> ParseCommandLine(int argc, char** argv, LaunchOptions& options) {
    CLI::App cli{"Larkspindle: drag to bend the aim, release, knock the pins over."};
    // The parser keeps references to this local and the next one and writes them during parse, so
    // they must live until then.
    std::uint64_t seed = 0;
    std::string window;
    cli.add_flag("--headless", options.headless, "run without a window, as fast as the CPU allows");
    cli.add_flag("--autoplay", options.autoplay, "let the autoplay player throw");
    cli.add_option("--levels", options.levels, "autoplay: number of level attempts to play")
        ->transform(CountFromOne());
    cli.add_option("--skill", options.skill, "autoplay: aim from 1 (perfect) to 0 (noisy)")
        ->check(FiniteBetween(0.0, 1.0));
    auto* seedOption = cli.add_option("--seed", seed, "seed of the shared random generator")
                           ->transform(SeedValue());
    cli.add_option("--data-dir", options.dataDir, "folder for saves, preferences and logs");
    cli.add_option("--frames", options.frames, "stop after N frames")->transform(CountFromOne());
    cli.add_option("--scene", options.sceneName, "scene to start in");
    cli.add_option("--assets", options.assetsDir, "folder of the designer assets");
    cli.add_option("--report", options.reportFile, "autoplay: write results as JSON lines here");
    cli.add_option("--screenshot", options.screenshotFile, "write a PNG of the last frame (with --frames)");
    cli.add_option("--window", window, "window size as WxH (default 540x960)");
    cli.add_option("--ads", options.ads,
                   "test-ad network: fill, nofill, fail (shows fail) or late (late rewards)")
        ->check(CLI::IsMember({"fill", "nofill", "fail", "late"}));
    cli.add_option("--remote-settings", options.remoteSettings,
                   "remote settings document to fetch: a file or an http(s) address");
    cli.add_option("--window-events", options.windowEvents,
                   "play window events at frames: FRAME:EVENT,... with focus-lost, focus-gained, "
                   "minimised, restored")
        ->check([](const std::string& text) {
            // Parse explains a failure in problem, which becomes the parser's error message.
            std::string problem;
            return Engine::WindowEventScript::Parse(text, problem) ? std::string() : problem;
        });
    cli.add_flag("--verbose", options.verbose, "show debug log lines");
    cli.add_option("--quality", options.quality,
                   "render quality: auto picks it from the renderer, low suits software GL")
        ->check(CLI::IsMember({"auto", "low", "high"}));
    cli.add_flag("--gles", options.gles,
                 "draw with OpenGL ES 3.0, the API of phones and browsers, instead of desktop GL");
    cli.add_option("--frame-stats", options.frameStatsFile,
                   "windowed: write each frame's timings to this JSON file at the end");
    cli.add_flag("--online", options.online,
                 "let unattended and frame-limited runs contact outside services");
    cli.add_flag("--no-ad-tracking", options.noAdTracking,
                 "refuse ad tracking: analytics get no advertising identifier");
    cli.add_flag("--mute", options.mute, "play without sound");
    cli.add_flag("--testers", options.testers,
                 "testers' mode: the DBG button opens the testers' panel");
    cli.add_option("--screenshots", options.screenshotsDir,
                   "write a PNG into this folder each time the overlay changes or a caption appears");
    // Kept so that later options can refer to it: --jobs without --balance is a mistake, and so is
    // --balance-merge together with it.
    auto* balance = cli.add_flag(
        "--balance", options.balance,
        "throw the autoplay at every stage template and report how often each is cleared");
    cli.add_option("--throws", options.balanceThrows, "balancing: throws per stage template")
        ->transform(CountFromOne());
    cli.add_option("--jobs", options.balanceJobs,
                   "balancing: stage templates played at once, each in a process of its own")
        ->transform(CountFromOne())
        ->needs(balance);
    std::string shard;
    cli.add_option("--shard", shard,
                   "balancing: play share K of N of the stage templates (K/N), for --balance-merge")
        ->needs(balance);
    cli.add_option("--balance-merge", options.balanceMerge,
                   "merge the reports of every share of a --shard run into one balancing report")
        ->excludes(balance);
    // The balancing run starts the game again as its workers, one stage template each.
    cli.add_option("--balance-stage", options.balanceStage)->group("")->needs(balance);
    // An empty group keeps an option out of the help while it still parses.
    cli.add_flag("--balance-list", options.balanceList)->group("")->needs(balance);
    cli.add_option("--geolocation-url", options.geolocationUrl,
                   "address the country lookup asks (headless runs ask only with it)");
    cli.add_option("--tap", options.taps,
                   "tap X,Y (pixels from the top-left corner) in frame N: X,Y@N, or drag from X,Y "
                   "to X2,Y2 from frame N: X,Y>X2,Y2@N; may repeat")
        ->check(CheckTap);
    // Read when the help is printed, after the other options: a given --assets names its scenes.
    cli.footer([&options] {
        return fmt::format("Scenes (--scene): {}", fmt::join(SceneNames(options.assetsDir), ", "));
    });
    try {
        // Help arrives as an exception just as mistakes do; cli.exit prints the fitting text and
        // gives 0 for help.
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help ends the run cleanly; every mistake ends it with the same status.
        return cli.exit(error) == 0 ? 0 : UsageError;
    }
    // The local starts at 0, so its value cannot tell "--seed 0" from no seed. Asking the option
    // itself keeps the caller's value when none was given.
    if (*seedOption) options.seed = seed;
    if (!shard.empty() && !ParseShard(shard, options)) {
        std::fprintf(stderr, "--shard: expected K/N with 1 <= K <= N, for example 2/4\n");
        return UsageError;
    }
    // One text fills two fields, so it is split after parsing; an empty one leaves the size as it
    // was. "540x32" ends the run because its second side is below 64.
    if (!window.empty() && !ReadWindowSize(window, options.windowWidth, options.windowHeight)) {
        std::fprintf(stderr,
                     "--window: expected WxH from 64 to 8192 a side, for example 540x960\n");
        return UsageError;
    }
    return std::nullopt;
}

// Checks what needs the disk. The folder comes first because the scene names are read from it.
std::optional<int> CheckLaunchOptions(const LaunchOptions& options) {
    std::error_code error;
    if (!std::filesystem::is_directory(options.assetsDir, error)) {
        std::fprintf(stderr, "--assets: there is no folder '%s' (give the game's assets folder)\n",
                     options.assetsDir.c_str());
        return UsageError;
    }
    if (options.sceneName.empty()) return std::nullopt;
    const std::set<std::string> names = SceneNames(options.assetsDir);
    // The match is exact, including upper and lower case.
    if (names.contains(options.sceneName)) return std::nullopt;
    std::fprintf(stderr, "--scene: there is no scene '%s'; the scenes are: %s\n",
                 options.sceneName.c_str(), fmt::format("{}", fmt::join(names, ", ")).c_str());
    return UsageError;
}

}  // namespace Larkspindle
