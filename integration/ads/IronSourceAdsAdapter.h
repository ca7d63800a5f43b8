#pragma once
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "integration/ads/IAdsAdapter.h"

namespace Engine {
class Log;
}
namespace Core {
class MonoEventsBroadcaster;
}

namespace Integration::Ads {

/// IAdsAdapter over the IronSource mediation SDK: the SDK's notifications become the adapter's
/// events (errors as "<code> : <description>"), its calls go to the SDK's agent, and the
/// application's pause changes are passed on to the SDK.
class IronSourceAdsAdapter final : public IAdsAdapter {
  public:
    /// The two platform application keys come from the bindings. They are kept, not passed to
    /// the SDK: the start-up routine initialises it with the key of the integration settings.
    IronSourceAdsAdapter(std::string ironSourceIosKey, std::string ironSourceAndroidKey,
                         Core::MonoEventsBroadcaster& monoEventsBroadcaster, Engine::Log& log);

    /// Subscribes to the SDK, validates the integration, starts tracking the network, loads
    /// the first interstitial and forwards pause changes. Once; a second call does nothing.
    void Initialize() override;
    Engine::Event<bool>& RewardedVideoAvailabilityChangedEvent() override {
        return rewardedAvailability_;
    }
    Engine::Event<>& InterstitialAdReadyEvent() override { return interstitialReady_; }
    Engine::Event<>& RewardedCloseEvent() override { return rewardedClose_; }
    Engine::Event<std::string>& RewardedFailedEvent() override { return rewardedFailed_; }
    Engine::Event<std::string>& RewardedRewardedEvent() override { return rewardedRewarded_; }
    Engine::Event<>& InterstitialCloseEvent() override { return interstitialClose_; }
    /// Never raised by this adapter.
    Engine::Event<>& InterstitialShowEvent() override { return interstitialShow_; }
    Engine::Event<std::string>& InterstitialFailedEvent() override { return interstitialFailed_; }
    bool IsInterstitialReady() const override;
    void ShowInterstitial() override;
    void ShowRewarded() override;
    void LoadInterstitial() override;
    void HideBanner() override;
    void DestroyBanner() override;
    void ShowBanner() override;
    void LoadBanner(const std::string& bannerSize, const std::string& bannerPosition) override;

    const std::string& IronSourceIosKey() const { return ironSourceIosKey_; }
    const std::string& IronSourceAndroidKey() const { return ironSourceAndroidKey_; }

  private:
    std::string ironSourceIosKey_;
    std::string ironSourceAndroidKey_;
    Core::MonoEventsBroadcaster& monoEventsBroadcaster_;
    Engine::Log& log_;
    Engine::Event<bool> rewardedAvailability_;
    Engine::Event<> interstitialReady_;
    Engine::Event<> rewardedClose_;
    Engine::Event<std::string> rewardedFailed_;
    Engine::Event<std::string> rewardedRewarded_;
    Engine::Event<> interstitialClose_;
    Engine::Event<> interstitialShow_;
    Engine::Event<std::string> interstitialFailed_;
    // The SDK's events are class-wide; these end with the adapter.
    std::vector<Engine::Subscription> subscriptions_;
    bool initialized_ = false;
};

}  // namespace Integration::Ads
