// Any body as the geolocation service's answer, read by both of its readers: the game's
// country lookup either takes a bounded country name or refuses the answer with a bounded
// reason; the library's reader either keeps bounded texts or refuses the answer.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/net/WebResponse.h"
#include "game/level/PlayerProgress.h"
#include "integration/analytics/AnalyticData.h"
#include "library/geolocation/GeoDataInternal.h"

namespace {

void ReadAsTheGame(const std::string& body) {
    Engine::WebResponse response;
    response.result = Engine::WebResult::Success;
    response.statusCode = 200;
    response.statusText = "OK";
    response.body = body;
    std::string country;
    const std::string problem =
        Integration::Analytics::AnalyticData::ReadCountryAnswer(response, country);
    // Lower-casing may lengthen a letter's encoding, never beyond four bytes a letter.
    const bool taken = problem.empty();
    if (taken &&
        (country.empty() || country.size() > 4 * Bowling::PlayerProgress::MaxCountryBytes)) {
        __builtin_trap();
    }
    if (problem.size() > 1024) __builtin_trap();
}

void ReadAsTheLibrary(const std::string& body) {
    using TorvaneCommon::Geolocation::GeoDataInternal;
    try {
        const GeoDataInternal data = GeoDataInternal::Parse(body);
        if (data.Country().size() > GeoDataInternal::MaxTextBytes ||
            data.CountryCode().size() > GeoDataInternal::MaxTextBytes) {
            __builtin_trap();
        }
    } catch (const std::runtime_error& refused) {
        if (std::string(refused.what()).size() > 1024) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    ReadAsTheGame(body);
    ReadAsTheLibrary(body);
    return 0;
}
