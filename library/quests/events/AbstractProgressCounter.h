#pragma once
#include <cstdint>

namespace Quests::Config {
class TaskData;
}

namespace TorvaneCommon::Quest {

class ShowNotificationCommand;

/// Advances one kind of task (achievements or daily quests) and asks for a notification when a
/// goal is reached.
class AbstractProgressCounter {
  public:
    virtual ~AbstractProgressCounter() = default;

    /// Advances `task` by 1.
    void UpdateValue(const Quests::Config::TaskData& task) { IncrementValue(task, 1); }
    /// Advances `task` by `value`.
    void UpdateOnValue(const Quests::Config::TaskData& task, std::int32_t value) {
        IncrementValue(task, value);
    }
    /// Adds `value` to the task's progress, or sets it to `value` when its trigger rewrites.
    virtual void IncrementValue(const Quests::Config::TaskData& task, std::int32_t value) = 0;

  protected:
    /// `notifications` outlives the counter.
    explicit AbstractProgressCounter(ShowNotificationCommand& notifications)
        : _showNotificationCommand(notifications) {}

    /// The progress after an event of `value`: `value` itself when the trigger rewrites, the
    /// sum otherwise.
    static std::int32_t Advanced(const Quests::Config::TaskData& task, std::int32_t old,
                                 std::int32_t value);

    ShowNotificationCommand& _showNotificationCommand;
};

}  // namespace TorvaneCommon::Quest
