#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "library/common/MaskableProgress.h"

namespace Quests::Config {
class RewardData;
}

namespace TorvaneCommon::Quest {

/// The daily window's bonus panel: how many of today's quests are complete, the bonus they
/// earn, and its claim button once all are.
class ExtraRewardContainer : public Engine::Component {
  public:
    Engine::Handle<Engine::Button> _claimButton;
    Engine::Handle<Engine::Text> _rewardText;
    Engine::Handle<Common::MaskableProgress> _progressBar;
    Engine::Handle<Common::MaskableProgress> _disabledProgressBar;
    Engine::Handle<Engine::GameObject> _checkMark;
    Engine::Handle<Engine::GameObject> _disabledCoins;
    Engine::Handle<Engine::GameObject> _enabledCoins;
    Engine::Handle<Engine::GameObject> _enabledHeader;
    Engine::Handle<Engine::GameObject> _disabledHeader;
    Engine::Handle<Engine::Text> _disabledRewardText;
    Engine::Handle<Engine::GameObject> _disabledClaimButton;
    Engine::Handle<Engine::GameObject> _disabledBackground;

    /// The fields designer files may set.
    static void DescribeFields(auto& fields) {
        fields.Field("_claimButton", &ExtraRewardContainer::_claimButton);
        fields.Field("_rewardText", &ExtraRewardContainer::_rewardText);
        fields.Field("_progressBar", &ExtraRewardContainer::_progressBar);
        fields.Field("_disabledProgressBar", &ExtraRewardContainer::_disabledProgressBar);
        fields.Field("_checkMark", &ExtraRewardContainer::_checkMark);
        fields.Field("_disabledCoins", &ExtraRewardContainer::_disabledCoins);
        fields.Field("_enabledCoins", &ExtraRewardContainer::_enabledCoins);
        fields.Field("_enabledHeader", &ExtraRewardContainer::_enabledHeader);
        fields.Field("_disabledHeader", &ExtraRewardContainer::_disabledHeader);
        fields.Field("_disabledRewardText", &ExtraRewardContainer::_disabledRewardText);
        fields.Field("_disabledClaimButton", &ExtraRewardContainer::_disabledClaimButton);
        fields.Field("_disabledBackground", &ExtraRewardContainer::_disabledBackground);
    }

    /// Raised by a click on the claim button, with the bonus shown.
    Engine::Event<const Quests::Config::RewardData&> ClaimExtraReward;

    /// Shows `reward` for `progress` of `target` quests complete, claimed or not.
    void DrawContainer(std::shared_ptr<const Quests::Config::RewardData> reward,
                       std::int32_t progress, std::int32_t target, bool claimed);
    /// True once the shown bonus is claimed.
    bool IsClaimed() const { return claimed_; }

    /// Listens to the claim button.
    void Awake() override;
    void OnDestroy() override;

  private:
    void SetState(bool claimed);
    void OnClaimClicked();

    std::shared_ptr<const Quests::Config::RewardData> reward_;
    std::int32_t progress_ = 0;
    std::int32_t target_ = 0;
    bool claimed_ = false;
    Engine::Subscription claimClicks_;
};

}  // namespace TorvaneCommon::Quest
