#pragma once
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace TorvaneCommon::Quest {
class IAchievementsService;
class IDailyQuestService;
}  // namespace TorvaneCommon::Quest

namespace Larkspindle::Showcase {

/// Starts the quest services once the showcase's context is bound and ends them with it, as a
/// host game does.
class ShowcaseQuestHost final : public Engine::IInitializable, public Engine::IDisposable {
  public:
    /// Both outlive the host.
    ShowcaseQuestHost(TorvaneCommon::Quest::IAchievementsService& achievements,
                      TorvaneCommon::Quest::IDailyQuestService& dailyQuests)
        : achievements_(achievements), dailyQuests_(dailyQuests) {}

    void Initialize() override;
    void Dispose() override;

  private:
    TorvaneCommon::Quest::IAchievementsService& achievements_;
    TorvaneCommon::Quest::IDailyQuestService& dailyQuests_;
};

}  // namespace Larkspindle::Showcase
