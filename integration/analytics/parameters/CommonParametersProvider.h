#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/events/Event.h"
#include "sdk/analytics/EventValue.h"

namespace Engine {
class ApplicationInfo;
class Log;
class Runtime;
}  // namespace Engine
namespace TorvaneCommon::Geolocation {
class GeolocationManager;
}
namespace TorvaneCommon::SaveSystem {
class DataContainer;
}

namespace Integration::Analytics {

/// Where the service road's common parameters come from: the advertising identifier (asked of
/// the platform once), the country (the shared geolocation lookup), the application and device
/// facts, and the session record `Core::Data::AnalyticsData` in the save container.
class CommonParametersProvider {
  public:
    using Clock = std::chrono::system_clock;

    /// All four outlive the provider; `runtime` is asked for its log.
    CommonParametersProvider(TorvaneCommon::Geolocation::GeolocationManager& geolocationManager,
                             TorvaneCommon::SaveSystem::DataContainer& dataContainer,
                             Engine::ApplicationInfo& application, Engine::Runtime& runtime);
    CommonParametersProvider(const CommonParametersProvider&) = delete;
    CommonParametersProvider& operator=(const CommonParametersProvider&) = delete;

    /// Raised once the advertising identifier's answer (or its error) has arrived.
    Engine::Event<> OnInitParameters;

    /// Asks the platform for the advertising identifier; the answer arrives in a later frame.
    void FetchAdvertisingIdentifier();
    /// Starts the one geolocation lookup of the run (nothing when it is already under way).
    void ResolveGeolocation();
    /// Both of the above.
    void InitParameters();

    /// The nine common parameters for `eventName`, in their fixed order.
    Sdk::EventParameters GetCommonParameters(const std::string& eventName) const;
    /// "n/a" until fetched; then the identifier, or "user_forbid" when tracking is not allowed.
    const std::string& AdvertisingId() const { return advertisingId; }

    /// Replaces the wall clock (tests).
    void SetClock(std::function<Clock::time_point()> clock) { clock_ = std::move(clock); }

  private:
    void OnAdvertisingIdentifier(const std::string& id, bool trackingAllowed,
                                 const std::string& error);

    TorvaneCommon::Geolocation::GeolocationManager& geolocationManager;
    TorvaneCommon::SaveSystem::DataContainer& dataContainer;
    Engine::ApplicationInfo& application_;
    Engine::Log& log_;
    std::string advertisingId = "n/a";
    std::function<Clock::time_point()> clock_ = [] { return Clock::now(); };
    // Answers that arrive after the provider has gone find this token expired.
    std::shared_ptr<CommonParametersProvider*> self_;
};

}  // namespace Integration::Analytics
