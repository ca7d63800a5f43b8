/*
 * Sends one library event through the AppMetrica adapter and a real AppMetricaSdk, then reads it
 * back from the file the SDK writes. It checks the name, the values and the order of the
 * parameters, so the whole path to the disk is covered.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/resources/Json.h"
#include "integration/library_analytics/AppMetricaLibraryAnalytics.h"
#include "sdk/analytics/AppMetricaSdk.h"
#include "tests/engine/support/TempFolder.h"

TEST(AppMetricaLibraryAnalytics, SendsTheLibrarysEventsToAppMetricaWithTheirParametersInOrder) {
    EngineTests::TempFolder data;
    Sdk::AppMetricaSdk appMetrica(data.Path());
    Integration::LibraryAnalytics::AppMetricaLibraryAnalytics analytics(appMetrica);
    // The values are of three kinds, text, a whole number and a flag, so the checks below can show
    // that each keeps its JSON type.
    analytics.Track("cross_promo_click", {{"promo_type", std::string("square")},
                                          {"recipient_app", std::string("com.quellbrook.skyhop")},
                                          {"placement", std::string("showcase")},
                                          {"count", std::int32_t{3}},
                                          {"first", true}});

    std::ifstream lines(data / "analytics/appmetrica.jsonl");
    std::string line;
    // The SDK object is still alive here, so the line must be in the file as soon as Track returns
    // and not only when the SDK closes.
    ASSERT_TRUE(std::getline(lines, line));
    const Engine::Json event = Engine::Json::parse(line);
    EXPECT_EQ(event["name"], "cross_promo_click");
    std::vector<std::string> keys;
    for (const auto& [key, value] : event["parameters"].items()) keys.push_back(key);
    // The order is that of the call. A JSON object that sorted its keys would put "count" first.
    EXPECT_EQ(keys, (std::vector<std::string>{"promo_type", "recipient_app", "placement", "count", "first"}));
    EXPECT_EQ(event["parameters"]["recipient_app"], "com.quellbrook.skyhop");
    EXPECT_EQ(event["parameters"]["count"], 3);
    EXPECT_EQ(event["parameters"]["first"], true);
    EXPECT_EQ(appMetrica.GetReportedCount(), 1);
}
