/*
 * Reports a preset dependency status from worker threads and writes events to the log. Each check
 * gets its own thread, kept in checks_ under checksMutex_ until the destructor joins it. LogEvent
 * takes no lock, so its calls belong on one thread.
 */
#include "sdk/analytics/FirebaseSdk.h"

namespace Sdk {

std::string_view ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators.
    return "UnavailableOther";
}

FirebaseSdk::FirebaseSdk(const std::filesystem::path& dataFolder, DependencyStatus status)
    : log_(dataFolder, "firebase"), status_(status) {}

FirebaseSdk::~FirebaseSdk() {
    std::lock_guard lock(checksMutex_);
    // A std::thread destroyed while still joinable ends the process, hence the join of each.
    for (std::thread& check : checks_) check.join();
}

void FirebaseSdk::CheckAndFixDependenciesAsync(DependencyCallback onDone) {
    std::lock_guard lock(checksMutex_);
    // The status is copied into the lambda, so the worker reads no member.
    checks_.emplace_back([onDone = std::move(onDone), status = status_] {
        if (onDone) onDone(status);
    });
}

void FirebaseSdk::LogEvent(const std::string& name,
                           const std::vector<FirebaseParameter>& parameters) {
    EventParameters written;
    written.reserve(parameters.size());
    for (const FirebaseParameter& parameter : parameters) {
        // Text, 64-bit integer and double are also alternatives of EventValue, so the type is
        // kept.
        std::visit([&](const auto& value) { written.emplace_back(parameter.name, value); },
                   parameter.value);
    }
    log_.Write(name, written);
    ++logged_;
}

}  // namespace Sdk
