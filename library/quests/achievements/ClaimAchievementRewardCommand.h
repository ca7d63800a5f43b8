#pragma once
#include "library/quests/rewards/IClaimCommand.h"

namespace TorvaneCommon::Quest {

class AchievementDataProvider;
class CurrencyContentMapper;

/// Claims an achievement's current stage: pays its reward and moves on to the next stage.
class ClaimAchievementRewardCommand final : public IClaimCommand {
  public:
    /// Both outlive the command.
    ClaimAchievementRewardCommand(AchievementDataProvider& achievements,
                                  CurrencyContentMapper& currencyMapper)
        : _achievementDataProvider(achievements), _currencyContentMapper(currencyMapper) {}

    /// Pays `task`'s reward of the saved stage, sets the progress back to 0 and counts the
    /// stage as claimed. It does not check the target (the item offers the claim only when
    /// reached); fails with "Not found saved data from achievement <id>" when the achievement
    /// has no record.
    void Execute(const Quests::Config::TaskData& task, Engine::Transform& from,
                 Engine::Transform& to) override;

  private:
    AchievementDataProvider& _achievementDataProvider;
    CurrencyContentMapper& _currencyContentMapper;
};

}  // namespace TorvaneCommon::Quest
