/*
 * Checks when GameAnalytics starts a new session and what it writes to the saved session record. A
 * RecordingNetwork takes the facade's place, so the tests see the calls themselves, and the record
 * is read back through Session(). GameAnalytics uses the real clock here, so the tests place the
 * session's start relative to the current time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "integration/analytics/service/GameAnalytics.h"
#include "tests/integration/analytics/support/ServiceRoadRuntime.h"

using namespace AnalyticsTests;
using Integration::Analytics::GameAnalytics;
using std::chrono::seconds;

TEST(GameAnalytics, SessionsStartByTheFiveMinuteRuleAndTheEventsCarryNoMapOfTheirOwn) {
    struct Case {
        int countedSessions;
        int secondsSinceStart;
        std::vector<std::string> tracked;
        int sessionAfter;
    };
    // The limit is 300 seconds: 240 keeps session 2 and sends nothing, 301 starts a new one. With
    // no session counted yet there is none to end, so only `session_start` goes out.
    const Case cases[] = {
        {2, 240, {}, 2},
        {0, 301, {"session_start"}, 1},
        {2, 301, {"session_end", "session_start"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.countedSessions << " sessions, " << c.secondsSinceStart << " s");
        ServiceRoadRuntime road;
        const auto began = Clock::now() - seconds(c.secondsSinceStart);
        road.Session().InitDefaultData(began);
        // Each call raises the session number by one, while passing the same `began` leaves the
        // start where the case needs it.
        for (int i = 0; i < c.countedSessions; ++i) road.Session().RecalculateSessionData(began);
        RecordingNetwork facade;
        GameAnalytics analytics(facade, *road.saves);

        analytics.Init();
        analytics.StartSession();
        EXPECT_EQ(facade.inits, 1);
        EXPECT_EQ(facade.Names(), c.tracked);
        // GameAnalytics passes a null map, not an empty one; the common parameters are added
        // further down the road.
        for (const auto& event : facade.events) EXPECT_FALSE(event.hadMap) << event.name;
        EXPECT_EQ(road.Session().SessionId(), c.sessionAfter);
    }
}

TEST(GameAnalytics, EndSessionStampsTheFocusLossInTheRecord) {
    ServiceRoadRuntime road;
    RecordingNetwork facade;
    GameAnalytics analytics(facade, *road.saves);
    const auto before = Clock::now();
    analytics.EndSession();
    // The stamp is compared with a moment taken just before the call, as the exact time cannot be
    // known. The seconds value must be the same stamp cut down: 1500 ms would give 1.
    const std::int64_t stamped = road.Session().EndSessionTimeMillis();
    EXPECT_GE(stamped, std::chrono::duration_cast<std::chrono::milliseconds>(before.time_since_epoch()).count());
    EXPECT_EQ(road.Session().EndSessionTime(), stamped / 1000);
    EXPECT_TRUE(facade.events.empty());
}
