#include "integration/ads/InterstitialManager.h"

#include "engine/core/Runtime.h"
#include "sdk/ads/IronSource.h"
#include "sdk/ads/IronSourceEvents.h"

namespace Integration::Ads {

namespace {
// Game time sums frame steps in floating point; the cooldown's last frame must not slip.
constexpr double ClockTolerance = 1e-6;
}  // namespace

void InterstitialManager::Start() {
    closed_ = Sdk::IronSourceEvents::onInterstitialAdClosedEvent.Subscribe(
        [] { Sdk::IronSource::Agent().loadInterstitial(); });
    Sdk::IronSource::Agent().loadInterstitial();
}

void InterstitialManager::Show() {
    const double now = GetRuntime().GetTime().GameTime();
    if (!Sdk::IronSource::Agent().isInterstitialReady() ||
        now + ClockTolerance < _lastShowTime + _showTimeCd) {
        return;
    }
    _lastShowTime = now;
    Sdk::IronSource::Agent().showInterstitial();
}

}  // namespace Integration::Ads
