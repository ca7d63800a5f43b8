#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "library/common/MaskableProgress.h"
#include "library/quests/daily/QuestItemData.h"

namespace Quests::Config {
class DailyQuestsConfig;
}

namespace TorvaneCommon::Quest {

class IClaimCommand;

/// One row of the daily window: the quest's goal, its progress (drawn past full when beyond
/// the target) and reward, a claim button once complete and a check mark once claimed.
class DailyQuestItem : public Engine::Component {
  public:
    Engine::Handle<Engine::Text> _description;
    Engine::Handle<Common::MaskableProgress> _progressBar;
    Engine::Handle<Engine::Text> _rewardText;
    Engine::Handle<Engine::Button> _claimButton;
    Engine::Handle<Engine::GameObject> _checkRoot;
    Engine::Handle<Common::MaskableProgress> _disabledProgressBar;
    Engine::Handle<Engine::GameObject> _disabledClaimButton;
    Engine::Handle<Engine::GameObject> _enabledCoinIcon;
    Engine::Handle<Engine::GameObject> _disabledCoinIcon;
    Engine::Handle<Engine::GameObject> _disabledBackground;

    /// The fields designer files may set.
    static void DescribeFields(auto& fields) {
        fields.Field("_description", &DailyQuestItem::_description);
        fields.Field("_progressBar", &DailyQuestItem::_progressBar);
        fields.Field("_rewardText", &DailyQuestItem::_rewardText);
        fields.Field("_claimButton", &DailyQuestItem::_claimButton);
        fields.Field("_checkRoot", &DailyQuestItem::_checkRoot);
        fields.Field("_disabledProgressBar", &DailyQuestItem::_disabledProgressBar);
        fields.Field("_disabledClaimButton", &DailyQuestItem::_disabledClaimButton);
        fields.Field("_enabledCoinIcon", &DailyQuestItem::_enabledCoinIcon);
        fields.Field("_disabledCoinIcon", &DailyQuestItem::_disabledCoinIcon);
        fields.Field("_disabledBackground", &DailyQuestItem::_disabledBackground);
    }

    /// Injection; both outlive the item.
    void Construct(IClaimCommand& claimCommand, Quests::Config::DailyQuestsConfig& config);

    /// Shows `item`.
    void Draw(const QuestItemData& item);
    /// The quest shown.
    const QuestItemData& GetData() const { return _questItemData; }

    /// Listens to the claim button.
    void Awake() override;
    void OnDestroy() override;

  private:
    void SetLook(bool claimed);
    void DrawButtons(bool claimed);
    void OnClaimClicked();

    QuestItemData _questItemData;
    IClaimCommand* _claimCommand = nullptr;
    Quests::Config::DailyQuestsConfig* _dailyQuestsConfig = nullptr;
    Engine::Subscription claimClicks_;
};

}  // namespace TorvaneCommon::Quest
