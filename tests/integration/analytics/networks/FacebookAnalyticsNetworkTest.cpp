/*
 * Follows events through the Facebook network while its SDK is still starting, after a failed
 * start and once it runs. Until the SDK is ready, tracked events stay in the buffer; a successful
 * start logs the activation and then sends them in order. Pause and resume signals reach the
 * network from the runtime through the broadcaster component, and a resume either retries the
 * start or activates the app again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "integration/analytics/networks/FacebookAnalyticsNetwork.h"
#include "integration/analytics/service/EventBuffer.h"
#include "integration/analytics/service/EventFlusher.h"
#include "integration/core/MonoEventsBroadcaster.h"
#include "sdk/analytics/FacebookSdk.h"
#include "tests/integration/analytics/support/ServiceRoadRuntime.h"

using namespace AnalyticsTests;
using namespace Integration::Analytics;
using ::testing::HasSubstr;

namespace {

/// The Facebook network over the Facebook stand-in, which starts in 0.25 s of real time.
struct FacebookRoad {
    // The broadcaster must exist before the network, which takes it by reference. It belongs to
    // the scene, so only a pointer is kept.
    FacebookRoad() {
        Engine::Scene& scene = road.runtime.CreateScene("Test");
        broadcaster = &scene.CreateGameObject("Broadcaster").AddComponent<Core::MonoEventsBroadcaster>();
        network = std::make_unique<FacebookAnalyticsNetwork>(buffer, flusher, *broadcaster, *sdk,
                                                             road.runtime);
    }
    std::vector<std::string> Logged() const {
        std::vector<std::string> names;
        for (const Engine::Json& line : ReadEventLines(road.folder / "analytics" / "facebook.jsonl"))
            names.push_back(line["name"]);
        return names;
    }

    // The order of the members matters: the SDK is added to the runtime inside `road`, so `road`
    // comes first. The network comes last and is destroyed first, while the buffer, flusher and
    // broadcaster it was given are still alive.
    ServiceRoadRuntime road;
    Sdk::FacebookSdk* sdk = &road.runtime.AddModule(
        std::make_unique<Sdk::FacebookSdk>(road.folder.Path(), road.runtime.GetTime()));
    EventBuffer buffer;
    EventFlusher flusher;
    Core::MonoEventsBroadcaster* broadcaster = nullptr;
    std::unique_ptr<FacebookAnalyticsNetwork> network;
};

}  // namespace

// Both events are tracked before any frame has run, so they have to wait. The activation must come
// before them in the log, although it happens later than the calls to Track.
TEST(FacebookAnalyticsNetwork, EventsWaitForTheSdkThenFollowTheActivationInOrderWithTheirMaps) {
    FacebookRoad facebook;
    facebook.network->Init();
    auto map = std::make_shared<Sdk::EventParameters>(
        Sdk::EventParameters{{"action", true}, {"type", std::string("vibro")}});
    facebook.network->Track("one", map);
    facebook.network->Track("two", nullptr);
    EXPECT_EQ(facebook.buffer.Buffer().size(), 2u);

    facebook.road.RunFrames(20);
    EXPECT_TRUE(facebook.sdk->IsInitialized());
    EXPECT_EQ(facebook.Logged(), (std::vector<std::string>{"fb_mobile_activate_app", "one", "two"}));
    EXPECT_TRUE(facebook.buffer.Buffer().empty());
    const auto lines = ReadEventLines(facebook.road.folder / "analytics" / "facebook.jsonl");
    EXPECT_EQ(lines[1]["parameters"].dump(), R"({"action":true,"type":"vibro"})")
        << "Facebook takes the map as it is, booleans included";

    // No frame runs between this call and the check, so an event tracked after the start must be
    // sent at once and not through the buffer.
    facebook.network->Track("three", nullptr);
    EXPECT_EQ(facebook.Logged().back(), "three");
}

TEST(FacebookAnalyticsNetwork, AFailedStartIsLoggedAndTheNextResumeTriesAgain) {
    FacebookRoad facebook;
    facebook.sdk->SetInitFails(true);
    facebook.network->Init();
    facebook.network->Track("one", nullptr);
    facebook.road.RunFrames(20);
    EXPECT_FALSE(facebook.sdk->IsInitialized());
    EXPECT_THAT(facebook.road.LogText(), HasSubstr("Failed initialize fb sdk"));
    // The failed start must not drop the waiting event; the later successful start sends it.
    EXPECT_EQ(facebook.buffer.Buffer().size(), 1u);

    // The SDK could start from here on, so the check after the pause shows that the pause itself
    // triggers nothing. Only the resume does, and then the activation and the kept event appear in
    // the usual order.
    facebook.sdk->SetInitFails(false);
    facebook.road.runtime.SendApplicationPause(true);
    facebook.road.RunFrames(20);
    EXPECT_FALSE(facebook.sdk->IsInitialized()) << "a pause does not try again";
    facebook.road.runtime.SendApplicationPause(false);
    facebook.road.RunFrames(20);
    EXPECT_TRUE(facebook.sdk->IsInitialized());
    EXPECT_EQ(facebook.Logged(), (std::vector<std::string>{"fb_mobile_activate_app", "one"}));
}

TEST(FacebookAnalyticsNetwork, EveryResumeActivatesTheAppAgain) {
    FacebookRoad facebook;
    facebook.network->Init();
    facebook.road.RunFrames(20);
    for (int i = 0; i < 2; ++i) {
        facebook.road.runtime.SendApplicationPause(true);
        facebook.road.runtime.SendApplicationPause(false);
    }
    // One activation comes from the start and one from each of the two resumes, which makes three.
    EXPECT_EQ(facebook.sdk->GetActivationCount(), 3);
}
