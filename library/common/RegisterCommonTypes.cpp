/*
 * Ties three component classes to the names the registry knows them by; designer files refer to
 * those strings, so renaming a class must leave its string as it is.
 */
#include "library/common/RegisterCommonTypes.h"

#include "engine/resources/TypeRegistry.h"
#include "library/common/GameController.h"
#include "library/common/MaskableProgress.h"
#include "library/common/NumberedPanel.h"
#include "library/save/DataContainer.h"

namespace TorvaneCommon::Common {

void RegisterCommonTypes(Engine::TypeRegistry& registry) {
    registry.RegisterComponent<MaskableProgress>("MaskableProgress");
    registry.RegisterComponent<NumberedPanel>("NumberedPanel");
    registry.RegisterComponent<GameController>("GameController");
}

}  // namespace TorvaneCommon::Common
