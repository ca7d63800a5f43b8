/*
 * Turns the adapter's notifications into one awaitable answer per requested full-screen ad. A show
 * call stores a record in a pending vector, registers that show's listeners and only then asks the
 * adapter to show. The outcome removes the listeners, drops the record and sets the result; for a
 * rewarded video that is closed, a delayed coroutine does this. The vectors own the records, while
 * listeners hold weak pointers and lock them for the length of a callback.
 */
#include "integration/ads/AdsService.h"

#include <algorithm>
#include <exception>

#include "engine/log/Log.h"
#include "engine/routines/CoroutineScheduler.h"
#include "engine/routines/Wait.h"
#include "integration/ads/IAdsAdapter.h"
#include "integration/analytics/AnalyticData.h"
#include "sdk/ads/IronSource.h"

namespace Integration::Ads {

using Integration::Analytics::AnalyticData;

namespace {

// A reward the SDK reports this long after the close still counts: some networks send it late.
constexpr float RewardGraceSeconds = 1.0f;

// The result is set before the awaitable is handed out, so a show refused at once needs no record
// or listener.
Engine::Awaitable<bool> Completed(bool result) {
    Engine::CompletionSource<bool> source;
    source.SetResult(result);
    return source.GetAwaitable();
}

// Matches by address, not by content. This may release the last owner of the record, so a caller
// that still needs the record afterwards must hold a shared_ptr of its own.
template <class Record>
void Forget(std::vector<std::shared_ptr<Record>>& pending, const Record& record) {
    std::erase_if(pending, [&record](const auto& held) { return held.get() == &record; });
}

}  // namespace

struct AdsService::InterstitialShow {
    Engine::CompletionSource<bool> source;
    Engine::ListenerId close = 0;
    Engine::ListenerId failed = 0;
};

struct AdsService::RewardedShow {
    Engine::CompletionSource<bool> source;
    bool isRewarded = false;
    Engine::ListenerId failed = 0;
    Engine::ListenerId close = 0;
    Engine::ListenerId rewarded = 0;
};

AdsService::AdsService(IAdsAdapter& adsAdapter, Engine::CoroutineScheduler& scheduler,
                       Engine::Log& log)
    : adsAdapter_(adsAdapter),
      scheduler_(scheduler),
      log_(log),
      self_(std::make_shared<AdsService*>(this)) {
    // Each event holds one empty listener from the start, so raising one never finds it empty.
    OnInterstitialClose.Add([] {});
    OnInterstitialReady.Add([] {});
    OnRewardedVideoAvailability.Add([](bool) {});
    OnRewardedPlacement.Add([](const std::string&) {});
    OnRewardedFailed.Add([](const std::string&) {});
    // Registered before Initialize starts the adapter, so notifications raised during start-up are
    // already relayed.
    readyListener_ =
        adsAdapter_.InterstitialAdReadyEvent().Add([this] { OnInterstitialReady.Invoke(); });
    availabilityListener_ = adsAdapter_.RewardedVideoAvailabilityChangedEvent().Add(
        [this](bool available) { OnRewardedVideoAvailability.Invoke(available); });
}

// The adapter is held by reference and must still exist here, since listeners that capture this
// service are taken off it. Each Finish drops one record from its vector, which is what ends the
// loops.
AdsService::~AdsService() {
    adsAdapter_.InterstitialAdReadyEvent().Remove(readyListener_);
    adsAdapter_.RewardedVideoAvailabilityChangedEvent().Remove(availabilityListener_);
    while (!interstitials_.empty()) Finish(*interstitials_.back());
    while (!rewardeds_.empty()) Finish(*rewardeds_.back());
}

void AdsService::Initialize() {
    adsAdapter_.Initialize();
}

template <class Send>
void AdsService::Report(const char* event, Send send) {
    // Analytics must not break an ad's result: a failed report is logged and the show goes on.
    try {
        send();
    } catch (const std::exception& error) {
        log_.Error("{}\n{}", event, error.what());
    }
}

Engine::Awaitable<bool> AdsService::ShowInterstitialAwaitable() {
    if (!adsAdapter_.IsInterstitialReady()) return Completed(false);
    auto show = std::make_shared<InterstitialShow>();
    interstitials_.push_back(show);
    const std::weak_ptr<InterstitialShow> weak = show;
    show->close = adsAdapter_.InterstitialCloseEvent().Add([this, weak] {
        // This local shared_ptr keeps the record alive once Finish has dropped it from the vector.
        // The result is set last, after the close listeners have run and the next interstitial has
        // been requested.
        const auto held = weak.lock();
        if (!held) return;
        Finish(*held);
        CloseInterstitial();
        held->source.TrySetResult(true);
    });
    show->failed =
        adsAdapter_.InterstitialFailedEvent().Add([this, weak](const std::string& error) {
            const auto held = weak.lock();
            if (!held) return;
            Finish(*held);
            held->source.TrySetResult(false);
            Report("interstitial_failed",
                   [&] { AnalyticData::EventInterstitialFailed().WriteAndSend(error); });
        });
    Engine::Awaitable<bool> result = show->source.GetAwaitable();
    // The listeners and the awaitable are in place before this call, so an outcome reported from
    // inside it is not lost.
    adsAdapter_.ShowInterstitial();
    // Sent with the request, before any outcome is known.
    Report("interstitial_show", [] { AnalyticData::EventInterstitialShow().WriteAndSend(); });
    return result;
}

Engine::Awaitable<bool> AdsService::ShowRewardedAwaitable() {
    // Asked of the SDK directly, because the adapter interface announces availability changes but
    // has no query for the current state.
    if (!Sdk::IronSource::Agent().isRewardedVideoAvailable()) {
        log_.Info("Not Available rewarded");
        return Completed(false);
    }
    auto show = std::make_shared<RewardedShow>();
    rewardeds_.push_back(show);
    const std::weak_ptr<RewardedShow> weak = show;
    show->failed = adsAdapter_.RewardedFailedEvent().Add([this, weak](const std::string& error) {
        const auto held = weak.lock();
        if (!held) return;
        log_.Error("{}", error);
        Report("rewarded_failed",
               [&] { AnalyticData::EventRewardedFailed().WriteAndSend(AdsPlace::revive, error); });
        Finish(*held);
        OnRewardedFailed.Invoke(error);
        held->source.TrySetResult(false);
    });
    // A close does not settle the show, because the reward listener must stay registered through
    // the wait. With a close at 10.0 s, a reward at 10.4 s still gives true at 11.0 s; one at 11.2
    // s finds no listener, and the answer was already false.
    show->close = adsAdapter_.RewardedCloseEvent().Add([this, weak] {
        const auto held = weak.lock();
        if (!held) return;
        Report("rewarded_closed",
               [] { AnalyticData::EventRewardedClosed().WriteAndSend(AdsPlace::revive); });
        scheduler_.StartRoutine(CompleteAfterClose(self_, held));
    });
    show->rewarded =
        adsAdapter_.RewardedRewardedEvent().Add([this, weak](const std::string& placement) {
            const auto held = weak.lock();
            if (!held) return;
            Report("rewarded_show",
                   [] { AnalyticData::EventRewardedShow().WriteAndSend(AdsPlace::revive); });
            held->isRewarded = true;
            RewardedVideoAdRewardedEvent(placement);
        });
    Engine::Awaitable<bool> result = show->source.GetAwaitable();
    adsAdapter_.ShowRewarded();
    return result;
}

// Static, with both arguments taken by value, because the coroutine can outlive the service: its
// frame keeps the show alive, and the weak pointer tells it whether there is still a service to
// call Finish on.
Engine::Task<> AdsService::CompleteAfterClose(std::weak_ptr<AdsService*> service,
                                              std::shared_ptr<RewardedShow> show) {
    // Real time: the game clock usually stands still while the video plays.
    co_await Engine::WaitForSecondsRealtime(RewardGraceSeconds);
    const auto alive = service.lock();
    if (!alive) co_return;
    (*alive)->Finish(*show);
    show->source.TrySetResult(show->isRewarded);
}

void AdsService::Finish(InterstitialShow& show) {
    adsAdapter_.InterstitialCloseEvent().Remove(std::exchange(show.close, 0));
    adsAdapter_.InterstitialFailedEvent().Remove(std::exchange(show.failed, 0));
    Forget(interstitials_, show);
}

// Can run twice for one show, when a failure arrives between the close and the end of the wait.
// Swapping each id for 0 keeps the second pass from removing the same id again, and Forget then
// finds nothing to erase.
void AdsService::Finish(RewardedShow& show) {
    adsAdapter_.RewardedFailedEvent().Remove(std::exchange(show.failed, 0));
    adsAdapter_.RewardedCloseEvent().Remove(std::exchange(show.close, 0));
    adsAdapter_.RewardedRewardedEvent().Remove(std::exchange(show.rewarded, 0));
    Forget(rewardeds_, show);
}

void AdsService::LoadBanner(const std::string& bannerSize, const std::string& bannerPosition) {
    adsAdapter_.LoadBanner(bannerSize, bannerPosition);
}

void AdsService::ShowBanner() {
    adsAdapter_.ShowBanner();
}

void AdsService::HideBanner() {
    adsAdapter_.HideBanner();
}

void AdsService::DestroyBanner() {
    adsAdapter_.DestroyBanner();
}

void AdsService::CloseInterstitial() {
    OnInterstitialClose.Invoke();
    adsAdapter_.LoadInterstitial();
}

void AdsService::RewardedVideoAdRewardedEvent(const std::string& placement) {
    OnRewardedPlacement.Invoke(placement);
}

bool AdsService::IsInterstitialReady() const {
    return adsAdapter_.IsInterstitialReady();
}

}  // namespace Integration::Ads
