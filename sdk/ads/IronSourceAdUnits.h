#pragma once

namespace Sdk {

/// The ad units the mediation SDK is initialised with.
struct IronSourceAdUnits {
    static constexpr const char* REWARDED_VIDEO = "rewardedvideo";
    static constexpr const char* INTERSTITIAL = "interstitial";
    static constexpr const char* OFFERWALL = "offerwall";
    static constexpr const char* BANNER = "banner";
};

}  // namespace Sdk
