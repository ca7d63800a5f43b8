/*
 * Defines the engine's platform factory so that it returns a new WebPlatform.
 */
#include <memory>

#include "engine/platform/Platform.h"
#include "platform/web/WebPlatform.h"

namespace Engine {

std::unique_ptr<Platform> CreatePlatform() {
    return std::make_unique<Web::WebPlatform>();
}

}  // namespace Engine
