/*
 * Connects the engine's platform services to their Linux desktop implementations. Each factory
 * method hands its result to the caller and the platform keeps no reference to it; its own state
 * is just the settings. The window and the audio output come from an Open function that is given
 * somewhere to report problems, while the other services are simply constructed.
 */
#include "platform/desktop/DesktopPlatform.h"

#include "platform/desktop/CurlHttpTransport.h"
#include "platform/desktop/DesktopMainLoop.h"
#include "platform/desktop/FfmpegVideoOpener.h"
#include "platform/desktop/LinuxDeviceFacts.h"
#include "platform/desktop/PosixDurableStorage.h"
#include "platform/desktop/SdlAudioOutput.h"
#include "platform/desktop/SdlWindow.h"
#include "platform/desktop/XdgAddressOpener.h"

namespace Desktop {

DesktopPlatform::DesktopPlatform(DesktopSettings settings) : settings_(std::move(settings)) {}

std::string_view DesktopPlatform::Name() const {
    return "Linux";
}

std::unique_ptr<Engine::AddressOpener> DesktopPlatform::CreateAddressOpener(Engine::Log& log) {
    // The command comes from the settings given at construction, the one place where they are used
    // here.
    return std::make_unique<XdgAddressOpener>(log, settings_.openCommand);
}

std::shared_ptr<Engine::Window> DesktopPlatform::OpenWindow(const Engine::WindowSettings& settings,
                                                            std::string& error) {
    return SdlWindow::Open(settings, error);
}

std::unique_ptr<Engine::MainLoop> DesktopPlatform::CreateMainLoop() {
    return std::make_unique<DesktopMainLoop>();
}

std::unique_ptr<Engine::AudioOutput> DesktopPlatform::OpenAudioOutput(
    int sampleRate, Engine::AudioOutput::Fill fill, Engine::Log& log) {
    // The fill callback is handed over whole; nothing of it stays here.
    return SdlAudioOutput::Open(sampleRate, std::move(fill), log);
}

std::unique_ptr<Engine::DeviceFacts> DesktopPlatform::CreateDeviceFacts() {
    return std::make_unique<LinuxDeviceFacts>();
}

std::unique_ptr<Engine::WebTransport> DesktopPlatform::CreateWebTransport(
    Engine::MainThreadQueue& queue) {
    // The transport posts its answers to this queue from its own thread, so the queue has to
    // outlive it.
    return std::make_unique<CurlHttpTransport>(queue);
}

std::unique_ptr<Engine::DurableStorage> DesktopPlatform::CreateDurableStorage() {
    return std::make_unique<PosixDurableStorage>();
}

std::unique_ptr<Engine::VideoOpener> DesktopPlatform::CreateVideoOpener() {
    return std::make_unique<FfmpegVideoOpener>();
}

}  // namespace Desktop
