#pragma once

namespace Engine {
class Runtime;
}

namespace Integration::Ads {

class IntegrationSettings;

/// Activates the AppMetrica SDK for the start-up routine.
class AnalyticsAppMetrica {
  public:
    /// Activates it with a configuration of the settings' API key only. Without the SDK in the
    /// run it logs that and does nothing.
    void Activate(Engine::Runtime& runtime, const IntegrationSettings& settings);
};

}  // namespace Integration::Ads
