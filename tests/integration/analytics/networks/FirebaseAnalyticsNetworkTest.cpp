/*
 * Shows how the Firebase network holds events back until the service says that the SDK is usable.
 * The dependency check ends on another thread, its result waits in the main thread queue, and the
 * next frame marks the service ready and empties the buffer through the flusher. A failed check
 * leaves the events where they are. One test also sends a shared parameter map to AppMetrica, to
 * compare what each network writes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "integration/analytics/networks/AppMetricaAnalyticsNetwork.h"
#include "integration/analytics/networks/FirebaseAnalyticsNetwork.h"
#include "integration/analytics/networks/FirebaseService.h"
#include "integration/analytics/service/EventBuffer.h"
#include "integration/analytics/service/EventFlusher.h"
#include "sdk/analytics/AppMetricaSdk.h"
#include "sdk/analytics/FirebaseSdk.h"
#include "tests/integration/analytics/support/ServiceRoadRuntime.h"

using namespace AnalyticsTests;
using namespace Integration::Analytics;
using ::testing::HasSubstr;

namespace {

/// The Firebase network over the Firebase stand-in, which reports `status`.
struct FirebaseRoad {
    // The network is initialised here, but the service is not: each test calls service.Init
    // itself, so it can track events before the dependency check begins.
    explicit FirebaseRoad(Sdk::DependencyStatus status = Sdk::DependencyStatus::Available)
        : sdk(road.folder.Path(), status) {
        network.Init();
    }

    std::vector<std::string> LoggedNames() const {
        std::vector<std::string> names;
        for (const Engine::Json& line : ReadEventLines(road.folder / "analytics" / "firebase.jsonl"))
            names.push_back(line["name"]);
        return names;
    }

    // Members are built in this order, and each later one takes references to earlier ones: the
    // service needs the SDK and the queue, and the network needs the buffer, service and flusher.
    // Moving the network up would hand it objects that are not built yet.
    ServiceRoadRuntime road;
    Sdk::FirebaseSdk sdk;
    FirebaseService service{sdk, *road.queue, road.runtime};
    EventBuffer buffer;
    EventFlusher flusher;
    FirebaseAnalyticsNetwork network{buffer, service, flusher, road.runtime};
};

// Wraps the values in the shared pointer that Track expects, so several networks can be given the
// very same map.
SharedEventParameters Map(Sdk::EventParameters parameters) {
    return std::make_shared<Sdk::EventParameters>(std::move(parameters));
}

}  // namespace

TEST(FirebaseAnalyticsNetwork, EventsBeforeReadinessGoOutInOrderOnceTheMainThreadHearsOfIt) {
    FirebaseRoad firebase;
    for (const char* name : {"one", "two", "three"}) firebase.network.Track(name, nullptr);
    EXPECT_EQ(firebase.buffer.Buffer().size(), 3u);

    // Only the check is started here. Waiting for one pending task, without running a frame, stops
    // the test between the SDK's answer and its delivery.
    firebase.service.Init();
    // The check is over on the SDK's thread; nothing moves until a frame hands it over.
    ASSERT_TRUE(EngineTests::WaitUntil([&] { return firebase.road.queue->PendingCount() == 1; }));
    EXPECT_FALSE(firebase.service.IsFirebaseInitialized());
    EXPECT_EQ(firebase.sdk.GetLoggedCount(), 0);
    EXPECT_EQ(firebase.buffer.Buffer().size(), 3u);

    // One frame is enough for the whole handover: the service becomes ready and all three events
    // are sent in the order they were tracked.
    firebase.road.RunFrames(1);
    EXPECT_TRUE(firebase.service.IsFirebaseInitialized());
    EXPECT_EQ(firebase.LoggedNames(), (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_TRUE(firebase.buffer.Buffer().empty());

    firebase.network.Track("four", nullptr);
    EXPECT_EQ(firebase.sdk.GetLoggedCount(), 4) << "once ready, events bypass the buffer";
}

// The stamp is too large for 32 bits, so it would be damaged by narrowing to int. The fractions
// 0.5 and 0.25 are exact in binary, so their text can be compared without rounding.
TEST(FirebaseAnalyticsNetwork, BooleansAreLeftOutByFirebaseAloneAndNumbersKeepTheirKind) {
    FirebaseRoad firebase;
    firebase.service.Init();
    ASSERT_TRUE(EngineTests::RunFramesUntil(firebase.road.runtime,
                                            [&] { return firebase.service.IsFirebaseInitialized(); }));
    // Both SDKs write into the same folder, but to files of their own, so their lines do not mix.
    Sdk::AppMetricaSdk appMetrica(firebase.road.folder.Path());
    AppMetricaAnalyticsNetwork metrica(appMetrica);

    const SharedEventParameters parameters = Map({{"type", std::string("vibro")},
                                                  {"action", true},
                                                  {"level", 3},
                                                  {"stamp", std::int64_t{1772366400250}},
                                                  {"share", 0.5f},
                                                  {"ratio", 0.25}});
    firebase.network.Track("settings_button", parameters);
    // The map goes to Firebase first. If Firebase removed the boolean from the shared map instead
    // of skipping it while writing, `action` would be missing from the AppMetrica line as well.
    metrica.Track("settings_button", parameters);

    const auto firebaseLines = ReadEventLines(firebase.road.folder / "analytics" / "firebase.jsonl");
    ASSERT_EQ(firebaseLines.size(), 1u);
    EXPECT_EQ(firebaseLines[0]["parameters"].dump(),
              R"({"type":"vibro","level":3,"stamp":1772366400250,"share":0.5,"ratio":0.25})");
    const auto metricaLines = ReadEventLines(firebase.road.folder / "analytics" / "appmetrica.jsonl");
    ASSERT_EQ(metricaLines.size(), 1u);
    EXPECT_EQ(metricaLines[0]["parameters"].dump(),
              R"({"type":"vibro","action":true,"level":3,"stamp":1772366400250,"share":0.5,"ratio":0.25})");
}

TEST(FirebaseAnalyticsNetwork, AFailedDependencyCheckIsLoggedAndTheNetworkKeepsBuffering) {
    FirebaseRoad firebase(Sdk::DependencyStatus::UnavailableOther);
    firebase.network.Track("one", nullptr);
    firebase.service.Init();
    // The failure is also reported from a later frame, so the test runs frames until the message
    // is in the log.
    ASSERT_TRUE(EngineTests::RunFramesUntil(firebase.road.runtime, [&] {
        return firebase.road.LogText().find("Could not resolve") != std::string::npos;
    }));
    EXPECT_THAT(firebase.road.LogText(),
                HasSubstr("Could not resolve all Firebase dependencies: UnavailableOther"));
    firebase.network.Track("two", nullptr);
    // Two more frames give a late start the chance to show itself. Both events stay in the buffer,
    // the one tracked before the failure and the one after it.
    firebase.road.RunFrames(2);
    EXPECT_FALSE(firebase.service.IsFirebaseInitialized());
    EXPECT_EQ(firebase.sdk.GetLoggedCount(), 0);
    EXPECT_EQ(firebase.buffer.Buffer().size(), 2u);
}
