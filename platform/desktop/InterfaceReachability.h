#pragma once
#include "engine/platform/NetworkReachability.h"

namespace Desktop {

/// Whether the machine can reach a network, from its interfaces' addresses (getifaddrs).
class InterfaceReachability {
  public:
    /// Classifies the machine's interfaces now.
    static Engine::NetworkReachability Current();
};

}  // namespace Desktop
