/*
 * Reduces a list of interface addresses to one answer: a single address that passes every test is
 * enough, and an empty list gives NotReachable.
 */
#include "engine/platform/NetworkReachability.h"

#include <algorithm>

namespace Engine {

NetworkReachability ReachabilityProbe::Classify(const std::vector<InterfaceAddress>& addresses) {
    const bool reachable = std::any_of(addresses.begin(), addresses.end(), [](const auto& a) {
        return a.up && a.running && !a.loopback && a.internet && !a.linkLocal;
    });
    return reachable ? NetworkReachability::ReachableViaLocalAreaNetwork
                     : NetworkReachability::NotReachable;
}

}  // namespace Engine
