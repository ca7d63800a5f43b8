#pragma once
#include "sdk/ads/IronSourceError.h"
#include "sdk/ads/IronSourcePlacement.h"

namespace Sdk {

/// One notification of the mediation SDK on its way to the event receiver.
struct IronSourceNotification {
    enum class Kind {
        InterstitialAdReady,
        InterstitialAdLoadFailed,
        InterstitialAdOpened,
        InterstitialAdClosed,
        InterstitialAdShowFailed,
        RewardedVideoAvailabilityChanged,
        RewardedVideoAdOpened,
        RewardedVideoAdClosed,
        RewardedVideoAdRewarded,
        RewardedVideoAdShowFailed,
        BannerAdLoaded,
        BannerAdLoadFailed,
        BannerAdClicked,
        BannerAdScreenPresented,
        BannerAdScreenDismissed,
        BannerAdLeftApplication,
    };

    Kind kind = Kind::InterstitialAdReady;
    /// The failure, for the failed kinds.
    IronSourceError error;
    /// The placement, for a granted reward.
    IronSourcePlacement placement;
    /// The new availability, for a rewarded availability change.
    bool available = false;
};

}  // namespace Sdk
