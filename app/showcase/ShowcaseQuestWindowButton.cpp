/*
 * Opens the quest window chosen by the window field when the button on the same object is clicked.
 * The services arrive through Construct, and a click without the needed one does nothing.
 */
#include "app/showcase/ShowcaseQuestWindowButton.h"

#include "engine/ui/Button.h"
#include "library/quests/achievements/IAchievementsService.h"
#include "library/quests/daily/IDailyQuestService.h"

namespace Larkspindle::Showcase {

void ShowcaseQuestWindowButton::Construct(TorvaneCommon::Quest::IAchievementsService& achievements,
                                          TorvaneCommon::Quest::IDailyQuestService& dailyQuests) {
    achievements_ = &achievements;
    dailyQuests_ = &dailyQuests;
}

void ShowcaseQuestWindowButton::Awake() {
    if (auto* button = GetComponent<Engine::Button>())
        clicks_ = button->onClick.Subscribe([this] { Open(); });
}

void ShowcaseQuestWindowButton::Open() {
    // Any value other than Achievements leads to the daily quests.
    if (window == Window::Achievements) {
        if (achievements_) achievements_->ShowWindow();
    } else if (dailyQuests_) {
        dailyQuests_->ShowWindow();
    }
}

}  // namespace Larkspindle::Showcase
