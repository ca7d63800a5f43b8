/*
 * Makes the AutoPlayer component known to the type registry under the name "AutoPlayer".
 */
#include "game/autoplay/RegisterAutoplayTypes.h"

#include "engine/resources/TypeRegistry.h"
#include "game/autoplay/AutoPlayer.h"

namespace Bowling {

void RegisterAutoplayTypes(Engine::TypeRegistry& registry) {
    registry.RegisterComponent<AutoPlayer>("AutoPlayer");
}

}  // namespace Bowling
