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
#include "engine/animation/RegisterAnimationTypes.h"
#include "engine/core/Runtime.h"
#include "engine/di/ProjectContext.h"
#include "engine/physics/RegisterPhysicsTypes.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/resources/TypeRegistry.h"
#include "game/RegisterGameTypes.h"
#include "game/presentation/haptics/TapticBroker.h"
#include "integration/analytics/service/AnalyticsInstaller.h"
#include "library/common/CommonInstaller.h"
#include "library/common/RegisterCommonTypes.h"
#include "library/profile/UserProfileInstaller.h"
#include "library/save/SaveSystemInstaller.h"
#include "sdk/analytics/AppMetricaSdk.h"
#include "sdk/analytics/AppsFlyerSdk.h"
#include "sdk/analytics/FacebookSdk.h"
#include "sdk/analytics/FirebaseSdk.h"
#include "sdk/haptics/HapticsDevice.h"

namespace Larkspindle {

namespace {

/// Seconds the Facebook stand-in takes to finish its start-up, as the real one's round trip.
constexpr double FacebookInitDelaySeconds = 0.25;

/// Unhooks the game's haptics from the device when the runtime shuts its modules down, so no
/// static pointer outlives it.
class HapticsHookup final : public Engine::RuntimeModule {
  public:
    explicit HapticsHookup(Sdk::HapticsDevice& device) { Bowling::TapticBroker::SetDevice(&device); }
    ~HapticsHookup() override { Bowling::TapticBroker::SetDevice(nullptr); }
};

}  // namespace

void RegisterAllTypes(Engine::TypeRegistry& registry) {
    Engine::RegisterAnimationTypes(registry);
    Engine::RegisterPhysicsTypes(registry);
    Engine::RegisterRenderTypes(registry);
    Bowling::RegisterGameTypes(registry);
    TorvaneCommon::Common::RegisterCommonTypes(registry);
    registry.RegisterComponent<Core::Scenes::SplashScreen>("SplashScreen");
    registry.RegisterComponent<Core::Scenes::SceneLoadProgressBar>("SceneLoadProgressBar");
    registry.RegisterAsset<ApplicationSettingsAsset>("ApplicationSettings");
}

void AddGameServices(Engine::Runtime& runtime, const std::filesystem::path& dataFolder) {
    runtime.AddModule(std::make_unique<Sdk::AppMetricaSdk>(dataFolder));
    runtime.AddModule(
        std::make_unique<Sdk::FacebookSdk>(dataFolder, runtime.GetTime(), FacebookInitDelaySeconds));
    runtime.AddModule(std::make_unique<Sdk::FirebaseSdk>(dataFolder));
    runtime.AddModule(std::make_unique<Sdk::AppsFlyerSdk>(dataFolder));
    auto& haptics = runtime.AddModule(std::make_unique<Sdk::HapticsDevice>(runtime.GetLog()));
    runtime.AddModule(std::make_unique<HapticsHookup>(haptics));
}

void RegisterGameInstallers(Engine::ProjectContext& project) {
    Engine::InstallerRegistry& installers = project.GetInstallers();
    installers.Register<TorvaneCommon::SaveSystem::SaveSystemInstaller>("SaveSystemInstaller");
    installers.Register<TorvaneCommon::UserProfile::UserProfileInstaller>("UserProfileInstaller");
    installers.Register<TorvaneCommon::Common::CommonInstaller>("CommonInstaller");
    installers.Register<Installers::GameProfileInstaller>("GameProfileInstaller");
    installers.Register<Installers::ProjectMonoInstaller>("ProjectMonoInstaller");
    installers.Register<Installers::CommonServicesInstaller>("CommonServicesInstaller");
    installers.Register<Integration::Analytics::AnalyticsInstaller>("AnalyticsInstaller");
    installers.Register<Installers::SplashSceneInstaller>("SplashSceneInstaller");
    installers.Register<Installers::LoadingSceneInstaller>("LoadingSceneInstaller");
    installers.Register<Installers::GameInstaller>("GameInstaller");
}

}  // namespace Larkspindle
