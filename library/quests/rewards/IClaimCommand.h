#pragma once

namespace Engine {
class Transform;
}

namespace Quests::Config {
class TaskData;
}

namespace TorvaneCommon::Quest {

/// Claims a task's reward from a window item.
class IClaimCommand {
  public:
    virtual ~IClaimCommand() = default;
    /// Claims `task`'s due reward. `from` and `to` are where a reward would fly from and to on
    /// screen (the items pass their coin icon for both); they are not used yet.
    virtual void Execute(const Quests::Config::TaskData& task, Engine::Transform& from,
                         Engine::Transform& to) = 0;
};

}  // namespace TorvaneCommon::Quest
