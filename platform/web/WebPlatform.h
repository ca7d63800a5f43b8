#pragma once
#include <memory>
#include <string_view>

#include "engine/platform/Platform.h"

namespace Web {

/// The game in a browser page: a canvas with WebGL 2, the page's own tabs and storage.
class WebPlatform : public Engine::Platform {
  public:
    /// "WebGL", the name web builds of the game report to analytics.
    std::string_view Name() const override;
    /// An opener that shows addresses in a new browser tab.
    std::unique_ptr<Engine::AddressOpener> CreateAddressOpener(Engine::Log& log) override;
};

}  // namespace Web
