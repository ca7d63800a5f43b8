/*
 * Turns requests to announce a goal into pop-ups that play one at a time. ShowNotification filters
 * out repeats, appends to the queue and starts PlayQueue if it is idle; PlayQueue then drains the
 * queue through the view.
 */
#include "library/quests/notifications/ShowNotificationCommand.h"

#include <algorithm>

#include "engine/routines/CoroutineScheduler.h"
#include "library/quests/config/TaskData.h"
#include "library/quests/notifications/QuestNotificationView.h"

namespace TorvaneCommon::Quest {

ShowNotificationCommand::ShowNotificationCommand(QuestNotificationView& view,
                                                 Engine::CoroutineScheduler& scheduler)
    : view_(view), scheduler_(scheduler) {}

void ShowNotificationCommand::ShowNotification(NotificationType type,
                                               const Quests::Config::TaskData& task,
                                               std::int32_t stage) {
    std::vector<std::int32_t>& announced =
        type == NotificationType::Achievement ? achievementIds_ : dailyIds_;
    // The stage plays no part in this check: once task 7 was announced as an achievement at stage
    // 0, its stage 1 is dropped, while a daily notification with id 7 still passes.
    if (std::ranges::find(announced, task.Id) != announced.end()) return;
    announced.push_back(task.Id);
    // Only the task's address is queued, so the task must live until its pop-up has played.
    queue_.push_back({&task, type, stage});
    // Tied to the view: a view that goes away (its scene unloading) takes the routine along.
    if (!playing_.IsRunning()) playing_ = scheduler_.StartRoutine(view_, PlayQueue());
}

Engine::Task<> ShowNotificationCommand::PlayQueue() {
    // Tested again after each pop-up, so entries added meanwhile are played by this same routine.
    while (!queue_.empty()) {
        // Copied, because pop_front destroys the queued entry before Show uses its values.
        const NotificationData next = queue_.front();
        queue_.pop_front();
        co_await view_.Show(next.Type, *next.Data, next.Stage);
    }
}

void ShowNotificationCommand::Dispose() {
    scheduler_.StopRoutine(playing_);
}

}  // namespace TorvaneCommon::Quest
