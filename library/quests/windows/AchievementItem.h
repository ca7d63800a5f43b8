#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "library/common/MaskableProgress.h"
#include "library/quests/records/AchievementData.h"

namespace Quests::Config {
class AchievementsConfig;
class TaskData;
}  // namespace Quests::Config

namespace TorvaneCommon::Quest {

class AchievementDataProvider;
class IClaimCommand;
class IEventsLogger;

/// One row of the achievements window: the current stage's goal, its progress and reward, and
/// a claim button once the target is reached; "Completed" once every stage is claimed.
class AchievementItem : public Engine::Component {
  public:
    Engine::Handle<Engine::Text> _description;
    Engine::Handle<Common::MaskableProgress> _progressBar;
    Engine::Handle<Engine::GameObject> _completeAchievementRoot;
    Engine::Handle<Engine::Text> _rewardText;
    Engine::Handle<Engine::Button> _claimButton;
    Engine::Handle<Engine::GameObject> _disabledClaimButton;
    Engine::Handle<Common::MaskableProgress> _disabledProgressBar;
    Engine::Handle<Engine::GameObject> _disabledCoinIcon;
    Engine::Handle<Engine::GameObject> _disabledBackground;
    Engine::Handle<Engine::GameObject> _coinIcon;

    /// The fields designer files may set.
    static void DescribeFields(auto& fields) {
        fields.Field("_description", &AchievementItem::_description);
        fields.Field("_progressBar", &AchievementItem::_progressBar);
        fields.Field("_completeAchievementRoot", &AchievementItem::_completeAchievementRoot);
        fields.Field("_rewardText", &AchievementItem::_rewardText);
        fields.Field("_claimButton", &AchievementItem::_claimButton);
        fields.Field("_disabledClaimButton", &AchievementItem::_disabledClaimButton);
        fields.Field("_disabledProgressBar", &AchievementItem::_disabledProgressBar);
        fields.Field("_disabledCoinIcon", &AchievementItem::_disabledCoinIcon);
        fields.Field("_disabledBackground", &AchievementItem::_disabledBackground);
        fields.Field("_coinIcon", &AchievementItem::_coinIcon);
    }

    /// Injection; everything outlives the item.
    void Construct(IClaimCommand& claimCommand, IEventsLogger& eventsLogger,
                   AchievementDataProvider& achievements,
                   Quests::Config::AchievementsConfig& config);

    /// Shows `task` as `record` has it. `task` outlives the item's showing.
    void Draw(const Scripts::Data::AchievementData& record, const Quests::Config::TaskData& task);

    /// The record shown.
    const Scripts::Data::AchievementData& GetData() const { return _achievementData; }
    /// The task shown, or nullptr before the first Draw.
    const Quests::Config::TaskData* GetTask() const { return _taskData; }

    /// Listens to the claim button.
    void Awake() override;
    void OnDestroy() override;

  private:
    bool IsComplete() const;
    void SetLook(bool disabled);
    void DrawProgress();
    void DrawButtons();
    void OnClaimClicked();

    Scripts::Data::AchievementData _achievementData;
    const Quests::Config::TaskData* _taskData = nullptr;
    IClaimCommand* _claimCommand = nullptr;
    IEventsLogger* _eventsLogger = nullptr;
    AchievementDataProvider* achievements_ = nullptr;
    Quests::Config::AchievementsConfig* config_ = nullptr;
    Engine::Subscription claimClicks_;
};

}  // namespace TorvaneCommon::Quest
