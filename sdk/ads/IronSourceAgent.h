#pragma once
#include <string>
#include <vector>

#include "sdk/ads/IronSourceBannerPosition.h"
#include "sdk/ads/IronSourceBannerSize.h"

namespace Sdk {

class TestAdNetwork;

/// The mediation SDK's agent: the operations the game calls. It speaks to the ad network of
/// the run (the test-ad network); with none, it loads nothing and reports no ad available.
class IronSourceAgent {
  public:
    /// Starts the SDK with an application key and the ad units to serve.
    void init(const std::string& appKey, const std::vector<std::string>& adUnits);
    /// Checks the SDK's set-up and logs the outcome.
    void validateIntegration();
    /// Whether the SDK follows network changes.
    void shouldTrackNetworkState(bool track);
    /// Starts loading an interstitial; onInterstitialAdReadyEvent or
    /// onInterstitialAdLoadFailedEvent follows.
    void loadInterstitial();
    bool isInterstitialReady() const;
    /// Shows the loaded interstitial (or reports onInterstitialAdShowFailedEvent).
    void showInterstitial();
    bool isRewardedVideoAvailable() const;
    /// Shows a rewarded video (or reports onRewardedVideoAdShowFailedEvent).
    void showRewardedVideo();
    /// Starts loading a banner of `size` at `position`; onBannerAdLoadedEvent or
    /// onBannerAdLoadFailedEvent follows.
    void loadBanner(const IronSourceBannerSize& size, IronSourceBannerPosition position);
    void displayBanner();
    void hideBanner();
    void destroyBanner();
    /// Tells the SDK the application was paused or resumed.
    void onApplicationPause(bool paused);

    /// The network behind the agent, or nullptr.
    TestAdNetwork* GetNetwork() const { return network_; }

  private:
    friend class TestAdNetwork;
    void Attach(TestAdNetwork& network) { network_ = &network; }
    void Detach(const TestAdNetwork& network) {
        if (network_ == &network) network_ = nullptr;
    }

    TestAdNetwork* network_ = nullptr;
};

}  // namespace Sdk
