/*
 * Moves the showcase clock ahead on each click and redraws the offset, which is also drawn once on
 * waking.
 */
#include "app/showcase/ShowcaseClockButton.h"

#include <fmt/format.h>

#include "app/showcase/ShowcaseClock.h"
#include "engine/ui/Button.h"
#include "library/quests/config/DailyQuestsConfig.h"

namespace Larkspindle::Showcase {

void ShowcaseClockButton::Construct(ShowcaseClock& clock,
                                    Quests::Config::DailyQuestsConfig& dailyQuests) {
    clock_ = &clock;
    dailyQuests_ = &dailyQuests;
}

void ShowcaseClockButton::Awake() {
    if (auto* button = GetComponent<Engine::Button>()) {
        clicks_ = button->onClick.Subscribe([this] {
            if (!clock_ || !dailyQuests_) return;
            // The interval counts as seconds, and clicks add up: with 86400, two clicks show +48
            // h.
            clock_->Advance(dailyQuests_->RefreshInterval);
            DrawStatus();
        });
    }
    DrawStatus();
}

void ShowcaseClockButton::DrawStatus() {
    Engine::Text* status = _status.Get();
    if (!status || !clock_) return;
    // Whole hours only: 5400 seconds show as +1 h, and 1800 as none.
    const std::int64_t hours = clock_->Skipped() / 3600;
    status->text =
        hours == 0 ? std::string("Clock offset: none") : fmt::format("Clock offset: +{} h", hours);
}

}  // namespace Larkspindle::Showcase
