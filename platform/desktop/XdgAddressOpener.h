#pragma once
#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"
#include "engine/platform/AddressOpener.h"

namespace Desktop {

/// Opens web addresses in the desktop's browser through xdg-open. Only http and https
/// addresses are accepted. The opener program is started directly with the address as its
/// single argument, never through a shell, so no character of the address can become a
/// command.
class XdgAddressOpener : public Engine::AddressOpener {
  public:
    /// `log` must outlive the opener; `command` is looked up on PATH unless it holds a slash.
    explicit XdgAddressOpener(Engine::Log& log, std::string command = "xdg-open");
    XdgAddressOpener(const XdgAddressOpener&) = delete;
    XdgAddressOpener& operator=(const XdgAddressOpener&) = delete;

    /// Starts the opener program on `address`; false when refused or it cannot be started.
    bool Open(std::string_view address) override;
    /// Collects opener processes that have finished, so none lingers as a zombie.
    void ReapFinished() override;
    /// Opener processes started and not yet collected.
    std::size_t RunningCount() const override { return children_.size(); }

  private:
    Engine::Log& log_;
    std::string command_;
    std::vector<pid_t> children_;
};

}  // namespace Desktop
