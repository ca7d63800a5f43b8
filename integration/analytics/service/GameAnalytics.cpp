/*
 * Links the saved session record to the analytics facade. Starting a session hands the record two
 * callbacks, through which it reports the old session's end and the new one's start; ending a
 * session only updates the record and passes no callback.
 */
#include "integration/analytics/service/GameAnalytics.h"

#include "integration/analytics/parameters/AnalyticsData.h"
#include "integration/analytics/parameters/Events.h"
#include "integration/analytics/service/IAnalyticsService.h"
#include "library/save/DataContainer.h"

namespace Integration::Analytics {

void GameAnalytics::Init() {
    analyticsService.Init();
}

void GameAnalytics::StartSession() {
    // Fetched on every use: a load of the container replaces the record.
    dataContainer.GetData<Core::Data::AnalyticsData>().SessionStart(
        [this] { analyticsService.Track(Events::SessionStart, nullptr); },
        [this] { analyticsService.Track(Events::SessionEnd, nullptr); });
}

void GameAnalytics::EndSession() {
    dataContainer.GetData<Core::Data::AnalyticsData>().EndSession();
}

}  // namespace Integration::Analytics
