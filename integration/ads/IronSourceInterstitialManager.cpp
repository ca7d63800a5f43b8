/*
 * Shows an interstitial only when the network is reachable, an ad is loaded and two cooldowns have
 * passed, one counted from the last rewarded video's close and one from the last interstitial's
 * close. The SDK events subscribed in Start feed this: they stamp those times, stop and restart
 * game time around the ad, and request the next load. A failed load is only marked there, and
 * Update makes the new request.
 */
#include "integration/ads/IronSourceInterstitialManager.h"

#include "engine/core/Runtime.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/platform/NetworkReachability.h"
#include "sdk/ads/IronSource.h"
#include "sdk/ads/IronSourceEvents.h"

namespace Integration::Ads {

namespace {

// Game time sums frame steps in floating point; a cooldown's last frame must not slip.
constexpr double ClockTolerance = 1e-6;

const char* Flag(bool value) {
    return value ? "True" : "False";
}

}  // namespace

// The device's network as the platform reports it; a scene without the application's facts
// takes the network to be there, as the ad network itself would.
bool IronSourceInterstitialManager::DeviceReachable() const {
    const auto* application = GetRuntime().FindModule<Engine::ApplicationInfo>();
    return !application ||
           application->InternetReachability() != Engine::NetworkReachability::NotReachable;
}

double IronSourceInterstitialManager::GameTime() const {
    return GetRuntime().GetTime().GameTime();
}

void IronSourceInterstitialManager::Start() {
    using Sdk::IronSourceEvents;
    Engine::Time& time = GetRuntime().GetTime();
    subscriptions_.push_back(IronSourceEvents::onInterstitialAdClosedEvent.Subscribe([this, &time] {
        time.SetTimeScale(1.0f);
        Sdk::IronSource::Agent().loadInterstitial();
        // The cooldown counts from the close, and it is stamped before OnAchieve so that its
        // listeners already see it running.
        _interstitialLastTimeShowed = GameTime();
        OnAchieve.Invoke();
    }));
    subscriptions_.push_back(IronSourceEvents::onInterstitialAdLoadFailedEvent.Subscribe(
        [this](const Sdk::IronSourceError&) {
            _time = clock_();
            _failed = true;
        }));
    subscriptions_.push_back(IronSourceEvents::onInterstitialAdOpenedEvent.Subscribe(
        [&time] { time.SetTimeScale(0.0f); }));
    subscriptions_.push_back(IronSourceEvents::onInterstitialAdShowFailedEvent.Subscribe(
        [&time](const Sdk::IronSourceError&) {
            time.SetTimeScale(1.0f);
            Sdk::IronSource::Agent().loadInterstitial();
        }));
    subscriptions_.push_back(
        IronSourceEvents::onRewardedVideoAdClosedEvent.Subscribe([this] { OnRewardedShowed(); }));
    // Comes last, so that a failure of this first load already reaches the handler above.
    Sdk::IronSource::Agent().loadInterstitial();
}

// The handlers capture this object while the SDK's events are class-wide, so the subscriptions
// must not outlast it.
void IronSourceInterstitialManager::OnDestroy() {
    subscriptions_.clear();
}

bool IronSourceInterstitialManager::Available() {
    // When reachable_ is set, it replaces the device check altogether.
    const bool reachable = reachable_ ? reachable_() : DeviceReachable();
    const bool ready = Sdk::IronSource::Agent().isInterstitialReady();
    Engine::Log& log = GetRuntime().GetLog();
    log.Info("{}", Flag(reachable));
    log.Info("IronSource.Agent.isInterstitialReady() {}", Flag(ready));
    return reachable && ready;
}

// Despite its name, this tests the time since the last rewarded video closed. With a close at 100
// s and a cooldown of 30 s it turns true at 130 s, and the tolerance absorbs a sum that lands just
// below.
bool IronSourceInterstitialManager::ByInterstitialAviliable() const {
    return GameTime() + ClockTolerance >= _rewardedLastTimeShowed + _afterRewardedCd;
}

// The counterpart, measured from the last interstitial's close.
bool IronSourceInterstitialManager::ByRewardedAviliable() const {
    return GameTime() + ClockTolerance >= _interstitialLastTimeShowed + _afterInterstitialCd;
}

void IronSourceInterstitialManager::OnRewardedShowed() {
    _rewardedLastTimeShowed = GameTime();
}

void IronSourceInterstitialManager::Show(AdsPlace place) {
    Engine::Log& log = GetRuntime().GetLog();
    log.Info("<color = green>{}</color>", ToName(place));
    const bool available = Available();
    log.Info("{0} Available    {1} ByInterstitialAviliable   {2} ByRewardedAviliable",
             Flag(available), Flag(ByInterstitialAviliable()), Flag(ByRewardedAviliable()));
    if (Available() && ByInterstitialAviliable() && ByRewardedAviliable()) {
        Sdk::IronSource::Agent().showInterstitial();
    }
}

void IronSourceInterstitialManager::Update() {
    if (!_failed) return;
    const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(clock_() - _time);
    // The seconds part of the elapsed time (0 to 59), not its total: a wait of 63 s reads 3.
    const long long secondsPart = elapsed.count() % 60;
    if (secondsPart > _timeToReinit && reachable_ && reachable_()) {
        // Cleared before the request, so a failure reported while it is being made sets the flag
        // again and starts a new wait.
        _failed = false;
        Sdk::IronSource::Agent().loadInterstitial();
    }
}

}  // namespace Integration::Ads
