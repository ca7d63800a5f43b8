#pragma once
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/RuntimeModule.h"
#include "sdk/ads/IronSourceBannerPosition.h"
#include "sdk/ads/IronSourceBannerSize.h"
#include "sdk/ads/IronSourceNotification.h"
#include "sdk/ads/TestAdMode.h"
#include "sdk/ads/TestAdNetworkSettings.h"

namespace Engine {
class Runtime;
}

namespace Sdk {

class IronSourceEvents;
class TestAdBanner;
class TestAdOverlay;

/// The ad network behind the mediation SDK's agent in this game: it serves test ads. Loads take
/// `loadSeconds`; whether they fill, whether shows fail and when a reward arrives follow the
/// mode. A shown ad is a full-screen "Test ad" over everything, with a countdown and a close
/// button; a rewarded video pays only when watched to the end. A displayed banner is a strip
/// at the top or bottom; tapping it opens the advertiser's page. Headless runs have nobody to
/// press close, so there a shown ad closes itself after `headlessCloseSeconds`.
///
/// Time is the run's real time (a headless run's frame clock), so ads go on while the game
/// clock stands still. Notifications are never raised inside a call: they are queued and handed
/// to the event receiver at the start of a later frame, on the main thread.
class TestAdNetwork : public Engine::RuntimeModule {
  public:
    /// Serves the SDK's agent from now on, answering in `mode`; `runtime` outlives the network.
    TestAdNetwork(Engine::Runtime& runtime, std::shared_ptr<const TestAdNetworkSettings> settings,
                  TestAdMode mode, bool headless);
    ~TestAdNetwork() override;
    TestAdNetwork(const TestAdNetwork&) = delete;
    TestAdNetwork& operator=(const TestAdNetwork&) = delete;

    // The SDK's operations, as the agent forwards them.
    void init(const std::string& appKey, const std::vector<std::string>& adUnits);
    void validateIntegration();
    void shouldTrackNetworkState(bool track);
    void loadInterstitial();
    bool isInterstitialReady() const;
    void showInterstitial();
    bool isRewardedVideoAvailable() const;
    void showRewardedVideo();
    void loadBanner(const IronSourceBannerSize& size, IronSourceBannerPosition position);
    void displayBanner();
    void hideBanner();
    void destroyBanner();
    void onApplicationPause(bool paused);

    /// How the network answers from now on.
    TestAdMode GetMode() const { return mode_; }
    void SetMode(TestAdMode mode) { mode_ = mode; }
    const TestAdNetworkSettings& GetSettings() const { return *settings_; }
    /// Whether init ran, and the ad units it was given.
    bool IsInitialized() const { return initialized_; }
    const std::vector<std::string>& GetAdUnits() const { return adUnits_; }
    /// The application key init was given (kept in memory, never written out).
    const std::string& GetAppKey() const { return appKey_; }
    /// Whether the game asked for the integration check and for network tracking.
    bool IsIntegrationValidated() const { return validated_; }
    bool TracksNetworkState() const { return tracksNetwork_; }
    /// Pause changes the game has forwarded so far.
    int GetApplicationPauseCalls() const { return pauseCalls_; }

    /// True while a full-screen ad (or a banner's page) is on the screen.
    bool IsShowing() const { return shown_.has_value(); }
    /// The full-screen ad on the screen, or nullptr.
    TestAdOverlay* GetOverlay() const { return shown_ ? shown_->view.Get() : nullptr; }
    /// The banner strip, or nullptr when none is displayed.
    TestAdBanner* GetBanner() const;
    /// Closes the full-screen ad, as its close button does.
    void CloseAd();
    /// Opens the advertiser's page of the displayed banner, as a tap on it does.
    void ClickBanner();

    /// Where notifications go; the receiver sets itself when it wakes.
    void SetReceiver(IronSourceEvents& receiver);

    /// Advances loads and the ad on the screen, then delivers the queued notifications.
    void OnInput() override;

  private:
    enum class LoadState { Empty, Loading, Ready };
    enum class Format { Interstitial, RewardedVideo, BannerPage };
    struct ShownAd {
        Format format;
        double watched = 0.0;  // real seconds on the screen, pauses left out
        bool earned = false;
        Engine::Handle<TestAdOverlay> view;
    };
    struct Load {
        LoadState state = LoadState::Empty;
        double readyAt = 0.0;
    };

    double Now() const;
    bool HasUnit(const char* unit) const;
    void StartLoad(Load& load);
    void Queue(IronSourceNotification::Kind kind);
    void QueueError(IronSourceNotification::Kind kind, int code, std::string description);
    void SetRewardedAvailable(bool available);
    void Show(Format format);
    void AdvanceShownAd(double elapsed);
    void FinishLoads();
    void Deliver();
    void ShowBannerView();

    Engine::Runtime& runtime_;
    std::shared_ptr<const TestAdNetworkSettings> settings_;
    TestAdMode mode_;
    bool headless_;
    bool initialized_ = false;
    bool validated_ = false;
    bool tracksNetwork_ = false;
    bool appPaused_ = false;
    bool interstitialRequestedBeforeInit_ = false;
    int pauseCalls_ = 0;
    std::vector<std::string> adUnits_;
    std::string appKey_;
    Load interstitial_;
    Load rewarded_;
    Load banner_;
    bool rewardedAvailable_ = false;
    std::optional<double> lateRewardAt_;
    std::optional<ShownAd> shown_;
    const IronSourceBannerSize* bannerSize_ = &IronSourceBannerSize::SMART;
    IronSourceBannerPosition bannerPosition_ = IronSourceBannerPosition::BOTTOM;
    bool bannerDisplayed_ = false;
    Engine::Handle<TestAdBanner> bannerView_;
    double lastInput_ = 0.0;
    std::deque<IronSourceNotification> queue_;
    Engine::Handle<IronSourceEvents> receiver_;
};

}  // namespace Sdk
