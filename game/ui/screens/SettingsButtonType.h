#pragma once
#include <cstdint>
#include <utility>

#include "engine/resources/FieldCodec.h"

namespace Bowling {

/// What a button of the menu's settings row is for; only `Vibro` has behaviour.
enum class SettingsButtonType : std::int32_t { GDPR = 0, Vibro = 1, Sound = 2, Restore = 3 };

}  // namespace Bowling

template <>
struct Engine::EnumNames<Bowling::SettingsButtonType> {
    static constexpr std::pair<Bowling::SettingsButtonType, const char*> Names[] = {
        {Bowling::SettingsButtonType::GDPR, "GDPR"},
        {Bowling::SettingsButtonType::Vibro, "Vibro"},
        {Bowling::SettingsButtonType::Sound, "Sound"},
        {Bowling::SettingsButtonType::Restore, "Restore"}};
};
