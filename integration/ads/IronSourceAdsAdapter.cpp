/*
 * Turns the class-wide notifications of the mediation SDK into events owned by one adapter object,
 * and the adapter's calls into calls on the SDK's agent. No notification reaches a listener until
 * Initialize has subscribed; from then on each one runs a small lambda that raises the matching
 * event, with errors and placements turned into text first. The show and load calls return no
 * outcome, so a caller learns it by listening to the events.
 */
#include "integration/ads/IronSourceAdsAdapter.h"

#include <fmt/format.h>

#include <map>

#include "engine/log/Log.h"
#include "integration/core/MonoEventsBroadcaster.h"
#include "sdk/ads/IronSource.h"
#include "sdk/ads/IronSourceEvents.h"

namespace Integration::Ads {

namespace {

using Sdk::IronSource;
using Sdk::IronSourceEvents;

// Code 7 with the description "no ad" becomes "7 : no ad".
std::string ErrorText(const Sdk::IronSourceError& error) {
    return fmt::format("{0} : {1}", error.getCode(), error.getDescription());
}

}  // namespace

IronSourceAdsAdapter::IronSourceAdsAdapter(std::string ironSourceIosKey,
                                           std::string ironSourceAndroidKey,
                                           Core::MonoEventsBroadcaster& monoEventsBroadcaster,
                                           Engine::Log& log)
    : ironSourceIosKey_(std::move(ironSourceIosKey)),
      ironSourceAndroidKey_(std::move(ironSourceAndroidKey)),
      monoEventsBroadcaster_(monoEventsBroadcaster),
      log_(log) {
    // Each event holds one empty listener from the start, so raising one never finds it empty.
    rewardedAvailability_.Add([](bool) {});
    interstitialReady_.Add([] {});
    rewardedClose_.Add([] {});
    rewardedFailed_.Add([](const std::string&) {});
    rewardedRewarded_.Add([](const std::string&) {});
    interstitialClose_.Add([] {});
    interstitialShow_.Add([] {});
    interstitialFailed_.Add([](const std::string&) {});
}

void IronSourceAdsAdapter::Initialize() {
    if (initialized_) return;
    // Set before the first subscription, so a repeated call cannot subscribe twice and raise every
    // event twice for one notification.
    initialized_ = true;
    // The lambdas hold a bare pointer to this adapter. subscriptions_ is declared after the events
    // in the class, so it is destroyed before them and no lambda is left to raise a dead event.
    subscriptions_.push_back(IronSourceEvents::onInterstitialAdReadyEvent.Subscribe(
        [this] { interstitialReady_.Invoke(); }));
    subscriptions_.push_back(IronSourceEvents::onRewardedVideoAvailabilityChangedEvent.Subscribe(
        [this](bool available) { rewardedAvailability_.Invoke(available); }));
    subscriptions_.push_back(IronSourceEvents::onRewardedVideoAdClosedEvent.Subscribe(
        [this] { rewardedClose_.Invoke(); }));
    subscriptions_.push_back(IronSourceEvents::onRewardedVideoAdShowFailedEvent.Subscribe(
        [this](const Sdk::IronSourceError& error) { rewardedFailed_.Invoke(ErrorText(error)); }));
    subscriptions_.push_back(IronSourceEvents::onRewardedVideoAdRewardedEvent.Subscribe(
        [this](const Sdk::IronSourcePlacement& placement) {
            rewardedRewarded_.Invoke(placement.ToString());
        }));
    subscriptions_.push_back(IronSourceEvents::onInterstitialAdClosedEvent.Subscribe(
        [this] { interstitialClose_.Invoke(); }));
    subscriptions_.push_back(IronSourceEvents::onInterstitialAdShowFailedEvent.Subscribe(
        [this](const Sdk::IronSourceError& error) {
            interstitialFailed_.Invoke(ErrorText(error));
        }));
    IronSource::Agent().validateIntegration();
    IronSource::Agent().shouldTrackNetworkState(true);
    // Requested after the subscriptions above, so the ready notification of this first load
    // already has its listener.
    IronSource::Agent().loadInterstitial();
    // Needs nothing from the adapter, but is kept in the same list so that the forwarding ends
    // together with it.
    subscriptions_.push_back(monoEventsBroadcaster_.ApplicationPause.Subscribe(
        [](bool isPaused) { IronSource::Agent().onApplicationPause(isPaused); }));
    log_.Info("Initialize IronSrc");
}

bool IronSourceAdsAdapter::IsInterstitialReady() const {
    return IronSource::Agent().isInterstitialReady();
}

void IronSourceAdsAdapter::ShowInterstitial() {
    IronSource::Agent().showInterstitial();
}

// The reward and the closing arrive as separate events: rewardedClose_ alone does not tell that
// the reward was earned.
void IronSourceAdsAdapter::ShowRewarded() {
    IronSource::Agent().showRewardedVideo();
}

void IronSourceAdsAdapter::LoadInterstitial() {
    IronSource::Agent().loadInterstitial();
}

void IronSourceAdsAdapter::HideBanner() {
    IronSource::Agent().hideBanner();
}

void IronSourceAdsAdapter::DestroyBanner() {
    IronSource::Agent().destroyBanner();
}

void IronSourceAdsAdapter::ShowBanner() {
    IronSource::Agent().displayBanner();
}

void IronSourceAdsAdapter::LoadBanner(const std::string& bannerSize,
                                      const std::string& bannerPosition) {
    // Names match exactly, case included, so "banner" is not found. The table holds pointers to
    // the SDK's own size objects instead of copies.
    const std::map<std::string, const Sdk::IronSourceBannerSize*> sizes{
        {"BANNER", &Sdk::IronSourceBannerSize::BANNER},
        {"LARGE", &Sdk::IronSourceBannerSize::LARGE},
        {"SMART", &Sdk::IronSourceBannerSize::SMART},
        {"RECTANGLE", &Sdk::IronSourceBannerSize::RECTANGLE},
    };
    const std::map<std::string, Sdk::IronSourceBannerPosition> positions{
        {"TOP", Sdk::IronSourceBannerPosition::TOP},
        {"BOTTOM", Sdk::IronSourceBannerPosition::BOTTOM},
    };
    // at() throws for a name outside the tables, before anything is requested.
    const Sdk::IronSourceBannerSize& size = *sizes.at(bannerSize);
    // Both lookups come before the load call: "LARGE" with "LEFT" passes the size lookup, throws
    // here, and loadBanner is not reached.
    const Sdk::IronSourceBannerPosition position = positions.at(bannerPosition);
    IronSource::Agent().loadBanner(size, position);
}

}  // namespace Integration::Ads
