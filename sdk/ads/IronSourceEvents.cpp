/*
 * Connects the network's queue to the game's listeners. On waking, the component registers itself
 * with the network module; from then on the network hands it one notification at a time, and each
 * is raised as the matching static event. Because the events are static, listeners can subscribe
 * before a receiver exists and stay subscribed after it is gone.
 */
#include "sdk/ads/IronSourceEvents.h"

#include "engine/core/Runtime.h"
#include "sdk/ads/TestAdNetwork.h"

namespace Sdk {

// Surviving scene loads matters because the network keeps a handle to this one object. A receiver
// that wakes later takes the place of the earlier one. Without the network module the object only
// persists and receives nothing.
void IronSourceEvents::Awake() {
    GetRuntime().DontDestroyOnLoad(GetGameObject());
    if (auto* network = GetRuntime().FindModule<TestAdNetwork>()) network->SetReceiver(*this);
}

void IronSourceEvents::Deliver(const IronSourceNotification& notification) {
    using Kind = IronSourceNotification::Kind;
    // Each payload field is read only for the kinds that fill it; for other kinds it holds its
    // default. A new kind needs a case here, or its notifications are consumed without raising an
    // event.
    switch (notification.kind) {
        case Kind::InterstitialAdReady:
            onInterstitialAdReadyEvent.Invoke();
            break;
        case Kind::InterstitialAdLoadFailed:
            onInterstitialAdLoadFailedEvent.Invoke(notification.error);
            break;
        case Kind::InterstitialAdOpened:
            onInterstitialAdOpenedEvent.Invoke();
            break;
        case Kind::InterstitialAdClosed:
            onInterstitialAdClosedEvent.Invoke();
            break;
        case Kind::InterstitialAdShowFailed:
            onInterstitialAdShowFailedEvent.Invoke(notification.error);
            break;
        case Kind::RewardedVideoAvailabilityChanged:
            onRewardedVideoAvailabilityChangedEvent.Invoke(notification.available);
            break;
        case Kind::RewardedVideoAdOpened:
            onRewardedVideoAdOpenedEvent.Invoke();
            break;
        case Kind::RewardedVideoAdClosed:
            onRewardedVideoAdClosedEvent.Invoke();
            break;
        case Kind::RewardedVideoAdRewarded:
            onRewardedVideoAdRewardedEvent.Invoke(notification.placement);
            break;
        case Kind::RewardedVideoAdShowFailed:
            onRewardedVideoAdShowFailedEvent.Invoke(notification.error);
            break;
        case Kind::BannerAdLoaded:
            onBannerAdLoadedEvent.Invoke();
            break;
        case Kind::BannerAdLoadFailed:
            onBannerAdLoadFailedEvent.Invoke(notification.error);
            break;
        case Kind::BannerAdClicked:
            onBannerAdClickedEvent.Invoke();
            break;
        case Kind::BannerAdScreenPresented:
            onBannerAdScreenPresentedEvent.Invoke();
            break;
        case Kind::BannerAdScreenDismissed:
            onBannerAdScreenDismissedEvent.Invoke();
            break;
        case Kind::BannerAdLeftApplication:
            onBannerAdLeftApplicationEvent.Invoke();
            break;
    }
}

}  // namespace Sdk
