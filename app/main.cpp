#include <chrono>
#include <cstdio>

#include <CLI/CLI.hpp>

#include "engine/core/Runtime.h"

int main(int argc, char** argv) {
    CLI::App cli{"Larkspindle: drag to bend the aim, release, knock the pins over."};
    bool headless = false;
    int frames = 0;
    std::uint64_t seed = 0;
    std::string dataDir;
    std::string sceneName = "Game";
    std::string assets = "assets";
    cli.add_flag("--headless", headless, "run without a window, as fast as the CPU allows");
    cli.add_option("--frames", frames, "stop after N frames");
    cli.add_option("--seed", seed, "seed of the shared random generator");
    cli.add_option("--data-dir", dataDir, "folder for saves, preferences and logs");
    cli.add_option("--scene", sceneName, "scene to start in");
    cli.add_option("--assets", assets, "folder of the designer assets");
    CLI11_PARSE(cli, argc, argv);

    Engine::Runtime runtime;
    runtime.CreateScene(sceneName, 0);
    const int frameLimit = frames > 0 ? frames : 600;
    const auto start = std::chrono::steady_clock::now();
    int frame = 0;
    for (; frame < frameLimit && !runtime.IsQuitRequested(); ++frame) runtime.RunFrame(1.0 / 60.0);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("frames=%d simulated=%.3fs wall=%.3fs\n", frame, runtime.GetTime().UnscaledTime(),
                wall);
    return 0;
}
