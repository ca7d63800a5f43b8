/*
 * Answers each question by calling a helper and holds no state: model and reachability are read
 * anew on every call, and the advertising identifier depends on the folder passed in.
 */
#include "platform/desktop/LinuxDeviceFacts.h"

#include "platform/desktop/DmiDeviceModel.h"
#include "platform/desktop/InterfaceReachability.h"

namespace Desktop {

std::string LinuxDeviceFacts::Model() const {
    return DmiDeviceModel::Read();
}

Engine::NetworkReachability LinuxDeviceFacts::Reachability() const {
    return InterfaceReachability::Current();
}

Engine::AdvertisingIdStore::Result LinuxDeviceFacts::AdvertisingId(
    const std::filesystem::path& dataFolder) {
    return Engine::AdvertisingIdStore::LoadOrCreate(dataFolder);
}

}  // namespace Desktop
