// From launch to the first frame a player can throw in: the engine and the project context
// built as the launcher builds them, then the splash, the "Loading" scene and the game scene
// until the level controller lets aiming start. The budget is 300 ms; `of_budget` reports the
// share of it one start used (1 means exactly at the budget).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/HeadlessGame.h"
#include "engine/core/Runtime.h"
#include "engine/scenes/SceneManager.h"
#include "game/level/LevelController.h"

extern char** environ;

namespace {

constexpr double BudgetSeconds = 0.3;
// A start that has not reached play by then is broken, not slow.
constexpr int FrameLimit = 600;

std::filesystem::path AssetsRoot() {
    const char* overridden = std::getenv("LARKSPINDLE_ASSETS");
    return overridden && *overridden ? overridden : LARKSPINDLE_ASSETS_DIR;
}

std::filesystem::path DataFolder(const char* run) {
    return std::filesystem::temp_directory_path() /
           ("larkspindle-bench-startup-" + std::string(run) + "-" + std::to_string(::getpid()));
}

bool Playable(Engine::Runtime& runtime) {
    Engine::Scene* scene = runtime.GetActiveScene();
    if (!scene || scene->GetName() != "Game") return false;
    const auto* level = scene->FindObjectOfType<Bowling::LevelController>();
    return level && level->CurrentLevelState() == Bowling::LevelState::Run;
}

/// Starts the game in the build's first scene and runs frames until it is playable; returns
/// the frames that took. The game is handed back so that its shutdown is not measured.
int StartToPlay(const std::filesystem::path& data, std::unique_ptr<Larkspindle::HeadlessGame>& game) {
    game = std::make_unique<Larkspindle::HeadlessGame>(AssetsRoot(), data, 1);
    auto& scenes = game->GetRuntime().GetModule<Engine::SceneManager>();
    game->LoadScene(scenes.GetBuildList().front());
    int frames = 0;
    while (!Playable(game->GetRuntime()) && frames < FrameLimit) {
        game->RunFrames(1);
        ++frames;
    }
    return frames;
}

/// Times starts to play, each over `data` as `prepare` leaves it, and reports the frames one
/// start took and its share of the budget.
template <class Prepare>
void MeasureStarts(benchmark::State& state, const std::filesystem::path& data, Prepare prepare) {
    int frames = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        prepare();
        std::unique_ptr<Larkspindle::HeadlessGame> game;
        const auto start = std::chrono::steady_clock::now();
        frames = StartToPlay(data, game);
        const double took =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(took);
        seconds += took;
        game.reset();
    }
    std::filesystem::remove_all(data);
    state.counters["frames_to_play"] = frames;
    state.counters["of_budget"] = seconds / static_cast<double>(state.iterations()) / BudgetSeconds;
}

// A first run: no saves, no preferences, no advertising identifier yet.
void BM_FirstLaunchToPlayableFrame(benchmark::State& state) {
    const auto data = DataFolder("first");
    MeasureStarts(state, data, [&] {
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
    });
}
BENCHMARK(BM_FirstLaunchToPlayableFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

// Every later run: the records and the progress are read back.
void BM_LaterLaunchToPlayableFrame(benchmark::State& state) {
    const auto data = DataFolder("later");
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    std::unique_ptr<Larkspindle::HeadlessGame> first;
    StartToPlay(data, first);
    first.reset();
    MeasureStarts(state, data, [] {});
}
BENCHMARK(BM_LaterLaunchToPlayableFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

// The real executable from exec to exit, run for the frames a start takes to be playable:
// loading the program and its libraries and the shutdown come on top of the in-process start.
void BM_ProcessLaunchToPlayableFrameAndExit(benchmark::State& state) {
    const auto data = DataFolder("process");
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    std::unique_ptr<Larkspindle::HeadlessGame> probe;
    const int frames = StartToPlay(data, probe);
    probe.reset();
    const std::string program =
        (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "app" /
         "larkspindle")
            .string();
    std::vector<std::string> arguments{program, "--assets", AssetsRoot().string(), "--headless",
                                       "--frames", std::to_string(frames), "--data-dir",
                                       data.string()};
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        pid_t child = 0;
        if (posix_spawn(&child, program.c_str(), &quiet, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start the game");
            break;
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game did not end cleanly");
            break;
        }
        const double took =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(took);
        seconds += took;
    }
    posix_spawn_file_actions_destroy(&quiet);
    std::filesystem::remove_all(data);
    state.counters["frames_to_play"] = frames;
    state.counters["of_budget"] = seconds / static_cast<double>(state.iterations()) / BudgetSeconds;
}
BENCHMARK(BM_ProcessLaunchToPlayableFrameAndExit)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
