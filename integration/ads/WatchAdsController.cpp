#include "integration/ads/WatchAdsController.h"

#include "engine/core/Runtime.h"
#include "engine/routines/CoroutineScheduler.h"
#include "integration/ads/AdsService.h"
#include "integration/remote_config/RemoteSettingsHandler.h"
#include "sdk/ads/IronSource.h"

namespace Integration::Ads {

namespace {

// Game time sums frame steps in floating point; a gap of exactly N seconds must not come a
// frame late through rounding.
constexpr double ClockTolerance = 1e-6;

// Waits for a show's result; the controller is asked for again afterwards because the game
// scene may have gone meanwhile, and then nobody is waiting for the answer.
Engine::Task<> AwaitShow(Engine::Awaitable<bool> show, Engine::Handle<WatchAdsController> owner,
                         std::function<void(bool, WatchAdsController&)> finish) {
    const bool result = co_await show;
    if (WatchAdsController* controller = owner.Get()) finish(result, *controller);
}

}  // namespace

void WatchAdsController::Construct(AdsService& service,
                                   RemoteConfig::RemoteSettingsHandler& handler) {
    adsService = &service;
    settings = &handler;
}

double WatchAdsController::GameTime() const {
    return GetRuntime().GetTime().GameTime();
}

void WatchAdsController::OnEnable() {
    duration = 0.0f;
    lastInterstitialTime = GameTime();
}

bool WatchAdsController::IsInterstitialAwailable() const {
    return adsService && adsService->IsInterstitialReady() &&
           GameTime() - lastInterstitialTime + ClockTolerance >= duration &&
           !settings->DisableInterstitial();
}

bool WatchAdsController::IsRewardedAwailable() const {
    return settings && Sdk::IronSource::Agent().isRewardedVideoAvailable() &&
           !settings->DisableRewarded();
}

void WatchAdsController::Restart(float gap) {
    duration = gap;
    lastInterstitialTime = GameTime();
}

void WatchAdsController::Await(Engine::Awaitable<bool> show, bool rewarded,
                               std::function<void(bool)> callback) {
    GetRuntime().GetModule<Engine::CoroutineScheduler>().StartRoutine(AwaitShow(
        std::move(show), this,
        [rewarded, callback = std::move(callback)](bool result, WatchAdsController& controller) {
            const auto& pacing = *controller.settings;
            controller.Restart(rewarded ? pacing.RewardedInterval() : pacing.InterstitialInterval());
            if (callback) callback(result);
        }));
}

void WatchAdsController::ShowInterstitialAwaitable(std::function<void(bool)> callback) {
    Await(adsService->ShowInterstitialAwaitable(), false, std::move(callback));
}

void WatchAdsController::ShowRewardedAwaitable(std::function<void(bool)> callback) {
    Await(adsService->ShowRewardedAwaitable(), true, std::move(callback));
}

}  // namespace Integration::Ads
