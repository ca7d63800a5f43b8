#pragma once
#include "integration/analytics/service/IAnalyticsNetwork.h"

namespace Integration::Analytics {

/// The service road's facade: one network that stands for all of them.
class IAnalyticsService : public IAnalyticsNetwork {};

}  // namespace Integration::Analytics
