#pragma once
#include <string>

#include "engine/platform/Platform.h"

namespace Desktop {

/// What the desktop build can be told about its machine.
struct DesktopSettings {
    /// Program that opens an address in the browser.
    std::string openCommand = "xdg-open";
};

/// The game on a Linux desktop: SDL2 for the window, GL and sound, xdg-open for addresses.
class DesktopPlatform : public Engine::Platform {
  public:
    explicit DesktopPlatform(DesktopSettings settings = {});

    /// "Linux".
    std::string_view Name() const override;
    /// An xdg-open opener (or the program the settings name).
    std::unique_ptr<Engine::AddressOpener> CreateAddressOpener(Engine::Log& log) override;
    /// A libcurl transport on a worker thread.
    std::unique_ptr<Engine::WebTransport> CreateWebTransport(
        Engine::MainThreadQueue& queue) override;

  private:
    DesktopSettings settings_;
};

}  // namespace Desktop
