#pragma once
#include <filesystem>
#include <string>

#include "engine/core/RuntimeModule.h"
#include "sdk/analytics/EventLogFile.h"

namespace Sdk {

/// Stand-in for the AppsFlyer attribution SDK: developer key, debug mode and application id
/// are set before the SDK is started; each start is written to `analytics/appsflyer.jsonl`
/// (with the application id and debug mode, never the developer key).
class AppsFlyerSdk : public Engine::RuntimeModule {
  public:
    explicit AppsFlyerSdk(const std::filesystem::path& dataFolder);

    void SetDevKey(const std::string& devKey) { devKey_ = devKey; }
    void SetIsDebug(bool debug) { debug_ = debug; }
    void SetAppId(const std::string& appId) { appId_ = appId; }
    /// Starts attribution with `devKey`; the SDK calls back on the object named
    /// `callbackObjectName`. A start without a developer key is written as not started.
    void InitSdk(const std::string& devKey, const std::string& callbackObjectName);

    /// Whether a start with a developer key has happened.
    bool IsStarted() const { return started_; }
    bool IsDebug() const { return debug_; }
    const std::string& GetAppId() const { return appId_; }
    /// Whether `devKey` is the key the SDK was set up with (the key itself is never shown).
    bool HasDevKey(const std::string& devKey) const { return !devKey.empty() && devKey == devKey_; }

  private:
    EventLogFile log_;
    std::string devKey_;
    std::string appId_;
    bool debug_ = false;
    bool started_ = false;
};

}  // namespace Sdk
