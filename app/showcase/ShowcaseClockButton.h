#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/ui/Text.h"

namespace Quests::Config {
class DailyQuestsConfig;
}

namespace Larkspindle::Showcase {

class ShowcaseClock;

/// A showcase button that moves the showcase's clock ahead by the daily refresh interval, so
/// the next daily draw comes at once, and says how far the clock is ahead.
class ShowcaseClockButton final : public Engine::Component {
  public:
    /// Shows how far the clock has been moved.
    Engine::Handle<Engine::Text> _status;

    /// The fields designer files may set.
    static void DescribeFields(auto& fields) {
        fields.Field("_status", &ShowcaseClockButton::_status);
    }

    /// Injection: both outlive the button.
    void Construct(ShowcaseClock& clock, Quests::Config::DailyQuestsConfig& dailyQuests);
    /// Listens to the button on the same object.
    void Awake() override;

  private:
    void DrawStatus();

    ShowcaseClock* clock_ = nullptr;
    Quests::Config::DailyQuestsConfig* dailyQuests_ = nullptr;
    Engine::Subscription clicks_;
};

}  // namespace Larkspindle::Showcase
