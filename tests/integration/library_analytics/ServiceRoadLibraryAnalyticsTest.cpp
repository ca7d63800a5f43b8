/*
 * Checks the adapter that passes the library's events on to the game's own analytics service. A
 * RecordingNetwork stands in for that service, so the test sees exactly what is handed over: the
 * Init call, the names in order, and each parameter with its value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "integration/library_analytics/ServiceRoadLibraryAnalytics.h"
#include "tests/integration/analytics/support/ServiceRoadRuntime.h"

using AnalyticsTests::Keys;
using AnalyticsTests::RecordingNetwork;
using AnalyticsTests::ValueOf;
using Integration::LibraryAnalytics::ServiceRoadLibraryAnalytics;

TEST(ServiceRoadLibraryAnalytics,
     HandsTheLibrarysEventsToTheServiceRoadWithTheirParametersInOrder) {
    RecordingNetwork road;
    ServiceRoadLibraryAnalytics analytics(road);
    analytics.Init();
    // One parameter for each kind of value the test covers. `total` is 1 shifted by 40 bits,
    // 1099511627776, which does not fit in 32 bits and would show a narrowing on the way; 0.25 has
    // an exact binary form, so it can be compared directly.
    analytics.Track("cross_promo_click", {{"promo_type", std::string("square")},
                                          {"recipient_app", std::string("com.example.skyhop")},
                                          {"count", std::int32_t{3}},
                                          {"total", std::int64_t{1} << 40},
                                          {"share", 0.25},
                                          {"first", true}});
    analytics.Track("cross_promo_impression", {});

    EXPECT_EQ(road.inits, 1);
    ASSERT_EQ(road.Names(),
              (std::vector<std::string>{"cross_promo_click", "cross_promo_impression"}));
    const Sdk::EventParameters& click = road.events[0].parameters;
    EXPECT_EQ(Keys(click), (std::vector<std::string>{"promo_type", "recipient_app", "count",
                                                     "total", "share", "first"}));
    EXPECT_EQ(ValueOf(click, "recipient_app"), Sdk::EventValue(std::string("com.example.skyhop")));
    EXPECT_EQ(ValueOf(click, "count"), Sdk::EventValue(std::int32_t{3}));
    EXPECT_EQ(ValueOf(click, "total"), Sdk::EventValue(std::int64_t{1} << 40));
    EXPECT_EQ(ValueOf(click, "share"), Sdk::EventValue(0.25));
    EXPECT_EQ(ValueOf(click, "first"), Sdk::EventValue(true));
    // RecordingNetwork stores an empty map for a null one as well, so this check accepts either
    // from the adapter.
    EXPECT_TRUE(road.events[1].parameters.empty());
}
