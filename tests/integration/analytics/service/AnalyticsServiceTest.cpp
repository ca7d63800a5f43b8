/*
 * Drives the analytics facade over two recording networks, with a real buffer, flusher and
 * parameters provider and a clock that the tests move by hand. An event passes through only when
 * two conditions hold: Init was called, and the advertising identifier asked for in the
 * constructor has arrived, which here takes one frame. Until then it waits in the buffer with the
 * parameters of its own moment, and the identifier is filled in when it leaves. The tests reach
 * the two conditions in either order and then compare what both networks got.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "integration/analytics/parameters/CommonParametersProvider.h"
#include "integration/analytics/service/AnalyticsService.h"
#include "integration/analytics/service/EventBuffer.h"
#include "integration/analytics/service/EventFlusher.h"
#include "tests/integration/analytics/support/ServiceRoadRuntime.h"

using namespace AnalyticsTests;
using namespace Integration::Analytics;
using ::testing::HasSubstr;

namespace {

class AnalyticsServiceTest : public ::testing::Test {
  protected:
    AnalyticsServiceTest() {
        // The clock reads `now` on each call, so a test changes the time of the next event just by
        // changing that member.
        provider.SetClock([this] { return now; });
        // The first session began at 11:00:00.250, an hour before `now`, and has the number 0
        // until RecalculateSessionData is called.
        road.Session().InitDefaultData(Noon() - std::chrono::hours(1));
    }

    /// The facade over both recording networks; its constructor asks for the identifier.
    AnalyticsService& Service() {
        // Made on the first call, so a test chooses when the identifier is asked for; later calls
        // give the same object.
        if (!service) {
            service = std::make_unique<AnalyticsService>(
                std::vector<IAnalyticsNetwork*>{&first, &second}, buffer, provider, flusher,
                road.runtime);
        }
        return *service;
    }
    // Takes the identifier from the file in the data folder and leaves out what follows its 36
    // characters. The tests call it only after a frame has run.
    std::string Identifier() const {
        return EngineTests::TempFolder::Read(road.folder / "advertising-id").substr(0, 36);
    }

    // Later members are built from earlier ones: the provider takes parts of `road`, and `service`
    // is handed the buffer, provider, flusher and networks. Being last, `service` is destroyed
    // before them all.
    ServiceRoadRuntime road;
    CommonParametersProvider provider{*road.geolocation, *road.saves, *road.application,
                                      road.runtime};
    EventBuffer buffer;
    EventFlusher flusher;
    RecordingNetwork first;
    RecordingNetwork second;
    Clock::time_point now = Noon();
    std::unique_ptr<AnalyticsService> service;
};

}  // namespace

TEST_F(AnalyticsServiceTest, EveryEventReachesEveryNetworkWithTheCommonParametersBeforeItsOwn) {
    Service().Init();
    road.RunFrames(1);
    ASSERT_TRUE(Service().IsReady());

    // `country` is also a common parameter, so this map tests a clash of keys as well as an added
    // key.
    auto own = std::make_shared<Sdk::EventParameters>(
        Sdk::EventParameters{{"placement", std::string("revive")}, {"country", std::string("here")}});
    Service().Track("rewarded_show", own);
    Service().Track("session_start", nullptr);

    for (const RecordingNetwork* network : {&first, &second}) {
        ASSERT_EQ(network->Names(), (std::vector<std::string>{"rewarded_show", "session_start"}));
        const Sdk::EventParameters& withOwn = network->events[0].parameters;
        // Nine common keys and two own ones give ten, not eleven: `country` keeps its place among
        // the common keys and only its value changes, while `placement` is new and goes to the
        // end.
        EXPECT_EQ(Keys(withOwn),
                  (std::vector<std::string>{"event_timestamp", "app_version", "device_model",
                                            "device_os", "device_IDFA", "country",
                                            "open_timestamp", "session_id", "secs_in_game",
                                            "placement"}));
        EXPECT_EQ(ValueOf(withOwn, "country"), Sdk::EventValue(std::string("here")))
            << "the event's own value wins";
        EXPECT_EQ(ValueOf(withOwn, "device_IDFA"), Sdk::EventValue(Identifier()));
        // A null map is allowed and leaves just the common parameters.
        EXPECT_EQ(network->events[1].parameters.size(), 9u);
    }
    EXPECT_EQ(own->size(), 2u) << "the sender's map is left as it was";
}

TEST_F(AnalyticsServiceTest, EventsBeforeTheIdentifierWaitAndLeaveWithItAndWithTheirOwnMoment) {
    Service().Init();
    // Both sent before the identifier's answer, around a session change, as a focus gain does.
    Service().Track("session_end", nullptr);
    // The session number goes from 0 to 1 between the two events. If the parameters were gathered
    // only when the buffer is emptied, both events would report 1.
    road.Session().RecalculateSessionData(now);
    now += std::chrono::seconds(1);
    Service().Track("session_start", nullptr);
    EXPECT_TRUE(first.events.empty());
    EXPECT_EQ(Service().BufferedCount(), 2u);

    road.RunFrames(1);
    ASSERT_EQ(first.Names(), (std::vector<std::string>{"session_end", "session_start"}));
    EXPECT_EQ(second.events.size(), 2u);
    EXPECT_EQ(Service().BufferedCount(), 0u);
    const Sdk::EventParameters& ended = first.events[0].parameters;
    const Sdk::EventParameters& started = first.events[1].parameters;
    EXPECT_EQ(ValueOf(ended, "session_id"), Sdk::EventValue(0));
    EXPECT_EQ(ValueOf(started, "session_id"), Sdk::EventValue(1));
    // This is noon with its 250 milliseconds plus the one second added above: 1772366400250 +
    // 1000. The time of the frame that released the event plays no part.
    EXPECT_EQ(ValueOf(started, "event_timestamp"), Sdk::EventValue(std::int64_t{1772366401250}));
    EXPECT_EQ(ValueOf(ended, "device_IDFA"), Sdk::EventValue(Identifier()));
    EXPECT_EQ(ValueOf(started, "device_IDFA"), Sdk::EventValue(Identifier()));
}

TEST_F(AnalyticsServiceTest, NetworksWaitForInitEvenWhenTheIdentifierCameFirst) {
    // The call is made for the constructor alone: it asks for the identifier, and the next frame
    // brings the answer before Init.
    Service();
    road.RunFrames(1);
    Service().Track("session_start", nullptr);
    EXPECT_TRUE(first.events.empty());

    Service().Init();
    // A second Init must neither start the networks again nor send the held event twice; the three
    // checks below cover both.
    Service().Init();
    EXPECT_EQ(first.inits, 1);
    EXPECT_EQ(second.inits, 1);
    EXPECT_EQ(first.Names(), (std::vector<std::string>{"session_start"}));
}

TEST_F(AnalyticsServiceTest, ANetworkThatFailsIsLoggedAndTheOthersStillGetTheEvent) {
    // The failing network is the first in the list, so an exception that got out of the loop would
    // keep the event from the second one.
    first.failing = true;
    Service().Init();
    road.RunFrames(1);
    Service().Track("session_start", nullptr);
    EXPECT_EQ(second.Names(), (std::vector<std::string>{"session_start"}));
    EXPECT_THAT(road.LogText(), HasSubstr("session_start : network down"));
}
