/*
 * Makes VideoPlayer available to a type registry under the name "VideoPlayer".
 */
#include "engine/video/RegisterVideoTypes.h"

#include "engine/resources/TypeRegistry.h"
#include "engine/video/VideoPlayer.h"

namespace Engine {

void RegisterVideoTypes(TypeRegistry& registry) {
    registry.RegisterComponent<VideoPlayer>("VideoPlayer");
}

}  // namespace Engine
