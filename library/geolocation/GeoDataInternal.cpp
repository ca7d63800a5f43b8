#include "library/geolocation/GeoDataInternal.h"

#include <stdexcept>

#include "engine/resources/Json.h"

namespace TorvaneCommon::Geolocation {

namespace {

std::optional<std::string> ReadText(const Engine::Json& answer, const char* name) {
    const auto member = answer.find(name);
    if (member == answer.end() || member->is_null()) return std::nullopt;
    if (!member->is_string()) {
        throw std::runtime_error(std::string("geolocation answer: \"") + name + "\" is not a text");
    }
    return member->get<std::string>();
}

}  // namespace

GeoDataInternal GeoDataInternal::Parse(std::string_view body) {
    const Engine::Json answer = Engine::Json::parse(body, nullptr, /*allow_exceptions=*/false);
    if (!answer.is_object()) throw std::runtime_error("geolocation answer is not a JSON object");
    GeoDataInternal data;
    data.country = ReadText(answer, "country");
    data.countryCode = ReadText(answer, "countryCode");
    return data;
}

}  // namespace TorvaneCommon::Geolocation
