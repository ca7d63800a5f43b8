#include "app/Launcher.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/SceneCatalog.h"
#include "engine/animation/RegisterAnimationTypes.h"
#include "engine/core/Runtime.h"
#include "engine/di/ProjectContext.h"
#include "engine/net/WebClient.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RegisterPhysicsTypes.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/random/Random.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/resources/Resources.h"
#include "engine/routines/CoroutineScheduler.h"
#include "engine/scenes/SceneManager.h"
#include "engine/threading/MainThreadQueue.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/AddUiModules.h"
#include "engine/window/FramePacer.h"
#include "engine/window/Window.h"
#include "engine/window/WindowModule.h"
#include "game/RegisterGameTypes.h"
#include "library/common/RegisterCommonTypes.h"

namespace Larkspindle {

namespace {

constexpr double HeadlessFrameSeconds = 1.0 / 60.0;
constexpr int HeadlessDefaultFrames = 600;
constexpr double TargetFrameRate = 60.0;

void AddTimingModules(Engine::Runtime& runtime, const LaunchOptions& options) {
    runtime.AddModule(std::make_unique<Engine::CoroutineScheduler>(runtime));
    runtime.AddModule(std::make_unique<Engine::TweenManager>(runtime));
    auto random = options.seed ? std::make_unique<Engine::Random>(*options.seed)
                               : std::make_unique<Engine::Random>();
    runtime.GetLog().Debug("random seed {}", random->GetSeed());
    runtime.AddModule(std::move(random));
}

// The queue goes first: modules are destroyed in reverse order, and the web client must be
// gone before the queue it posts to.
void AddPlatformModules(Engine::Runtime& runtime, const LaunchOptions& options,
                        const std::filesystem::path& dataFolder, bool windowed) {
    auto& queue = runtime.AddModule(std::make_unique<Engine::MainThreadQueue>());
    Engine::ApplicationSettings settings;
    settings.dataFolder = dataFolder;
    settings.headless = !windowed;
    runtime.AddModule(std::make_unique<Engine::ApplicationInfo>(settings, runtime.GetLog(), queue));
    runtime.AddModule(std::make_unique<Engine::PreferenceStore>(dataFolder, runtime.GetLog()));
    runtime.AddModule(std::make_unique<Engine::WebClient>(queue, runtime.GetLog()));
}

// Scenes come from their files under assets/Scenes; the catalogue's code-built scenes fill in
// where there is no file.
Engine::SceneManager& AddSceneModules(Engine::Runtime& runtime, const LaunchOptions& options) {
    runtime.AddModule(std::make_unique<Engine::ProjectContext>(runtime));
    auto& scenes = runtime.AddModule(std::make_unique<Engine::SceneManager>(runtime));
    const SceneCatalog catalog = SceneCatalog::Standard();
    for (const std::string& name : catalog.Names()) {
        scenes.AddCodeScene(name, [&runtime, &options, build = *catalog.Find(name)](Engine::Scene& scene) {
            build(runtime, scene, options);
        });
    }
    return scenes;
}

// Without --scene the game opens the first scene of the build list.
void StartFirstScene(Engine::Runtime& runtime, Engine::SceneManager& scenes, const LaunchOptions& options) {
    std::string name = options.sceneName;
    if (name.empty()) name = scenes.GetBuildList().empty() ? "Game" : scenes.GetBuildList().front();
    if (scenes.CanLoad(name)) {
        scenes.LoadScene(name);
        return;
    }
    runtime.GetLog().Info("no scene file or built-in scene called '{}': starting an empty scene", name);
    runtime.CreateScene(name, 0);
}

int RunHeadless(Engine::Runtime& runtime, const LaunchOptions& options) {
    const int limit = options.frames > 0 ? options.frames : HeadlessDefaultFrames;
    const auto start = std::chrono::steady_clock::now();
    int frame = 0;
    while (frame < limit && !runtime.IsQuitRequested()) {
        runtime.RunFrame(HeadlessFrameSeconds);
        ++frame;
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("frames=%d simulated=%.3fs wall=%.3fs\n", frame, runtime.GetTime().UnscaledTime(),
                wall);
    return 0;
}

/// The window, unless the run is headless or there is no display. Screenshot runs accept an
/// off-screen GL context, so they work without any display at all.
std::shared_ptr<Engine::Window> OpenWindow(Engine::Runtime& runtime, const LaunchOptions& options) {
    if (options.headless) return nullptr;
    Engine::WindowSettings settings;
    settings.width = options.windowWidth;
    settings.height = options.windowHeight;
    settings.allowOffscreen = !options.screenshotFile.empty();
    std::string error;
    auto window = Engine::Window::Open(settings, error);
    if (!window) {
        runtime.GetLog().Info("no window ({}), running headless", error);
        return nullptr;
    }
    runtime.GetLog().Info("window {}x{} on {}, {}", options.windowWidth, options.windowHeight,
                          window->GetDriverName(), window->GetGlDescription());
    return window;
}

/// Frames at the pace of the display; a screenshot run instead steps 1/60 s per frame so that
/// frame N shows the same moment on every machine, and stops after writing it.
int RunWindowed(Engine::Runtime& runtime, const LaunchOptions& options) {
    auto& world = runtime.GetModule<Engine::RenderWorld>();
    const bool capture = !options.screenshotFile.empty();
    const int limit = options.frames > 0 ? options.frames : (capture ? 1 : 0);
    bool written = false;
    auto subscription = world.ScreenshotFinished.Subscribe([&](const std::string& path, bool ok) {
        written = written || (ok && path == options.screenshotFile);
    });
    Engine::FramePacer pacer(TargetFrameRate);
    const auto start = std::chrono::steady_clock::now();
    const auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    double previous = seconds();
    for (int frame = 1; !runtime.IsQuitRequested() && (limit == 0 || frame <= limit); ++frame) {
        if (capture) {
            if (frame == limit) world.RequestScreenshot(options.screenshotFile);
            runtime.RunFrame(HeadlessFrameSeconds);
            continue;
        }
        pacer.WaitForNextFrame(seconds());
        const double now = seconds();
        pacer.FrameStarted(now);
        runtime.RunFrame(now - previous, now);
        previous = now;
    }
    if (capture && !written) {
        std::fprintf(stderr, "screenshot %s was not written\n", options.screenshotFile.c_str());
        return 1;
    }
    return 0;
}

/// The window's events come first in a frame, so its pointer samples reach the input stream
/// that the UI reads in the same frame.
void AddWindowModule(Engine::Runtime& runtime, const std::filesystem::path& dataFolder,
                     const std::shared_ptr<Engine::Window>& window) {
    if (!window) return;
    runtime.AddModule(std::make_unique<Engine::WindowModule>(runtime, window, dataFolder.string()));
}

/// Last of the frame's modules: it draws what everything before it has set up.
void AddRenderWorld(Engine::Runtime& runtime, const std::shared_ptr<Engine::Window>& window) {
    std::unique_ptr<Engine::RenderBackend> backend;
    if (window) backend = std::make_unique<Engine::GlRenderBackend>(window);
    runtime.AddModule(std::make_unique<Engine::RenderWorld>(runtime, std::move(backend)));
}

}  // namespace

int Launch(const LaunchOptions& options) {
    Engine::Runtime runtime;
    runtime.GetLog().SetVerbose(options.verbose);
    std::string folderError;
    const std::filesystem::path dataFolder =
        Engine::DataFolder::Prepare(options.dataDir, folderError);
    if (dataFolder.empty()) {
        runtime.GetLog().Error("{}", folderError);
        return 1;
    }
    runtime.GetLog().OpenFile(dataFolder);
    const std::shared_ptr<Engine::Window> window = OpenWindow(runtime, options);
    AddPlatformModules(runtime, options, dataFolder, window != nullptr);
    auto& resources =
        runtime.AddModule(std::make_unique<Engine::Resources>(runtime, options.assetsDir));
    Engine::RegisterAnimationTypes(resources.GetTypeRegistry());
    Engine::RegisterPhysicsTypes(resources.GetTypeRegistry());
    Engine::RegisterRenderTypes(resources.GetTypeRegistry());
    Bowling::RegisterGameTypes(resources.GetTypeRegistry());
    TorvaneCommon::Common::RegisterCommonTypes(resources.GetTypeRegistry());
    AddTimingModules(runtime, options);
    runtime.AddModule(std::make_unique<Engine::PhysicsWorld>());
    AddWindowModule(runtime, dataFolder, window);
    // Before any render module: the UI fills the draw list the renderer then draws.
    Engine::AddUiModules(runtime);
    Engine::SceneManager& scenes = AddSceneModules(runtime, options);
    AddRenderWorld(runtime, window);
    try {
        StartFirstScene(runtime, scenes, options);
    } catch (const std::exception& error) {
        runtime.GetLog().Error("cannot start: {}", error.what());
        return 1;
    }
    if (window) return RunWindowed(runtime, options);
    if (!options.screenshotFile.empty()) {
        RunHeadless(runtime, options);
        std::fprintf(stderr, "--screenshot needs a window (not --headless)\n");
        return 1;
    }
    return RunHeadless(runtime, options);
}

}  // namespace Larkspindle
