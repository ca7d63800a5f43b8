/*
 * Ties the game's time scale to the SDK's rewarded-video notifications, from Start until OnDestroy
 * drops the subscriptions. Opening sets the scale to 0; closing and a failed show both set it back
 * to 1.
 */
#include "integration/ads/IronSourceRewardedManager.h"

#include "engine/core/Runtime.h"
#include "sdk/ads/IronSourceEvents.h"

namespace Integration::Ads {

void IronSourceRewardedManager::Start() {
    using Sdk::IronSourceEvents;
    Engine::Time& time = GetRuntime().GetTime();
    subscriptions_.push_back(IronSourceEvents::onRewardedVideoAdOpenedEvent.Subscribe(
        [&time] { time.SetTimeScale(0.0f); }));
    subscriptions_.push_back(IronSourceEvents::onRewardedVideoAdClosedEvent.Subscribe(
        [&time] { time.SetTimeScale(1.0f); }));
    subscriptions_.push_back(IronSourceEvents::onRewardedVideoAdShowFailedEvent.Subscribe(
        [&time](const Sdk::IronSourceError&) { time.SetTimeScale(1.0f); }));
    // Does not touch the clock: a reward granted before the close runs OnAchieve's listeners at
    // time scale 0.
    subscriptions_.push_back(IronSourceEvents::onRewardedVideoAdRewardedEvent.Subscribe(
        [this](const Sdk::IronSourcePlacement&) { OnAchieve.Invoke(); }));
}

void IronSourceRewardedManager::OnDestroy() {
    subscriptions_.clear();
}

}  // namespace Integration::Ads
