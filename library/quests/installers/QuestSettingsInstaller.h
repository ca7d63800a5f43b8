#pragma once
#include <memory>

#include "engine/di/Installer.h"
#include "engine/resources/Asset.h"
#include "library/quests/config/AchievementsConfig.h"
#include "library/quests/config/DailyQuestsConfig.h"

namespace TorvaneCommon::Quest {

/// The designer asset that names the quest configurations and binds them; it runs before the
/// quest module's installer.
class QuestSettingsInstaller : public Engine::Asset, public Engine::Installer {
  public:
    std::shared_ptr<Quests::Config::AchievementsConfig> AchievementsConfig;
    std::shared_ptr<Quests::Config::DailyQuestsConfig> DailyQuestsConfig;

    /// The fields designer files may set.
    static void DescribeFields(auto& fields) {
        fields.Field("AchievementsConfig", &QuestSettingsInstaller::AchievementsConfig);
        fields.Field("DailyQuestsConfig", &QuestSettingsInstaller::DailyQuestsConfig);
    }

    /// Binds both configurations as instances. Fails, naming the task, on a configuration the
    /// module cannot run on: a missing part, a stage without reward, a target below 1, a day
    /// without bonus entry.
    void InstallBindings(Engine::DiContainer& container) override;
};

}  // namespace TorvaneCommon::Quest
