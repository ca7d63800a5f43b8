#pragma once
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/di/IDisposable.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/Task.h"
#include "library/quests/notifications/NotificationData.h"

namespace Engine {
class CoroutineScheduler;
}

namespace TorvaneCommon::Quest {

class QuestNotificationView;

/// Queues the notifications of reached goals and plays them on the view one after another.
/// Each task is announced at most once per kind for the life of this command (the lists of
/// announced ids are kept in memory only).
class ShowNotificationCommand : public Engine::IDisposable {
  public:
    /// `view` and `scheduler` outlive the command.
    ShowNotificationCommand(QuestNotificationView& view, Engine::CoroutineScheduler& scheduler);

    /// Queues a notification of `task` reaching `stage`, unless this task was already announced
    /// for `type`; starts playing the queue when it is not playing.
    void ShowNotification(NotificationType type, const Quests::Config::TaskData& task,
                          std::int32_t stage);
    /// True while the queue is being played.
    bool IsPlaying() const { return playing_.IsRunning(); }
    /// Notifications waiting for their turn (the one on screen not counted).
    std::size_t CountQueued() const { return queue_.size(); }

    /// Stops playing: the routine must not outlive the command.
    void Dispose() override;

  private:
    Engine::Task<> PlayQueue();

    QuestNotificationView& view_;
    Engine::CoroutineScheduler& scheduler_;
    std::deque<NotificationData> queue_;
    std::vector<std::int32_t> achievementIds_;
    std::vector<std::int32_t> dailyIds_;
    Engine::RoutineHandle playing_;
};

}  // namespace TorvaneCommon::Quest
