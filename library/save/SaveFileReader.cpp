#include "library/save/SaveFileReader.h"

#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "library/save/SaveFormatError.h"

namespace TorvaneCommon::SaveSystem {

Engine::Json SaveFileReader::Parse(std::string_view text) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        throw SaveFormatError("the file is empty");
    }

    std::vector<std::set<std::string>> namesPerObject;
    std::string duplicate;
    auto watchNames = [&](int, Engine::Json::parse_event_t event, Engine::Json& parsed) {
        using Event = Engine::Json::parse_event_t;
        if (event == Event::object_start) {
            namesPerObject.emplace_back();
        } else if (event == Event::object_end) {
            namesPerObject.pop_back();
        } else if (event == Event::key && !namesPerObject.empty()) {
            const auto& name = parsed.get_ref<const std::string&>();
            if (!namesPerObject.back().insert(name).second && duplicate.empty()) duplicate = name;
        }
        return true;
    };
    Engine::Json value;
    try {
        value = Engine::Json::parse(text.begin(), text.end(), watchNames);
    } catch (const Engine::Json::parse_error& error) {
        throw SaveFormatError(fmt::format("invalid JSON: {}", error.what()));
    }
    if (!duplicate.empty()) {
        throw SaveFormatError(
            fmt::format("the name \"{}\" appears twice in one object", duplicate));
    }
    return value;
}

void SaveFileReader::ExpectTypedObject(const Engine::Json& value, std::string_view typeName) {
    if (!value.is_object())
        throw SaveFormatError(fmt::format("expected an object of {}", typeName));
    if (value.empty() || value.begin().key() != "$type") {
        throw SaveFormatError(
            fmt::format("the object of {} does not start with \"$type\"", typeName));
    }
    const Engine::Json& named = value.begin().value();
    if (!named.is_string() || named.get_ref<const std::string&>() != typeName) {
        throw SaveFormatError(
            fmt::format("\"$type\" is {} where {} was expected", named.dump(), typeName));
    }
}

}  // namespace TorvaneCommon::SaveSystem
