#pragma once

namespace Engine {
class Runtime;
}

namespace Integration::Ads {

class IntegrationSettings;

/// Starts the attribution SDK for the start-up routine.
class AnalyticsIntergrationWrapper {
  public:
    /// The object the attribution SDK sends its answers to.
    static constexpr const char* CallbackObjectName = "AppsFlyerTrackerCallbacks";

    /// Sets the developer key and the application id, then initialises the SDK. Without the
    /// SDK in the run it logs that and does nothing.
    void AppsFlyerInit(Engine::Runtime& runtime, const IntegrationSettings& settings);
};

}  // namespace Integration::Ads
