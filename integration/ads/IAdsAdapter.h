#pragma once
#include <string>

#include "engine/events/Event.h"

namespace Integration::Ads {

/// What the ads service needs from an ad-mediation SDK: start-up, the SDK's notifications as
/// events, and the show, load and banner calls. Listeners are removed by the id Add returned.
class IAdsAdapter {
  public:
    virtual ~IAdsAdapter() = default;

    /// Connects to the SDK's notifications and prepares the first interstitial.
    virtual void Initialize() = 0;
    /// A rewarded video became available (true) or stopped being available.
    virtual Engine::Event<bool>& RewardedVideoAvailabilityChangedEvent() = 0;
    /// An interstitial finished loading.
    virtual Engine::Event<>& InterstitialAdReadyEvent() = 0;
    /// A rewarded video was closed.
    virtual Engine::Event<>& RewardedCloseEvent() = 0;
    /// A rewarded video could not be shown; the text is "<code> : <description>".
    virtual Engine::Event<std::string>& RewardedFailedEvent() = 0;
    /// A rewarded video granted its reward; the text names the placement.
    virtual Engine::Event<std::string>& RewardedRewardedEvent() = 0;
    /// An interstitial was closed.
    virtual Engine::Event<>& InterstitialCloseEvent() = 0;
    /// An interstitial was shown.
    virtual Engine::Event<>& InterstitialShowEvent() = 0;
    /// An interstitial could not be shown; the text is "<code> : <description>".
    virtual Engine::Event<std::string>& InterstitialFailedEvent() = 0;
    /// Whether an interstitial is loaded and can be shown now.
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowRewarded() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void ShowBanner() = 0;
    /// Loads a banner by the names "BANNER", "LARGE", "SMART", "RECTANGLE" and "TOP",
    /// "BOTTOM"; other names throw std::out_of_range and request nothing.
    virtual void LoadBanner(const std::string& bannerSize, const std::string& bannerPosition) = 0;
};

}  // namespace Integration::Ads
