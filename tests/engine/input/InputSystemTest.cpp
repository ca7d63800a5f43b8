#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/InputSystem.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

/// Records the x of every sample; with `echo` set it queues one more sample per sample it gets,
/// as a listener reacting to input would.
struct EchoingListener : InputSystem::Listener {
    InputSystem& input;
    std::vector<int> seen;
    bool echo = true;
    explicit EchoingListener(InputSystem& stream) : input(stream) {}
    void OnPointerSample(const PointerSample& sample) override {
        seen.push_back(static_cast<int>(sample.position.x));
        if (echo) input.Enqueue({0, PointerSample::Phase::Move, sample.position + Vector2(100, 0)});
        echo = false;
    }
};

}  // namespace

TEST(InputSystem, DeliversInArrivalOrderAndHoldsSamplesQueuedDuringDeliveryForTheNextFrame) {
    InputSystem input;
    EchoingListener listener(input);
    input.AddListener(listener);
    input.Enqueue({0, PointerSample::Phase::Down, {1, 10}});
    input.Enqueue({0, PointerSample::Phase::Move, {2, 20}});

    input.OnInput();
    EXPECT_THAT(listener.seen, ElementsAre(1, 2));
    EXPECT_TRUE(input.IsPointerDown());
    EXPECT_EQ(input.GetPointerPosition(), Vector2(2, 20));

    input.Enqueue({0, PointerSample::Phase::Up, {3, 30}});
    input.OnInput();
    // The echo of the first sample comes before what arrived after that frame.
    EXPECT_THAT(listener.seen, ElementsAre(1, 2, 101, 3));
    EXPECT_FALSE(input.IsPointerDown());

    input.OnInput();
    EXPECT_EQ(listener.seen.size(), 4u);  // nothing is delivered twice
}
