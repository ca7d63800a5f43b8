#pragma once
#include <memory>

#include "integration/analytics/networks/AppsFlyerNetworkSettings.h"
#include "integration/analytics/service/IAnalyticsNetwork.h"

namespace Engine {
class ApplicationInfo;
class Resources;
}  // namespace Engine
namespace Sdk {
class AppsFlyerSdk;
}

namespace Integration::Analytics {

/// AppsFlyer on the service road: it starts the attribution SDK and reports no events of its
/// own (attribution needs none).
class AppsFlyerAnalyticsNetwork : public IAnalyticsNetwork {
  public:
    /// Name of the object the SDK calls back on.
    static constexpr const char* CallbackObjectName = "AppsFlyerTrackerCallbacks";

    /// Reads its settings from `resources`; the SDK and `application` outlive the network.
    AppsFlyerAnalyticsNetwork(Sdk::AppsFlyerSdk& sdk, Engine::ApplicationInfo& application,
                              Engine::Resources& resources);

    /// Sets the developer key, debug mode (on in development builds) and the application id,
    /// then starts the SDK.
    void Init() override;
    /// Attribution takes no events.
    void Track(const std::string&, const SharedEventParameters&) override {}

  private:
    Sdk::AppsFlyerSdk& sdk_;
    Engine::ApplicationInfo& application_;
    std::shared_ptr<const AppsFlyerNetworkSettings> settings_;
};

}  // namespace Integration::Analytics
