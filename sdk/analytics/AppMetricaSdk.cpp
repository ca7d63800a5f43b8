/*
 * Writes the activation and each reported event to the log file, counting only the reported
 * events.
 */
#include "sdk/analytics/AppMetricaSdk.h"

#include "sdk/analytics/KeyMask.h"

namespace Sdk {

AppMetricaSdk::AppMetricaSdk(const std::filesystem::path& dataFolder)
    : log_(dataFolder, "appmetrica") {}

void AppMetricaSdk::Activate(const std::string& apiKey) {
    // An empty key leaves the SDK inactive, though the line is still written.
    activated_ = !apiKey.empty();
    log_.Write("activation", {{"api_key", EventValue(MaskKey(apiKey))}});
}

void AppMetricaSdk::ReportEvent(const std::string& name, const EventParameters& parameters) {
    log_.Write(name, parameters);
    ++reported_;
}

}  // namespace Sdk
