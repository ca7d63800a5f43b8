/*
 * Serves facts about the application and device, and hands web addresses to the platform's opener.
 * The constructor takes what it needs from the platform, so later calls use only the stored
 * settings, opener and device. Advertising identifier answers travel through the main thread
 * queue.
 */
#include "engine/platform/ApplicationInfo.h"

#include "engine/net/WebAddress.h"
#include "engine/platform/AdvertisingIdStore.h"

namespace Engine {

// The model is read through device_, so device_ must stay declared before deviceModel_.
ApplicationInfo::ApplicationInfo(ApplicationSettings settings, Log& log, MainThreadQueue& queue,
                                 Platform& platform)
    : settings_(std::move(settings)),
      log_(log),
      queue_(queue),
      opener_(platform.CreateAddressOpener(log)),
      device_(platform.CreateDeviceFacts()),
      platformName_(platform.Name()),
      version_(LARKSPINDLE_VERSION),
      deviceModel_(device_->Model()) {}

bool ApplicationInfo::OpenAddress(std::string_view address) {
    if (!WebAddress::IsAllowed(address)) {
        log_.Error("Refused to open \"{}\": only http and https addresses are opened", address);
        return false;
    }
    if (settings_.headless) {
        log_.Info("Open address (headless, not opened): {}", address);
        return true;
    }
    return opener_->Open(address);
}

void ApplicationInfo::RequestAdvertisingIdentifier(AdvertisingIdCallback onAnswer) {
    if (!onAnswer) return;
    // The identifier is fetched during this call; only the answer waits for the queue.
    AdvertisingIdStore::Result result = device_->AdvertisingId(settings_.dataFolder);
    // The answer captures only values, so it stays safe even if this object goes first.
    queue_.Post([onAnswer = std::move(onAnswer), result = std::move(result),
                 tracking = settings_.advertisingTrackingAllowed] {
        // An error forces the tracking flag to false, even when the settings allow tracking.
        onAnswer(result.id, result.error.empty() && tracking, result.error);
    });
}

void ApplicationInfo::SetLogEnabled(bool enabled) {
    logEnabled_ = enabled;
    log_.SetEnabled(enabled);
}

}  // namespace Engine
