#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/RuntimeModule.h"
#include "sdk/analytics/EventLogFile.h"

namespace Engine {
class Time;
}

namespace Sdk {

/// Stand-in for the Facebook SDK's app events: initialisation completes after a short delay
/// (as the real one does after its network round trip), then app events are written to
/// `analytics/facebook.jsonl`.
class FacebookSdk : public Engine::RuntimeModule {
  public:
    /// `time` must outlive the module (it is the Runtime's clock).
    FacebookSdk(const std::filesystem::path& dataFolder, const Engine::Time& time,
                double initDelaySeconds = 0.25);

    /// Starts initialisation; `onInitComplete` runs on the main thread once it is done (also
    /// when it failed: the SDK then still reports itself not initialised).
    void Init(std::function<void()> onInitComplete);
    /// Makes the next initialisations fail, as the real one does without a network (tests).
    void SetInitFails(bool fails) { initFails_ = fails; }
    /// True once initialisation has completed.
    bool IsInitialized() const { return initialized_; }
    /// Tells Facebook the app came to the foreground; written as the SDK's own
    /// "fb_mobile_activate_app" event. Ignored before initialisation has completed.
    void ActivateApp();
    /// Times ActivateApp reached an initialised SDK.
    int GetActivationCount() const { return activations_; }
    /// Logs one app event (no value to sum).
    void LogAppEvent(const std::string& name, const EventParameters& parameters);
    /// Number of app events logged so far.
    int GetLoggedCount() const { return logged_; }

    /// Completes a pending initialisation once its delay has passed (real time).
    void OnInput() override;

  private:
    EventLogFile log_;
    const Engine::Time& time_;
    double initDelaySeconds_;
    double initStartedAt_ = -1.0;
    std::vector<std::function<void()>> pendingCallbacks_;
    bool initialized_ = false;
    bool initFails_ = false;
    int logged_ = 0;
    int activations_ = 0;
};

}  // namespace Sdk
