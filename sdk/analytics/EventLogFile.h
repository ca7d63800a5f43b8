#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "sdk/analytics/EventValue.h"

namespace Sdk {

/// Appends one JSON line per received event to `analytics/<service>.jsonl` in the data folder:
/// {"name": ..., "parameters": {...}, "time": <milliseconds since 1970 UTC>}. This is how the
/// stand-ins of the outside analytics services show what the game sent them.
class EventLogFile {
  public:
    EventLogFile(const std::filesystem::path& dataFolder, const std::string& service);

    /// Writes one event line and flushes it, so a crash loses nothing already reported.
    void Write(const std::string& name, const EventParameters& parameters);
    /// Path of the file written to.
    const std::filesystem::path& GetPath() const { return path_; }

  private:
    std::filesystem::path path_;
    std::ofstream out_;
};

}  // namespace Sdk
