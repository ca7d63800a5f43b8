#pragma once
#include <filesystem>
#include <string>

#include "engine/core/RuntimeModule.h"
#include "sdk/analytics/EventLogFile.h"

namespace Sdk {

/// Stand-in for the AppMetrica analytics SDK: activation with an API key from the settings and
/// event reports, written to `analytics/appmetrica.jsonl`.
class AppMetricaSdk : public Engine::RuntimeModule {
  public:
    explicit AppMetricaSdk(const std::filesystem::path& dataFolder);

    /// Starts the SDK with the API key from the integration settings; the activation line
    /// written to the file shows the key masked.
    void Activate(const std::string& apiKey);
    /// Whether Activate has run.
    bool IsActivated() const { return activated_; }
    /// Reports one event with its parameters.
    void ReportEvent(const std::string& name, const EventParameters& parameters);
    /// Number of events reported so far.
    int GetReportedCount() const { return reported_; }
    /// The file events go to.
    const std::filesystem::path& GetLogPath() const { return log_.GetPath(); }

  private:
    EventLogFile log_;
    bool activated_ = false;
    int reported_ = 0;
};

}  // namespace Sdk
