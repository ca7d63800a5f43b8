#pragma once
#include <cstddef>
#include <string_view>

namespace Engine {

/// Opens a web address (a store page, a promoted app) outside the game: the desktop's browser,
/// a new browser tab. Callers have already checked that the address is http or https.
class AddressOpener {
  public:
    virtual ~AddressOpener() = default;

    /// Opens `address`; false (and an error line) when it cannot be started.
    virtual bool Open(std::string_view address) = 0;
    /// Collects helpers that have finished; called once a frame.
    virtual void ReapFinished() = 0;
    /// Helpers started and not yet collected.
    virtual std::size_t RunningCount() const = 0;
};

}  // namespace Engine
