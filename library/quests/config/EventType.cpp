/*
 * Finds a kind's name by scanning its EnumNames table.
 */
#include "library/quests/config/EventType.h"

namespace Quests::Config {

std::string EventTypeName(EventType eventType) {
    for (const auto& [value, name] : Engine::EnumNames<EventType>::Names) {
        if (value == eventType) return name;
    }
    // A value of 7 has no entry and becomes "7".
    return std::to_string(static_cast<std::int32_t>(eventType));
}

}  // namespace Quests::Config
