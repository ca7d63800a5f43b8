/*
 * Connects the names written in designer and scene files to the C++ classes of the quest module.
 * Assets and view components go into the type registry, while the module's installer goes into a
 * registry of its own. The two functions are independent of each other and keep no state.
 */
#include "library/quests/installers/RegisterQuestTypes.h"

#include "engine/di/InstallerRegistry.h"
#include "engine/random/Random.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/routines/CoroutineScheduler.h"
#include "library/common/FrameEventsBroadcaster.h"
#include "library/profile/BaseUserProfileModel.h"
#include "library/quests/achievements/AchievementDataProvider.h"
#include "library/quests/config/AchievementsConfig.h"
#include "library/quests/config/CategoryData.h"
#include "library/quests/config/DailyQuestsConfig.h"
#include "library/quests/events/IEventsLogger.h"
#include "library/quests/installers/QuestModuleInstaller.h"
#include "library/quests/installers/QuestSettingsInstaller.h"
#include "library/quests/notifications/QuestNotificationView.h"
#include "library/quests/rewards/IClaimCommand.h"
#include "library/quests/rewards/IClaimExtraRewardCommand.h"
#include "library/quests/time/IUtcClock.h"
#include "library/quests/windows/AchievementItem.h"
#include "library/quests/windows/AchievementItemMemoryPool.h"
#include "library/quests/windows/AchievementsWindow.h"
#include "library/quests/windows/CurrencyIcon.h"
#include "library/quests/windows/DailyQuestItem.h"
#include "library/quests/windows/DailyQuestItemMemoryPool.h"
#include "library/quests/windows/DailyQuestWindow.h"
#include "library/quests/windows/ExtraRewardContainer.h"

namespace TorvaneCommon::Quest {

void RegisterQuestTypes(Engine::TypeRegistry& registry) {
    using namespace Quests::Config;
    // The strings are the names that files use, separate from the class names. Renaming a class
    // can leave its string alone, but changing a string breaks the files that still use the old
    // one.
    registry.RegisterAsset<MetaData>("MetaData");
    registry.RegisterAsset<TriggerData>("TriggerData");
    registry.RegisterAsset<ConditionData>("ConditionData");
    registry.RegisterAsset<RewardData>("RewardData");
    registry.RegisterAsset<TaskData>("TaskData");
    registry.RegisterAsset<CategoryData>("CategoryData");
    registry.RegisterAsset<AchievementsConfig>("AchievementsConfig");
    registry.RegisterAsset<DailyQuestsConfig>("DailyQuestsConfig");
    // This installer is registered as an asset because designers fill in its two configuration
    // references, which its DescribeFields exposes.
    registry.RegisterAsset<QuestSettingsInstaller>("QuestSettingsInstaller");
    // From here on the entries are components, which belong to scene objects and row templates, so
    // they use the other registration call.
    registry.RegisterComponent<QuestNotificationView>("QuestNotificationView");
    registry.RegisterComponent<AchievementsWindow>("AchievementsWindow");
    registry.RegisterComponent<AchievementItem>("AchievementItem");
    registry.RegisterComponent<DailyQuestWindow>("DailyQuestWindow");
    registry.RegisterComponent<DailyQuestItem>("DailyQuestItem");
    registry.RegisterComponent<ExtraRewardContainer>("ExtraRewardContainer");
    registry.RegisterComponent<CurrencyIcon>("CurrencyIcon");
}

// QuestModuleInstaller has only constants and no fields to fill in, so it is registered by name as
// an installer and not as an asset.
void RegisterQuestInstallers(Engine::InstallerRegistry& installers) {
    installers.Register<QuestModuleInstaller>("QuestModuleInstaller");
}

}  // namespace TorvaneCommon::Quest
