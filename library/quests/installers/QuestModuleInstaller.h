#pragma once
#include "engine/di/Installer.h"

namespace TorvaneCommon::Quest {

/// Binds the whole quest module in a scene that holds its windows and notification view:
/// achievements, daily quests, reward payment, then the common parts, and registers the two
/// quest records with the save container. The quest settings installer must run before it, and
/// the save container and the user profile must be bound. A clock a host bound before is used;
/// otherwise the module reads the system clock.
class QuestModuleInstaller : public Engine::Installer {
  public:
    /// Resource path of the achievement row template.
    static constexpr const char* AchievementItemTemplate = "Quests/AchievementItem";
    /// Resource path of the daily quest row template.
    static constexpr const char* DailyItemTemplate = "Quests/DailyItem";
    /// Scene object the idle rows wait under.
    static constexpr const char* PoolGroup = "ObjectPool";
    static constexpr int AchievementItemsUpFront = 15;
    static constexpr int DailyItemsUpFront = 10;

    void InstallBindings(Engine::DiContainer& container) override;

  private:
    static void InstallAchievements(Engine::DiContainer& container);
    static void InstallDailyQuests(Engine::DiContainer& container);
    static void InstallRewardPayment(Engine::DiContainer& container);
    static void InstallCommon(Engine::DiContainer& container);
};

}  // namespace TorvaneCommon::Quest
