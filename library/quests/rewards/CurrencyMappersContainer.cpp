/*
 * Finds the mapper that pays a given currency, in a map the constructor fills once and nothing
 * changes later. The map holds plain pointers and does not own the mappers.
 */
#include "library/quests/rewards/CurrencyMappersContainer.h"

#include "library/profile/Currencies.h"
#include "library/quests/QuestError.h"
#include "library/quests/rewards/GoldCurrencyMapper.h"
#include "library/quests/rewards/KeysCurrencyMapper.h"

namespace TorvaneCommon::Quest {

CurrencyMappersContainer::CurrencyMappersContainer(GoldCurrencyMapper& gold,
                                                   KeysCurrencyMapper& keys)
    : mappers_{{UserProfile::Currencies::COINS, &gold}, {UserProfile::Currencies::KEYS, &keys}} {}

ICurrencyMapper& CurrencyMappersContainer::Get(const std::string& type) const {
    const auto found = mappers_.find(type);
    // Names must match exactly, so "Coins" throws although "coins" is known.
    if (found == mappers_.end()) throw QuestError("not found mapper from : " + type);
    return *found->second;
}

}  // namespace TorvaneCommon::Quest
