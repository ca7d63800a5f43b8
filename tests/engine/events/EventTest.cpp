#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/events/Event.h"

using namespace Engine;

TEST(Event, ListenersRunInTheOrderAddedAndLeaveByTheirId) {
    Event<int> event;
    std::vector<std::string> heard;
    const ListenerId first = event.Add([&](int v) { heard.push_back("a" + std::to_string(v)); });
    event.Add([&](int v) { heard.push_back("b" + std::to_string(v)); });
    event.Invoke(1);
    event.Remove(first);
    event.Remove(first);  // twice, and an unknown id, change nothing more
    event.Remove(12345);
    event.Invoke(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "b2"}));
    EXPECT_EQ(event.Count(), 1u);
    event.Clear();
    event.Invoke(3);
    EXPECT_EQ(heard.size(), 3u);
}

TEST(Event, SubscriptionEndsWithItsScopeAndMayOutliveItsEvent) {
    int calls = 0;
    Subscription outlives;
    {
        Event<> event;
        {
            Subscription scoped = event.Subscribe([&] { ++calls; });
            event.Invoke();
        }
        event.Invoke();
        EXPECT_EQ(calls, 1);

        outlives = event.Subscribe([&] { ++calls; });
        Subscription moved = std::move(outlives);  // the moved-from one no longer removes it
        outlives.Reset();
        event.Invoke();
        EXPECT_EQ(calls, 2);
        outlives = std::move(moved);
    }
    outlives.Reset();  // its event is gone: nothing happens
    EXPECT_EQ(calls, 2);
}

TEST(Event, ChangesDuringARaiseApplyFromTheNextListenerOrTheNextRaise) {
    Event<> event;
    std::vector<std::string> heard;
    ListenerId second = 0;
    event.Add([&] {
        heard.push_back("first");
        event.Remove(second);                          // not called in this raise
        event.Add([&] { heard.push_back("added"); });  // waits for the next raise
    });
    second = event.Add([&] { heard.push_back("second"); });
    event.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
    heard.clear();
    event.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "added"}));
}

TEST(Event, AListenerMayDestroyTheEventItIsCalledFrom) {
    struct Owner {
        Event<> Changed;
    };
    auto owner = std::make_unique<Owner>();
    int later = 0;
    owner->Changed.Add([&] { owner.reset(); });
    owner->Changed.Add([&] { ++later; });  // still called: the raise finishes its list
    owner->Changed.Invoke();
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(later, 1);
}

namespace {

/// A gameplay class with a class-wide channel, like the level controller's state event.
struct Announcer : Component {
    static inline Event<int> OnAnnounced;
};

/// Listens to the channel from its creation until it is destroyed.
struct Listener : Component {
    std::vector<int>* heard = nullptr;
    Subscription subscription;
    void Awake() override {
        subscription = Announcer::OnAnnounced.Subscribe([this](int v) { heard->push_back(v); });
    }
};

}  // namespace

TEST(Event, ClassWideChannelReachesListenersUntilTheyAreDestroyed) {
    std::vector<int> heard;
    Runtime runtime;
    Scene& scene = runtime.CreateScene("Test");
    GameObject& object = scene.CreateGameObject("Listener");
    object.AddComponent<Listener>().heard =
        &heard;  // Awake ran in AddComponent: set before raising
    Announcer::OnAnnounced.Invoke(1);
    object.Destroy();
    runtime.RunFrame(1.0 / 60.0);
    Announcer::OnAnnounced.Invoke(2);
    EXPECT_EQ(heard, std::vector<int>{1});
    EXPECT_EQ(Announcer::OnAnnounced.Count(), 0u);
}
