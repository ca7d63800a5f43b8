#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "engine/resources/FieldCodec.h"

namespace Quests::Config {

/// The kinds of game event that advance quests. `CompleteAchievement` is logged when the last
/// stage of an achievement is claimed; the other two are test kinds a host gives its own
/// meaning to.
enum class EventType : std::int32_t { CompleteAchievement = 0, TestType = 1, TestType1 = 2 };

/// The kind's name as designers write it ("TestType"); a value outside the list as its number.
std::string EventTypeName(EventType eventType);

}  // namespace Quests::Config

template <>
struct Engine::EnumNames<Quests::Config::EventType> {
    static constexpr std::pair<Quests::Config::EventType, const char*> Names[] = {
        {Quests::Config::EventType::CompleteAchievement, "CompleteAchievement"},
        {Quests::Config::EventType::TestType, "TestType"},
        {Quests::Config::EventType::TestType1, "TestType1"}};
};
