#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/di/IInitializable.h"
#include "engine/events/Event.h"
#include "engine/routines/CompletionSource.h"
#include "engine/routines/Task.h"

namespace Engine {
class CoroutineScheduler;
class Log;
}  // namespace Engine

namespace Integration::Ads {

class IAdsAdapter;

/// The one way the game asks for a full-screen ad. Each show is one awaitable result, completed
/// once from the adapter's notifications; each outcome goes to analytics. Pacing is not its
/// business: the watch-ads controller decides when to ask.
class AdsService : public Engine::IInitializable {
  public:
    /// Relays the adapter's interstitial-ready and rewarded-availability notifications.
    AdsService(IAdsAdapter& adsAdapter, Engine::CoroutineScheduler& scheduler, Engine::Log& log);
    ~AdsService() override;
    AdsService(const AdsService&) = delete;
    AdsService& operator=(const AdsService&) = delete;

    /// Starts the adapter.
    void Initialize() override;

    /// True once an interstitial was shown and closed; false when none was ready (at once,
    /// nothing sent) or its show failed.
    Engine::Awaitable<bool> ShowInterstitialAwaitable();
    /// True when the viewer earned the reward, which may be reported up to one real second
    /// after the close; false when no video was available (at once), it failed or was closed
    /// before its end.
    Engine::Awaitable<bool> ShowRewardedAwaitable();

    // Banner calls, passed to the adapter unchanged.
    void LoadBanner(const std::string& bannerSize, const std::string& bannerPosition);
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();

    /// Raises OnInterstitialClose, then asks the adapter for the next interstitial.
    void CloseInterstitial();
    /// Raises OnRewardedPlacement.
    void RewardedVideoAdRewardedEvent(const std::string& placement);
    bool IsInterstitialReady() const;

    Engine::Event<> OnInterstitialClose;
    Engine::Event<> OnInterstitialReady;
    Engine::Event<bool> OnRewardedVideoAvailability;
    Engine::Event<std::string> OnRewardedPlacement;
    /// A rewarded video that was asked for could not be shown (the SDK's error text), so a
    /// screen can tell the player rather than leave the button looking dead.
    Engine::Event<std::string> OnRewardedFailed;

  private:
    struct InterstitialShow;
    struct RewardedShow;

    void Finish(InterstitialShow& show);
    void Finish(RewardedShow& show);
    static Engine::Task<> CompleteAfterClose(std::weak_ptr<AdsService*> service,
                                             std::shared_ptr<RewardedShow> show);
    template <class Send>
    void Report(const char* event, Send send);

    IAdsAdapter& adsAdapter_;
    Engine::CoroutineScheduler& scheduler_;
    Engine::Log& log_;
    Engine::ListenerId readyListener_ = 0;
    Engine::ListenerId availabilityListener_ = 0;
    // Shows whose results are not complete yet (their listeners sit on the adapter).
    std::vector<std::shared_ptr<InterstitialShow>> interstitials_;
    std::vector<std::shared_ptr<RewardedShow>> rewardeds_;
    // What a rewarded show's one-second wait looks at: gone once the service is.
    std::shared_ptr<AdsService*> self_;
};

}  // namespace Integration::Ads
