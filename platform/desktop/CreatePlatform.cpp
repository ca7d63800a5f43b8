/*
 * Supplies the engine's platform object, here the desktop one, owned by the caller.
 */
#include <memory>

#include "engine/platform/Platform.h"
#include "platform/desktop/DesktopPlatform.h"

namespace Engine {

std::unique_ptr<Platform> CreatePlatform() {
    return std::make_unique<Desktop::DesktopPlatform>();
}

}  // namespace Engine
