#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "sdk/analytics/FirebaseSdk.h"

namespace Engine {
class Log;
class MainThreadQueue;
class Runtime;
}  // namespace Engine

namespace Integration::Analytics {

/// The game's side of the Firebase SDK: runs its dependency check and logs events once it has
/// passed. The check completes on a worker thread; its outcome is handed to the main thread,
/// where the flag changes and `OnInitialize` is raised, so buffers are only ever touched there.
class FirebaseService {
  public:
    /// All three outlive the service; `runtime` is asked for its log.
    FirebaseService(Sdk::FirebaseSdk& sdk, Engine::MainThreadQueue& mainThread,
                    Engine::Runtime& runtime);
    FirebaseService(const FirebaseService&) = delete;
    FirebaseService& operator=(const FirebaseService&) = delete;

    /// Raised on the main thread once the check reported "Available".
    Engine::Event<> OnInitialize;

    /// Starts the dependency check. "Available" makes the service initialised; any other status
    /// is logged as "Could not resolve all Firebase dependencies: {status}".
    void Init();
    /// Logs an event with Firebase's typed parameters.
    void LogEvent(const std::string& eventName, const std::vector<Sdk::FirebaseParameter>& parameters);
    /// True once the dependency check has passed (read on the main thread).
    bool IsFirebaseInitialized() const { return isFirebaseInitialized_; }

  private:
    void OnDependenciesChecked(Sdk::DependencyStatus status);

    Sdk::FirebaseSdk& sdk_;
    Engine::MainThreadQueue& mainThread_;
    Engine::Log& log_;
    bool isFirebaseInitialized_ = false;
    // An outcome that arrives after the service has gone finds this token expired.
    std::shared_ptr<FirebaseService*> self_;
};

}  // namespace Integration::Analytics
