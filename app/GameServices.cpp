#include "app/GameServices.h"

#include <memory>

#include "app/installers/CommonServicesInstaller.h"
#include "app/installers/GameInstaller.h"
#include "app/installers/GameProfileInstaller.h"
#include "app/installers/LoadingSceneInstaller.h"
#include "app/installers/ProjectMonoInstaller.h"
#include "app/installers/SplashSceneInstaller.h"
#include "app/scenes/SceneLoadProgressBar.h"
#include "app/scenes/SplashScreen.h"
#include "app/settings/ApplicationSettingsAsset.h"
#include "app/settings/PhysicsSettingsAsset.h"
#include "app/showcase/RegisterModulesShowcaseTypes.h"
#include "app/showcase/RegisterShowcaseTypes.h"
#include "engine/animation/RegisterAnimationTypes.h"
#include "engine/core/Runtime.h"
#include "engine/di/ProjectContext.h"
#include "engine/net/WebClient.h"
#include "engine/physics/RegisterPhysicsTypes.h"
#include "engine/remote_settings/RegisterRemoteSettingsTypes.h"
#include "engine/remote_settings/RemoteSettings.h"
#include "engine/remote_settings/RemoteSettingsConfig.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/scenes/SceneManager.h"
#include "engine/video/RegisterVideoTypes.h"
#include "game/RegisterGameTypes.h"
#include "game/RegisterModuleInstallers.h"
#include "game/presentation/haptics/TapticBroker.h"
#include "integration/ads/AdsInstaller.h"
#include "integration/ads/IntegrationSettings.h"
#include "integration/ads/RegisterAdsTypes.h"
#include "integration/ads/startup/OnGameLoad.h"
#include "integration/analytics/service/AnalyticsInstaller.h"
#include "integration/core/RegisterCoreTypes.h"
#include "integration/remote_config/RegisterRemoteConfigTypes.h"
#include "integration/remote_config/RemoteConfig.h"
#include "integration/remote_config/RemoteConfigInstaller.h"
#include "integration/remote_config/RemoteOptionsMonitor.h"
#include "integration/remote_config/RemoteSettingsHandler.h"
#include "library/common/CommonInstaller.h"
#include "library/common/RegisterCommonTypes.h"
#include "library/cross_promo/RegisterCrossPromoTypes.h"
#include "library/profile/UserProfileInstaller.h"
#include "library/quests/installers/RegisterQuestTypes.h"
#include "library/rate_us/RegisterRateUsTypes.h"
#include "library/save/SaveSystemInstaller.h"
#include "library/shop/RegisterShopTypes.h"
#include "sdk/ads/RegisterAdsSdkTypes.h"
#include "sdk/ads/TestAdNetwork.h"
#include "sdk/analytics/AppMetricaSdk.h"
#include "sdk/analytics/AppsFlyerSdk.h"
#include "sdk/analytics/FacebookSdk.h"
#include "sdk/analytics/FirebaseSdk.h"
#include "sdk/haptics/HapticsDevice.h"

namespace Larkspindle {

namespace {

/// Seconds the Facebook stand-in takes to finish its start-up, as the real one's round trip.
constexpr double FacebookInitDelaySeconds = 0.25;

// This path and the next are looked up through SettingsAsset, so assets without them give the code
// defaults.
constexpr const char* TestAdNetworkSettingsPath = "Settings/TestAdNetwork";
constexpr const char* RemoteSettingsConfigPath = "Settings/RemoteSettings";
// Joined to the run's data folder, so runs with different data folders do not share a cache.
constexpr const char* RemoteSettingsCacheFile = "remote_settings.json";

/// Unhooks the game's haptics from the device when the runtime shuts its modules down, so no
/// static pointer outlives it.
class HapticsHookup final : public Engine::RuntimeModule {
  public:
    // The broker gets a plain pointer and no ownership, so the device must already exist and stay
    // alive while it is hooked up.
    explicit HapticsHookup(Sdk::HapticsDevice& device) {
        Bowling::TapticBroker::SetDevice(&device);
    }
    ~HapticsHookup() override { Bowling::TapticBroker::SetDevice(nullptr); }
};

// A designer asset of the run's assets, or its code defaults where the assets have none.
template <class A>
std::shared_ptr<const A> SettingsAsset(Engine::Runtime& runtime, const std::string& path) {
    // Having no resources module at all is treated like a missing asset. The caller gets a usable
    // object in both cases and need not test for null.
    auto* resources = runtime.FindModule<Engine::Resources>();
    if (resources && resources->Exists(path)) return resources->Load<A>(path);
    return std::make_shared<A>();
}

// The mode from the options wins over the one in the settings. A mode that ParseTestAdMode does
// not know falls back on Fill, so a misspelt one in the asset still gives a network that runs.
void AddTestAdNetwork(Engine::Runtime& runtime, const GameServiceOptions& options) {
    auto settings = SettingsAsset<Sdk::TestAdNetworkSettings>(runtime, TestAdNetworkSettingsPath);
    // May refer to the string inside settings, so settings has to stay alive while mode is used.
    const std::string& mode = options.ads.empty() ? settings->mode : options.ads;
    runtime.AddModule(std::make_unique<Sdk::TestAdNetwork>(
        runtime, settings, Sdk::ParseTestAdMode(mode).value_or(Sdk::TestAdMode::Fill),
        options.headless));
}

// Picks the source of the remote document and hands the service its timing, cache and rules.
// Timing comes from the settings asset even when the options name the source.
void AddRemoteSettings(Engine::Runtime& runtime, const std::filesystem::path& dataFolder,
                       const GameServiceOptions& options) {
    auto config = SettingsAsset<Engine::RemoteSettingsConfig>(runtime, RemoteSettingsConfigPath);
    Engine::RemoteSettingsOptions remote;
    remote.source = options.remoteSettings;
    // A headless run without a source of its own keeps an empty one here, whatever address the
    // asset holds; one given in the options is used with or without a window.
    if (remote.source.empty() && !options.headless) remote.source = config->url;
    remote.refreshSeconds = config->refreshSeconds;
    remote.timeoutSeconds = config->timeoutSeconds;
    remote.cacheFile = dataFolder / RemoteSettingsCacheFile;
    remote.rules = Integration::RemoteConfig::RemoteSettingsHandler::Rules();
    // Two parts of the game declare rules; they are merged so that a single service covers both.
    remote.rules.merge(Integration::RemoteConfig::RemoteOptionsMonitor<
                       Integration::RemoteConfig::RemoteConfig>::Rules());
    // The web client is looked up at this moment and may be null. One added to the runtime later
    // would not reach the service, so it has to be added before.
    runtime.AddModule(std::make_unique<Engine::RemoteSettings>(
        runtime, std::move(remote), runtime.FindModule<Engine::WebClient>()));
}

}  // namespace

// Must run before any asset or scene that uses these types is read, as HeadlessGame does before it
// reads the application settings.
void RegisterAllTypes(Engine::TypeRegistry& registry) {
    Engine::RegisterAnimationTypes(registry);
    Engine::RegisterPhysicsTypes(registry);
    Engine::RegisterRenderTypes(registry);
    Engine::RegisterVideoTypes(registry);
    Engine::RegisterRemoteSettingsTypes(registry);
    Sdk::RegisterAdsSdkTypes(registry);
    Core::RegisterCoreTypes(registry);
    Integration::Ads::RegisterAdsTypes(registry);
    Integration::RemoteConfig::RegisterRemoteConfigTypes(registry);
    Bowling::RegisterGameTypes(registry);
    TorvaneCommon::Common::RegisterCommonTypes(registry);
    TorvaneCommon::Shop::RegisterShopTypes(registry);
    TorvaneCommon::RateUs::RegisterRateUsTypes(registry);
    TorvaneCommon::CrossPromo::RegisterCrossPromoTypes(registry);
    Showcase::RegisterModulesShowcaseTypes(registry);
    // The string is the name data files use for the type. Changing it here means changing those
    // files too, while the C++ class can be renamed freely.
    registry.RegisterComponent<Core::Scenes::SplashScreen>("SplashScreen");
    registry.RegisterComponent<Core::Scenes::SceneLoadProgressBar>("SceneLoadProgressBar");
    registry.RegisterAsset<ApplicationSettingsAsset>("ApplicationSettings");
    registry.RegisterAsset<PhysicsSettingsAsset>("PhysicsSettings");
    TorvaneCommon::Quest::RegisterQuestTypes(registry);
    Showcase::RegisterShowcaseTypes(registry);
}

// Needs the resources module first, since the ad network and the remote settings read their assets
// while being added; without it they silently run on the code defaults.
void AddGameServices(Engine::Runtime& runtime, const std::filesystem::path& dataFolder,
                     const GameServiceOptions& options) {
    runtime.AddModule(std::make_unique<Sdk::AppMetricaSdk>(dataFolder));
    runtime.AddModule(std::make_unique<Sdk::FacebookSdk>(dataFolder, runtime.GetTime(),
                                                         FacebookInitDelaySeconds));
    runtime.AddModule(std::make_unique<Sdk::AppsFlyerSdk>(dataFolder));
    runtime.AddModule(std::make_unique<Sdk::FirebaseSdk>(dataFolder));
    AddTestAdNetwork(runtime, options);
    AddRemoteSettings(runtime, dataFolder, options);
    auto& haptics = runtime.AddModule(std::make_unique<Sdk::HapticsDevice>(runtime.GetLog()));
    // Comes after the device because it takes a reference to it. From here on the game's haptics
    // reach the device.
    runtime.AddModule(std::make_unique<HapticsHookup>(haptics));
}

// Starts the SDKs once per runtime: the listener takes itself off at the first loaded scene, so
// later scene changes do not start them again. Call it before that first scene loads, or the start
// waits for the next one.
void StartIntegrationsAfterFirstScene(Engine::Runtime& runtime) {
    auto& scenes = runtime.GetModule<Engine::SceneManager>();
    // The callback needs its own id to unsubscribe, but Add returns the id only after the callback
    // has been built. Both share this holder, which is filled in right after Add.
    auto listener = std::make_shared<Engine::ListenerId>(0);
    *listener = scenes.SceneLoaded.Add([&runtime, &scenes, listener](Engine::Scene&,
                                                                     Engine::LoadSceneMode) {
        // Done before anything else, so the early return below also leaves no listener behind.
        scenes.SceneLoaded.Remove(*listener);
        // A run over assets without integration settings (the engine demos) has no SDKs.
        const auto* resources = runtime.FindModule<Engine::Resources>();
        if (!resources || !resources->Exists(Integration::Ads::IntegrationSettings::ResourcePath)) {
            runtime.GetLog().Info("no integration settings: the SDKs are not started");
            return;
        }
        // Reached only with a scene loaded and the integration settings present.
        Integration::Ads::OnGameLoad::OnAfterSceneLoadRuntimeMethod(runtime);
    });
}

// Fills the project's registry with names for the installer classes. Nothing is installed here;
// the names only have to be known before a scene or project file that uses them is read.
void RegisterGameInstallers(Engine::ProjectContext& project) {
    Engine::InstallerRegistry& installers = project.GetInstallers();
    // As with the component types, the string is what the files refer to, so it must stay the same
    // when a class is renamed or moved to another namespace.
    installers.Register<TorvaneCommon::SaveSystem::SaveSystemInstaller>("SaveSystemInstaller");
    installers.Register<TorvaneCommon::UserProfile::UserProfileInstaller>("UserProfileInstaller");
    installers.Register<TorvaneCommon::Common::CommonInstaller>("CommonInstaller");
    installers.Register<Installers::GameProfileInstaller>("GameProfileInstaller");
    installers.Register<Installers::ProjectMonoInstaller>("ProjectMonoInstaller");
    installers.Register<Installers::CommonServicesInstaller>("CommonServicesInstaller");
    installers.Register<Integration::Ads::AdsInstaller>("AdsInstaller");
    installers.Register<Integration::Analytics::AnalyticsInstaller>("AnalyticsInstaller");
    installers.Register<Installers::SplashSceneInstaller>("SplashSceneInstaller");
    installers.Register<Installers::LoadingSceneInstaller>("LoadingSceneInstaller");
    installers.Register<Integration::RemoteConfig::RemoteConfigInstaller>("RemoteConfigInstaller");
    installers.Register<Installers::GameInstaller>("GameInstaller");
    // These groups register their own installers in the same registry, so their names share one
    // space with those above.
    TorvaneCommon::Quest::RegisterQuestInstallers(installers);
    Showcase::RegisterShowcaseInstallers(installers);
    Bowling::RegisterModuleInstallers(installers);
    Showcase::RegisterModulesShowcaseInstallers(installers);
}

}  // namespace Larkspindle
