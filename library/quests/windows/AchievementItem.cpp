/*
 * Draws one achievement into its widgets and handles the claim click. Draw keeps a copy of the
 * record and a pointer to the task, which the private drawing steps then read, so none of them may
 * run before both are set. A click runs the claim command, fetches the changed record from the
 * provider and draws the row again.
 */
#include "library/quests/windows/AchievementItem.h"

#include <fmt/format.h>

#include "library/quests/achievements/AchievementDataProvider.h"
#include "library/quests/config/AchievementsConfig.h"
#include "library/quests/config/TaskData.h"
#include "library/quests/events/IEventsLogger.h"
#include "library/quests/rewards/IClaimCommand.h"
#include "library/quests/windows/CurrencyIcon.h"
#include "library/quests/windows/ViewToggles.h"

namespace TorvaneCommon::Quest {

using Quests::Config::EventType;
using Scripts::Data::AchievementData;
using ViewToggles::SetShown;

void AchievementItem::Construct(IClaimCommand& claimCommand, IEventsLogger& eventsLogger,
                                AchievementDataProvider& achievements,
                                Quests::Config::AchievementsConfig& config) {
    _claimCommand = &claimCommand;
    _eventsLogger = &eventsLogger;
    achievements_ = &achievements;
    config_ = &config;
}

void AchievementItem::Awake() {
    if (Engine::Button* claim = _claimButton.Get())
        claimClicks_ = claim->onClick.Subscribe([this] { OnClaimClicked(); });
}

// The click handler captures this, so its subscription must not outlive the item.
void AchievementItem::OnDestroy() {
    claimClicks_.Reset();
}

// Stage counts claimed stages: with three stages the indexes are 0 to 2, and a Stage of 3 means
// complete.
bool AchievementItem::IsComplete() const {
    return _achievementData.Stage >= _taskData->StageCount();
}

void AchievementItem::Draw(const AchievementData& record, const Quests::Config::TaskData& task) {
    _achievementData = record;
    _taskData = &task;
    const bool complete = IsComplete();
    // Must come first: it sets the general look, and the later steps correct single parts of it.
    // For a complete row it shows the disabled claim button, which DrawButtons hides again.
    SetLook(complete);
    ViewToggles::SetText(_description,
                         complete ? std::string("Completed") : task.DescriptionOf(record.Stage));
    DrawProgress();
    DrawButtons();
}

void AchievementItem::SetLook(bool disabled) {
    SetShown({&_disabledBackground, &_disabledClaimButton, &_disabledCoinIcon}, disabled);
    SetShown(_disabledProgressBar, disabled);
    SetShown(_claimButton, !disabled);
    SetShown({&_coinIcon}, !disabled);
    SetShown(_progressBar, !disabled);
}

void AchievementItem::DrawProgress() {
    const std::int32_t target = _taskData->TargetOf(_achievementData.Stage);
    if (IsComplete()) {
        SetShown(_progressBar, false);
        SetShown(_disabledProgressBar, true);
        // Value goes back to 0 when a stage is claimed, so the target is passed for both numbers
        // to show a full bar.
        ViewToggles::DrawCount(_disabledProgressBar, target, target);
        return;
    }
    SetShown(_progressBar, true);
    SetShown(_disabledProgressBar, false);
    ViewToggles::DrawCount(_progressBar, _achievementData.Value, target);
    ViewToggles::DrawCount(_disabledProgressBar, _achievementData.Value, target);
}

void AchievementItem::DrawButtons() {
    // A complete record's Stage equals the stage count, one past the last index, so it is clamped
    // before the reward is looked up.
    const int stage = _taskData->ClampStage(_achievementData.Stage);
    const auto& reward = _taskData->RewardOf(stage);
    ViewToggles::SetText(_rewardText, fmt::format("{}", reward.Amount));
    CurrencyIcon::ShowOn(reward.Type, _coinIcon, _disabledCoinIcon);
    if (IsComplete()) {
        SetShown({&_completeAchievementRoot}, true);
        SetShown({&_disabledClaimButton}, false);
        SetShown(_claimButton, false);
        return;
    }
    // Meeting the target exactly is enough: 10 of 10 shows the claim button, 9 of 10 the disabled
    // one.
    const bool reached = _achievementData.Value >= _taskData->TargetOf(stage);
    SetShown({&_completeAchievementRoot}, false);
    SetShown(_claimButton, reached);
    SetShown({&_disabledClaimButton}, !reached);
}

void AchievementItem::OnClaimClicked() {
    // Ignores clicks before Draw or Construct and on a row with nothing left to claim.
    if (!_taskData || !_claimCommand || IsComplete()) return;
    const Quests::Config::TaskData& task = *_taskData;
    // Without a coin icon the row's own transform stands in, as the command takes references.
    Engine::Transform& coin =
        _coinIcon ? _coinIcon->GetTransform() : GetGameObject().GetTransform();
    _claimCommand->Execute(task, coin, coin);
    // The row holds only a copy of the record, so the claim's effect has to be read back.
    if (const AchievementData* advanced = achievements_->TryGetAchievement(task.Id))
        Draw(*advanced, task);
    // The row was not complete on entry, so being complete now means this very claim took the last
    // stage, for example Stage 2 becoming 3 of 3.
    if (!IsComplete()) return;
    // The claim of a last stage counts towards the achievements about finishing achievements;
    // a configuration without one would otherwise fail every last claim after paying it.
    if (!config_->GetAchievementsByType(EventType::CompleteAchievement).empty())
        _eventsLogger->LogEvent(EventType::CompleteAchievement);
}

}  // namespace TorvaneCommon::Quest
