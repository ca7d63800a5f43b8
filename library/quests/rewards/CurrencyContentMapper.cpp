/*
 * Hands each reward to the mapper found for its currency, which does the paying.
 */
#include "library/quests/rewards/CurrencyContentMapper.h"

#include "library/quests/config/RewardData.h"
#include "library/quests/rewards/CurrencyMappersContainer.h"

namespace TorvaneCommon::Quest {

void CurrencyContentMapper::ApplyContent(const Quests::Config::RewardData& reward) {
    mappers_.Get(reward.Type).Apply(reward);
}

void CurrencyContentMapper::ApplyContent(
    const std::vector<std::shared_ptr<Quests::Config::RewardData>>& rewards) {
    // Pointers must not be null. If a currency has no mapper, the exception ends the loop with the
    // earlier rewards already paid.
    for (const auto& reward : rewards) ApplyContent(*reward);
}

}  // namespace TorvaneCommon::Quest
