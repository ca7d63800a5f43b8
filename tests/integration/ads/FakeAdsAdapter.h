/*
 * Stands in for an ad network in the service tests: show and load requests only raise counters,
 * and nothing follows until the test invokes an event itself. Because the event getters return
 * references to public members, the service listens to the very objects the test invokes. That
 * lets a test choose any order of outcomes, even a close after a failure.
 */
#pragma once
#include <string>

#include "integration/ads/IAdsAdapter.h"

namespace AdTests {

/// An adapter the test drives by hand: it counts the calls it gets and raises its events when
/// the test says so.
class FakeAdsAdapter final : public Integration::Ads::IAdsAdapter {
  public:
    void Initialize() override { ++initializeCalls; }
    Engine::Event<bool>& RewardedVideoAvailabilityChangedEvent() override { return availability; }
    Engine::Event<>& InterstitialAdReadyEvent() override { return interstitialReady; }
    Engine::Event<>& RewardedCloseEvent() override { return rewardedClose; }
    Engine::Event<std::string>& RewardedFailedEvent() override { return rewardedFailed; }
    Engine::Event<std::string>& RewardedRewardedEvent() override { return rewardedRewarded; }
    Engine::Event<>& InterstitialCloseEvent() override { return interstitialClose; }
    Engine::Event<>& InterstitialShowEvent() override { return interstitialShow; }
    Engine::Event<std::string>& InterstitialFailedEvent() override { return interstitialFailed; }
    // Follows the flag alone: showing or loading an interstitial does not change it.
    bool IsInterstitialReady() const override { return ready; }
    void ShowInterstitial() override { ++showInterstitialCalls; }
    void ShowRewarded() override { ++showRewardedCalls; }
    void LoadInterstitial() override { ++loadInterstitialCalls; }
    // Banner calls are accepted but neither counted nor answered.
    void HideBanner() override {}
    void DestroyBanner() override {}
    void ShowBanner() override {}
    void LoadBanner(const std::string&, const std::string&) override {}

    bool ready = false;
    int initializeCalls = 0;
    int showInterstitialCalls = 0;
    int showRewardedCalls = 0;
    int loadInterstitialCalls = 0;
    // These are handed out by reference, so the adapter has to outlive whoever uses them.
    Engine::Event<bool> availability;
    Engine::Event<> interstitialReady;
    Engine::Event<> rewardedClose;
    Engine::Event<std::string> rewardedFailed;
    Engine::Event<std::string> rewardedRewarded;
    Engine::Event<> interstitialClose;
    Engine::Event<> interstitialShow;
    Engine::Event<std::string> interstitialFailed;
};

}  // namespace AdTests
