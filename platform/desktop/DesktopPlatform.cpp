#include "platform/desktop/DesktopPlatform.h"

#include "platform/desktop/CurlHttpTransport.h"
#include "platform/desktop/XdgAddressOpener.h"

namespace Desktop {

DesktopPlatform::DesktopPlatform(DesktopSettings settings) : settings_(std::move(settings)) {}

std::string_view DesktopPlatform::Name() const {
    return "Linux";
}

std::unique_ptr<Engine::AddressOpener> DesktopPlatform::CreateAddressOpener(Engine::Log& log) {
    return std::make_unique<XdgAddressOpener>(log, settings_.openCommand);
}

std::unique_ptr<Engine::WebTransport> DesktopPlatform::CreateWebTransport(
    Engine::MainThreadQueue& queue) {
    return std::make_unique<CurlHttpTransport>(queue);
}

}  // namespace Desktop
