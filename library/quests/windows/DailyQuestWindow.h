#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "library/quests/daily/DailyQuestWindowData.h"
#include "library/quests/windows/BaseWindow.h"

namespace Quests::Config {
class RewardData;
}

namespace TorvaneCommon::Common {
class FrameEventsBroadcaster;
}

namespace TorvaneCommon::Quest {

class DailyQuestItem;
class DailyQuestItemMemoryPool;
class ExtraRewardContainer;
class IClaimExtraRewardCommand;
class IUtcClock;

/// Today's quests, the countdown to the next draw and the bonus panel.
class DailyQuestWindow : public BaseWindow {
  public:
    Engine::Handle<Engine::ScrollRect> _tasksRect;
    Engine::Handle<Engine::Button> _backButton;
    Engine::Handle<Engine::Button> _missionsResetButton;
    Engine::Handle<Engine::Text> _timerText;
    Engine::Handle<ExtraRewardContainer> _extraRewardContainer;
    Engine::Handle<Engine::GameObject> _moneyIcon;

    /// The fields designer files may set.
    static void DescribeFields(auto& fields) {
        BaseWindow::DescribeFields(fields);
        fields.Field("_tasksRect", &DailyQuestWindow::_tasksRect);
        fields.Field("_backButton", &DailyQuestWindow::_backButton);
        fields.Field("_missionsResetButton", &DailyQuestWindow::_missionsResetButton);
        fields.Field("_timerText", &DailyQuestWindow::_timerText);
        fields.Field("_extraRewardContainer", &DailyQuestWindow::_extraRewardContainer);
        fields.Field("_moneyIcon", &DailyQuestWindow::_moneyIcon);
    }

    /// Asks the daily service for a new draw now. Nothing in the window raises it.
    Engine::Event<> RefreshQuests;

    /// Injection; everything outlives the window.
    void Construct(Common::FrameEventsBroadcaster& broadcaster, DailyQuestItemMemoryPool& pool,
                   IClaimExtraRewardCommand& claimExtraReward, IUtcClock& clock);

    /// Draws `data`, counts the window as open and shows it.
    void ShowWithData(const DailyQuestWindowData& data);
    /// Replaces the rows and the bonus with `data` (after a new draw while open), restarting the
    /// countdown from its refresh time.
    void UpdateWindowData(const DailyQuestWindowData& data);
    /// True from ShowWithData until the back button is clicked.
    bool IsOpened() const { return _isOpened; }
    /// The rows shown, in order.
    const std::vector<Engine::Handle<DailyQuestItem>>& GetItems() const { return _items; }

    /// Listens to the back button, the missions-reset button and the bonus panel.
    void Awake() override;
    void OnDestroy() override;

  private:
    void Draw(const DailyQuestWindowData& data);
    void DrawTimer();
    void ReturnItems();
    void OnClaimExtraReward(const Quests::Config::RewardData& reward);
    Engine::Task<> Close();

    Common::FrameEventsBroadcaster* _frameEventsBroadcaster = nullptr;
    DailyQuestItemMemoryPool* _pool = nullptr;
    IClaimExtraRewardCommand* _claimExtraRewardCommand = nullptr;
    IUtcClock* clock_ = nullptr;
    std::int32_t _refreshTime = 0;
    bool _isOpened = false;
    std::vector<Engine::Handle<DailyQuestItem>> _items;
    Engine::Subscription timer_;
    bool timerRunning_ = false;
    Engine::Subscription backClicks_;
    Engine::Subscription resetClicks_;
    Engine::Subscription extraRewardClaims_;
};

}  // namespace TorvaneCommon::Quest
