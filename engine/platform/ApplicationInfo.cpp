/*
 * Holds the application's settings and device facts, and passes requests on to the address opener,
 * the identifier store and the log. The device model is read once, during construction.
 */
#include "engine/platform/ApplicationInfo.h"

#include "engine/platform/AdvertisingIdStore.h"
#include "engine/platform/DeviceModel.h"

namespace Engine {

// opener_ must read settings_, not the moved-from parameter; this works because settings_ is
// declared, and so initialized, before it.
ApplicationInfo::ApplicationInfo(ApplicationSettings settings, Log& log, MainThreadQueue& queue)
    : settings_(std::move(settings)),
      log_(log),
      queue_(queue),
      opener_(log, settings_.headless, settings_.openCommand),
      version_(LARKSPINDLE_VERSION),
      deviceModel_(DeviceModel::Read()) {}

std::string_view ApplicationInfo::PlatformName() const {
#if defined(__ANDROID__)
    return "Android";
#elif defined(__APPLE__)
    return "OSX";
#elif defined(_WIN32)
    return "Windows";
#else
    return "Linux";
#endif
}

void ApplicationInfo::RequestAdvertisingIdentifier(AdvertisingIdCallback onAnswer) {
    if (!onAnswer) return;
    // The file work runs right here on the calling thread; only the answer is deferred.
    AdvertisingIdStore::Result result = AdvertisingIdStore::LoadOrCreate(settings_.dataFolder);
    // The answer captures only values, so it stays safe even if this object goes first.
    queue_.Post([onAnswer = std::move(onAnswer), result = std::move(result),
                 tracking = settings_.advertisingTrackingAllowed] {
        // A failed load reports tracking as not allowed, whatever the setting says.
        onAnswer(result.id, result.error.empty() && tracking, result.error);
    });
}

void ApplicationInfo::SetLogEnabled(bool enabled) {
    logEnabled_ = enabled;
    log_.SetEnabled(enabled);
}

}  // namespace Engine
