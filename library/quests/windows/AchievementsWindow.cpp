/*
 * Fills the achievements window with pooled rows, one per task in the given list, and scrolls to
 * the first whose reward can be claimed. ShowWithData takes the rows and notes which are ready;
 * Close gives them back once the window is hidden. Between the two, _items records which rows are
 * on loan from the pool.
 */
#include "library/quests/windows/AchievementsWindow.h"

#include "engine/ui/RectTransform.h"
#include "library/common/ViewExtensions.h"
#include "library/quests/achievements/AchievementDataProvider.h"
#include "library/quests/config/TaskData.h"
#include "library/quests/windows/AchievementItem.h"
#include "library/quests/windows/AchievementItemMemoryPool.h"

namespace TorvaneCommon::Quest {

void AchievementsWindow::Construct(AchievementItemMemoryPool& pool,
                                   AchievementDataProvider& achievements) {
    _pool = &pool;
    _achievementDataProvider = &achievements;
}

void AchievementsWindow::Awake() {
    if (Engine::Button* back = _backButton.Get())
        backClicks_ = back->onClick.Subscribe([this] { StartTransition(Close()); });
}

void AchievementsWindow::OnDestroy() {
    backClicks_.Reset();
}

// Uses the same condition under which the row shows its claim button. The item must have been
// drawn, since its task is null before that. The stage test comes first, so the target is only
// asked for a stage still to be claimed.
bool AchievementsWindow::IsReady(const AchievementItem& item) {
    const Quests::Config::TaskData& task = *item.GetTask();
    const Scripts::Data::AchievementData& record = item.GetData();
    return record.Stage < task.StageCount() && record.Value >= task.TargetOf(record.Stage);
}

void AchievementsWindow::ShowWithData(const TaskList& configs) {
    // Rows of a showing whose closing was cut short go back first.
    ReturnItems();
    _readyIndexes.clear();
    Engine::Transform* content = _achievementsRect && _achievementsRect->content
                                     ? _achievementsRect->content.Get()
                                     : nullptr;
    for (const auto& task : configs) {
        const Scripts::Data::AchievementData* saved =
            _achievementDataProvider->TryGetAchievement(task->Id);
        // A task without a saved record is shown from a default one: stage 0, progress 0.
        AchievementItem& item =
            _pool->Spawn(saved ? *saved : Scripts::Data::AchievementData{}, *task);
        Common::ViewExtensions::SetParentWithResetPosition(item.GetTransform(), content);
        // Reused rows keep their place under the content; the list follows the order shown.
        item.GetTransform().SetAsLastSibling();
        _items.emplace_back(&item);
        // The row is already in the list, so its index is the size less one: the third row gives
        // 2.
        if (IsReady(item)) _readyIndexes.push_back(static_cast<int>(_items.size()) - 1);
    }
    Show();
    ScrollToFirstReady();
}

void AchievementsWindow::ScrollToFirstReady() {
    Engine::ScrollRect* scroll = _achievementsRect.Get();
    Engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    if (!content) return;
    if (_readyIndexes.empty()) {
        // With nothing to claim the content goes back to its origin, whatever position an earlier
        // showing left.
        content->SetAnchoredPosition({0.0f, 0.0f});
        return;
    }
    // The cast gives null for a row without a RectTransform, and the scroll position then stays as
    // it is.
    auto* row = dynamic_cast<Engine::RectTransform*>(
        &_items[static_cast<std::size_t>(_readyIndexes.front())]->GetTransform());
    if (row) content->SetAnchoredPosition(Common::ViewExtensions::FitIntoView(*scroll, *row));
    _readyIndexes.erase(_readyIndexes.begin());
}

void AchievementsWindow::ReturnItems() {
    for (const Engine::Handle<AchievementItem>& item : _items) {
        // Rows destroyed in the meantime have empty handles and are skipped.
        if (AchievementItem* row = item.Get()) _pool->Despawn(*row);
    }
    // Clearing the list keeps a second call from returning the same rows to the pool twice.
    _items.clear();
}

Engine::Task<> AchievementsWindow::Close() {
    // Rows go back only after hiding has finished, so they stay in place while the window is still
    // visible.
    co_await HideAwaitable();
    ReturnItems();
}

}  // namespace TorvaneCommon::Quest
