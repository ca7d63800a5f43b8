/*
 * Binds three analytics types to text names in the caller's registry, one as an asset and two as
 * components.
 */
#include "integration/analytics/RegisterAnalyticsTypes.h"

#include "engine/resources/TypeRegistry.h"
#include "integration/analytics/AnalyticData.h"
#include "integration/analytics/FBQueue.h"
#include "integration/analytics/GeolocationSettings.h"

namespace Integration::Analytics {

void RegisterAnalyticsTypes(Engine::TypeRegistry& registry) {
    // Calling these templates needs the full TypeRegistry definition; the header only
    // forward-declares it.
    registry.RegisterAsset<GeolocationSettings>("GeolocationSettings");
    registry.RegisterComponent<AnalyticData>("AnalyticData");
    registry.RegisterComponent<FBQueue>("FBQueue");
}

}  // namespace Integration::Analytics
