/*
 * Builds an event's name once from its class name, then on each send completes the parameters and
 * reports to AppMetrica and the Facebook queue. Sending reaches the runtime through the
 * AnalyticData holder, so one must be alive.
 */
#include "integration/analytics/events/CustomEvent.h"

#include <cctype>
#include <exception>

#include "engine/core/Runtime.h"
#include "integration/analytics/AnalyticData.h"
#include "integration/analytics/FBQueue.h"
#include "sdk/analytics/AppMetricaSdk.h"

namespace Integration::Analytics {

CustomEvent::CustomEvent(std::string_view className) : _name(DeriveName(className)) {}

std::string CustomEvent::DeriveName(std::string_view className) {
    std::string spaced;
    for (size_t i = 0; i < className.size(); ++i) {
        const char c = className[i];
        // "LevelEventStart" becomes "Level_Event_Start", then "Level_Start" and finally
        // "level_start". A leading "Event" gets no underscore before it and therefore stays.
        if (i > 0 && std::isupper(static_cast<unsigned char>(c))) spaced += '_';
        spaced += c;
    }
    for (size_t at = spaced.find("_Event"); at != std::string::npos; at = spaced.find("_Event")) {
        spaced.erase(at, 6);
    }
    for (char& c : spaced) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return spaced;
}

std::string CustomEvent::ToString() {
    _stringBuilder.clear();
    _stringBuilder += _name;
    for (const auto& [key, value] : _eventParams.Params()) {
        _stringBuilder += "  ";
        _stringBuilder += key;
        _stringBuilder += ':';
        _stringBuilder += Sdk::ToText(value);
    }
    return _stringBuilder;
}

void CustomEvent::WriteAndSend() {
    Send();
}

void CustomEvent::Send() {
    // Added before either report, so both receivers get the same complete set.
    _eventParams.AddCommonParams();
    AnalyticData& data = *AnalyticData::Instance();
    Engine::Runtime& runtime = data.GetRuntime();
    // Both reports share one try block: if the AppMetrica step throws, the Facebook step is
    // skipped and the error is logged under the event's name.
    try {
        runtime.GetModule<Sdk::AppMetricaSdk>().ReportEvent(_name, _eventParams.Params());
        FBQueue::ReportEvent(_name, _eventParams.Params());
    } catch (const std::exception& error) {
        runtime.GetLog().Error("{}\n{}", _name, error.what());
    }
}

}  // namespace Integration::Analytics
