/*
 * Builds the ordered key and value list of one event. The enum overloads turn the name into its
 * key text, wrap the value and pass both to the string overload, which does the writing, so a key
 * appears at most once.
 */
#include "integration/analytics/events/CustomEventParams.h"

#include <stdexcept>

#include "integration/analytics/AnalyticData.h"

namespace Integration::Analytics {

void CustomEventParams::AddParam(const std::string& name, Sdk::EventValue value) {
    // A linear search keeps first-set order: if "coins" is set to 5 and later to 9, the 9 lands in
    // the entry where 5 stood.
    for (auto& [key, existing] : _params) {
        if (key == name) {
            existing = std::move(value);
            return;
        }
    }
    _params.emplace_back(name, std::move(value));
}

void CustomEventParams::AddParam(CustomEventParamName name, int value) {
    AddParam(std::string(ToKey(name)), Sdk::EventValue(value));
}

void CustomEventParams::AddParam(CustomEventParamName name, const std::string& value) {
    AddParam(std::string(ToKey(name)), Sdk::EventValue(value));
}

void CustomEventParams::AddParam(CustomEventParamName name, float value) {
    AddParam(std::string(ToKey(name)), Sdk::EventValue(value));
}

void CustomEventParams::AddCommonParams() {
    AnalyticData* data = AnalyticData::Instance();
    // Thrown before the first parameter is set, so a failed call leaves the list as it was.
    if (!data) throw std::logic_error("no AnalyticData in the loaded scenes");
    AddParam("event_timestamp", Sdk::EventValue(data->EventTimeStamp()));
    AddParam("level_number", Sdk::EventValue(data->Level()));
    AddParam("session_id", Sdk::EventValue(data->SessionId()));
    AddParam("secs_in_game", Sdk::EventValue(data->SecsInGame()));
    AddParam("coins", Sdk::EventValue(data->Coins()));
    AddParam("abs_level", Sdk::EventValue(data->AbsoluteLevel()));
}

}  // namespace Integration::Analytics
