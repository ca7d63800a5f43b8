/*
 * Turns the ad settings into a list of ad unit names and passes that list, together with the
 * Android application key, to the IronSource agent in a single init call.
 */
#include "integration/ads/startup/AdsIntegrationWrapper.h"

#include "integration/ads/IntegrationSettings.h"
#include "sdk/ads/IronSource.h"
#include "sdk/ads/IronSourceAdUnits.h"

namespace Integration::Ads {

// Units are appended in a fixed order and nothing is cached; with all three conditions false the
// list is empty and is still passed on.
std::vector<std::string> AdsIntegrationWrapper::AdUnits(const IntegrationSettings& settings) {
    std::vector<std::string> units;
    if (settings.rewardedType == RewardedType::Rewarded) {
        units.emplace_back(Sdk::IronSourceAdUnits::REWARDED_VIDEO);
    }
    if (settings.bannersEnabled) units.emplace_back(Sdk::IronSourceAdUnits::BANNER);
    if (settings.AnyInterstitialEnabled()) units.emplace_back(Sdk::IronSourceAdUnits::INTERSTITIAL);
    return units;
}

void AdsIntegrationWrapper::IronSourceInit(const IntegrationSettings& settings) {
    Sdk::IronSource::Agent().init(settings.ironSourceAndroidAppKey, AdUnits(settings));
}

}  // namespace Integration::Ads
