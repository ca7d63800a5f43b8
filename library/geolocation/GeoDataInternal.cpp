/*
 * Extracts the country name and code from a geolocation answer, checking the limits on the body
 * first, then that it is an object, then each text. A failed check throws, so the caller gets a
 * complete result or none.
 */
#include "library/geolocation/GeoDataInternal.h"

#include <stdexcept>

#include "engine/resources/Json.h"
#include "engine/resources/JsonReader.h"

namespace TorvaneCommon::Geolocation {

namespace {

std::optional<std::string> ReadText(const Engine::Json& answer, const char* name) {
    const auto member = answer.find(name);
    // Null counts as absent, but an empty text is kept as a present, empty value.
    if (member == answer.end() || member->is_null()) return std::nullopt;
    if (!member->is_string()) {
        throw std::runtime_error(std::string("geolocation answer: \"") + name + "\" is not a text");
    }
    // Counts bytes, not characters: 128 pass and 129 are refused, and an accented letter takes two
    // in UTF-8.
    if (member->get_ref<const std::string&>().size() > GeoDataInternal::MaxTextBytes) {
        throw std::runtime_error(std::string("geolocation answer: \"") + name + "\" is " +
                                 Engine::JsonReader::Describe(*member) + ", too long");
    }
    return member->get<std::string>();
}

}  // namespace

GeoDataInternal GeoDataInternal::Parse(std::string_view body) {
    // A hostile answer may be huge or nested without end; it is refused before it is read.
    const Engine::Json answer = Engine::JsonReader::Parse(body, Engine::JsonLimits{16, MaxBodyBytes});
    if (!answer.is_object()) throw std::runtime_error("geolocation answer is not a JSON object");
    GeoDataInternal data;
    data.country = ReadText(answer, "country");
    data.countryCode = ReadText(answer, "countryCode");
    return data;
}

}  // namespace TorvaneCommon::Geolocation
