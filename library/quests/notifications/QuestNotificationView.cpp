/*
 * Fills in one notification pop-up and plays it. Show sets the icons and texts first, then waits
 * as a coroutine for the animation to end, so a caller that awaits it can play several in turn
 * without overlap.
 */
#include "library/quests/notifications/QuestNotificationView.h"

#include "library/common/ViewExtensions.h"
#include "library/quests/config/TaskData.h"

namespace TorvaneCommon::Quest {

namespace {

void SetShown(const Engine::Handle<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* target = object.Get()) target->SetActive(shown);
}

}  // namespace

Engine::Task<> QuestNotificationView::Show(NotificationType type,
                                           const Quests::Config::TaskData& task,
                                           std::int32_t stage) {
    // Every type other than Achievement gets the daily icon and the mission header.
    const bool achievement = type == NotificationType::Achievement;
    SetShown(_achievementIcon, achievement);
    SetShown(_dailyIcon, !achievement);
    if (Engine::Text* header = _header.Get())
        header->text = achievement ? "ACHIEVEMENT UNLOCKED" : "MISSION UNLOCKED";
    if (Engine::Text* description = _description.Get())
        description->text = task.DescriptionOf(stage);
    // Held by handle: the view may go with its scene while the pop-up plays.
    const Engine::Handle<Engine::Animator> animator = _animator;
    // Without an animator the coroutine ends here, with the texts already set and nothing to wait
    // for.
    if (!animator) co_return;
    co_await Common::ViewExtensions::PlayAwaitable(*animator, "Appear");
    // Looked up again because the animator may have been destroyed during the wait.
    if (Engine::Animator* still = animator.Get()) still->Play("Empty");
}

}  // namespace TorvaneCommon::Quest
