/*
 * Gathers the common parameters of an event: it requests the advertising identifier and the
 * geolocation, then reads the device facts, the saved session and the stored answers each time a
 * list is built. The identifier comes back through a callback, is kept in advertisingId and is
 * followed by OnInitParameters, so a listener should subscribe before the fetch.
 * GetCommonParameters waits for nothing and uses whatever is known at that moment.
 */
#include "integration/analytics/parameters/CommonParametersProvider.h"

#include "engine/core/Runtime.h"
#include "engine/platform/ApplicationInfo.h"
#include "integration/analytics/parameters/AnalyticsData.h"
#include "integration/analytics/parameters/Events.h"
#include "integration/analytics/parameters/Parameters.h"
#include "library/geolocation/GeolocationManager.h"
#include "library/save/DataContainer.h"

namespace Integration::Analytics {

namespace {

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

std::int64_t Milliseconds(CommonParametersProvider::Clock::time_point time) {
    // The cast truncates toward zero: a time 1.9996 seconds after the epoch gives 1999, not 2000.
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

}  // namespace

CommonParametersProvider::CommonParametersProvider(
    TorvaneCommon::Geolocation::GeolocationManager& geolocationManager,
    TorvaneCommon::SaveSystem::DataContainer& dataContainer, Engine::ApplicationInfo& application,
    Engine::Runtime& runtime)
    : geolocationManager(geolocationManager),
      dataContainer(dataContainer),
      application_(application),
      log_(runtime.GetLog()),
      self_(std::make_shared<CommonParametersProvider*>(this)) {}

void CommonParametersProvider::FetchAdvertisingIdentifier() {
    application_.RequestAdvertisingIdentifier(
        [self = std::weak_ptr<CommonParametersProvider*>(self_)](
            const std::string& id, bool trackingAllowed, const std::string& error) {
            // The token owns only a pointer, so a pending request does not keep the provider
            // alive. Once the provider is destroyed, lock() returns null and the answer is dropped
            // instead of being delivered through a dangling pointer.
            if (auto alive = self.lock()) (*alive)->OnAdvertisingIdentifier(id, trackingAllowed, error);
        });
}

// The identifier itself never reaches the log: only whether there was one.
void CommonParametersProvider::OnAdvertisingIdentifier(const std::string& id, bool trackingAllowed,
                                                       const std::string& error) {
    if (error.empty()) {
        log_.Info("Fetched ads id: {0}, tracking allowed: {1}.", TrueFalse(id.empty()),
                  TrueFalse(trackingAllowed));
        advertisingId = trackingAllowed ? id : "user_forbid";
    } else {
        // The stored identifier is left as it was, so after a failed first fetch events carry
        // "n/a".
        log_.Error("Fetch ads id error: {}.", error);
    }
    // Raised after an error as well: AnalyticsService buffers its events until this arrives, so
    // without it one failed fetch would hold them back for good.
    OnInitParameters.Invoke();
}

void CommonParametersProvider::ResolveGeolocation() {
    // The manager asks once and keeps the answer (or logs the failure); the country parameter
    // reads it whenever an event is built.
    geolocationManager.GetIpGeoData();
}

void CommonParametersProvider::InitParameters() {
    FetchAdvertisingIdentifier();
    ResolveGeolocation();
}

Sdk::EventParameters CommonParametersProvider::GetCommonParameters(
    const std::string& eventName) const {
    const auto& session = dataContainer.GetData<Core::Data::AnalyticsData>();
    // Read once, so that the timestamp and the seconds in game refer to the same instant.
    const Clock::time_point now = clock_();
    // Every timestamp is in milliseconds; a session's end happened when focus was lost.
    const std::int64_t timestamp =
        eventName == Events::SessionEnd ? session.EndSessionTimeMillis() : Milliseconds(now);
    return {
        {Parameters::EventTimestamp, timestamp},
        {Parameters::AppVersion, application_.Version()},
        {Parameters::DeviceModel, application_.DeviceModel()},
        {Parameters::DeviceOs, std::string(application_.PlatformName())},
        {Parameters::DeviceIdfa, advertisingId},
        {Parameters::Country, geolocationManager.Country()},
        {Parameters::OpenTimestamp, session.InstallTime()},
        {Parameters::SessionId, session.SessionId()},
        {Parameters::SecsInGame, session.SecsInGame(now)},
    };
}

}  // namespace Integration::Analytics
