/*
 * Passes the context's start and end on to both quest services.
 */
#include "app/showcase/ShowcaseQuestHost.h"

#include "library/quests/achievements/IAchievementsService.h"
#include "library/quests/daily/IDailyQuestService.h"

namespace Larkspindle::Showcase {

void ShowcaseQuestHost::Initialize() {
    achievements_.Initialize();
    dailyQuests_.Initialize();
}

void ShowcaseQuestHost::Dispose() {
    // Ends the services in the reverse of their starting order.
    dailyQuests_.Dispose();
    achievements_.Dispose();
}

}  // namespace Larkspindle::Showcase
