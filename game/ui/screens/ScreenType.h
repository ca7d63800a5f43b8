/*
 * Defines the overlay kinds with explicit numeric values and pairs each with its text name in
 * `EnumNames`; a new kind needs a row in that table as well.
 */
#pragma once
#include <cstdint>
#include <utility>

#include "engine/resources/FieldCodec.h"

namespace Bowling {

/// The overlays the screen manager switches between.
enum class ScreenType : std::int32_t { None = 0, Menu = 1, Game = 2, End = 3, Dead = 4 };

}  // namespace Bowling

template <>
struct Engine::EnumNames<Bowling::ScreenType> {
    static constexpr std::pair<Bowling::ScreenType, const char*> Names[] = {
        {Bowling::ScreenType::None, "None"},
        {Bowling::ScreenType::Menu, "Menu"},
        {Bowling::ScreenType::Game, "Game"},
        {Bowling::ScreenType::End, "End"},
        {Bowling::ScreenType::Dead, "Dead"}};
};
