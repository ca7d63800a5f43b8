/*
 * Runs the Firebase dependency check and carries its outcome from the SDK's worker thread to the
 * main thread. Init starts the check, its callback posts a task, and that task sets the flag and
 * raises OnInitialize.
 */
#include "integration/analytics/networks/FirebaseService.h"

#include "engine/core/Runtime.h"
#include "engine/threading/MainThreadQueue.h"

namespace Integration::Analytics {

FirebaseService::FirebaseService(Sdk::FirebaseSdk& sdk, Engine::MainThreadQueue& mainThread,
                                 Engine::Runtime& runtime)
    : sdk_(sdk),
      mainThread_(mainThread),
      log_(runtime.GetLog()),
      self_(std::make_shared<FirebaseService*>(this)) {}

void FirebaseService::Init() {
    // Runs on the SDK's worker thread: it only posts, touching nothing of the service.
    sdk_.CheckAndFixDependenciesAsync(
        [queue = &mainThread_, self = std::weak_ptr<FirebaseService*>(self_)](
            Sdk::DependencyStatus status) {
            // The token is locked inside the posted task, so the test for a living service happens
            // when the task runs, not when it is queued.
            queue->Post([self, status] {
                if (auto alive = self.lock()) (*alive)->OnDependenciesChecked(status);
            });
        });
}

void FirebaseService::OnDependenciesChecked(Sdk::DependencyStatus status) {
    if (status != Sdk::DependencyStatus::Available) {
        log_.Error("Could not resolve all Firebase dependencies: {0}", Sdk::ToString(status));
        return;
    }
    // Set before the event is raised, because FirebaseAnalyticsNetwork's handler tests this flag
    // and would skip its flush.
    isFirebaseInitialized_ = true;
    OnInitialize.Invoke();
}

void FirebaseService::LogEvent(const std::string& eventName,
                               const std::vector<Sdk::FirebaseParameter>& parameters) {
    sdk_.LogEvent(eventName, parameters);
}

}  // namespace Integration::Analytics
