/*
 * Gives the engine its browser-specific parts: a platform name and an opener for web addresses.
 */
#include "platform/web/WebPlatform.h"

#include "platform/web/BrowserAddressOpener.h"

namespace Web {

std::string_view WebPlatform::Name() const {
    return "WebGL";
}

std::unique_ptr<Engine::AddressOpener> WebPlatform::CreateAddressOpener(Engine::Log& log) {
    return std::make_unique<BrowserAddressOpener>(log);
}

}  // namespace Web
