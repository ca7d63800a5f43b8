#pragma once
#include <filesystem>
#include <string>

#include "engine/core/RuntimeModule.h"
#include "sdk/analytics/EventLogFile.h"

namespace Sdk {

/// Stand-in for the AppsFlyer attribution SDK, as far as the game starts it: the developer key
/// and application id are set, then the SDK is initialised; the activation is written to
/// `analytics/appsflyer.jsonl` (the key masked).
class AppsFlyerSdk : public Engine::RuntimeModule {
  public:
    explicit AppsFlyerSdk(const std::filesystem::path& dataFolder);

    void setAppsFlyerKey(const std::string& devKey) { devKey_ = devKey; }
    void setAppID(const std::string& appId) { appId_ = appId; }
    /// Debug mode: the real SDK logs its traffic; written down with the activation here.
    void setIsDebug(bool debug) { debug_ = debug; }
    bool IsDebug() const { return debug_; }
    /// Starts the SDK; attribution answers would go to the object called `callbackObjectName`.
    void init(const std::string& devKey, const std::string& callbackObjectName);
    /// Whether init ran with a developer key.
    bool IsInitialized() const { return initialized_; }
    const std::string& GetAppId() const { return appId_; }
    /// The file the activation goes to.
    const std::filesystem::path& GetLogPath() const { return log_.GetPath(); }

  private:
    EventLogFile log_;
    std::string devKey_;
    std::string appId_;
    bool debug_ = false;
    bool initialized_ = false;
};

}  // namespace Sdk
