#pragma once
#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"

namespace Engine {

/// Opens web addresses (store pages, promoted apps) in the desktop's browser. Only http and
/// https addresses are accepted. The opener program is started directly with the address as
/// its single argument, never through a shell, so no character of the address can become a
/// command. Headless runs only log what they would open.
class AddressOpener {
  public:
    /// `log` must outlive the opener; `command` is looked up on PATH unless it holds a slash.
    AddressOpener(Log& log, bool headless, std::string command = "xdg-open");
    AddressOpener(const AddressOpener&) = delete;
    AddressOpener& operator=(const AddressOpener&) = delete;

    /// Opens `address`; false (and an error line) when it is refused or cannot be started.
    bool Open(std::string_view address);
    /// Collects opener processes that have finished, so none lingers as a zombie.
    void ReapFinished();
    /// Opener processes started and not yet collected.
    std::size_t RunningCount() const { return children_.size(); }

  private:
    Log& log_;
    bool headless_;
    std::string command_;
    std::vector<pid_t> children_;
};

}  // namespace Engine
