#pragma once
#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/routines/Task.h"
#include "engine/ui/Text.h"
#include "library/quests/notifications/NotificationType.h"

namespace Quests::Config {
class TaskData;
}

namespace TorvaneCommon::Quest {

/// The pop-up that announces a reached goal: a header, the goal's description and an icon of
/// its kind, brought on and off screen by its animator's "Appear" state.
class QuestNotificationView : public Engine::Component {
  public:
    Engine::Handle<Engine::Text> _description;
    Engine::Handle<Engine::Animator> _animator;
    Engine::Handle<Engine::Text> _header;
    Engine::Handle<Engine::GameObject> _dailyIcon;
    Engine::Handle<Engine::GameObject> _achievementIcon;

    /// The fields designer files may set.
    static void DescribeFields(auto& fields) {
        fields.Field("_description", &QuestNotificationView::_description);
        fields.Field("_animator", &QuestNotificationView::_animator);
        fields.Field("_header", &QuestNotificationView::_header);
        fields.Field("_dailyIcon", &QuestNotificationView::_dailyIcon);
        fields.Field("_achievementIcon", &QuestNotificationView::_achievementIcon);
    }

    /// Fills the pop-up for `task` reaching `stage` ("ACHIEVEMENT UNLOCKED" or "MISSION
    /// UNLOCKED", the description with the stage's target), plays "Appear" to its end, then
    /// "Empty". The task outlives the wait.
    Engine::Task<> Show(NotificationType type, const Quests::Config::TaskData& task,
                        std::int32_t stage);
};

}  // namespace TorvaneCommon::Quest
