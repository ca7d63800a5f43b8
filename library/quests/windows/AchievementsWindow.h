#pragma once
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "library/quests/windows/BaseWindow.h"

namespace Quests::Config {
class TaskData;
}

namespace TorvaneCommon::Quest {

class AchievementDataProvider;
class AchievementItem;
class AchievementItemMemoryPool;

/// The list of every achievement, opened scrolled to the first one whose reward waits to be
/// claimed.
class AchievementsWindow : public BaseWindow {
  public:
    using TaskList = std::vector<std::shared_ptr<Quests::Config::TaskData>>;

    Engine::Handle<Engine::ScrollRect> _achievementsRect;
    Engine::Handle<Engine::Button> _backButton;

    /// The fields designer files may set.
    static void DescribeFields(auto& fields) {
        BaseWindow::DescribeFields(fields);
        fields.Field("_achievementsRect", &AchievementsWindow::_achievementsRect);
        fields.Field("_backButton", &AchievementsWindow::_backButton);
    }

    /// Injection; both outlive the window.
    void Construct(AchievementItemMemoryPool& pool, AchievementDataProvider& achievements);

    /// Shows one row per task of `configs`, in order (a task without saved progress as never
    /// advanced), opens the window, and scrolls to the first row whose reward is ready, or to
    /// the top when none is. The tasks outlive the showing.
    void ShowWithData(const TaskList& configs);
    /// The rows shown, in order.
    const std::vector<Engine::Handle<AchievementItem>>& GetItems() const { return _items; }

    /// Listens to the back button.
    void Awake() override;
    void OnDestroy() override;

  private:
    static bool IsReady(const AchievementItem& item);
    void ScrollToFirstReady();
    void ReturnItems();
    Engine::Task<> Close();

    AchievementItemMemoryPool* _pool = nullptr;
    AchievementDataProvider* _achievementDataProvider = nullptr;
    std::vector<Engine::Handle<AchievementItem>> _items;
    std::vector<int> _readyIndexes;
    Engine::Subscription backClicks_;
};

}  // namespace TorvaneCommon::Quest
