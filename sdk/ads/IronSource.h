#pragma once
#include "sdk/ads/IronSourceAgent.h"

namespace Sdk {

/// The mediation SDK's entry point.
class IronSource {
  public:
    /// The SDK's agent. There is one per process, as on a phone; it holds no more than which
    /// ad network serves the run.
    static IronSourceAgent& Agent();
};

}  // namespace Sdk
