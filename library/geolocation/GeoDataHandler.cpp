#include "library/geolocation/GeoDataHandler.h"

#include <exception>

#include "engine/log/Log.h"

namespace TorvaneCommon::Geolocation {

namespace {

constexpr const char* NotAvailable = "n/a";
constexpr long StatusOk = 200;

}  // namespace

GeoDataHandler::GeoDataHandler(Engine::WebClient& webClient, Engine::Log& log,
                               const std::string& url)
    : webClient_(webClient), log_(log) {
    // Runs that may not reach outside hosts are given no address: that is a choice, not a fault.
    if (url.empty()) {
        log_.Info("Geolocation lookup off: no address to ask");
        answer_.TrySetResult(nullptr);
        return;
    }
    request_ = webClient_.Get(url, RequestTimeoutSeconds,
                              [this](const Engine::WebResponse& response) { OnResponse(response); });
}

GeoDataHandler::~GeoDataHandler() {
    if (!answer_.IsDone()) webClient_.Cancel(request_);
}

Engine::Awaitable<std::shared_ptr<const IGeoData>> GeoDataHandler::RequestGeoDataAsync() {
    return answer_.GetAwaitable();
}

void GeoDataHandler::OnResponse(const Engine::WebResponse& response) {
    // No network is the player's everyday case, not a fault: one plain line says what it
    // means, and the file keeps the reason.
    if (response.result == Engine::WebResult::ConnectionError) {
        log_.Info("offline: country unknown");
        log_.Debug("Geolocation lookup failed: {}", response.error);
        _geoData.reset();
        answer_.TrySetResult(nullptr);
        return;
    }
    try {
        // The status description is what the log keeps of an answer that is not a plain OK.
        if (response.statusCode != StatusOk) throw std::runtime_error(response.statusText);
        _geoData = std::make_shared<const GeoDataInternal>(GeoDataInternal::Parse(response.body));
    } catch (const std::exception& failure) {
        log_.Error("Geolocation lookup failed: {}", failure.what());
        _geoData.reset();
    }
    answer_.TrySetResult(std::shared_ptr<const IGeoData>(_geoData));
}

std::string GeoDataHandler::Country() const {
    return _geoData && _geoData->country ? *_geoData->country : NotAvailable;
}

std::string GeoDataHandler::CountryCode() const {
    return _geoData ? _geoData->CountryCode() : NotAvailable;
}

}  // namespace TorvaneCommon::Geolocation
