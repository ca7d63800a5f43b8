#pragma once
#include "library/quests/achievements/IAchievementsService.h"

namespace Quests::Config {
class AchievementsConfig;
}

namespace TorvaneCommon::Quest {

class AchievementsWindow;

/// Opens the achievements window over the configuration's achievements.
class AchievementsService final : public IAchievementsService {
  public:
    /// Both outlive the service.
    AchievementsService(Quests::Config::AchievementsConfig& config, AchievementsWindow& window)
        : _achievementsConfig(config), _achievementsWindow(window) {}

    /// Nothing to start.
    void Initialize() override {}
    /// Nothing to end.
    void Dispose() override {}
    /// Shows the window with the configuration's `TasksData`.
    void ShowWindow() override;

  private:
    Quests::Config::AchievementsConfig& _achievementsConfig;
    AchievementsWindow& _achievementsWindow;
};

}  // namespace TorvaneCommon::Quest
