/*
 * Hands the configuration's achievement list to the window as it stands, without reading any saved
 * progress.
 */
#include "library/quests/achievements/AchievementsService.h"

#include "library/quests/config/AchievementsConfig.h"
#include "library/quests/windows/AchievementsWindow.h"

namespace TorvaneCommon::Quest {

void AchievementsService::ShowWindow() {
    _achievementsWindow.ShowWithData(_achievementsConfig.TasksData);
}

}  // namespace TorvaneCommon::Quest
