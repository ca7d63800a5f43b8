/*
 * Checks how held events are handed over to a network: in the order they came, with the sender's
 * own maps, and with the buffer emptied only when the replay has gone through. BufferOf fills a
 * buffer, and FlushEvents replays it into a small network made for each case. The cases cover a
 * replay that works, one that throws, and one whose network puts the events back while it runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "integration/analytics/service/EventBuffer.h"
#include "integration/analytics/service/EventFlusher.h"
#include "tests/integration/analytics/support/ServiceRoadRuntime.h"

using namespace Integration::Analytics;
using AnalyticsTests::RecordingNetwork;

namespace {

EventBuffer BufferOf(std::vector<std::string> names) {
    EventBuffer buffer;
    for (const std::string& name : names) {
        // `order` is the buffer's size before the event is added, so "first" gets 0 and "third"
        // gets 2.
        buffer.Add(name, std::make_shared<Sdk::EventParameters>(
                             Sdk::EventParameters{{"order", static_cast<int>(buffer.Buffer().size())}}));
    }
    return buffer;
}

}  // namespace

TEST(EventFlusher, ReplaysEveryHeldEventInArrivalOrderThenEmptiesTheBuffer) {
    EventBuffer buffer = BufferOf({"first", "second", "third"});
    // Holding the pointer keeps the map alive after the buffer is emptied, so the comparison below
    // is between two live objects.
    const SharedEventParameters firstMap = buffer.Buffer()[0].Parameters;
    SharedEventParameters seen;
    struct Keeper : RecordingNetwork {
        SharedEventParameters* seen = nullptr;
        void Track(const std::string& name, const SharedEventParameters& parameters) override {
            // Only the first map is kept. RecordingNetwork stores copies of the contents, which
            // could not show whether the same object was passed on.
            if (!*seen) *seen = parameters;
            RecordingNetwork::Track(name, parameters);
        }
    } network;
    network.seen = &seen;

    EventFlusher().FlushEvents(buffer, network);
    EXPECT_EQ(network.Names(), (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(seen, firstMap) << "the sender's own map, not a copy";
    EXPECT_TRUE(buffer.Buffer().empty());
}

TEST(EventFlusher, AFailingTrackReachesTheCallerAndTheBufferKeepsEveryEvent) {
    EventBuffer buffer = BufferOf({"first", "second"});
    RecordingNetwork network;
    network.failing = true;
    // The very first Track throws, and still both events must remain, so a later flush can send
    // them.
    EXPECT_THROW(EventFlusher().FlushEvents(buffer, network), std::runtime_error);
    EXPECT_EQ(buffer.Buffer().size(), 2u);
}

TEST(EventFlusher, EventsBufferedAgainDuringTheReplayWaitForTheNextFlush) {
    EventBuffer buffer = BufferOf({"first", "second"});
    // A network that is still not ready puts each event back into the buffer being replayed.
    struct StillNotReady : IAnalyticsNetwork {
        EventBuffer* buffer = nullptr;
        void Init() override {}
        void Track(const std::string& name, const SharedEventParameters& parameters) override {
            buffer->Add(name, parameters);
        }
    } network;
    network.buffer = &buffer;

    EventFlusher().FlushEvents(buffer, network);
    // Two events, not none and not four: those added during the replay are neither replayed in the
    // same run, which would never end, nor wiped when the old ones are removed.
    ASSERT_EQ(buffer.Buffer().size(), 2u);
    EXPECT_EQ(buffer.Buffer()[0].EventName, "first");
    EXPECT_EQ(buffer.Buffer()[1].EventName, "second");
}
