#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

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
    std::set<std::string> names;
    for (const std::string& name : SceneCatalog::Standard().Names()) names.insert(name);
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

}  // namespace

std::optional<int> ParseCommandLine(int argc, char** argv, LaunchOptions& options) {
    CLI::App cli{"Larkspindle: drag to bend the aim, release, knock the pins over."};
    std::uint64_t seed = 0;
    std::string window;
    cli.add_flag("--headless", options.headless, "run without a window, as fast as the CPU allows");
    cli.add_flag("--autoplay", options.autoplay, "let the autoplay player throw");
    cli.add_option("--levels", options.levels, "autoplay: number of level attempts to play");
    cli.add_option("--skill", options.skill, "autoplay: aim from 1 (perfect) to 0 (noisy)")
        ->check(CLI::Range(0.0f, 1.0f));
    auto* seedOption = cli.add_option("--seed", seed, "seed of the shared random generator");
    cli.add_option("--data-dir", options.dataDir, "folder for saves, preferences and logs");
    cli.add_option("--frames", options.frames, "stop after N frames");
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
            std::string problem;
            return Engine::WindowEventScript::Parse(text, problem) ? std::string() : problem;
        });
    cli.add_flag("--verbose", options.verbose, "show debug log lines");
    cli.add_option("--quality", options.quality,
                   "render quality: auto picks it from the renderer, low suits software GL")
        ->check(CLI::IsMember({"auto", "low", "high"}));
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
    cli.add_flag("--balance", options.balance,
                 "throw the autoplay at every stage template and report how often each is cleared");
    cli.add_option("--throws", options.balanceThrows, "balancing: throws per stage template")
        ->check(CLI::PositiveNumber);
    cli.add_option("--geolocation-url", options.geolocationUrl,
                   "address the country lookup asks (headless runs ask only with it)");
    cli.add_option("--tap", options.taps,
                   "tap X,Y (pixels from the top-left corner) in frame N: X,Y@N, or drag from X,Y "
                   "to X2,Y2 from frame N: X,Y>X2,Y2@N; may repeat")
        ->check([](const std::string& text) {
            return ScriptedTap::Parse(text) ? std::string()
                                            : "expected X,Y@FRAME or X,Y>X2,Y2@FRAME, for example 270,480@30";
        });
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help ends the run cleanly; every mistake ends it with the same status.
        return cli.exit(error) == 0 ? 0 : UsageError;
    }
    if (*seedOption) options.seed = seed;
    if (!window.empty()) {
        int w = 0;
        int h = 0;
        char x = 0;
        if (std::sscanf(window.c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') ||
            w < 64 || h < 64 || w > 8192 || h > 8192) {
            std::fprintf(stderr, "--window: expected WxH, for example 540x960\n");
            return UsageError;
        }
        options.windowWidth = w;
        options.windowHeight = h;
    }
    return std::nullopt;
}

std::optional<int> CheckLaunchOptions(const LaunchOptions& options) {
    std::error_code error;
    if (!std::filesystem::is_directory(options.assetsDir, error)) {
        std::fprintf(stderr, "--assets: there is no folder '%s' (give the game's assets folder)\n",
                     options.assetsDir.c_str());
        return UsageError;
    }
    if (options.sceneName.empty()) return std::nullopt;
    const std::set<std::string> names = SceneNames(options.assetsDir);
    if (names.contains(options.sceneName)) return std::nullopt;
    std::fprintf(stderr, "--scene: there is no scene '%s'; the scenes are: %s\n",
                 options.sceneName.c_str(), fmt::format("{}", fmt::join(names, ", ")).c_str());
    return UsageError;
}

}  // namespace Larkspindle
