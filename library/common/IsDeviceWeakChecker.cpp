#include "library/common/IsDeviceWeakChecker.h"

#include <sys/utsname.h>

#include <cctype>
#include <charconv>

#include "engine/log/Log.h"

namespace TorvaneCommon::Common {

namespace {

constexpr std::int32_t FirstStrongApiLevel = 27;

// Parses like a lenient integer reader: surrounding spaces allowed, one optional sign, digits.
bool ParseLevel(std::string_view text, std::int32_t& level) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

IsDeviceWeakChecker::Verdict IsDeviceWeakChecker::Evaluate(std::string_view operatingSystem) {
    // Other systems put kernel versions after their dashes ("Linux 6.1.0-13-amd64"); reading
    // those as an API level would call most desktops weak.
    if (!operatingSystem.starts_with("Android")) return {};
    const auto dash = operatingSystem.find('-');
    if (dash == std::string_view::npos) return {};
    std::int32_t level = 0;
    if (!ParseLevel(operatingSystem.substr(dash + 1, 3), level)) return {};
    return {level < FirstStrongApiLevel, level};
}

std::string IsDeviceWeakChecker::OperatingSystemDescription() {
    utsname names{};
    if (::uname(&names) != 0) return {};
    return std::string(names.sysname) + " " + names.release;
}

bool IsDeviceWeakChecker::IsDeviceWeak(Engine::Log& log) {
    static const Verdict verdict = [&log] {
        const Verdict found = Evaluate(OperatingSystemDescription());
        log.Info("Android API level - {}", found.androidAPILevel);
        return found;
    }();
    return verdict.isDeviceWeak;
}

}  // namespace TorvaneCommon::Common
