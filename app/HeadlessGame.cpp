/*
 * Builds a complete game without a window, for callers that load scenes and step frames
 * themselves. The constructor adds the modules one after another, and the order matters: several
 * take references to earlier ones or look them up in the runtime. After that LoadScene, RunFrames
 * and Quit drive the finished runtime.
 */
#include "app/HeadlessGame.h"

#include <memory>

#include "app/GameServices.h"
#include "app/settings/ApplicationSettingsAsset.h"
#include "app/settings/PhysicsSettingsAsset.h"
#include "app/shutdown/ShutDownGame.h"
#include "engine/di/ProjectContext.h"
#include "engine/net/WebClient.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/ApplicationInfo.h"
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

namespace Larkspindle {

// Uses the platform that CreatePlatform makes; the other constructor does the work and lets a
// caller supply its own.
HeadlessGame::HeadlessGame(const std::filesystem::path& assets,
                           const std::filesystem::path& dataFolder, std::uint64_t seed,
                           const GameServiceOptions& services)
    : HeadlessGame(assets, dataFolder, seed, services, *Engine::CreatePlatform()) {}

HeadlessGame::HeadlessGame(const std::filesystem::path& assets,
                           const std::filesystem::path& dataFolder, std::uint64_t seed,
                           const GameServiceOptions& services, Engine::Platform& platform) {
    // First, because the application info, the web client and its transport are all given this
    // queue.
    auto& queue = runtime_.AddModule(std::make_unique<Engine::MainThreadQueue>());
    auto& resources = runtime_.AddModule(std::make_unique<Engine::Resources>(runtime_, assets));
    // Before the settings are read below, as their asset types are registered here.
    RegisterAllTypes(resources.GetTypeRegistry());
    Engine::ApplicationSettings settings = ApplicationSettingsAsset::Read(resources, runtime_.GetLog());
    // These values replace whatever the asset says, so the run writes to the caller's folder.
    // Testers' mode can only be switched on here: a false option leaves the asset's choice alone.
    settings.dataFolder = dataFolder;
    settings.headless = true;
    if (services.testers) settings.testersMode = true;
    runtime_.AddModule(
        std::make_unique<Engine::ApplicationInfo>(settings, runtime_.GetLog(), queue, platform));
    // Added before the preference store, which is given its address.
    auto& storage = runtime_.AddModule(platform.CreateDurableStorage());
    runtime_.AddModule(
        std::make_unique<Engine::PreferenceStore>(dataFolder, runtime_.GetLog(), &storage));
    runtime_
        .AddModule(std::make_unique<Engine::WebClient>(queue, runtime_.GetLog(),
                                                       platform.CreateWebTransport(queue)))
        .SetOutsideRequestsAllowed(false);
    // After the web client, so that the remote settings service finds it.
    AddGameServices(runtime_, dataFolder, services);
    runtime_.AddModule(platform.CreateVideoOpener());
    runtime_.AddModule(std::make_unique<Engine::CoroutineScheduler>(runtime_));
    runtime_.AddModule(std::make_unique<Engine::TweenManager>(runtime_));
    // The seed comes from the caller, so a run can be repeated with the same random sequence.
    runtime_.AddModule(std::make_unique<Engine::Random>(seed));
    runtime_.AddModule(std::make_unique<Engine::PhysicsWorld>(
        PhysicsSettingsAsset::Read(resources, runtime_.GetLog())));
    // The UI fills its draw list before the (headless) renderer runs.
    Engine::AddUiModules(runtime_);
    runtime_.AddModule(std::make_unique<Engine::RenderWorld>(runtime_));
    RegisterGameInstallers(runtime_.AddModule(std::make_unique<Engine::ProjectContext>(runtime_)));
    runtime_.AddModule(std::make_unique<Engine::SceneManager>(runtime_));
    // Last, because it needs the scene manager, and before LoadScene can be called, so the first
    // scene is not missed.
    StartIntegrationsAfterFirstScene(runtime_);
}

void HeadlessGame::LoadScene(const std::string& name) {
    runtime_.GetModule<Engine::SceneManager>().LoadScene(name);
}

void HeadlessGame::RunFrames(int count) {
    // Each step is 1/60 s of game time however long it really takes, so 60 frames make one second.
    // A count of 0 or less runs nothing.
    for (int i = 0; i < count; ++i) runtime_.RunFrame(1.0 / 60.0);
}

// Leaves the closing steps to ShutDownGame.
void HeadlessGame::Quit() {
    ShutDownGame(runtime_);
}

}  // namespace Larkspindle
