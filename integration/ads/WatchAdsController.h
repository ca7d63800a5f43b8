#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/routines/CompletionSource.h"

namespace Integration::RemoteConfig {
class RemoteSettingsHandler;
}

namespace Integration::Ads {

class AdsService;

/// The screens' one door to full-screen ads. It paces them: after any full-screen ad the next
/// interstitial waits the remote settings' interval of game time (the interstitial interval
/// after an interstitial attempt, the rewarded interval after a rewarded one), and it honours
/// the switches that turn either kind off. The shows do not test availability: callers ask
/// first.
class WatchAdsController : public Engine::Component {
  public:
    /// Injection: the ads service and the remote pacing values (read at every use).
    void Construct(AdsService& adsService, RemoteConfig::RemoteSettingsHandler& settings);

    /// An interstitial is ready, the gap since the last full-screen ad has passed and
    /// interstitials are not switched off.
    bool IsInterstitialAwailable() const;
    /// The SDK has a rewarded video and rewarded videos are not switched off.
    bool IsRewardedAwailable() const;
    /// Starts an interstitial and returns; `callback` (may be empty) gets the result, after
    /// the pacing clock has restarted.
    void ShowInterstitialAwaitable(std::function<void(bool)> callback);
    /// Starts a rewarded video and returns; `callback` gets whether the reward was earned.
    void ShowRewardedAwaitable(std::function<void(bool)> callback);

    /// The current gap in seconds and when the last full-screen ad ended (game time).
    float Duration() const { return duration; }
    double LastInterstitialTime() const { return lastInterstitialTime; }

    /// A fresh start of the pacing: the first interstitial may come at once.
    void OnEnable() override;

  private:
    double GameTime() const;
    void Restart(float gap);
    /// Waits for `show`, then restarts the pacing with the gap of its kind and calls back.
    void Await(Engine::Awaitable<bool> show, bool rewarded, std::function<void(bool)> callback);

    AdsService* adsService = nullptr;
    RemoteConfig::RemoteSettingsHandler* settings = nullptr;
    float duration = 0.0f;
    double lastInterstitialTime = 0.0;
};

}  // namespace Integration::Ads
