#pragma once
#include <chrono>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "integration/ads/AdsPlace.h"

namespace Integration::Ads {

/// Older self-contained pacing straight on the mediation SDK: separate cooldowns after an
/// interstitial (26 s) and after a rewarded video (30 s) of game time, the game clock stopped
/// while an interstitial is open, and a reload a few seconds (by the wall clock) after a load
/// failure, once the network is back. Acts only where a template carries it and a
/// designer-wired action calls Show.
class IronSourceInterstitialManager : public Engine::Component {
  public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    using Reachability = std::function<bool()>;

    /// Raised after an interstitial closes.
    Engine::Event<> OnAchieve;

    /// Logs why, then shows the interstitial when it is available and both cooldowns passed.
    void Show(AdsPlace place);
    /// Network reachable and an interstitial ready (both written to the log first).
    bool Available();
    /// The cooldown after a rewarded video has passed.
    bool ByInterstitialAviliable() const;
    /// The cooldown after an interstitial has passed.
    bool ByRewardedAviliable() const;
    /// A rewarded video closed: its cooldown starts now.
    void OnRewardedShowed();

    /// Replaces the wall clock and the network test (tests drive the reload retry with them).
    void SetClock(Clock clock) { clock_ = std::move(clock); }
    void SetReachability(Reachability reachability) { reachable_ = std::move(reachability); }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    double GameTime() const;
    bool DeviceReachable() const;

    float _afterInterstitialCd = 26.0f;
    float _afterRewardedCd = 30.0f;
    int _timeToReinit = 3;
    double _interstitialLastTimeShowed = 0.0;
    double _rewardedLastTimeShowed = 0.0;
    bool _failed = false;
    std::chrono::system_clock::time_point _time{};
    Clock clock_ = [] { return std::chrono::system_clock::now(); };
    Reachability reachable_;
    std::vector<Engine::Subscription> subscriptions_;
};

}  // namespace Integration::Ads
