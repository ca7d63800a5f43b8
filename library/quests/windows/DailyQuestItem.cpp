/*
 * Draws one quest row and turns a click on its claim button into a claim command. Draw keeps a
 * copy of the quest, which the later click reads; claiming sets the flag in that copy and redraws
 * through the same SetLook and DrawButtons pair.
 */
#include "library/quests/windows/DailyQuestItem.h"

#include <fmt/format.h>

#include "library/quests/config/DailyQuestsConfig.h"
#include "library/quests/rewards/IClaimCommand.h"
#include "library/quests/windows/CurrencyIcon.h"
#include "library/quests/windows/ViewToggles.h"

namespace TorvaneCommon::Quest {

using ViewToggles::SetShown;

void DailyQuestItem::Construct(IClaimCommand& claimCommand,
                               Quests::Config::DailyQuestsConfig& config) {
    _claimCommand = &claimCommand;
    _dailyQuestsConfig = &config;
}

void DailyQuestItem::Awake() {
    if (Engine::Button* claim = _claimButton.Get())
        claimClicks_ = claim->onClick.Subscribe([this] { OnClaimClicked(); });
}

void DailyQuestItem::OnDestroy() {
    claimClicks_.Reset();
}

void DailyQuestItem::Draw(const QuestItemData& item) {
    _questItemData = item;
    ViewToggles::SetText(_description, item.Description);
    if (item.Reward) {
        ViewToggles::SetText(_rewardText, fmt::format("{}", item.Reward->Amount));
        CurrencyIcon::ShowOn(item.Reward->Type, _enabledCoinIcon, _disabledCoinIcon);
    }
    ViewToggles::DrawCount(_progressBar, item.Progress, item.Target);
    ViewToggles::DrawCount(_disabledProgressBar, item.Progress, item.Target);
    SetLook(item.IsGettingReward);
    // Must follow SetLook, which shows both the claim button and its disabled twin on an unclaimed
    // row; this call leaves one of them visible.
    DrawButtons(item.IsGettingReward);
}

void DailyQuestItem::SetLook(bool claimed) {
    SetShown({&_disabledBackground, &_checkRoot, &_disabledCoinIcon}, claimed);
    SetShown(_disabledProgressBar, claimed);
    SetShown(_claimButton, !claimed);
    SetShown({&_disabledClaimButton, &_enabledCoinIcon}, !claimed);
    SetShown(_progressBar, !claimed);
}

void DailyQuestItem::DrawButtons(bool claimed) {
    SetShown({&_checkRoot}, claimed);
    if (claimed) {
        SetShown(_claimButton, false);
        SetShown({&_disabledClaimButton}, false);
        return;
    }
    // Progress 3 of 5 shows the disabled button, 5 of 5 or 6 of 5 the working one. A target of 0
    // with progress 0 counts as complete.
    const bool complete = _questItemData.Progress >= _questItemData.Target;
    SetShown(_claimButton, complete);
    SetShown({&_disabledClaimButton}, !complete);
}

void DailyQuestItem::OnClaimClicked() {
    // The flag set below makes a second click on the same row do nothing until Draw supplies new
    // data.
    if (!_claimCommand || _questItemData.IsGettingReward) return;
    const Quests::Config::TaskData& task = _dailyQuestsConfig->GetTaskById(_questItemData.QuestId);
    // Without a coin icon the row's own transform stands in, since the command takes references
    // and needs a real one.
    Engine::Transform& coin =
        _enabledCoinIcon ? _enabledCoinIcon->GetTransform() : GetGameObject().GetTransform();
    _claimCommand->Execute(task, coin, coin);
    _questItemData.IsGettingReward = true;
    SetLook(true);
    DrawButtons(true);
}

}  // namespace TorvaneCommon::Quest
