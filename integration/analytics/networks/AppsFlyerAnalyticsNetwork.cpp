#include "integration/analytics/networks/AppsFlyerAnalyticsNetwork.h"

#include "engine/platform/ApplicationInfo.h"
#include "engine/resources/Resources.h"
#include "sdk/analytics/AppsFlyerSdk.h"

namespace Integration::Analytics {

namespace {

#ifdef NDEBUG
constexpr bool DevelopmentBuild = false;
#else
constexpr bool DevelopmentBuild = true;
#endif

}  // namespace

AppsFlyerAnalyticsNetwork::AppsFlyerAnalyticsNetwork(Sdk::AppsFlyerSdk& sdk,
                                                     Engine::ApplicationInfo& application,
                                                     Engine::Resources& resources)
    : sdk_(sdk),
      application_(application),
      settings_(resources.Load<AppsFlyerNetworkSettings>(AppsFlyerNetworkSettings::ResourcePath)) {}

void AppsFlyerAnalyticsNetwork::Init() {
    sdk_.SetDevKey(settings_->devKey);
    sdk_.SetIsDebug(DevelopmentBuild);
    sdk_.SetAppId(application_.Identifier());
    sdk_.InitSdk(settings_->devKey, CallbackObjectName);
}

}  // namespace Integration::Analytics
