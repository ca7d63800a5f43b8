#pragma once
#include <cstdint>
#include <limits>

#include "engine/events/Event.h"
#include "library/quests/daily/DailyQuestWindowData.h"
#include "library/quests/daily/IDailyQuestService.h"

namespace Engine {
class Log;
class Runtime;
}  // namespace Engine

namespace Quests::Config {
class DailyQuestsConfig;
}

namespace TorvaneCommon::Common {
class FrameEventsBroadcaster;
}

namespace TorvaneCommon::SaveSystem {
class DataContainer;
}

namespace TorvaneCommon::Quest {

class DailyQuestWindow;
class DailyTaskDataProvider;
class IUtcClock;

/// Keeps the daily quests drawn on schedule (a new draw every `RefreshInterval` seconds,
/// counted from the last draw) and fills the daily window.
class DailyQuestService final : public IDailyQuestService {
  public:
    /// Everything outlives the service; the container holds `DailyQuestData`.
    DailyQuestService(DailyTaskDataProvider& taskDataProvider,
                      Quests::Config::DailyQuestsConfig& config,
                      Common::FrameEventsBroadcaster& broadcaster, DailyQuestWindow& window,
                      SaveSystem::DataContainer& dataContainer, IUtcClock& clock,
                      Engine::Runtime& runtime);

    /// Starts checking the schedule on every frame tick and answers the window's refresh
    /// requests.
    void Initialize() override;
    /// Stops both.
    void Dispose() override;
    /// Shows the window with today's quests.
    void ShowWindow() override;

    /// Draws today's quests now: the bonus becomes claimable again, the next draw is due one
    /// interval from now, the current quests become the archive and the draw the current ones;
    /// an open window is redrawn. When the draw fails the record is left as it was and the
    /// failure goes to the caller.
    void RefreshQuests();
    /// What the window shows for the current record; fails when a current quest's task is no
    /// longer in the configuration.
    DailyQuestWindowData CollectDataFromWindow() const;

  private:
    void OnTick();

    DailyTaskDataProvider& _dailyTaskDataProvider;
    Quests::Config::DailyQuestsConfig& _dailyQuestsConfig;
    Common::FrameEventsBroadcaster& _frameEventsBroadcaster;
    DailyQuestWindow& _dailyQuestWindow;
    SaveSystem::DataContainer& _dataContainer;
    IUtcClock& clock_;
    Engine::Log& log_;
    Engine::Subscription tick_;
    Engine::Subscription refreshRequests_;
    // After a failed scheduled draw, the moment of the next attempt (kept in memory only, so a
    // corrected configuration draws at once on the next launch).
    std::int32_t retryAt_ = std::numeric_limits<std::int32_t>::min();
};

}  // namespace TorvaneCommon::Quest
