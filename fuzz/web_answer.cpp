// Any body as the geolocation service's answer: the lookup either takes a bounded country name
// or refuses the answer with a bounded reason.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/net/WebResponse.h"
#include "game/level/PlayerProgress.h"
#include "integration/analytics/AnalyticData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::WebResponse response;
    response.result = Engine::WebResult::Success;
    response.statusCode = 200;
    response.statusText = "OK";
    response.body.assign(reinterpret_cast<const char*>(data), size);
    std::string country;
    const std::string problem =
        Integration::Analytics::AnalyticData::ReadCountryAnswer(response, country);
    if (problem.empty() && (country.empty() || country.size() > 4 * Bowling::PlayerProgress::MaxCountryBytes)) {
        __builtin_trap();
    }
    if (problem.size() > 1024) __builtin_trap();
    return 0;
}
