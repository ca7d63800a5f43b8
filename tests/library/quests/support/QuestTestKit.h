#pragma once
// Designer data made in code and a scene with the quest module bound, shared by the quest tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/RegisterAnimationTypes.h"
#include "engine/core/Runtime.h"
#include "engine/di/ContextKernel.h"
#include "engine/di/DiContainer.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/platform/Platform.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/routines/CoroutineScheduler.h"
#include "engine/threading/MainThreadQueue.h"
#include "engine/ui/AddUiModules.h"
#include "engine/ui/RectTransform.h"
#include "library/common/DateTimeExtensions.h"
#include "library/common/RegisterCommonTypes.h"
#include "library/profile/BaseUserProfileModel.h"
#include "library/profile/UserProfileInstaller.h"
#include "library/quests/config/AchievementsConfig.h"
#include "library/quests/config/DailyQuestsConfig.h"
#include "library/quests/installers/QuestModuleInstaller.h"
#include "library/quests/installers/QuestSettingsInstaller.h"
#include "library/quests/installers/RegisterQuestTypes.h"
#include "library/quests/time/IUtcClock.h"
#include "library/save/DataContainer.h"
#include "library/save/SaveSystemInstaller.h"
#include "tests/engine/support/TempFolder.h"

namespace QuestTests {

using Quests::Config::AchievementsConfig;
using Quests::Config::CategoryData;
using Quests::Config::DailyQuestsConfig;
using Quests::Config::EventType;
using Quests::Config::RewardData;
using Quests::Config::TaskData;

inline constexpr double FrameSeconds = 1.0 / 60.0;

/// A clock that stands still until a test moves it.
class ManualClock final : public TorvaneCommon::Quest::IUtcClock {
  public:
    std::int64_t seconds = 1'700'000'000;
    TorvaneCommon::Common::DateTimeExtensions::DateTime UtcNow() const override {
        return TorvaneCommon::Common::DateTimeExtensions::FromUnixTime(seconds);
    }
};

inline std::shared_ptr<RewardData> Reward(std::string type, std::int32_t amount) {
    auto reward = std::make_shared<RewardData>();
    reward->Type = std::move(type);
    reward->Amount = amount;
    return reward;
}

/// A task of `eventType` with one stage per target, each paying "coins" of 10 × (stage + 1),
/// described as "Reach {0}"; the helpers below change it.
inline std::shared_ptr<TaskData> Task(std::int32_t id, std::vector<std::int32_t> targets = {3},
                                      EventType eventType = EventType::TestType) {
    auto task = std::make_shared<TaskData>();
    task->Id = id;
    task->SetName("Task " + std::to_string(id));
    task->MetaData = std::make_shared<Quests::Config::MetaData>();
    task->MetaData->Name = "Task " + std::to_string(id);
    task->MetaData->Description = "Reach {0}";
    task->TriggerData = std::make_shared<Quests::Config::TriggerData>();
    task->TriggerData->EventType = eventType;
    for (std::size_t stage = 0; stage < targets.size(); ++stage) {
        auto condition = std::make_shared<Quests::Config::ConditionData>();
        condition->Value = targets[stage];
        task->ConditionData.push_back(condition);
        task->RewardData.push_back(Reward("coins", 10 * static_cast<int>(stage + 1)));
    }
    return task;
}

/// `task`, its trigger setting the progress to each event's value.
inline std::shared_ptr<TaskData> Rewriting(std::shared_ptr<TaskData> task) {
    task->TriggerData->Rewrite = true;
    return task;
}

/// `task`, advanced by events with one of `parameters`.
inline std::shared_ptr<TaskData> Listing(std::shared_ptr<TaskData> task,
                                         std::vector<std::int32_t> parameters) {
    task->TriggerData->Parameters = std::move(parameters);
    return task;
}

/// `task`, paying `rewards` stage by stage.
inline std::shared_ptr<TaskData> Paying(std::shared_ptr<TaskData> task,
                                        std::vector<std::shared_ptr<RewardData>> rewards) {
    task->RewardData = std::move(rewards);
    return task;
}

inline std::shared_ptr<CategoryData> Category(
    std::int32_t size, std::vector<std::pair<std::shared_ptr<TaskData>, std::int32_t>> items) {
    auto category = std::make_shared<CategoryData>();
    category->Size = size;
    for (auto& [task, weight] : items) category->Items.push_back({weight, task});
    return category;
}

inline std::shared_ptr<AchievementsConfig> Achievements(
    std::vector<std::shared_ptr<TaskData>> tasks) {
    auto config = std::make_shared<AchievementsConfig>();
    config->TasksData = std::move(tasks);
    return config;
}

inline std::shared_ptr<DailyQuestsConfig> Daily(
    std::vector<std::shared_ptr<CategoryData>> categories,
    std::vector<std::shared_ptr<RewardData>> extra = {Reward("coins", 100)},
    std::int32_t refreshInterval = 86400) {
    auto config = std::make_shared<DailyQuestsConfig>();
    config->RefreshInterval = refreshInterval;
    config->Categories = std::move(categories);
    config->ExtraReward = std::move(extra);
    return config;
}

/// Exposes which container a kernel drives, so a test can let go of its container first.
struct TestKernel : Engine::ContextKernel {
    using ContextKernel::ContextKernel;
    using ContextKernel::Drive;
};

/// A runtime over the shipped assets (for the window and row templates), a scene holding the
/// quest windows and the notification, and a context with the save container, the profile, a
/// manual clock and the quest module over configurations the test makes.
class QuestScene : public ::testing::Test {
  protected:
    QuestScene() {
        auto& queue = runtime.AddModule(std::make_unique<Engine::MainThreadQueue>());
        Engine::ApplicationSettings settings;
        settings.dataFolder = data.Path();
        settings.headless = true;
        runtime.AddModule(std::make_unique<Engine::ApplicationInfo>(
            settings, runtime.GetLog(), queue, *Engine::CreatePlatform()));
        resources = &runtime.AddModule(
            std::make_unique<Engine::Resources>(runtime, LARKSPINDLE_ASSETS_DIR));
        Engine::RegisterAnimationTypes(resources->GetTypeRegistry());
        TorvaneCommon::Common::RegisterCommonTypes(resources->GetTypeRegistry());
        TorvaneCommon::Quest::RegisterQuestTypes(resources->GetTypeRegistry());
        runtime.AddModule(std::make_unique<Engine::CoroutineScheduler>(runtime));
        runtime.AddModule(std::make_unique<Engine::Random>(11));
        Engine::AddUiModules(runtime);
        runtime.GetScreen().width = 540;
        runtime.GetScreen().height = 960;
    }
    ~QuestScene() override {
        // The context goes first, while the scene's objects still stand, as a scene context
        // goes before its scene's objects.
        if (container) container->Dispose();
        if (TestKernel* driver = kernel.Get()) driver->Drive(nullptr);
        container.reset();
    }

    /// Places the windows and the notification, then binds everything over `achievements`
    /// and `daily` and starts the context.
    void Install(std::shared_ptr<AchievementsConfig> achievements,
                 std::shared_ptr<DailyQuestsConfig> daily) {
        for (const char* path : {"Quests/UI/AchievementsWindow", "Quests/UI/DailyQuestWindow",
                                 "Quests/UI/QuestNotification"}) {
            Engine::InstantiateOptions options;
            options.scene = &scene;
            resources->Instantiate(*resources->LoadTemplate(path), options);
        }
        container = std::make_unique<Engine::DiContainer>(runtime, &scene);
        container->Install<TorvaneCommon::SaveSystem::SaveSystemInstaller>();
        container->Install<TorvaneCommon::UserProfile::UserProfileInstaller>();
        container->Bind<TorvaneCommon::Quest::IUtcClock>().FromInstance(clock).AsSingle();
        settings = std::make_shared<TorvaneCommon::Quest::QuestSettingsInstaller>();
        settings->AchievementsConfig = std::move(achievements);
        settings->DailyQuestsConfig = std::move(daily);
        container->Install(*settings);
        container->Install<TorvaneCommon::Quest::QuestModuleInstaller>();
        for (Engine::GameObject* root : scene.GetRootGameObjects()) container->Inject(*root);
        container->FinishInstall();
        kernel = &scene.CreateGameObject("Kernel").AddComponent<TestKernel>(*container);
        Frames(1);
    }

    /// A finger's tap on the middle of `target`'s rectangle, delivered in one frame.
    void Tap(const Engine::Component& target) {
        const auto* rect = dynamic_cast<const Engine::RectTransform*>(&target.GetTransform());
        ASSERT_NE(rect, nullptr) << target.GetGameObject().GetName() << " is not on the canvas";
        ASSERT_TRUE(target.GetGameObject().IsActiveInHierarchy())
            << target.GetGameObject().GetName() << " is hidden";
        const Engine::Rect area = rect->GetWorldRect();
        const Engine::Vector2 middle{area.x + area.width / 2, area.y + area.height / 2};
        auto& input = runtime.GetModule<Engine::InputSystem>();
        input.Enqueue({0, Engine::PointerSample::Phase::Down, middle});
        input.Enqueue({0, Engine::PointerSample::Phase::Up, middle});
        Frames(1);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.RunFrame(FrameSeconds);
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / FrameSeconds + 0.5)); }

    template <class T>
    T& Get() {
        return container->Resolve<T>();
    }
    /// A new T made with the context's services (for objects bound only for some injectees).
    template <class T>
    T& Make() {
        return container->Instantiate<T>();
    }
    TorvaneCommon::SaveSystem::DataContainer& Saves() {
        return Get<TorvaneCommon::SaveSystem::DataContainer>();
    }
    TorvaneCommon::UserProfile::BaseUserProfileModel& Profile() {
        return Get<TorvaneCommon::UserProfile::BaseUserProfileModel>();
    }

    EngineTests::TempFolder data;
    Engine::Runtime runtime;
    Engine::Resources* resources = nullptr;
    Engine::Scene& scene = runtime.CreateScene("Quests");
    ManualClock clock;
    std::shared_ptr<TorvaneCommon::Quest::QuestSettingsInstaller> settings;
    std::unique_ptr<Engine::DiContainer> container;
    Engine::Handle<TestKernel> kernel;
};

}  // namespace QuestTests
