#pragma once
#include <memory>
#include <string_view>

namespace Engine {

class AddressOpener;
class Log;
class MainThreadQueue;
class WebTransport;

/// Everything that differs between the machines the game runs on, handed out one seam at a
/// time. The app asks the platform of its build for each seam once, at start, and the game only
/// ever sees the seams' interfaces.
class Platform {
  public:
    virtual ~Platform() = default;

    /// The platform's name as the game reports it ("Linux").
    virtual std::string_view Name() const = 0;
    /// Makes the opener of web addresses; `log` outlives it.
    virtual std::unique_ptr<AddressOpener> CreateAddressOpener(Log& log) = 0;
    /// Makes the carrier of the web client's exchanges, answering through `queue` (which
    /// outlives it).
    virtual std::unique_ptr<WebTransport> CreateWebTransport(MainThreadQueue& queue) = 0;
};

/// The platform this build was made for; each platform folder defines it once.
std::unique_ptr<Platform> CreatePlatform();

}  // namespace Engine
