#include "app/Launcher.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/GameFrames.h"
#include "app/GameServices.h"
#include "app/SceneCatalog.h"
#include "app/ScreenshotDirector.h"
#include "app/ScriptedTaps.h"
#include "app/WindowedLoop.h"
#include "app/autoplay/AutoplaySession.h"
#include "app/balance/BalanceRun.h"
#include "app/balance/ScratchFolder.h"
#include "app/scenes/SceneType.h"
#include "app/settings/ApplicationSettingsAsset.h"
#include "app/settings/PhysicsSettingsAsset.h"
#include "app/shutdown/QuitOnSignal.h"
#include "app/shutdown/ShutDownGame.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Runtime.h"
#include "engine/di/ProjectContext.h"
#include "engine/net/WebClient.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DurableStorage.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/video/VideoOpener.h"
#include "engine/random/Random.h"
#include "engine/render/RenderWorld.h"
#include "engine/resources/Resources.h"
#include "engine/routines/CoroutineScheduler.h"
#include "engine/scenes/SceneManager.h"
#include "engine/threading/MainThreadQueue.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/AddUiModules.h"
#include "engine/window/WindowEventScript.h"
#include "integration/analytics/GeolocationSettings.h"

namespace Larkspindle {

namespace {

constexpr int HeadlessDefaultFrames = 600;
constexpr const char* GeolocationSettingsPath = "Settings/Geolocation";

void AddTimingModules(Engine::Runtime& runtime, const LaunchOptions& options) {
    runtime.AddModule(std::make_unique<Engine::CoroutineScheduler>(runtime));
    runtime.AddModule(std::make_unique<Engine::TweenManager>(runtime));
    auto random = options.seed ? std::make_unique<Engine::Random>(*options.seed)
                               : std::make_unique<Engine::Random>();
    runtime.GetLog().Debug("random seed {}", random->GetSeed());
    runtime.AddModule(std::move(random));
}

bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// Outside services are asked only in a person's open-ended windowed game, or when the command
// line says so: unattended, frame-limited and headless runs (tests among them) stay offline.
bool AllowsOutsideRequests(const LaunchOptions& options, bool windowOpen) {
    return options.online ||
           (windowOpen && !options.autoplay && options.frames <= 0 && options.screenshotFile.empty());
}

// The queue goes first: modules are destroyed in reverse order, and the web client must be
// gone before the queue it posts to. The designer files come next, for the application's
// settings and the window's graphics API.
Engine::Resources& AddDesignerFiles(Engine::Runtime& runtime, const LaunchOptions& options) {
    runtime.AddModule(std::make_unique<Engine::MainThreadQueue>());
    auto& resources =
        runtime.AddModule(std::make_unique<Engine::Resources>(runtime, options.assetsDir));
    RegisterAllTypes(resources.GetTypeRegistry());
    return resources;
}

void AddPlatformModules(Engine::Runtime& runtime, const LaunchOptions& options,
                        const std::filesystem::path& dataFolder, bool windowOpen,
                        Engine::Platform& platform) {
    auto& queue = *runtime.FindModule<Engine::MainThreadQueue>();
    auto& resources = *runtime.FindModule<Engine::Resources>();
    Engine::ApplicationSettings settings = ApplicationSettingsAsset::Read(resources, runtime.GetLog());
    settings.dataFolder = dataFolder;
    // An unattended run logs the addresses it would open: a browser would ask outside hosts.
    settings.headless = options.headless || !HasDisplay() || !AllowsOutsideRequests(options, windowOpen);
    if (options.noAdTracking) settings.advertisingTrackingAllowed = false;
    if (options.testers) settings.testersMode = true;
    runtime.AddModule(
        std::make_unique<Engine::ApplicationInfo>(settings, runtime.GetLog(), queue, platform));
    auto& storage = runtime.AddModule(platform.CreateDurableStorage());
    runtime.AddModule(
        std::make_unique<Engine::PreferenceStore>(dataFolder, runtime.GetLog(), &storage));
    auto& web = runtime.AddModule(std::make_unique<Engine::WebClient>(
        queue, runtime.GetLog(), platform.CreateWebTransport(queue)));
    web.SetOutsideRequestsAllowed(AllowsOutsideRequests(options, windowOpen));
    runtime.AddModule(platform.CreateVideoOpener());
}

// Window events the command line asks for (checked when it was read), for headless runs that
// lose focus or go to the background as a player's game would.
void AddWindowEventScript(Engine::Runtime& runtime, const LaunchOptions& options) {
    if (options.windowEvents.empty()) return;
    std::string problem;
    auto steps = Engine::WindowEventScript::Parse(options.windowEvents, problem);
    if (steps)
        runtime.AddModule(std::make_unique<Engine::WindowEventScript>(runtime, std::move(*steps)));
}

// Scenes come from their files under assets/Scenes; the catalogue's code-built scenes fill in
// where there is no file.
Engine::SceneManager& AddSceneModules(Engine::Runtime& runtime, const LaunchOptions& options) {
    RegisterGameInstallers(runtime.AddModule(std::make_unique<Engine::ProjectContext>(runtime)));
    auto& scenes = runtime.AddModule(std::make_unique<Engine::SceneManager>(runtime));
    const SceneCatalog catalog = SceneCatalog::Standard();
    for (const std::string& name : catalog.Names()) {
        scenes.AddCodeScene(name, [&runtime, &options, build = *catalog.Find(name)](Engine::Scene& scene) {
            build(runtime, scene, options);
        });
    }
    return scenes;
}

// The unattended players (the autoplay, the balancing session) join the game scene when the
// start-up chain reaches it, a few frames into the run.
Engine::Subscription WhenGameSceneLoads(Engine::SceneManager& scenes, std::function<void()> start) {
    const std::string game(Core::Scenes::SceneName(Core::Scenes::SceneType::Game));
    return scenes.SceneLoaded.Subscribe(
        [game, start = std::move(start), started = false](Engine::Scene& scene,
                                                          Engine::LoadSceneMode) mutable {
            if (started || scene.GetName() != game) return;
            started = true;
            start();
        });
}

// Without --scene the game opens the first scene of the build list, and its start-up chain ends
// in the game scene. A folder that lacks either holds no game: starting it anyway would only
// show an empty window.
void StartFirstScene(Engine::SceneManager& scenes, const LaunchOptions& options) {
    if (!options.sceneName.empty()) {
        scenes.LoadScene(options.sceneName);
        return;
    }
    const std::string game(Core::Scenes::SceneName(Core::Scenes::SceneType::Game));
    const std::string first = scenes.GetBuildList().empty() ? game : scenes.GetBuildList().front();
    std::vector<std::string> missing;
    for (const std::string& name : {first, game}) {
        const std::string file = "Scenes/" + name + ".json";
        if (!scenes.CanLoad(name) &&
            std::find(missing.begin(), missing.end(), file) == missing.end())
            missing.push_back(file);
    }
    if (!missing.empty()) {
        throw std::runtime_error(
            fmt::format("the assets folder '{}' holds no game to start: {} missing",
                        options.assetsDir, fmt::join(missing, " and ")));
    }
    scenes.LoadScene(first);
}

// Headless runs step fixed frames as fast as the machine allows, up to a budget that lets the
// unattended players finish.
GameFrames::Plan HeadlessFramePlan(const LaunchOptions& options) {
    GameFrames::Plan plan;
    plan.fixedStep = true;
    plan.limit = options.frames > 0 ? options.frames
                 : options.balance  ? BalanceFrameBudget(options)
                 : options.autoplay ? AutoplayFrameBudget(options)
                                    : HeadlessDefaultFrames;
    return plan;
}

// A data folder that cannot be written (read-only, on a full disk, or not creatable) still
// plays: the game says so once and keeps everything in memory. Only a folder it cannot use at
// all (none known, a file in its place) stops the start.
std::filesystem::path PrepareDataFolder(const std::string& requested, Engine::Log& log) {
    std::string folderError;
    std::filesystem::path dataFolder = Engine::DataFolder::Prepare(requested, folderError);
    if (dataFolder.empty()) {
        const auto resolved = Engine::DataFolder::ResolveFromEnvironment(requested);
        std::error_code ignored;
        if (resolved.empty() || std::filesystem::exists(resolved, ignored)) {
            log.Error("{}", folderError);
            return {};
        }
        dataFolder = resolved;
    }
    if (const std::string reason = Engine::DataFolder::CheckWritable(dataFolder); !reason.empty()) {
        // The one warning of the run: every record, the preferences and the log meet the same
        // folder and only add debug lines after it.
        Engine::DataFolder::ReportWriteFailure(
            log, dataFolder,
            fmt::format("The data folder {} cannot be written ({}): the game plays on, but "
                        "progress cannot be saved",
                        dataFolder.string(), reason));
    }
    return dataFolder;
}

// The country lookup's address as the launch wants it: the option's, or none for an
// unattended run (headless or frame-limited), which must not reach an outside host by itself.
void ApplyGeolocationAddress(Engine::Resources& resources, const LaunchOptions& options,
                             bool unattended) {
    if (!resources.Exists(GeolocationSettingsPath)) return;
    if (!options.geolocationUrl.empty()) {
        resources.Load<Integration::Analytics::GeolocationSettings>(GeolocationSettingsPath)->url =
            options.geolocationUrl;
    } else if (unattended) {
        resources.Load<Integration::Analytics::GeolocationSettings>(GeolocationSettingsPath)->url
            .clear();
    }
}

// Whatever a frame throws ends the run with its message and a failure status, never with an
// abort: the shutdown still runs, so everything saved so far stays saved. `ended` gets the run's
// exit status once the platform's loop has run its last frame.
void RunLoop(Engine::Runtime& runtime, WindowedLoop& windowed, const LaunchOptions& options,
             Engine::MainLoop& loop, const std::function<void(int)>& ended) {
    if (!windowed.IsOpen() && !options.screenshotFile.empty()) {
        std::fprintf(stderr, "--screenshot needs a window (not --headless)\n");
        ended(1);
        return;
    }
    try {
        GameFrames frames(runtime,
                          windowed.IsOpen() ? windowed.FramePlan() : HeadlessFramePlan(options));
        const auto start = std::chrono::steady_clock::now();
        loop.Run(frames, [&, start] {
            const int status = frames.Finish();
            if (!windowed.IsOpen()) {
                const double wall =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                std::printf("frames=%d simulated=%.3fs wall=%.3fs\n", frames.FramesRun(),
                            runtime.GetTime().UnscaledTime(), wall);
            }
            ended(status != 0 ? status : runtime.ExitCode());
        });
        return;
    } catch (const std::exception& error) {
        runtime.GetLog().Error("the game stopped: {}", error.what());
    } catch (...) {
        runtime.GetLog().Error("the game stopped on an unknown error");
    }
    ended(1);
}

// The end of every run: the quit notice and the project context's shutdown, which saves every
// record.
int ShutDown(Engine::Runtime& runtime, int exitCode) {
    try {
        ShutDownGame(runtime);
    } catch (const std::exception& error) {
        runtime.GetLog().Error("the game stopped while quitting: {}", error.what());
        return 1;
    }
    return exitCode;
}

}  // namespace

int Launch(const LaunchOptions& options, Engine::Platform& platform) {
    Engine::Runtime runtime;
    runtime.GetLog().SetVerbose(options.verbose);
    // Balancing restarts levels by the hundred: unless told otherwise it keeps a player's own
    // progress and logs out of it.
    const ScratchFolder scratch(options.balance && options.dataDir.empty());
    const std::filesystem::path dataFolder = PrepareDataFolder(
        scratch.IsUsed() ? scratch.Path().string() : options.dataDir, runtime.GetLog());
    if (dataFolder.empty()) return 1;
    // A folder that cannot be written has had its warning; the log stays on the console.
    if (Engine::DataFolder::CheckWritable(dataFolder).empty()) runtime.GetLog().OpenFile(dataFolder);
    WindowedLoop windowed(runtime, options, platform);
    try {
        if (!windowed.Open(AddDesignerFiles(runtime, options))) return 1;
        AddPlatformModules(runtime, options, dataFolder, windowed.IsOpen(), platform);
    } catch (const std::exception& error) {
        runtime.GetLog().Error("cannot start: {}", error.what());
        return 1;
    }
    ApplyGeolocationAddress(*runtime.FindModule<Engine::Resources>(), options,
                            !AllowsOutsideRequests(options, windowed.IsOpen()));
    GameServiceOptions services;
    services.ads = options.ads;
    services.headless = !windowed.IsOpen();
    services.remoteSettings = options.remoteSettings;
    AddGameServices(runtime, dataFolder, services);
    AddTimingModules(runtime, options);
    runtime.AddModule(std::make_unique<Engine::PhysicsWorld>(PhysicsSettingsAsset::Read(
        *runtime.FindModule<Engine::Resources>(), runtime.GetLog())));
    windowed.AddWindowModule(dataFolder);
    AddWindowEventScript(runtime, options);
    // Before any render module: the UI fills the draw list the renderer then draws.
    Engine::AddUiModules(runtime);
    Engine::SceneManager& scenes = AddSceneModules(runtime, options);
    StartIntegrationsAfterFirstScene(runtime);
    windowed.AddRenderWorld();
    // Only a person's game in real time is heard: headless and screenshot runs step faster.
    const bool audible = windowed.IsOpen() && !options.mute && options.screenshotFile.empty() &&
                         options.screenshotsDir.empty();
    runtime.AddModule(std::make_unique<Engine::AudioSystem>(
        runtime.GetLog(), std::filesystem::path(options.assetsDir) / "Sounds",
        audible ? &platform : nullptr));
    if (!options.screenshotsDir.empty()) {
        if (windowed.IsOpen()) {
            runtime.AddModule(std::make_unique<ScreenshotDirector>(runtime, options.screenshotsDir));
        } else {
            runtime.GetLog().Info("--screenshots needs a window: no pictures in a headless run");
        }
    }
    // After the window: it replaces the handlers the window library installed.
    runtime.AddModule(std::make_unique<QuitOnSignal>(runtime));
    Engine::Subscription playerStart;
    if (options.balance) {
        playerStart = WhenGameSceneLoads(scenes, [&] { StartBalance(runtime, options); });
    } else if (options.autoplay) {
        playerStart = WhenGameSceneLoads(scenes, [&] { StartAutoplay(runtime, options); });
    }
    try {
        StartFirstScene(scenes, options);
        std::vector<ScriptedTap> taps;
        for (const std::string& text : options.taps) taps.push_back(*ScriptedTap::Parse(text));
        ScheduleTaps(runtime, std::move(taps), options.windowHeight);
    } catch (const std::exception& error) {
        runtime.GetLog().Error("cannot start: {}", error.what());
        return 1;
    }
    int exitCode = 1;
    const std::unique_ptr<Engine::MainLoop> loop = platform.CreateMainLoop();
    RunLoop(runtime, windowed, options, *loop,
            [&](int status) { exitCode = ShutDown(runtime, status); });
    return exitCode;
}

}  // namespace Larkspindle
