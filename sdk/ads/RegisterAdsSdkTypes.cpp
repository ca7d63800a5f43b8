/*
 * Makes the receiver and the settings known to the type registry; the names are literals, so
 * renaming a class leaves them unchanged.
 */
#include "sdk/ads/RegisterAdsSdkTypes.h"

#include "engine/resources/TypeRegistry.h"
#include "sdk/ads/IronSourceEvents.h"
#include "sdk/ads/TestAdNetworkSettings.h"

namespace Sdk {

void RegisterAdsSdkTypes(Engine::TypeRegistry& registry) {
    registry.RegisterComponent<IronSourceEvents>("IronSourceEvents");
    registry.RegisterAsset<TestAdNetworkSettings>("TestAdNetworkSettings");
}

}  // namespace Sdk
