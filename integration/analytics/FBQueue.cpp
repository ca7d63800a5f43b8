/*
 * Passes events to the Facebook SDK, holding them in a static queue until the SDK's init callback
 * sets the ready flag. Awake starts the SDK and Update empties the queue.
 */
#include "integration/analytics/FBQueue.h"

#include "engine/core/Runtime.h"
#include "sdk/analytics/FacebookSdk.h"

namespace Integration::Analytics {

void FBQueue::ReportEvent(const std::string& s, const Sdk::EventParameters& eventParamsParams) {
    if (_inited && sdk_) {
        sdk_->LogAppEvent(s, eventParamsParams);
        return;
    }
    _queue.push_back(CustomEventInfo{s, eventParamsParams});
}

void FBQueue::Awake() {
    Engine::Runtime& runtime = GetRuntime();
    sdk_ = runtime.FindModule<Sdk::FacebookSdk>();
    if (!sdk_) {
        runtime.GetLog().Error("FBQueue: no Facebook SDK in this build");
        return;
    }
    Engine::Log* log = &runtime.GetLog();
    // Captures only the log, since the flag is static; the callback does not depend on this
    // component.
    sdk_->Init([log] {
        _inited = true;
        log->Info("FACEBOOK INITED");
    });
}

void FBQueue::Update() {
    if (!_inited || !sdk_) return;
    while (!_queue.empty()) {
        // Taken off the queue before logging, so an event cannot be picked up twice.
        CustomEventInfo info = std::move(_queue.front());
        _queue.pop_front();
        sdk_->LogAppEvent(info.name, info.dict);
    }
}

void FBQueue::OnDestroy() {
    // Resets the state only if the stored SDK is the one in this runtime; queued events are kept.
    if (sdk_ && sdk_ == GetRuntime().FindModule<Sdk::FacebookSdk>()) {
        sdk_ = nullptr;
        _inited = false;
    }
}

}  // namespace Integration::Analytics
