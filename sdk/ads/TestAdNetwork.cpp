/*
 * Plays the part of an ad network with timers instead of real requests. Calls from the agent
 * change load states, open or close the one full-screen ad and queue notifications; they never
 * raise events directly. OnInput drives the rest: it advances the shown ad, completes loads whose
 * time has come and delivers the queue to the receiver. The mode decides whether loads fill, shows
 * fail or rewards come late.
 */
#include "sdk/ads/TestAdNetwork.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "sdk/ads/IronSource.h"
#include "sdk/ads/IronSourceAdUnits.h"
#include "sdk/ads/IronSourceEvents.h"
#include "sdk/ads/TestAdBanner.h"
#include "sdk/ads/TestAdOverlay.h"

namespace Sdk {

namespace {

using Kind = IronSourceNotification::Kind;

// The SDK's own answers to calls it cannot serve.
constexpr int NoAdToShowCode = 509;
constexpr const char* NoAdToShowText = "Show Fail - No ads to show";
constexpr int UnitNotInitialisedCode = 508;
constexpr const char* UnitNotInitialisedText = "Init was not called for this ad unit";
constexpr int AlreadyShowingCode = 1022;
constexpr const char* AlreadyShowingText = "Show Fail - An ad is already showing";

// Without an event receiver nothing is delivered; beyond this many the oldest are dropped.
constexpr std::size_t MaxQueued = 256;

}  // namespace

// From here on the agent's calls land in this object. Attaching replaces any network attached
// before.
TestAdNetwork::TestAdNetwork(Engine::Runtime& runtime,
                             std::shared_ptr<const TestAdNetworkSettings> settings, TestAdMode mode,
                             bool headless)
    : runtime_(runtime), settings_(std::move(settings)), mode_(mode), headless_(headless) {
    IronSource::Agent().Attach(*this);
}

// Detach clears the agent only if it still points here, so destroying an older network leaves a
// newer one attached.
TestAdNetwork::~TestAdNetwork() {
    IronSource::Agent().Detach(*this);
}

double TestAdNetwork::Now() const {
    return runtime_.GetTime().RealTime();
}

bool TestAdNetwork::HasUnit(const char* unit) const {
    return std::find(adUnits_.begin(), adUnits_.end(), unit) != adUnits_.end();
}

// Only the first call counts; a repeat is logged and changes neither the key nor the units.
void TestAdNetwork::init(const std::string& appKey, const std::vector<std::string>& adUnits) {
    if (initialized_) {
        runtime_.GetLog().Error("test ads: init called again, ignored");
        return;
    }
    initialized_ = true;
    appKey_ = appKey;
    adUnits_ = adUnits;
    std::string units;
    for (const std::string& unit : adUnits_) units += (units.empty() ? "" : ", ") + unit;
    // The key is the publisher's: the log says only whether there is one.
    runtime_.GetLog().Info("test ads: init ({}), units [{}], mode {}",
                           appKey.empty() ? "no application key" : "application key set", units,
                           ToText(mode_));
    // Rewarded videos load without being asked for, while interstitials and banners wait for a
    // request.
    if (HasUnit(IronSourceAdUnits::REWARDED_VIDEO)) StartLoad(rewarded_);
    // Any number of earlier requests collapse into one load. initialized_ is already true at this
    // point; otherwise loadInterstitial would only set the flag again.
    if (interstitialRequestedBeforeInit_) {
        interstitialRequestedBeforeInit_ = false;
        loadInterstitial();
    }
}

void TestAdNetwork::validateIntegration() {
    validated_ = true;
    runtime_.GetLog().Info("test ads: integration is valid (test-ad network, no real ads)");
}

void TestAdNetwork::shouldTrackNetworkState(bool track) {
    tracksNetwork_ = track;
}

// Only an empty slot starts loading, so repeated requests do not postpone the result. With
// loadSeconds at 2, a request at time 10 is due at 12, and another at 11 changes nothing.
void TestAdNetwork::StartLoad(Load& load) {
    if (load.state != LoadState::Empty) return;
    load.state = LoadState::Loading;
    load.readyAt = Now() + settings_->loadSeconds;
}

void TestAdNetwork::loadInterstitial() {
    if (!initialized_) {
        // As the real SDK does, a request made before init waits for it.
        interstitialRequestedBeforeInit_ = true;
        return;
    }
    if (!HasUnit(IronSourceAdUnits::INTERSTITIAL)) {
        QueueError(Kind::InterstitialAdLoadFailed, UnitNotInitialisedCode, UnitNotInitialisedText);
        return;
    }
    StartLoad(interstitial_);
}

bool TestAdNetwork::isInterstitialReady() const {
    return interstitial_.state == LoadState::Ready;
}

// Checks run from the most general obstacle to the mode's own failure, and each refusal is
// reported through the queue. In Fail mode the loaded ad is not used up, so isInterstitialReady
// stays true after the failed show.
void TestAdNetwork::showInterstitial() {
    if (shown_) {
        QueueError(Kind::InterstitialAdShowFailed, AlreadyShowingCode, AlreadyShowingText);
    } else if (!isInterstitialReady()) {
        QueueError(Kind::InterstitialAdShowFailed, NoAdToShowCode, NoAdToShowText);
    } else if (mode_ == TestAdMode::Fail) {
        QueueError(Kind::InterstitialAdShowFailed, settings_->showFailureCode,
                   settings_->showFailureDescription);
    } else {
        // The ad is used up by showing it; the next one has to be requested with loadInterstitial.
        interstitial_.state = LoadState::Empty;
        Show(Format::Interstitial);
        Queue(Kind::InterstitialAdOpened);
    }
}

// Any full-screen ad, also an interstitial, makes this false for as long as it is up, without an
// availability notification being sent.
bool TestAdNetwork::isRewardedVideoAvailable() const {
    return rewardedAvailable_ && !shown_;
}

void TestAdNetwork::showRewardedVideo() {
    if (shown_) {
        QueueError(Kind::RewardedVideoAdShowFailed, AlreadyShowingCode, AlreadyShowingText);
    } else if (!rewardedAvailable_) {
        QueueError(Kind::RewardedVideoAdShowFailed, NoAdToShowCode, NoAdToShowText);
    } else if (mode_ == TestAdMode::Fail) {
        QueueError(Kind::RewardedVideoAdShowFailed, settings_->showFailureCode,
                   settings_->showFailureDescription);
    } else {
        rewarded_.state = LoadState::Empty;
        Show(Format::RewardedVideo);
        Queue(Kind::RewardedVideoAdOpened);
        // Comes after the opened notification is queued, so listeners hear of the opening before
        // the loss of availability.
        SetRewardedAvailable(false);
    }
}

void TestAdNetwork::loadBanner(const IronSourceBannerSize& size,
                               IronSourceBannerPosition position) {
    if (!initialized_ || !HasUnit(IronSourceAdUnits::BANNER)) {
        QueueError(Kind::BannerAdLoadFailed, UnitNotInitialisedCode, UnitNotInitialisedText);
        return;
    }
    // Stores the address, not a copy, and reads it when the view is built, so the size must live
    // that long; the constants of IronSourceBannerSize do.
    bannerSize_ = &size;
    bannerPosition_ = position;
    // Emptying the slot first lets StartLoad accept a reload, which restarts the timer even when a
    // banner is loading or ready.
    banner_.state = LoadState::Empty;
    StartLoad(banner_);
}

// Records the wish even when nothing is loaded; FinishLoads then builds the view once the load
// completes. Load and display may therefore come in either order.
void TestAdNetwork::displayBanner() {
    bannerDisplayed_ = true;
    if (banner_.state == LoadState::Ready) ShowBannerView();
}

// The loaded state is kept, so displayBanner can bring the banner back without another load.
void TestAdNetwork::hideBanner() {
    bannerDisplayed_ = false;
    if (TestAdBanner* view = bannerView_.Get()) view->GetGameObject().SetActive(false);
}

// Emptying the slot also abandons a load in progress, since FinishLoads looks only at loading
// slots. A new loadBanner is needed before a banner can appear again.
void TestAdNetwork::destroyBanner() {
    bannerDisplayed_ = false;
    banner_.state = LoadState::Empty;
    if (TestAdBanner* view = bannerView_.Get()) view->GetGameObject().Destroy();
    bannerView_.Reset();
}

TestAdBanner* TestAdNetwork::GetBanner() const {
    TestAdBanner* view = bannerView_.Get();
    return view && view->GetGameObject().IsActiveSelf() ? view : nullptr;
}

// Needs a size set by loadBanner, which holds because both callers require a ready banner. The
// view is built anew each time, in the persistent scene so that scene loads do not remove it.
void TestAdNetwork::ShowBannerView() {
    if (TestAdBanner* old = bannerView_.Get()) old->GetGameObject().Destroy();
    TestAdBanner& view =
        TestAdBanner::Build(runtime_.GetPersistentScene(), *bannerSize_, bannerPosition_);
    view.Clicked.Add([this] { ClickBanner(); });
    bannerView_ = &view;
}

// The flag stops only the watched time of the shown ad; loads and the late reward go by the clock
// regardless.
void TestAdNetwork::onApplicationPause(bool paused) {
    appPaused_ = paused;
    ++pauseCalls_;
}

// Overwrites shown_, so callers must first make sure that no ad is up.
void TestAdNetwork::Show(Format format) {
    TestAdOverlay::Format look = TestAdOverlay::Format::Interstitial;
    float seconds = settings_->interstitialSeconds;
    if (format == Format::RewardedVideo) {
        look = TestAdOverlay::Format::RewardedVideo;
        seconds = settings_->rewardedSeconds;
    } else if (format == Format::BannerPage) {
        look = TestAdOverlay::Format::AdvertiserPage;
        seconds = 0.0f;
    }
    TestAdOverlay& view = TestAdOverlay::Build(runtime_.GetPersistentScene(), look, seconds,
                                               ToText(mode_), headless_);
    view.Closed.Add([this] { CloseAd(); });
    shown_ = ShownAd{format, 0.0, false, &view};
    runtime_.GetLog().Info("test ads: showing {}",
                           format == Format::Interstitial    ? "an interstitial"
                           : format == Format::RewardedVideo ? "a rewarded video"
                                                             : "the banner's page");
}

// Reached from the overlay's Closed event and from the headless timer; a second call for the same
// ad finds shown_ empty and returns.
void TestAdNetwork::CloseAd() {
    if (!shown_) return;
    // Copied because the reset ends the original, while the view, format and earned flag are still
    // needed below.
    const ShownAd closed = *shown_;
    shown_.reset();
    if (TestAdOverlay* view = closed.view.Get()) view->GetGameObject().Destroy();
    switch (closed.format) {
        case Format::Interstitial:
            Queue(Kind::InterstitialAdClosed);
            break;
        case Format::RewardedVideo:
            Queue(Kind::RewardedVideoAdClosed);
            if (closed.earned && mode_ == TestAdMode::Late) {
                // Scheduled only for a video watched to its end. With lateRewardSeconds at 3, a
                // close at time 40 gives the reward in the first OnInput at or after 43.
                lateRewardAt_ = Now() + settings_->lateRewardSeconds;
            }
            // The SDK prepares the next video by itself.
            StartLoad(rewarded_);
            break;
        case Format::BannerPage:
            Queue(Kind::BannerAdScreenDismissed);
            break;
    }
    runtime_.GetLog().Info("test ads: closed{}",
                           closed.format == Format::RewardedVideo
                               ? (closed.earned ? " after the whole video" : " early, no reward")
                               : "");
}

void TestAdNetwork::ClickBanner() {
    if (!GetBanner() || shown_) return;
    Queue(Kind::BannerAdClicked);
    Show(Format::BannerPage);
    Queue(Kind::BannerAdScreenPresented);
}

void TestAdNetwork::SetReceiver(IronSourceEvents& receiver) {
    receiver_ = &receiver;
}

void TestAdNetwork::Queue(Kind kind) {
    IronSourceNotification notification;
    notification.kind = kind;
    queue_.push_back(std::move(notification));
    // Drops from the front, so the newest notification is still at the back. QueueError and the
    // callers that add a payload rely on this when they fill in queue_.back().
    if (queue_.size() > MaxQueued) queue_.pop_front();
}

void TestAdNetwork::QueueError(Kind kind, int code, std::string description) {
    Queue(kind);
    queue_.back().error = IronSourceError(code, std::move(description));
}

// Notifies on a change only. In NoFill mode the value goes from false to false, so listeners hear
// nothing about rewarded videos.
void TestAdNetwork::SetRewardedAvailable(bool available) {
    if (rewardedAvailable_ == available) return;
    rewardedAvailable_ = available;
    Queue(Kind::RewardedVideoAvailabilityChanged);
    queue_.back().available = available;
}

// Counts watched time without pauses and grants the reward once, when the total reaches
// rewardedSeconds: with 15 needed, going from 14.9 to 15.1 earns it. In Late mode this only marks
// the video as earned and CloseAd schedules the reward.
void TestAdNetwork::AdvanceShownAd(double elapsed) {
    if (!shown_) return;
    if (!appPaused_) shown_->watched += elapsed;
    if (shown_->format == Format::RewardedVideo && !shown_->earned &&
        shown_->watched >= settings_->rewardedSeconds) {
        shown_->earned = true;
        if (mode_ != TestAdMode::Late) {
            Queue(Kind::RewardedVideoAdRewarded);
            queue_.back().placement = IronSourcePlacement(
                settings_->rewardedPlacement, settings_->rewardName, settings_->rewardAmount);
        }
    }
    if (TestAdOverlay* view = shown_->view.Get()) {
        view->SetWatched(static_cast<float>(shown_->watched), shown_->earned);
    }
    // Stays last so that a video which reaches both limits in one frame queues its reward before
    // its close.
    if (headless_ && shown_->watched >= settings_->headlessCloseSeconds) CloseAd();
}

// Finishes each slot whose time has passed. Fail mode counts as filled here, since its failures
// come at show time.
void TestAdNetwork::FinishLoads() {
    const double now = Now();
    const bool fills = mode_ != TestAdMode::NoFill;
    if (interstitial_.state == LoadState::Loading && now >= interstitial_.readyAt) {
        interstitial_.state = fills ? LoadState::Ready : LoadState::Empty;
        if (fills) {
            Queue(Kind::InterstitialAdReady);
        } else {
            QueueError(Kind::InterstitialAdLoadFailed, settings_->noFillCode,
                       settings_->noFillDescription);
        }
    }
    if (rewarded_.state == LoadState::Loading && now >= rewarded_.readyAt) {
        rewarded_.state = fills ? LoadState::Ready : LoadState::Empty;
        SetRewardedAvailable(fills);
    }
    if (banner_.state == LoadState::Loading && now >= banner_.readyAt) {
        banner_.state = fills ? LoadState::Ready : LoadState::Empty;
        if (fills) {
            Queue(Kind::BannerAdLoaded);
            if (bannerDisplayed_) ShowBannerView();
        } else {
            QueueError(Kind::BannerAdLoadFailed, settings_->noFillCode,
                       settings_->noFillDescription);
        }
    }
    if (lateRewardAt_ && now >= *lateRewardAt_) {
        // Cleared first so that the reward is given once.
        lateRewardAt_.reset();
        Queue(Kind::RewardedVideoAdRewarded);
        queue_.back().placement = IronSourcePlacement(
            settings_->rewardedPlacement, settings_->rewardName, settings_->rewardAmount);
    }
}

void TestAdNetwork::Deliver() {
    // A listener may call back into the network and queue more; those wait for the next frame.
    std::deque<IronSourceNotification> delivering;
    delivering.swap(queue_);
    while (!delivering.empty()) {
        // Looked up again for each notification, because a listener may have destroyed the
        // receiver during the previous one.
        IronSourceEvents* receiver = receiver_.Get();
        if (!receiver) {
            // Kept, in order, for a receiver that wakes later.
            queue_.insert(queue_.begin(), delivering.begin(), delivering.end());
            return;
        }
        const IronSourceNotification notification = std::move(delivering.front());
        delivering.pop_front();
        receiver->Deliver(notification);
    }
}

// The order lets results go out in the frame that produced them: an ad closed by AdvanceShownAd
// may start a load, FinishLoads completes what is due, and Deliver sends everything queued so far.
void TestAdNetwork::OnInput() {
    const double now = Now();
    // A clock that steps back counts as no time, so watched time never shrinks.
    const double elapsed = std::max(0.0, now - lastInput_);
    lastInput_ = now;
    AdvanceShownAd(elapsed);
    FinishLoads();
    Deliver();
}

}  // namespace Sdk
