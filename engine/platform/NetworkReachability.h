#pragma once
#include <vector>

namespace Engine {

/// How the device could reach the internet, the way phones report it.
enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

/// A cheap local answer to "is there a network": looks at the interfaces, sends nothing.
class ReachabilityProbe {
  public:
    /// What one interface address looks like to the probe.
    struct InterfaceAddress {
        bool up = false;
        bool running = false;
        bool loopback = false;
        bool internet = false;   // an IPv4 or IPv6 address
        bool linkLocal = false;  // 169.254.0.0/16 or fe80::/10: no router behind it
    };

    /// Reachable via the local network when some non-loopback interface is up and running with
    /// an address beyond its own link.
    static NetworkReachability Classify(const std::vector<InterfaceAddress>& addresses);
};

}  // namespace Engine
