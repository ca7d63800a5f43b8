#pragma once
#include <memory>
#include <string>

#include <string_view>
#include "engine/audio/AudioOutput.h"

namespace Engine {

class AddressOpener;
class DeviceFacts;
class DurableStorage;
class Log;
class MainLoop;
class Window;
struct WindowSettings;
class MainThreadQueue;
class WebTransport;
class VideoOpener;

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
    /// Opens the game's window with a current GL context, or nullptr with the reason in `error`
    /// (no display, no context to be had).
    virtual std::shared_ptr<Window> OpenWindow(const WindowSettings& settings,
                                               std::string& error) = 0;
    /// Makes the loop that calls the game once per frame.
    virtual std::unique_ptr<MainLoop> CreateMainLoop() = 0;
    /// Opens the sound output at `sampleRate`, filled by `fill`; nullptr (said in `log`) when
    /// there is nothing to play sound on.
    virtual std::unique_ptr<AudioOutput> OpenAudioOutput(int sampleRate, AudioOutput::Fill fill,
                                                         Log& log) = 0;
    /// Makes the reader of the device's model, network and advertising identifier.
    virtual std::unique_ptr<DeviceFacts> CreateDeviceFacts() = 0;
    /// Makes the carrier of the web client's exchanges, answering through `queue` (which
    /// outlives it).
    virtual std::unique_ptr<WebTransport> CreateWebTransport(MainThreadQueue& queue) = 0;
    /// Makes the writer of the data folder's files that must survive a crash.
    virtual std::unique_ptr<DurableStorage> CreateDurableStorage() = 0;
    /// Makes the decoder of the video players' pictures.
    virtual std::unique_ptr<VideoOpener> CreateVideoOpener() = 0;
};

/// The platform this build was made for; each platform folder defines it once.
std::unique_ptr<Platform> CreatePlatform();

}  // namespace Engine
