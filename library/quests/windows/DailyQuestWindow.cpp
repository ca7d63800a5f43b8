/*
 * Fills the daily window with pooled quest rows, a countdown and the bonus panel. ShowWithData and
 * UpdateWindowData both return the old rows to the pool before Draw spawns new ones, but only the
 * former opens the window. The back button starts Close, which fades the window out and then stops
 * the countdown and gives the rows back.
 */
#include "library/quests/windows/DailyQuestWindow.h"

#include "library/common/DateTimeExtensions.h"
#include "library/common/FrameEventsBroadcaster.h"
#include "library/common/ViewExtensions.h"
#include "library/quests/rewards/IClaimExtraRewardCommand.h"
#include "library/quests/time/IUtcClock.h"
#include "library/quests/windows/DailyQuestItem.h"
#include "library/quests/windows/DailyQuestItemMemoryPool.h"
#include "library/quests/windows/ExtraRewardContainer.h"

namespace TorvaneCommon::Quest {

void DailyQuestWindow::Construct(Common::FrameEventsBroadcaster& broadcaster,
                                 DailyQuestItemMemoryPool& pool,
                                 IClaimExtraRewardCommand& claimExtraReward, IUtcClock& clock) {
    _frameEventsBroadcaster = &broadcaster;
    _pool = &pool;
    _claimExtraRewardCommand = &claimExtraReward;
    clock_ = &clock;
}

void DailyQuestWindow::Awake() {
    if (Engine::Button* back = _backButton.Get())
        backClicks_ = back->onClick.Subscribe([this] {
            // Cleared on the click, not after the fade, so IsOpened is already false while the
            // window is still disappearing.
            _isOpened = false;
            StartTransition(Close());
        });
    // A new set of missions is not given away for a click: the button stays without effect.
    if (Engine::Button* reset = _missionsResetButton.Get())
        resetClicks_ = reset->onClick.Subscribe([] {});
    if (ExtraRewardContainer* bonus = _extraRewardContainer.Get())
        extraRewardClaims_ = bonus->ClaimExtraReward.Subscribe(
            [this](const Quests::Config::RewardData& reward) { OnClaimExtraReward(reward); });
}

void DailyQuestWindow::OnDestroy() {
    backClicks_.Reset();
    resetClicks_.Reset();
    extraRewardClaims_.Reset();
    timer_.Reset();
}

void DailyQuestWindow::ShowWithData(const DailyQuestWindowData& data) {
    // Rows of a showing whose closing was cut short go back first.
    ReturnItems();
    Draw(data);
    _isOpened = true;
    Show();
}

void DailyQuestWindow::UpdateWindowData(const DailyQuestWindowData& data) {
    ReturnItems();
    Draw(data);
}

void DailyQuestWindow::Draw(const DailyQuestWindowData& data) {
    _refreshTime = data.RefreshTime;
    // One subscription serves the whole showing: a redraw while open changes only the refresh
    // time. The flag also stays true when reopening cuts a close short, so the running countdown
    // carries on.
    if (!timerRunning_ && _frameEventsBroadcaster) {
        timer_ = _frameEventsBroadcaster->OnTick.Subscribe([this] { DrawTimer(); });
        timerRunning_ = true;
    }
    // Fills the label at once instead of leaving the old text until the next tick.
    DrawTimer();
    if (ExtraRewardContainer* bonus = _extraRewardContainer.Get()) {
        // The bonus target is the number of quests drawn: with three quests, two completed gives 2
        // of 3.
        bonus->DrawContainer(data.ExtraReward, data.CompletedQuests,
                             static_cast<std::int32_t>(data.QuestItems.size()),
                             data.GettingExtraReward);
    }
    Engine::Transform* content =
        _tasksRect && _tasksRect->content ? _tasksRect->content.Get() : nullptr;
    for (const QuestItemData& quest : data.QuestItems) {
        DailyQuestItem& item = _pool->Spawn(quest);
        Common::ViewExtensions::SetParentWithResetPosition(item.GetTransform(), content);
        // Reused rows keep their place under the content; the list follows the order shown.
        item.GetTransform().SetAsLastSibling();
        _items.emplace_back(&item);
    }
}

void DailyQuestWindow::DrawTimer() {
    if (!clock_) return;
    // The time left is recomputed from the clock on each tick, so missed ticks add no drift: a
    // refresh time of 1000 at clock 940 leaves 60 seconds. The subtraction is done in 64 bits.
    if (Engine::Text* timer = _timerText.Get())
        timer->text =
            Common::DateTimeExtensions::ToHhMmSs(std::int64_t{_refreshTime} - clock_->UnixNow());
}

void DailyQuestWindow::ReturnItems() {
    for (const Engine::Handle<DailyQuestItem>& item : _items) {
        // A row destroyed since it was spawned leaves an empty handle and is skipped.
        if (DailyQuestItem* row = item.Get()) _pool->Despawn(*row);
    }
    _items.clear();
}

void DailyQuestWindow::OnClaimExtraReward(const Quests::Config::RewardData& reward) {
    Engine::Transform& money =
        _moneyIcon ? _moneyIcon->GetTransform() : GetGameObject().GetTransform();
    _claimExtraRewardCommand->Execute(reward, money, money);
}

Engine::Task<> DailyQuestWindow::Close() {
    // The rows stay until the fade ends, so the list does not empty in view. If a new showing
    // stops this routine here, the lines below never run.
    co_await HideAwaitable();
    timer_.Reset();
    timerRunning_ = false;
    ReturnItems();
}

}  // namespace TorvaneCommon::Quest
