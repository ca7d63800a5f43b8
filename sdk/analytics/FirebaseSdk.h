#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "engine/core/RuntimeModule.h"
#include "sdk/analytics/EventLogFile.h"

namespace Sdk {

/// The outcome of Firebase's dependency check; only `Available` lets analytics run.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

/// The status's name as the SDK spells it ("Available", "UnavailableOther").
std::string_view ToString(DependencyStatus status);

/// One typed parameter of a Firebase event: a text, a 64-bit integer or a double.
struct FirebaseParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

/// Stand-in for Firebase Analytics: the dependency check completes on a worker thread, as the
/// real one does, with the status this stand-in was set up to report; logged events are
/// written to `analytics/firebase.jsonl`.
class FirebaseSdk : public Engine::RuntimeModule {
  public:
    using DependencyCallback = std::function<void(DependencyStatus)>;

    /// Writes into `dataFolder`; every dependency check reports `status`.
    explicit FirebaseSdk(const std::filesystem::path& dataFolder,
                         DependencyStatus status = DependencyStatus::Available);
    /// Waits for the checks still running, so no callback outlives the module.
    ~FirebaseSdk() override;
    FirebaseSdk(const FirebaseSdk&) = delete;
    FirebaseSdk& operator=(const FirebaseSdk&) = delete;

    /// Starts a dependency check; `onDone` runs once on a worker thread, never on the caller's.
    void CheckAndFixDependenciesAsync(DependencyCallback onDone);
    /// Logs one event with its parameters (main thread).
    void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters);
    /// Number of events logged so far.
    int GetLoggedCount() const { return logged_; }

  private:
    EventLogFile log_;
    DependencyStatus status_;
    std::mutex checksMutex_;
    std::vector<std::thread> checks_;
    int logged_ = 0;
};

}  // namespace Sdk
