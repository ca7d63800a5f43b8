#include <cstdio>

#include <CLI/CLI.hpp>

#include "app/LaunchOptions.h"
#include "engine/window/WindowEventScript.h"

namespace Larkspindle {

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
    cli.add_option("--screenshots", options.screenshotsDir,
                   "write a PNG into this folder each time the overlay changes or a caption appears");
    cli.add_flag("--balance", options.balance,
                 "throw the autoplay at every stage template and report how often each is cleared");
    cli.add_option("--throws", options.balanceThrows, "balancing: throws per stage template")
        ->check(CLI::PositiveNumber);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return cli.exit(error);
    }
    if (*seedOption) options.seed = seed;
    if (!window.empty()) {
        int w = 0;
        int h = 0;
        char x = 0;
        if (std::sscanf(window.c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') ||
            w < 64 || h < 64 || w > 8192 || h > 8192) {
            std::fprintf(stderr, "--window: expected WxH, for example 540x960\n");
            return 2;
        }
        options.windowWidth = w;
        options.windowHeight = h;
    }
    return std::nullopt;
}

}  // namespace Larkspindle
