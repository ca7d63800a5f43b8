/*
 * Draws the bonus panel and raises an event when the bonus is claimed. DrawContainer stores the
 * reward and the counts, then SetState picks the enabled or disabled set of objects from them; a
 * click reuses SetState to switch the panel to claimed without new data.
 */
#include "library/quests/windows/ExtraRewardContainer.h"

#include <fmt/format.h>

#include "library/quests/config/RewardData.h"
#include "library/quests/windows/CurrencyIcon.h"
#include "library/quests/windows/ViewToggles.h"

namespace TorvaneCommon::Quest {

using ViewToggles::SetShown;

void ExtraRewardContainer::Awake() {
    if (Engine::Button* claim = _claimButton.Get())
        claimClicks_ = claim->onClick.Subscribe([this] { OnClaimClicked(); });
}

void ExtraRewardContainer::OnDestroy() {
    claimClicks_.Reset();
}

void ExtraRewardContainer::DrawContainer(std::shared_ptr<const Quests::Config::RewardData> reward,
                                         std::int32_t progress, std::int32_t target, bool claimed) {
    reward_ = std::move(reward);
    progress_ = progress;
    target_ = target;
    // With no reward both labels are blanked, so an earlier amount does not linger.
    const std::string amount = reward_ ? fmt::format("{}", reward_->Amount) : std::string();
    ViewToggles::SetText(_rewardText, amount);
    ViewToggles::SetText(_disabledRewardText, amount);
    if (reward_) CurrencyIcon::ShowOn(reward_->Type, _enabledCoins, _disabledCoins);
    ViewToggles::DrawCount(_progressBar, progress, target);
    ViewToggles::DrawCount(_disabledProgressBar, progress, target);
    SetState(claimed);
}

void ExtraRewardContainer::SetState(bool claimed) {
    claimed_ = claimed;
    SetShown({&_disabledBackground, &_checkMark, &_disabledCoins, &_disabledHeader}, claimed);
    SetShown(_disabledProgressBar, claimed);
    if (Engine::Text* text = _disabledRewardText.Get()) text->GetGameObject().SetActive(claimed);
    SetShown({&_enabledCoins, &_enabledHeader}, !claimed);
    SetShown(_progressBar, !claimed);
    if (Engine::Text* text = _rewardText.Get()) text->GetGameObject().SetActive(!claimed);
    // At 2 of 3 the disabled button shows, at 3 of 3 the claim button, and once claimed neither.
    // SetState reads the stored counts, so they must be set before it is called.
    const bool complete = !claimed && progress_ >= target_;
    SetShown(_claimButton, complete);
    SetShown({&_disabledClaimButton}, !claimed && !complete);
}

void ExtraRewardContainer::OnClaimClicked() {
    if (!reward_ || claimed_) return;
    // Listeners run before the panel turns claimed, so IsClaimed is still false inside them.
    ClaimExtraReward.Invoke(*reward_);
    SetState(true);
}

}  // namespace TorvaneCommon::Quest
