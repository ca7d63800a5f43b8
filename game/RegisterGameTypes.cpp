/*
 * Passes one registry through the registration function of each game area and of the analytics
 * integration, keeping no state of its own; a new area's types become available to designer files
 * through this function once its call is added here.
 */
#include "game/RegisterGameTypes.h"

#include "game/autoplay/RegisterAutoplayTypes.h"
#include "game/level/RegisterLevelTypes.h"
#include "game/presentation/RegisterSceneryTypes.h"
#include "game/presentation/pool/RegisterPoolTypes.h"
#include "game/shop/RegisterGameShopTypes.h"
#include "game/targets/RegisterTargetTypes.h"
#include "game/throwing/RegisterGameThrowingTypes.h"
#include "game/ui/RegisterGameUiTypes.h"
#include "integration/analytics/RegisterAnalyticsTypes.h"

namespace Bowling {

void RegisterGameTypes(Engine::TypeRegistry& registry) {
    RegisterLevelTypes(registry);
    RegisterTargetTypes(registry);
    RegisterGameThrowingTypes(registry);
    RegisterAutoplayTypes(registry);
    RegisterPoolTypes(registry);
    RegisterSceneryTypes(registry);
    RegisterGameShopTypes(registry);
    RegisterGameUiTypes(registry);
    Integration::Analytics::RegisterAnalyticsTypes(registry);
}

}  // namespace Bowling
