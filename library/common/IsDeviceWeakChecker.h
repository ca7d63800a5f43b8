#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {
class Log;
}

namespace TorvaneCommon::Common {

/// Whether the device counts as weak: an Android device below API level 27. The operating
/// system's description carries the level after its first "-" ("Android OS 8.0.0 / API-26
/// (...)"); a description that is not Android's is never weak.
class IsDeviceWeakChecker {
  public:
    /// What a description tells.
    struct Verdict {
        bool isDeviceWeak = false;
        /// 0 when the description carries no Android API level.
        std::int32_t androidAPILevel = 0;
    };

    /// The verdict for this process, worked out on the first call (which writes the log line)
    /// and kept for the rest of the run.
    static bool IsDeviceWeak(Engine::Log& log);
    /// The verdict for one operating-system description.
    static Verdict Evaluate(std::string_view operatingSystem);
    /// The running system's description, "<system> <release>" from the kernel.
    static std::string OperatingSystemDescription();
};

}  // namespace TorvaneCommon::Common
