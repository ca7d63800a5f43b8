#pragma once
#include <filesystem>
#include <string>

#include "engine/platform/AdvertisingIdStore.h"
#include "engine/platform/NetworkReachability.h"

namespace Engine {

/// What analytics and the ad network may learn about the device: its model, whether it can
/// reach the internet, and the installation's advertising identifier.
class DeviceFacts {
  public:
    virtual ~DeviceFacts() = default;

    /// The device model text ("ThinkPad X1", "Linux x86_64").
    virtual std::string Model() const = 0;
    /// Whether a network is there now (a local check; no traffic).
    virtual NetworkReachability Reachability() const = 0;
    /// The advertising identifier, kept under `dataFolder` where the platform has no
    /// identifier of its own; the error text says why there is none.
    virtual AdvertisingIdStore::Result AdvertisingId(const std::filesystem::path& dataFolder) = 0;
};

}  // namespace Engine
