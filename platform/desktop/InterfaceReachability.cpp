/*
 * Takes a snapshot of the machine's interface addresses, reduces each entry to a few flags and
 * leaves the verdict to ReachabilityProbe::Classify. Nothing is cached, so a later call sees
 * changed interfaces.
 */
#include "platform/desktop/InterfaceReachability.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <vector>

namespace Desktop {

namespace {

// Expects an IPv4 or IPv6 address, since whatever is not AF_INET is read as IPv6.
bool IsLinkLocal(const sockaddr* address) {
    if (address->sa_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
        return (ntohl(v4->sin_addr.s_addr) & 0xFFFF0000u) == 0xA9FE0000u;
    }
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
    return IN6_IS_ADDR_LINKLOCAL(&v6->sin6_addr);
}

}  // namespace

Engine::NetworkReachability InterfaceReachability::Current() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return Engine::NetworkReachability::NotReachable;
    std::vector<Engine::ReachabilityProbe::InterfaceAddress> addresses;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        Engine::ReachabilityProbe::InterfaceAddress address;
        address.up = (entry->ifa_flags & IFF_UP) != 0;
        address.running = (entry->ifa_flags & IFF_RUNNING) != 0;
        address.loopback = (entry->ifa_flags & IFF_LOOPBACK) != 0;
        const sockaddr* socketAddress = entry->ifa_addr;
        // An entry may have no address at all, or one of another family such as a packet socket's;
        // neither may reach IsLinkLocal.
        address.internet = socketAddress && (socketAddress->sa_family == AF_INET ||
                                             socketAddress->sa_family == AF_INET6);
        address.linkLocal = address.internet && IsLinkLocal(socketAddress);
        addresses.push_back(address);
    }
    ::freeifaddrs(list);
    return Engine::ReachabilityProbe::Classify(addresses);
}

}  // namespace Desktop
