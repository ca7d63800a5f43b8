#pragma once
#include <cstddef>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/platform/AddressOpener.h"

namespace Web {

/// Opens web addresses in a new tab of the player's browser. The address reaches the page as a
/// string argument, never as script text, and the browser's own address parser decides that it
/// is http or https before the tab opens; the new tab gets no handle back to the game's page.
class BrowserAddressOpener : public Engine::AddressOpener {
  public:
    /// `log` must outlive the opener.
    explicit BrowserAddressOpener(Engine::Log& log);

    /// Opens `address` in a new tab; false when refused or the browser blocks the tab.
    bool Open(std::string_view address) override;
    /// Nothing to collect: a tab belongs to the browser once open.
    void ReapFinished() override {}
    /// Always 0, for the same reason.
    std::size_t RunningCount() const override { return 0; }

  private:
    Engine::Log& log_;
};

}  // namespace Web
