/*
 * Drives the test-ad network frame by frame and records what it announces. The constructor builds
 * the modules and the scene, then subscribes to the static ad events. From there a test runs
 * frames or presses buttons, and each event that fires appends its name and time to one list, with
 * error and placement arguments kept in lists of their own. Time moves only when a test runs
 * frames.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/events/Event.h"
#include "engine/input/InputSystem.h"
#include "engine/routines/CoroutineScheduler.h"
#include "engine/ui/AddUiModules.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "sdk/ads/IronSourceEvents.h"
#include "sdk/ads/TestAdNetwork.h"
#include "sdk/ads/TestAdOverlay.h"

namespace AdTests {

/// A runtime served by the test-ad network, with its event receiver, the UI (so its buttons
/// can be pressed through pointer events) and the routine scheduler. Every notification the
/// receiver raises is written to `heard` with the frame's real time.
struct TestAdRuntime {
    // Without `tuned` the network gets default settings. A caller that passes its own shares that
    // object with the fixture, which also exposes it as `settings`.
    explicit TestAdRuntime(Sdk::TestAdMode mode = Sdk::TestAdMode::Fill, bool headless = false,
                           std::shared_ptr<Sdk::TestAdNetworkSettings> tuned = nullptr)
        : settings(tuned ? std::move(tuned) : std::make_shared<Sdk::TestAdNetworkSettings>()) {
        network = &runtime.AddModule(
            std::make_unique<Sdk::TestAdNetwork>(runtime, settings, mode, headless));
        Engine::AddUiModules(runtime);
        runtime.AddModule(std::make_unique<Engine::CoroutineScheduler>(runtime));
        Engine::Scene& scene = runtime.CreateScene("Game");
        receiver =
            &scene.CreateGameObject("IronSourceEvents").AddComponent<Sdk::IronSourceEvents>();
        // Comes last, so anything raised while the modules and the receiver were being set up is
        // not in `heard`.
        Listen();
    }

    // Every frame is handed the same step, however long it takes to run, so a test's timing does
    // not depend on the machine.
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) runtime.RunFrame(1.0 / 60.0);
    }
    /// Frames of 1/60 s covering `seconds` of real time.
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 60.0 + 0.5)); }
    double Now() const { return runtime.GetTime().RealTime(); }

    /// A press and release on the middle of `button`, delivered in the next frame.
    void Press(const Engine::Button& button) {
        // The cast is unchecked: the button's object must have a RectTransform as its transform.
        auto& rect = static_cast<Engine::RectTransform&>(button.GetGameObject().GetTransform());
        const Engine::Vector2 at = rect.GetWorldRect().Center();
        auto& input = runtime.GetModule<Engine::InputSystem>();
        // Both samples are queued before the frame runs, so the whole click arrives at once. The
        // position is taken now; a button that moves in that frame is pressed where it was.
        input.Enqueue({0, Engine::PointerSample::Phase::Down, at});
        input.Enqueue({0, Engine::PointerSample::Phase::Up, at});
        RunFrames(1);
    }

    /// The notifications heard so far, by their event names.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& [name, time] : heard) names.push_back(name);
        return names;
    }
    /// Real time of the first notification called `name`, or -1.
    double TimeOf(const std::string& name) const {
        // Events with a bool argument carry it in their name, so ask for
        // "onRewardedVideoAvailabilityChangedEvent(true)"; the bare name finds nothing.
        for (const auto& [heardName, time] : heard) {
            if (heardName == name) return time;
        }
        return -1.0;
    }

    // Declared before the runtime, so it is ready when the modules are built and is released only
    // after they are gone.
    std::shared_ptr<Sdk::TestAdNetworkSettings> settings;
    Engine::Runtime runtime;
    // The runtime owns the network; this pointer is valid as long as the fixture.
    Sdk::TestAdNetwork* network = nullptr;
    Sdk::IronSourceEvents* receiver = nullptr;
    std::vector<std::pair<std::string, double>> heard;
    // Filled in order of arrival but without the event's name; `heard` tells which event an entry
    // came with.
    std::vector<Sdk::IronSourceError> errors;
    std::vector<Sdk::IronSourcePlacement> placements;

  private:
    // Works for any event signature whose arguments have a Keep overload: the fold calls Keep once
    // per argument, and an event without arguments leaves only its name. Take care with new types,
    // since a number or a pointer converts to bool and would pick that overload.
    template <class... Args>
    void Hear(Engine::Event<Args...>& event, std::string name) {
        // The callback holds `this`, so the fixture must not be copied or moved once it listens.
        // The name is captured by value because the parameter ends with this call.
        subscriptions_.push_back(event.Subscribe([this, name](Args... args) {
            // The entry must exist before Keep runs, because the bool overload extends the newest
            // name.
            heard.emplace_back(name, Now());
            (Keep(args), ...);
        }));
    }
    void Keep(const Sdk::IronSourceError& error) { errors.push_back(error); }
    void Keep(const Sdk::IronSourcePlacement& placement) { placements.push_back(placement); }
    void Keep(bool available) { heard.back().first += available ? "(true)" : "(false)"; }

    void Listen() {
        using Sdk::IronSourceEvents;
        Hear(IronSourceEvents::onInterstitialAdReadyEvent, "onInterstitialAdReadyEvent");
        Hear(IronSourceEvents::onInterstitialAdLoadFailedEvent, "onInterstitialAdLoadFailedEvent");
        Hear(IronSourceEvents::onInterstitialAdOpenedEvent, "onInterstitialAdOpenedEvent");
        Hear(IronSourceEvents::onInterstitialAdClosedEvent, "onInterstitialAdClosedEvent");
        Hear(IronSourceEvents::onInterstitialAdShowFailedEvent, "onInterstitialAdShowFailedEvent");
        Hear(IronSourceEvents::onRewardedVideoAvailabilityChangedEvent,
             "onRewardedVideoAvailabilityChangedEvent");
        Hear(IronSourceEvents::onRewardedVideoAdOpenedEvent, "onRewardedVideoAdOpenedEvent");
        Hear(IronSourceEvents::onRewardedVideoAdClosedEvent, "onRewardedVideoAdClosedEvent");
        Hear(IronSourceEvents::onRewardedVideoAdRewardedEvent, "onRewardedVideoAdRewardedEvent");
        Hear(IronSourceEvents::onRewardedVideoAdShowFailedEvent,
             "onRewardedVideoAdShowFailedEvent");
        Hear(IronSourceEvents::onBannerAdLoadedEvent, "onBannerAdLoadedEvent");
        Hear(IronSourceEvents::onBannerAdLoadFailedEvent, "onBannerAdLoadFailedEvent");
        Hear(IronSourceEvents::onBannerAdClickedEvent, "onBannerAdClickedEvent");
        Hear(IronSourceEvents::onBannerAdScreenPresentedEvent, "onBannerAdScreenPresentedEvent");
        Hear(IronSourceEvents::onBannerAdScreenDismissedEvent, "onBannerAdScreenDismissedEvent");
        Hear(IronSourceEvents::onBannerAdLeftApplicationEvent, "onBannerAdLeftApplicationEvent");
    }

    // Declared last and so destroyed first, while the lists that the callbacks write to still
    // exist.
    std::vector<Engine::Subscription> subscriptions_;
};

}  // namespace AdTests
