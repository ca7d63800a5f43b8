/*
 * Runs the daily quest cycle from two triggers: the frame tick, which draws once the saved time is
 * reached, and the window's refresh request, which draws at once. Both end in RefreshQuests, which
 * replaces the day in the saved record and updates an open window. The window data is rebuilt from
 * the record and the configuration each time, so the service keeps no copy of the quests.
 * Initialize must run before either trigger has an effect.
 */
#include "library/quests/daily/DailyQuestService.h"

#include <algorithm>
#include <exception>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "library/common/FrameEventsBroadcaster.h"
#include "library/quests/config/DailyQuestsConfig.h"
#include "library/quests/daily/DailyTaskDataProvider.h"
#include "library/quests/records/DailyQuestData.h"
#include "library/quests/time/IUtcClock.h"
#include "library/quests/windows/DailyQuestWindow.h"
#include "library/save/DataContainer.h"

namespace TorvaneCommon::Quest {

using Scripts::Data::DailyQuestData;

namespace {

// Unix seconds `interval` after `now`, held at the 32-bit limit instead of wrapping into the
// past (which would draw on every tick).
std::int32_t SecondsAfter(std::int32_t now, std::int32_t interval) {
    // Added in 64 bits, because 2147483000 plus 1000 would overflow 32 bits; the result is then
    // held at 2147483647.
    const std::int64_t later = std::int64_t{now} + interval;
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(later, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

DailyQuestService::DailyQuestService(DailyTaskDataProvider& taskDataProvider,
                                     Quests::Config::DailyQuestsConfig& config,
                                     Common::FrameEventsBroadcaster& broadcaster,
                                     DailyQuestWindow& window,
                                     SaveSystem::DataContainer& dataContainer, IUtcClock& clock,
                                     Engine::Runtime& runtime)
    : _dailyTaskDataProvider(taskDataProvider),
      _dailyQuestsConfig(config),
      _frameEventsBroadcaster(broadcaster),
      _dailyQuestWindow(window),
      _dataContainer(dataContainer),
      clock_(clock),
      log_(runtime.GetLog()) {}

void DailyQuestService::Initialize() {
    // Both callbacks capture this, so their subscriptions are kept in members for Dispose to
    // reset.
    tick_ = _frameEventsBroadcaster.OnTick.Subscribe([this] { OnTick(); });
    refreshRequests_ = _dailyQuestWindow.RefreshQuests.Subscribe([this] { RefreshQuests(); });
}

void DailyQuestService::Dispose() {
    tick_.Reset();
    refreshRequests_.Reset();
}

void DailyQuestService::ShowWindow() {
    _dailyQuestWindow.ShowWithData(CollectDataFromWindow());
}

void DailyQuestService::OnTick() {
    const std::int32_t now = clock_.UnixNow();
    // Two times must have passed: the saved one of the next draw and the in-memory one set by a
    // failed attempt.
    if (now < _dataContainer.GetData<DailyQuestData>().RefreshTime || now < retryAt_) return;
    // A frame tick has nobody to hand a failure to: it is logged and tried again one interval
    // later, as a successful draw would be.
    try {
        RefreshQuests();
    } catch (const std::exception& error) {
        // With an interval of 3600, a failure at 10000 is tried again at 13600. Without this wait,
        // each following tick would attempt the draw and log the error again.
        retryAt_ = SecondsAfter(now, _dailyQuestsConfig.RefreshInterval);
        log_.Error("Daily quests were not drawn: {}", error.what());
    }
}

void DailyQuestService::RefreshQuests() {
    DailyQuestData& data = _dataContainer.GetData<DailyQuestData>();
    const std::int32_t now = clock_.UnixNow();
    // Drawn before anything changes, so a failed draw leaves the day as it was.
    DailyQuestData::Map drawn = _dailyTaskDataProvider.GetTasks(data.ActiveQuests);
    data.GettingExtraReward = false;
    data.RefreshTime = SecondsAfter(now, _dailyQuestsConfig.RefreshInterval);
    // The old quests must move to the archive before the draw takes their place; in the opposite
    // order the new draw would be archived.
    data.ArchiveQuests = std::move(data.ActiveQuests);
    data.ActiveQuests = std::move(drawn);
    // Any successful draw, including one the window asked for, lifts the wait left by a failure.
    retryAt_ = std::numeric_limits<std::int32_t>::min();
    if (_dailyQuestWindow.IsOpened()) _dailyQuestWindow.UpdateWindowData(CollectDataFromWindow());
}

// Joins progress and claim flags from the record with texts, targets and rewards from the
// configuration. Index 0 is used throughout because a daily task has a single stage.
DailyQuestWindowData DailyQuestService::CollectDataFromWindow() const {
    const DailyQuestData& data = _dataContainer.GetData<DailyQuestData>();
    DailyQuestWindowData window;
    window.RefreshTime = data.RefreshTime;
    window.GettingExtraReward = data.GettingExtraReward;
    // A saved step outside the list makes at throw.
    window.ExtraReward =
        _dailyQuestsConfig.ExtraReward.at(static_cast<std::size_t>(data.ExtraRewardStep));
    for (const auto& [questId, quest] : data.ActiveQuests) {
        const Quests::Config::TaskData& task = _dailyQuestsConfig.GetTaskById(questId);
        QuestItemData item;
        item.Name = task.MetaData->Name;
        item.Description = task.DescriptionOf(0);
        item.Reward = task.RewardData.at(0);
        item.Progress = quest.Progress;
        item.Target = task.TargetOf(0);
        item.IsGettingReward = quest.GettingReward;
        item.QuestId = questId;
        // Claimed quests count too, and progress of 12 against a target of 10 counts once.
        if (item.Progress >= item.Target) ++window.CompletedQuests;
        window.QuestItems.push_back(std::move(item));
    }
    return window;
}

}  // namespace TorvaneCommon::Quest
