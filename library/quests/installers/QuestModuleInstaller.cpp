/*
 * Wires the quest module into a scene's container: data providers, services, counters, row pools,
 * windows, claim commands and reward mappers. Nearly all of it only declares bindings; the one
 * object resolved during installation is the save container, which receives the two quest records
 * at the very end. Windows and the notification view come from the scene's hierarchy, while
 * services and commands are bound to classes. The claim contract is shared by achievements and
 * daily quests and is told apart by the class that receives it.
 */
#include "library/quests/installers/QuestModuleInstaller.h"

#include <string>

#include "engine/di/DiContainer.h"
#include "engine/random/Random.h"
#include "engine/routines/CoroutineScheduler.h"
#include "library/common/FrameEventsBroadcaster.h"
#include "library/profile/BaseUserProfileModel.h"
#include "library/quests/achievements/AchievementDataProvider.h"
#include "library/quests/achievements/AchievementProgressCounter.h"
#include "library/quests/achievements/AchievementsService.h"
#include "library/quests/achievements/ClaimAchievementRewardCommand.h"
#include "library/quests/config/AchievementsConfig.h"
#include "library/quests/config/DailyQuestsConfig.h"
#include "library/quests/daily/ClaimDailyQuestRewardCommand.h"
#include "library/quests/daily/ClaimExtraRewardCommand.h"
#include "library/quests/daily/DailyQuestProgressCounter.h"
#include "library/quests/daily/DailyQuestService.h"
#include "library/quests/daily/DailyQuestsDataProvider.h"
#include "library/quests/daily/DailyTaskDataProvider.h"
#include "library/quests/events/EventsLogger.h"
#include "library/quests/events/IEventsLogger.h"
#include "library/quests/notifications/QuestNotificationView.h"
#include "library/quests/notifications/ShowNotificationCommand.h"
#include "library/quests/records/AchievementsData.h"
#include "library/quests/records/DailyQuestData.h"
#include "library/quests/rewards/CurrencyContentMapper.h"
#include "library/quests/rewards/CurrencyMappersContainer.h"
#include "library/quests/rewards/GoldCurrencyMapper.h"
#include "library/quests/rewards/IClaimCommand.h"
#include "library/quests/rewards/IClaimExtraRewardCommand.h"
#include "library/quests/rewards/KeysCurrencyMapper.h"
#include "library/quests/time/IUtcClock.h"
#include "library/quests/time/SystemUtcClock.h"
#include "library/quests/windows/AchievementItem.h"
#include "library/quests/windows/AchievementItemMemoryPool.h"
#include "library/quests/windows/AchievementsWindow.h"
#include "library/quests/windows/DailyQuestItem.h"
#include "library/quests/windows/DailyQuestItemMemoryPool.h"
#include "library/quests/windows/DailyQuestWindow.h"
#include "library/save/DataContainer.h"

namespace TorvaneCommon::Quest {

namespace {

// The container lives for the whole run while this module comes and goes with its scene: a
// scene bound a second time finds its records registered, with the progress of the first
// time, and keeps them.
template <class Record>
void RegisterOnce(SaveSystem::DataContainer& dataContainer) {
    // The lookup doubles as the test for an existing record: a SaveSystemError is taken to mean
    // that none is registered yet. Other exceptions leave the installation. Registering without
    // this test would not keep to the rule of one registration per run.
    try {
        dataContainer.GetData<Record>();
    } catch (const SaveSystem::SaveSystemError&) {
        dataContainer.RegisterSaveable<Record>();
    }
}

}  // namespace

void QuestModuleInstaller::InstallBindings(Engine::DiContainer& container) {
    InstallAchievements(container);
    InstallDailyQuests(container);
    InstallRewardPayment(container);
    InstallCommon(container);
}

void QuestModuleInstaller::InstallAchievements(Engine::DiContainer& container) {
    container.Bind<AchievementDataProvider>().AsSingle();
    container.Bind<IAchievementsService>().To<AchievementsService>().AsSingle();
    container.Bind<AchievementProgressCounter>().AsTransient();
    // The path and group constants are plain character pointers, so they are wrapped to reach the
    // pool as std::string values. The number between them is the count of rows made up front, 15
    // here and 10 for the daily pool.
    container.Bind<AchievementItemMemoryPool>().AsSingle().WithArguments(
        std::string(AchievementItemTemplate), AchievementItemsUpFront, std::string(PoolGroup));
    container.Bind<AchievementsWindow>().FromComponentInHierarchy(true).AsSingle();
    // IClaimCommand is bound a second time for daily quests. The condition on the receiving class
    // keeps the two apart: an AchievementItem gets this command and a DailyQuestItem gets the
    // other. A new kind of row needs its own conditional binding.
    container.Bind<IClaimCommand>()
        .To<ClaimAchievementRewardCommand>()
        .AsSingle()
        .WhenInjectedInto<AchievementItem>();
}

void QuestModuleInstaller::InstallDailyQuests(Engine::DiContainer& container) {
    container.Bind<DailyQuestsDataProvider>().AsSingle();
    container.Bind<IDailyQuestService>().To<DailyQuestService>().AsSingle();
    container.Bind<DailyQuestProgressCounter>().AsTransient();
    // Sharing one instance is not needed: the provider holds nothing but references to the
    // configuration and the random generator, and each draw builds its own result map.
    container.Bind<DailyTaskDataProvider>().AsTransient();
    container.Bind<DailyQuestItemMemoryPool>().AsSingle().WithArguments(
        std::string(DailyItemTemplate), DailyItemsUpFront, std::string(PoolGroup));
    container.Bind<IClaimCommand>()
        .To<ClaimDailyQuestRewardCommand>()
        .AsSingle()
        .WhenInjectedInto<DailyQuestItem>();
    container.Bind<IClaimExtraRewardCommand>()
        .To<ClaimExtraRewardCommand>()
        .AsSingle()
        .WhenInjectedInto<DailyQuestWindow>();
    container.Bind<DailyQuestWindow>().FromComponentInHierarchy(true).AsSingle();
}

// These four are bound under their own types with no interface in front, so a consumer has to ask
// for the exact class.
void QuestModuleInstaller::InstallRewardPayment(Engine::DiContainer& container) {
    container.Bind<CurrencyContentMapper>().AsSingle();
    container.Bind<CurrencyMappersContainer>().AsSingle();
    container.Bind<GoldCurrencyMapper>().AsSingle();
    container.Bind<KeysCurrencyMapper>().AsSingle();
}

void QuestModuleInstaller::InstallCommon(Engine::DiContainer& container) {
    container.Bind<IEventsLogger>().To<EventsLogger>().AsSingle();
    // One broadcaster answers for its own type and for the tick and dispose interfaces. Bound
    // under its own type alone, it could not be found by code that asks for those interfaces.
    container
        .BindInterfacesAndSelfTo<Common::FrameEventsBroadcaster, Engine::ITickable,
                                 Engine::ILateTickable, Engine::IFixedTickable,
                                 Engine::IDisposable>()
        .AsSingle();
    // The progress counters keep a reference to this command, so it is bound as a single object,
    // and also as IDisposable so that it can be reached for disposal.
    container.BindInterfacesAndSelfTo<ShowNotificationCommand, Engine::IDisposable>().AsSingle();
    container.Bind<QuestNotificationView>().FromComponentInHierarchy(true).AsSingle();
    // The test sees only bindings made so far, so a host that supplies its own clock must bind it
    // before this installer runs.
    if (!container.HasBinding<IUtcClock>())
        container.Bind<IUtcClock>().To<SystemUtcClock>().AsSingle();
    // Resolved right away, unlike everything above, because the records must be registered before
    // a provider such as DailyQuestsDataProvider asks for them.
    auto& dataContainer = container.Resolve<SaveSystem::DataContainer>();
    RegisterOnce<Scripts::Data::AchievementsData>(dataContainer);
    RegisterOnce<Scripts::Data::DailyQuestData>(dataContainer);
}

}  // namespace TorvaneCommon::Quest
