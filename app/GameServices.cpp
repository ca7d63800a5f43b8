#include "app/GameServices.h"

#include <memory>

#include "app/installers/GameInstaller.h"
#include "app/showcase/RegisterModulesShowcaseTypes.h"
#include "engine/animation/RegisterAnimationTypes.h"
#include "engine/core/Runtime.h"
#include "engine/di/ProjectContext.h"
#include "engine/physics/RegisterPhysicsTypes.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/video/RegisterVideoTypes.h"
#include "game/RegisterGameTypes.h"
#include "game/RegisterModuleInstallers.h"
#include "game/presentation/haptics/TapticBroker.h"
#include "library/common/RegisterCommonTypes.h"
#include "library/cross_promo/RegisterCrossPromoTypes.h"
#include "library/rate_us/RegisterRateUsTypes.h"
#include "library/shop/RegisterShopTypes.h"
#include "sdk/analytics/AppMetricaSdk.h"
#include "sdk/analytics/FacebookSdk.h"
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
    Engine::RegisterVideoTypes(registry);
    Bowling::RegisterGameTypes(registry);
    TorvaneCommon::Common::RegisterCommonTypes(registry);
    TorvaneCommon::Shop::RegisterShopTypes(registry);
    TorvaneCommon::RateUs::RegisterRateUsTypes(registry);
    TorvaneCommon::CrossPromo::RegisterCrossPromoTypes(registry);
    Showcase::RegisterModulesShowcaseTypes(registry);
}

void AddGameServices(Engine::Runtime& runtime, const std::filesystem::path& dataFolder) {
    runtime.AddModule(std::make_unique<Sdk::AppMetricaSdk>(dataFolder));
    runtime.AddModule(
        std::make_unique<Sdk::FacebookSdk>(dataFolder, runtime.GetTime(), FacebookInitDelaySeconds));
    auto& haptics = runtime.AddModule(std::make_unique<Sdk::HapticsDevice>(runtime.GetLog()));
    runtime.AddModule(std::make_unique<HapticsHookup>(haptics));
}

void RegisterGameInstallers(Engine::ProjectContext& project) {
    project.GetInstallers().Register<Installers::GameInstaller>("GameInstaller");
    Bowling::RegisterModuleInstallers(project.GetInstallers());
    Showcase::RegisterModulesShowcaseInstallers(project.GetInstallers());
}

}  // namespace Larkspindle
