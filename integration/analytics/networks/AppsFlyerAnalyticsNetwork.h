#pragma once
#include <memory>

#include "integration/analytics/service/IAnalyticsNetwork.h"

namespace Engine {
class ApplicationInfo;
class Resources;
}  // namespace Engine
namespace Integration::Ads {
class IntegrationSettings;
}
namespace Sdk {
class AppsFlyerSdk;
}

namespace Integration::Analytics {

/// AppsFlyer on the service road: it starts the attribution SDK with the developer key of the
/// integration settings and the application's own identifier, and reports no events (attribution
/// needs none).
class AppsFlyerAnalyticsNetwork : public IAnalyticsNetwork {
  public:
    /// Name of the object the SDK calls back on.
    static constexpr const char* CallbackObjectName = "AppsFlyerTrackerCallbacks";

    /// Reads the integration settings from `resources`; the SDK and `application` outlive the
    /// network.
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
    std::shared_ptr<const Ads::IntegrationSettings> settings_;
};

}  // namespace Integration::Analytics
