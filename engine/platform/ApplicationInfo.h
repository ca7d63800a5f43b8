#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/RuntimeModule.h"
#include "engine/log/Log.h"
#include "engine/platform/AddressOpener.h"
#include "engine/platform/DeviceFacts.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/Platform.h"
#include "engine/threading/MainThreadQueue.h"

namespace Engine {

/// Start-up facts for ApplicationInfo.
struct ApplicationSettings {
    /// The persistent data folder (already created).
    std::filesystem::path dataFolder;
    /// The application's store identifier, from the game's settings.
    std::string identifier;
    /// Headless and unattended runs log addresses instead of opening them.
    bool headless = false;
    /// Whether the player allows ad tracking; when false the identifier is still delivered
    /// with the flag off, and callers decide what to send.
    bool advertisingTrackingAllowed = true;
    /// Testers' mode: the game offers its testing tools (off for players).
    bool testersMode = false;
};

/// What the game may ask about the application and the device: version, identifier, platform,
/// device model, data folder, network reachability, the advertising identifier, the target
/// frame rate and the log switch, and opening a web address.
class ApplicationInfo : public RuntimeModule {
  public:
    /// Answer to an advertising identifier request: the identifier (empty on error), whether
    /// tracking is allowed, and an error text (empty on success).
    using AdvertisingIdCallback =
        std::function<void(const std::string& id, bool trackingAllowed, const std::string& error)>;

    /// `log` and `queue` must outlive this object (the Runtime owns all three); the device's
    /// seams come from `platform`, which may go once this is made.
    ApplicationInfo(ApplicationSettings settings, Log& log, MainThreadQueue& queue,
                    Platform& platform);

    /// The build's version text ("0.1.0").
    const std::string& Version() const { return version_; }
    /// The application identifier, from the game's application settings.
    const std::string& Identifier() const { return settings_.identifier; }
    /// Whether the testing tools are offered (the testers' mode of the settings or launch).
    bool TestersMode() const { return settings_.testersMode; }
    /// Name of the platform the game runs on ("Linux").
    std::string_view PlatformName() const { return platformName_; }
    /// Device model text, read once at start.
    const std::string& DeviceModel() const { return deviceModel_; }
    /// The persistent data folder.
    const std::filesystem::path& PersistentDataPath() const { return settings_.dataFolder; }
    /// Whether a network is there now (a local check; no traffic).
    NetworkReachability InternetReachability() const { return device_->Reachability(); }

    /// Asks for the advertising identifier; `onAnswer` runs on the main thread in a later
    /// frame, never from inside this call.
    void RequestAdvertisingIdentifier(AdvertisingIdCallback onAnswer);

    /// Frames per second the main loop aims for; -1 lets the platform decide.
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

    /// The log switch: off silences every log line.
    bool IsLogEnabled() const { return logEnabled_; }
    void SetLogEnabled(bool enabled);

    /// Opens an http or https address in the browser; anything else is refused and logged.
    bool OpenAddress(std::string_view address);

    /// Collects finished browser helpers.
    void OnFrameEnd() override { opener_->ReapFinished(); }

  private:
    ApplicationSettings settings_;
    Log& log_;
    MainThreadQueue& queue_;
    std::unique_ptr<AddressOpener> opener_;
    std::unique_ptr<DeviceFacts> device_;
    std::string platformName_;
    std::string version_;
    std::string deviceModel_;
    int targetFrameRate_ = -1;
    bool logEnabled_ = true;
};

}  // namespace Engine
