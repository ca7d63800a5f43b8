#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "integration/analytics/AnalyticsProgress.h"
#include "integration/analytics/GeolocationSettings.h"
#include "integration/analytics/events/InterstitialFailed.h"
#include "integration/analytics/events/InterstitialShow.h"
#include "integration/analytics/events/LevelCompleted.h"
#include "integration/analytics/events/LevelFailed.h"
#include "integration/analytics/events/LevelStart.h"
#include "integration/analytics/events/RewardedClosed.h"
#include "integration/analytics/events/RewardedFailed.h"
#include "integration/analytics/events/RewardedShow.h"
#include "integration/analytics/events/SessionEnd.h"
#include "integration/analytics/events/SessionStart.h"

namespace Engine {
struct WebResponse;
}

namespace Integration::Analytics {

/// The game scene's analytics holder: the shared event objects, the game's own session
/// bookkeeping (a new session after more than five minutes in the background) and the values
/// of the common event parameters. Exactly one lives in the game scene.
class AnalyticData : public Engine::Component {
  public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    /// The scene's holder, or nullptr when none is alive.
    static AnalyticData* Instance() { return instance_.Get(); }

    // The shared event objects, created together on first use, in this order.
    static SessionStart& EventSessionStart() { return Shared().sessionStart; }
    static SessionEnd& EventSessionEndOnStart() { return Shared().sessionEnd; }
    static LevelStart& EventlevelStart() { return Shared().levelStart; }
    static LevelCompleted& EventlevelCompleted() { return Shared().levelCompleted; }
    static LevelFailed& EventlevelFailed() { return Shared().levelFailed; }
    static RewardedShow& EventRewardedShow() { return Shared().rewardedShow; }
    static RewardedClosed& EventRewardedClosed() { return Shared().rewardedClosed; }
    static RewardedFailed& EventRewardedFailed() { return Shared().rewardedFailed; }
    static InterstitialShow& EventInterstitialShow() { return Shared().interstitialShow; }
    static InterstitialFailed& EventInterstitialFailed() { return Shared().interstitialFailed; }

    /// Injection: the progress record that holds the counters (the game's progress container).
    void Construct(AnalyticsProgress& progress);
    /// Starts the bookkeeping of this launch: a new session, the country lookup, one attempt.
    void Init();

    int Level() const;
    int Step() const;
    /// "{level}.{step}", for example "3.3".
    std::string LevelStep() const;
    int Coins() const;
    int SessionId() const;
    int AbsoluteLevel() const;
    std::string Country() const;
    /// Whole seconds since the last pause, resume or bookkeeping start.
    int SecsInGame() const;
    /// Whole seconds since the session started.
    int SessinonDurationSec() const;
    /// Now, in milliseconds since 1970-01-01 UTC.
    std::int64_t EventTimeStamp() const;
    /// Session start, in milliseconds since 1970-01-01 UTC.
    std::int64_t OpenTimeStamp() const;
    /// Today's UTC date as "yyyy-MM-dd".
    std::string OpenDay() const;
    /// Minutes between the last pause and this session's start, rounded up to a multiple of 5.
    int TimeAfterLastSession() const;

    /// Largest geolocation answer read; the service's answer is well under a kilobyte.
    static constexpr std::size_t MaxCountryAnswerBytes = 64u * 1024u;
    /// Deepest nesting of a geolocation answer read.
    static constexpr std::size_t MaxAnswerDepth = 16;
    /// Longest country code accepted.
    static constexpr std::size_t MaxCodeBytes = 16;
    /// Checks a geolocation answer: only a 200 answer whose JSON object holds a text "country"
    /// of bounded length (and, if any, a short text "countryCode") is used. Sets `country` to
    /// the lower-cased name and returns an empty string, or returns why the answer is refused.
    static std::string ReadCountryAnswer(const Engine::WebResponse& response, std::string& country);

    /// Replaces the wall clock (tests drive the five-minute rule with it).
    void SetClock(Clock clock) { clock_ = std::move(clock); }
    /// The geolocation address asked for the country (from the settings).
    void SetGeolocationUrl(std::string url) { geolocationUrl_ = std::move(url); }

    static void DescribeFields(auto& fields) {
        fields.Field("geolocationSettings", &AnalyticData::geolocationSettings);
    }
    /// Designer setting: the geolocation service; the lookup is skipped without one.
    std::shared_ptr<GeolocationSettings> geolocationSettings;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  private:
    struct SharedEvents {
        SessionStart sessionStart;
        SessionEnd sessionEnd;
        LevelStart levelStart;
        LevelCompleted levelCompleted;
        LevelFailed levelFailed;
        RewardedShow rewardedShow;
        RewardedClosed rewardedClosed;
        RewardedFailed rewardedFailed;
        InterstitialShow interstitialShow;
        InterstitialFailed interstitialFailed;
    };
    static SharedEvents& Shared();

    AnalyticsProgress& Progress() const { return *_progress; }
    void StartNewSession();
    void StartCountryLookup();
    std::chrono::system_clock::time_point Now() const { return clock_(); }

    static inline Engine::Handle<AnalyticData> instance_;

    AnalyticsProgress* _progress = nullptr;
    float _pauseMinutesToBrokeSession = 5.0f;
    std::chrono::system_clock::time_point _sessionStartTime{};
    std::chrono::system_clock::time_point _unbreakedTimeSessionSince{};
    bool _paused = false;
    bool _inited = false;
    Clock clock_ = [] { return std::chrono::system_clock::now(); };
    std::string geolocationUrl_;
};

}  // namespace Integration::Analytics
