#pragma once
#include "engine/platform/DeviceFacts.h"

namespace Desktop {

/// The facts a Linux desktop gives: the board's product name, the network interfaces, and a
/// random advertising identifier kept in the data folder.
class LinuxDeviceFacts : public Engine::DeviceFacts {
  public:
    /// The product name from DMI, or the kernel's system and machine names.
    std::string Model() const override;
    /// From the interfaces' addresses.
    Engine::NetworkReachability Reachability() const override;
    /// Made on first use and kept in `dataFolder`.
    Engine::AdvertisingIdStore::Result AdvertisingId(
        const std::filesystem::path& dataFolder) override;
};

}  // namespace Desktop
