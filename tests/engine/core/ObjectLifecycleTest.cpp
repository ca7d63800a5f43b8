/*
 * Fixes the order of life-cycle calls, from Awake to OnDestroy, and the moments at which
 * activation and destruction take effect. Recorder components and a recording module write into
 * one shared list, so component hooks and engine passes can be compared as a single sequence.
 * Destruction is deferred to the end of a frame, so the tests need a RunFrame call before a
 * destroyed object is really gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"

using namespace Engine;

namespace {

// Overrides each hook just to log its name; the list is borrowed and must outlive the component,
// OnDestroy included.
struct Recorder : Component {
    std::vector<std::string>* calls = nullptr;
    explicit Recorder(std::vector<std::string>* sink) : calls(sink) {}
    void Awake() override { calls->push_back("Awake"); }
    void OnEnable() override { calls->push_back("OnEnable"); }
    void Start() override { calls->push_back("Start"); }
    void FixedUpdate() override { calls->push_back("FixedUpdate"); }
    void Update() override { calls->push_back("Update"); }
    void LateUpdate() override { calls->push_back("LateUpdate"); }
    void OnDisable() override { calls->push_back("OnDisable"); }
    void OnDestroy() override { calls->push_back("OnDestroy"); }
};

struct Marker : Component {};

}  // namespace

TEST(ObjectLifecycle, FirstActiveCallComesBeforeTheFirstTicks) {
    std::vector<std::string> calls;  // outlives the runtime, which calls OnDestroy at its end
    Runtime runtime;
    Scene& scene = runtime.CreateScene("Test");
    scene.CreateGameObject("A").AddComponent<Recorder>(&calls);
    // A frame of 0.02 s holds exactly one physics tick, so FixedUpdate appears once, between Start
    // and Update.
    runtime.RunFrame(0.02);
    const std::vector<std::string> expected{"Awake",       "OnEnable", "Start",
                                            "FixedUpdate", "Update",   "LateUpdate"};
    EXPECT_EQ(calls, expected);
}

TEST(ObjectLifecycle, DestroyTakesEffectAtTheEndOfTheFrameAndHandlesReadNull) {
    Runtime runtime;
    Scene& scene = runtime.CreateScene("Test");
    GameObject& parent = scene.CreateGameObject("Parent");
    GameObject& child = scene.CreateGameObject("Child", &parent.GetTransform());
    Handle<Marker> childMarker = &child.AddComponent<Marker>();
    Handle<GameObject> parentHandle = &parent;

    // Destroying the parent takes the child and its components along, which is why a handle to the
    // child's marker is checked too.
    parent.Destroy();
    EXPECT_TRUE(parentHandle);  // still there until the frame ends
    EXPECT_TRUE(childMarker);
    runtime.RunFrame(1.0 / 60.0);
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(childMarker);
    EXPECT_EQ(childMarker.Get(), nullptr);
    EXPECT_TRUE(scene.GetAllGameObjects().empty());
}

TEST(ObjectLifecycle, DeactivationDisablesChildrenAndReactivationEnablesThem) {
    std::vector<std::string> calls;  // outlives the runtime, which calls OnDestroy at its end
    Runtime runtime;
    Scene& scene = runtime.CreateScene("Test");
    GameObject& parent = scene.CreateGameObject("Parent");
    GameObject& child = scene.CreateGameObject("Child", &parent.GetTransform());
    child.AddComponent<Recorder>(&calls);
    // Awake and the first OnEnable have already run inside AddComponent; clearing them leaves just
    // the calls caused by SetActive.
    calls.clear();
    parent.SetActive(false);
    EXPECT_FALSE(child.IsActiveInHierarchy());
    // The child's own flag is untouched by its parent. That is how reactivating the parent can
    // bring back the child without enabling children that were switched off themselves.
    EXPECT_TRUE(child.IsActiveSelf());
    parent.SetActive(true);
    const std::vector<std::string> expected{"OnDisable", "OnEnable"};
    EXPECT_EQ(calls, expected);
}

TEST(ObjectLifecycle, LookupsHonourInactiveFlag) {
    Runtime runtime;
    Scene& scene = runtime.CreateScene("Test");
    GameObject& root = scene.CreateGameObject("Root");
    GameObject& hidden = scene.CreateGameObject("Hidden", &root.GetTransform());
    hidden.AddComponent<Marker>();
    hidden.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_NE(root.GetComponentInChildren<Marker>(true), nullptr);
    EXPECT_EQ(scene.FindObjectOfType<Marker>(), nullptr);
    EXPECT_NE(scene.FindObjectOfType<Marker>(true), nullptr);
    // The search upwards begins at the object itself, so the hidden object's own transform is
    // found before the root's.
    EXPECT_EQ(hidden.GetComponentInParent<Transform>(true), &hidden.GetTransform());
}

namespace {

/// Records the module hooks of a frame into the same list as the component hooks.
struct FrameRecorder : RuntimeModule {
    // Borrowed list: the runtime owns the module, the test owns the list.
    std::vector<std::string>* calls;
    explicit FrameRecorder(std::vector<std::string>* sink) : calls(sink) {}
    void OnInput() override { calls->push_back("input"); }
    void OnPhysicsTick(float) override { calls->push_back("physics"); }
    void OnRoutines() override { calls->push_back("routines"); }
    void OnTweens() override { calls->push_back("tweens"); }
    void OnRender() override { calls->push_back("render"); }
    void OnFrameEnd() override { calls->push_back("end"); }
};

}  // namespace

TEST(ObjectLifecycle, OneFrameRunsItsPassesInTheFixedOrder) {
    std::vector<std::string> calls;
    Runtime runtime;
    runtime.AddModule(std::make_unique<FrameRecorder>(&calls));
    Scene& scene = runtime.CreateScene("Test");
    GameObject& object = scene.CreateGameObject("A");
    object.AddComponent<Recorder>(&calls);
    // Uses up Awake, OnEnable and Start, so the list checked below holds a plain frame without
    // first-time calls.
    runtime.RunFrame(0.02);
    calls.clear();

    // Marked before the frame, the object still gets its full set of ticks; OnDisable and
    // OnDestroy come after rendering and before the modules' frame end.
    object.Destroy();
    runtime.RunFrame(0.04);  // two physics ticks
    // Each physics tick is a pair, FixedUpdate and then the physics step, so 0.04 s gives the pair
    // twice before the single Update.
    const std::vector<std::string> expected{
        "input",  "FixedUpdate", "physics", "FixedUpdate", "physics",   "Update", "routines",
        "tweens", "LateUpdate",  "render",  "OnDisable",   "OnDestroy", "end"};
    EXPECT_EQ(calls, expected);
}

TEST(ObjectLifecycle, ObjectKeptAcrossLoadsBeforeItsFirstFrameStillStarts) {
    std::vector<std::string> calls;
    Runtime runtime;
    Scene& splash = runtime.CreateScene("Splash");
    GameObject& keeper = splash.CreateGameObject("Keeper");
    keeper.AddComponent<Recorder>(&calls);
    // Moves the object out of the splash scene, so unloading that scene does not take it along.
    runtime.DontDestroyOnLoad(keeper);
    runtime.UnloadScene(splash);  // gone before any frame ran its starts
    runtime.RunFrame(1.0 / 60.0);
    // Exactly one: the pending start must neither be lost with the old scene nor run again after
    // the move.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Start"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Update"), 1);
}
