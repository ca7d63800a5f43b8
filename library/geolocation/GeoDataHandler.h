#pragma once
#include <memory>
#include <string>

#include "engine/net/WebClient.h"
#include "engine/routines/CompletionSource.h"
#include "library/geolocation/GeoDataInternal.h"
#include "library/geolocation/IGeoData.h"
#include "library/geolocation/IGeoDataAsyncHandler.h"

namespace Engine {
class Log;
}

namespace TorvaneCommon::Geolocation {

/// One geolocation request, sent when the handler is made, and its answer for everyone who
/// asks. A failure (no network, a status other than 200, an unreadable answer) is logged and
/// yields no result; the request is never sent again.
class GeoDataHandler : public IGeoDataAsyncHandler, public IGeoData {
  public:
    /// Seconds the whole request may take.
    static constexpr double RequestTimeoutSeconds = 10.0;

    /// Sends a GET to `url` at once; an empty `url` answers "no result" at once without a
    /// request. `webClient` and `log` outlive the handler.
    GeoDataHandler(Engine::WebClient& webClient, Engine::Log& log, const std::string& url);
    /// Cancels a request still outstanding.
    ~GeoDataHandler() override;
    GeoDataHandler(const GeoDataHandler&) = delete;
    GeoDataHandler& operator=(const GeoDataHandler&) = delete;

    Engine::Awaitable<std::shared_ptr<const IGeoData>> RequestGeoDataAsync() override;
    /// True once the answer (or the failure) has arrived.
    bool IsDone() const { return answer_.IsDone(); }

    /// "n/a" until a result with a country name has arrived; the received name after.
    std::string Country() const override;
    /// "n/a" until a result has arrived (and after a failure); the received code after, empty
    /// when the answer had none.
    std::string CountryCode() const override;

  private:
    void OnResponse(const Engine::WebResponse& response);

    Engine::WebClient& webClient_;
    Engine::Log& log_;
    Engine::WebRequestId request_ = 0;
    std::shared_ptr<const GeoDataInternal> _geoData;
    Engine::CompletionSource<std::shared_ptr<const IGeoData>> answer_;
};

}  // namespace TorvaneCommon::Geolocation
