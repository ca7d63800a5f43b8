/*
 * Simulates a delayed initialisation: Init notes the start time and queues callbacks, and a later
 * OnInput completes it and runs them. A negative initStartedAt_ means none is pending.
 */
#include "sdk/analytics/FacebookSdk.h"

#include "engine/time/Time.h"

namespace Sdk {

FacebookSdk::FacebookSdk(const std::filesystem::path& dataFolder, const Engine::Time& time,
                         double initDelaySeconds)
    : log_(dataFolder, "facebook"), time_(time), initDelaySeconds_(initDelaySeconds) {}

void FacebookSdk::Init(std::function<void()> onInitComplete) {
    if (initialized_) {
        if (onInitComplete) onInitComplete();
        return;
    }
    // A second Init while one is pending only adds its callback; the delay is not restarted.
    if (initStartedAt_ < 0.0) initStartedAt_ = time_.RealTime();
    if (onInitComplete) pendingCallbacks_.push_back(std::move(onInitComplete));
}

void FacebookSdk::OnInput() {
    if (initialized_ || initStartedAt_ < 0.0) return;
    if (time_.RealTime() - initStartedAt_ < initDelaySeconds_) return;
    initialized_ = !initFails_;
    // Allows a fresh Init after a failure.
    initStartedAt_ = -1.0;
    std::vector<std::function<void()>> callbacks;
    // Emptied before the calls, so a callback may call Init without changing the list being looped
    // over.
    callbacks.swap(pendingCallbacks_);
    for (auto& callback : callbacks) callback();
}

void FacebookSdk::ActivateApp() {
    if (!initialized_) return;
    log_.Write("fb_mobile_activate_app", {});
    ++activations_;
}

void FacebookSdk::LogAppEvent(const std::string& name, const EventParameters& parameters) {
    log_.Write(name, parameters);
    ++logged_;
}

}  // namespace Sdk
