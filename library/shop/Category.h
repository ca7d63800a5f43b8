#pragma once
#include <cstdint>
#include <utility>

#include "engine/resources/FieldCodec.h"

namespace TorvaneCommon::Shop {

/// How a good is unlocked; its number is the good's category id.
enum class Category : std::int32_t {
    UnlockForCoins = 0,
    UnlockAsReward = 1,
    UnlockWithKeys = 2,
};

}  // namespace TorvaneCommon::Shop

namespace Engine {
template <>
struct EnumNames<TorvaneCommon::Shop::Category> {
    static constexpr std::pair<TorvaneCommon::Shop::Category, const char*> Names[] = {
        {TorvaneCommon::Shop::Category::UnlockForCoins, "UnlockForCoins"},
        {TorvaneCommon::Shop::Category::UnlockAsReward, "UnlockAsReward"},
        {TorvaneCommon::Shop::Category::UnlockWithKeys, "UnlockWithKeys"}};
};
}  // namespace Engine
