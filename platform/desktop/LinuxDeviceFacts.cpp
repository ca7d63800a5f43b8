#include "platform/desktop/LinuxDeviceFacts.h"

#include "engine/platform/DeviceModel.h"

namespace Desktop {

std::string LinuxDeviceFacts::Model() const {
    return Engine::DeviceModel::Read();
}

Engine::NetworkReachability LinuxDeviceFacts::Reachability() const {
    return Engine::ReachabilityProbe::Current();
}

Engine::AdvertisingIdStore::Result LinuxDeviceFacts::AdvertisingId(
    const std::filesystem::path& dataFolder) {
    return Engine::AdvertisingIdStore::LoadOrCreate(dataFolder);
}

}  // namespace Desktop
