/*
 * Judges from the local interface list whether a network is there. Current turns the system's
 * entries into plain values and Classify decides on those alone; one suitable entry is enough. A
 * positive answer means that an address is configured, not that any remote host responds.
 */
#include "engine/platform/NetworkReachability.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>

namespace Engine {

namespace {

// The address must be non-null and IPv4 or IPv6, since anything but AF_INET is read as IPv6.
bool IsLinkLocal(const sockaddr* address) {
    if (address->sa_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
        return (ntohl(v4->sin_addr.s_addr) & 0xFFFF0000u) == 0xA9FE0000u;
    }
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
    return IN6_IS_ADDR_LINKLOCAL(&v6->sin6_addr);
}

}  // namespace

NetworkReachability ReachabilityProbe::Classify(const std::vector<InterfaceAddress>& addresses) {
    const bool reachable = std::any_of(addresses.begin(), addresses.end(), [](const auto& a) {
        return a.up && a.running && !a.loopback && a.internet && !a.linkLocal;
    });
    return reachable ? NetworkReachability::ReachableViaLocalAreaNetwork
                     : NetworkReachability::NotReachable;
}

NetworkReachability ReachabilityProbe::Current() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    std::vector<InterfaceAddress> addresses;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        InterfaceAddress address;
        address.up = (entry->ifa_flags & IFF_UP) != 0;
        address.running = (entry->ifa_flags & IFF_RUNNING) != 0;
        address.loopback = (entry->ifa_flags & IFF_LOOPBACK) != 0;
        // An interface without an address can have null here; internet then stays false, which
        // also keeps IsLinkLocal from being called.
        const sockaddr* socketAddress = entry->ifa_addr;
        address.internet = socketAddress && (socketAddress->sa_family == AF_INET ||
                                             socketAddress->sa_family == AF_INET6);
        address.linkLocal = address.internet && IsLinkLocal(socketAddress);
        addresses.push_back(address);
    }
    ::freeifaddrs(list);
    return Classify(addresses);
}

}  // namespace Engine
