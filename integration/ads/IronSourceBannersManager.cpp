/*
 * Start reads the settings once and either switches the component off or subscribes and requests a
 * banner. The loaded notification only sets bannerLoaded_, and the next Update turns that flag
 * into a display call. Dismissing the banner's page requests another banner, which takes the same
 * path.
 */
#include "integration/ads/IronSourceBannersManager.h"

#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "integration/ads/IntegrationSettings.h"
#include "sdk/ads/IronSource.h"
#include "sdk/ads/IronSourceEvents.h"

namespace Integration::Ads {

namespace {

using Sdk::IronSourceEvents;

void LoadBottomBanner() {
    Sdk::IronSource::Agent().loadBanner(Sdk::IronSourceBannerSize::SMART,
                                        Sdk::IronSourceBannerPosition::BOTTOM);
}

}  // namespace

void IronSourceBannersManager::Start() {
    if (!IntegrationSettings::Load(GetRuntime().GetModule<Engine::Resources>())->bannersEnabled) {
        SetEnabled(false);
        return;
    }
    // Subscribed before the first load below, so its notification cannot be missed.
    subscriptions_.push_back(
        IronSourceEvents::onBannerAdLoadedEvent.Subscribe([this] { bannerLoaded_ = true; }));
    subscriptions_.push_back(
        IronSourceEvents::onBannerAdLoadFailedEvent.Subscribe([](const Sdk::IronSourceError&) {}));
    subscriptions_.push_back(IronSourceEvents::onBannerAdClickedEvent.Subscribe([] {}));
    subscriptions_.push_back(IronSourceEvents::onBannerAdScreenPresentedEvent.Subscribe([] {}));
    subscriptions_.push_back(
        IronSourceEvents::onBannerAdScreenDismissedEvent.Subscribe([] { LoadBottomBanner(); }));
    subscriptions_.push_back(IronSourceEvents::onBannerAdLeftApplicationEvent.Subscribe([] {}));
    LoadBottomBanner();
}

void IronSourceBannersManager::Update() {
    // The display call is made from the frame loop, not from inside the SDK's notification.
    if (!bannerLoaded_) return;
    // Cleared before the call, so one load is displayed once; two loads between frames also give a
    // single display call.
    bannerLoaded_ = false;
    Sdk::IronSource::Agent().displayBanner();
}

}  // namespace Integration::Ads
