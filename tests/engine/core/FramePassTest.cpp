/*
 * Checks which components get their Update and LateUpdate in a frame, and in what order. Tickers
 * append their calls to a list owned by the test, and the list is compared with the expected
 * sequence after a frame. A first frame is run before the interesting change, so that the passes
 * already know the components when something is added, switched or left out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"

using namespace Engine;

namespace {

// Writes "<object>.<pass>" for each call; can switch another component off or on from Update.
struct Ticker : Component {
    // Borrowed from the test, which declares the list before the runtime so that it lives longer.
    std::vector<std::string>* calls = nullptr;
    Component* toDisable = nullptr;
    Component* toEnable = nullptr;
    explicit Ticker(std::vector<std::string>* sink) : calls(sink) {}

    void Update() override {
        // Logs before switching anything, so the list shows the caller ahead of the effect it has
        // on later components. The switches are repeated in each Update until the test sets the
        // pointer back to null.
        calls->push_back(GetGameObject().GetName() + ".Update");
        if (toDisable) toDisable->SetEnabled(false);
        if (toEnable) toEnable->SetEnabled(true);
    }
    void LateUpdate() override { calls->push_back(GetGameObject().GetName() + ".LateUpdate"); }
};

struct Quiet : Component {};

}  // namespace

TEST(FramePasses, RunInObjectOrderWhateverTheOrderComponentsWereAddedIn) {
    std::vector<std::string> calls;
    Runtime runtime;
    Scene& scene = runtime.CreateScene("Test");
    GameObject& a = scene.CreateGameObject("A");
    GameObject& b = scene.CreateGameObject("B");
    b.AddComponent<Ticker>(&calls);
    runtime.RunFrame(1.0 / 60.0);
    a.AddComponent<Ticker>(&calls);  // added later, to the earlier object
    calls.clear();

    runtime.RunFrame(1.0 / 60.0);

    // Object order decides within a pass, but a whole pass ends before the next begins: A's
    // LateUpdate waits for B's Update.
    const std::vector<std::string> expected{"A.Update", "B.Update", "A.LateUpdate",
                                            "B.LateUpdate"};
    EXPECT_EQ(calls, expected);
}

TEST(FramePasses, ACallThatSwitchesALaterComponentOffOrOnTakesEffectInTheSamePass) {
    std::vector<std::string> calls;
    Runtime runtime;
    Scene& scene = runtime.CreateScene("Test");
    auto& first = scene.CreateGameObject("First").AddComponent<Ticker>(&calls);
    auto& second = scene.CreateGameObject("Second").AddComponent<Ticker>(&calls);
    auto& third = scene.CreateGameObject("Third").AddComponent<Ticker>(&calls);
    runtime.RunFrame(1.0 / 60.0);
    first.toDisable = &third;
    calls.clear();

    runtime.RunFrame(1.0 / 60.0);
    // Third was enabled when the frame began, but First runs before it and switches it off, so it
    // misses both passes.
    EXPECT_EQ(calls, (std::vector<std::string>{"First.Update", "Second.Update", "First.LateUpdate",
                                               "Second.LateUpdate"}));

    first.toDisable = nullptr;
    second.toEnable = &third;
    calls.clear();
    // Second also comes before Third, so enabling it here is early enough for Third's Update in
    // this same frame.
    runtime.RunFrame(1.0 / 60.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"First.Update", "Second.Update", "Third.Update",
                                               "First.LateUpdate", "Second.LateUpdate",
                                               "Third.LateUpdate"}));

    // An object switched off between frames gets nothing; back on, its component ticks again.
    second.GetGameObject().SetActive(false);
    calls.clear();
    runtime.RunFrame(1.0 / 60.0);
    // Third still runs because it was enabled in the frame before and nothing switches it off now.
    EXPECT_EQ(calls, (std::vector<std::string>{"First.Update", "Third.Update",
                                               "First.LateUpdate", "Third.LateUpdate"}));
}

TEST(FramePasses, LeaveOutTheHooksAComponentClassDoesNotHave) {
    std::vector<std::string> calls;
    Runtime runtime;
    Scene& scene = runtime.CreateScene("Test");
    GameObject& object = scene.CreateGameObject("Object");
    auto& ticker = object.AddComponent<Ticker>(&calls);
    auto& quiet = object.AddComponent<Quiet>();
    runtime.RunFrame(0.02);  // one physics tick, one frame

    // MayHave is an assumption that starts out true and is withdrawn once a pass has shown the
    // hook to be absent. The frame above must therefore include a physics tick, or FixedUpdate
    // would not have been tried yet.
    EXPECT_TRUE(ticker.MayHave(Component::Hook::Update));
    EXPECT_TRUE(ticker.MayHave(Component::Hook::LateUpdate));
    EXPECT_FALSE(ticker.MayHave(Component::Hook::FixedUpdate));
    for (Component::Hook hook : {Component::Hook::FixedUpdate, Component::Hook::Update,
                                 Component::Hook::LateUpdate}) {
        EXPECT_FALSE(quiet.MayHave(hook)) << static_cast<int>(hook);
    }
    // Contacts have not been seen yet, so they are still assumed.
    EXPECT_TRUE(quiet.MayHave(Component::Hook::CollisionEnter));
    // The second frame shows that leaving hooks out does not cost the ticker the ones it does
    // have.
    calls.clear();
    runtime.RunFrame(0.02);
    EXPECT_EQ(calls, (std::vector<std::string>{"Object.Update", "Object.LateUpdate"}));
}
