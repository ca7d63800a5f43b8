#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Asset.h"
#include "engine/resources/TemplateRef.h"
#include "integration/ads/AppsFlyerSettings.h"
#include "integration/ads/RewardedType.h"
#include "sdk/ads/IronSourceEvents.h"

namespace Engine {
class Resources;
}

namespace Integration::Ads {

/// The keys and switches of the ad, attribution and analytics SDKs, and the templates the
/// start-up routine instantiates. One designer asset; every key of the build lives in it.
class IntegrationSettings : public Engine::Asset {
  public:
    /// Resource path of the asset.
    static constexpr const char* ResourcePath = "IntegrationSettings";

    /// The asset of the run, loaded on first use and kept by the resources cache.
    static std::shared_ptr<IntegrationSettings> Load(Engine::Resources& resources);

    /// True when interstitials are on, or rewarded placements are served by interstitials.
    bool AnyInterstitialEnabled() const {
        return interstitialEnabled || rewardedType == RewardedType::Interstitial;
    }

    std::string iOSAppID;
    std::string ironSourceIOSAppKey;
    /// The application key the mediation SDK is initialised with.
    std::string ironSourceAndroidAppKey;
    bool bannersEnabled = false;
    bool interstitialEnabled = false;
    std::string appMetricaApiKey;
    RewardedType rewardedType = RewardedType::None;
    std::string iOsAdMobAppId;
    std::string androidAdMobAppId;
    Engine::TemplateRef<Sdk::IronSourceEvents> eventReceiverTemplate;
    Engine::TemplateRef<Engine::GameObject> integrationObjectTemplate;
    std::vector<Engine::TemplateRef<Engine::GameObject>> templatesToInstantiate;
    AppsFlyerSettings appsFlyerSettings;

    static void DescribeFields(auto& fields) {
        fields.Field("iOSAppID", &IntegrationSettings::iOSAppID);
        fields.Field("ironSourceIOSAppKey", &IntegrationSettings::ironSourceIOSAppKey);
        fields.Field("ironSourceAndroidAppKey", &IntegrationSettings::ironSourceAndroidAppKey);
        fields.Field("bannersEnabled", &IntegrationSettings::bannersEnabled);
        fields.Field("interstitialEnabled", &IntegrationSettings::interstitialEnabled);
        fields.Field("appMetricaApiKey", &IntegrationSettings::appMetricaApiKey);
        fields.Field("rewardedType", &IntegrationSettings::rewardedType);
        fields.Field("iOsAdMobAppId", &IntegrationSettings::iOsAdMobAppId);
        fields.Field("androidAdMobAppId", &IntegrationSettings::androidAdMobAppId);
        fields.Field("eventReceiverTemplate", &IntegrationSettings::eventReceiverTemplate);
        fields.Field("integrationObjectTemplate", &IntegrationSettings::integrationObjectTemplate);
        fields.Field("templatesToInstantiate", &IntegrationSettings::templatesToInstantiate);
        fields.Field("appsFlyerSettings", &IntegrationSettings::appsFlyerSettings);
    }
};

}  // namespace Integration::Ads
