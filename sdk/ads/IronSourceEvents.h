#pragma once
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "sdk/ads/IronSourceError.h"
#include "sdk/ads/IronSourceNotification.h"
#include "sdk/ads/IronSourcePlacement.h"

namespace Sdk {

/// The mediation SDK's event receiver: the object its notifications are delivered to, which
/// raises them as the class-wide events below. Without one in the run, notifications wait.
/// It keeps itself alive across scene loads.
class IronSourceEvents : public Engine::Component {
  public:
    static inline Engine::Event<> onInterstitialAdReadyEvent;
    static inline Engine::Event<IronSourceError> onInterstitialAdLoadFailedEvent;
    static inline Engine::Event<> onInterstitialAdOpenedEvent;
    static inline Engine::Event<> onInterstitialAdClosedEvent;
    static inline Engine::Event<IronSourceError> onInterstitialAdShowFailedEvent;
    static inline Engine::Event<bool> onRewardedVideoAvailabilityChangedEvent;
    static inline Engine::Event<> onRewardedVideoAdOpenedEvent;
    static inline Engine::Event<> onRewardedVideoAdClosedEvent;
    static inline Engine::Event<IronSourcePlacement> onRewardedVideoAdRewardedEvent;
    static inline Engine::Event<IronSourceError> onRewardedVideoAdShowFailedEvent;
    static inline Engine::Event<> onBannerAdLoadedEvent;
    static inline Engine::Event<IronSourceError> onBannerAdLoadFailedEvent;
    static inline Engine::Event<> onBannerAdClickedEvent;
    static inline Engine::Event<> onBannerAdScreenPresentedEvent;
    static inline Engine::Event<> onBannerAdScreenDismissedEvent;
    static inline Engine::Event<> onBannerAdLeftApplicationEvent;

    /// Raises the event of `notification`.
    void Deliver(const IronSourceNotification& notification);

    /// Moves to the objects that survive scene loads and becomes the run's receiver.
    void Awake() override;
};

}  // namespace Sdk
