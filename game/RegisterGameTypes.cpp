#include "game/RegisterGameTypes.h"

#include "game/presentation/pool/RegisterPoolTypes.h"
#include "game/throwing/RegisterGameThrowingTypes.h"

namespace Bowling {

void RegisterGameTypes(Engine::TypeRegistry& registry) {
    RegisterGameThrowingTypes(registry);
    RegisterPoolTypes(registry);
}

}  // namespace Bowling
