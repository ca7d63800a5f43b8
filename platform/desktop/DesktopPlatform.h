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
    /// An SDL2 window with an OpenGL context.
    std::shared_ptr<Engine::Window> OpenWindow(const Engine::WindowSettings& settings,
                                               std::string& error) override;
    /// A loop of its own on the calling thread, paced by sleeping between frames.
    std::unique_ptr<Engine::MainLoop> CreateMainLoop() override;
    /// SDL2's audio device.
    std::unique_ptr<Engine::AudioOutput> OpenAudioOutput(int sampleRate,
                                                         Engine::AudioOutput::Fill fill,
                                                         Engine::Log& log) override;
    /// DMI, the network interfaces and a file in the data folder.
    std::unique_ptr<Engine::DeviceFacts> CreateDeviceFacts() override;
    /// A libcurl transport on a worker thread.
    std::unique_ptr<Engine::WebTransport> CreateWebTransport(
        Engine::MainThreadQueue& queue) override;
    /// Synced temporary files renamed over their targets.
    std::unique_ptr<Engine::DurableStorage> CreateDurableStorage() override;
    /// FFmpeg, mapped in by the first video.
    std::unique_ptr<Engine::VideoOpener> CreateVideoOpener() override;

  private:
    DesktopSettings settings_;
};

}  // namespace Desktop
