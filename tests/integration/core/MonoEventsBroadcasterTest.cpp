/*
 * Checks the component that turns the runtime's focus and pause signals into events others can
 * subscribe to. The first test places one in a scene by hand and follows the signals through it.
 * The second starts the whole game and checks that the project's container makes one by itself,
 * and that loading the game scene again neither replaces it nor changes its number of pause
 * listeners.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/HeadlessGame.h"
#include "engine/core/Runtime.h"
#include "engine/di/ProjectContext.h"
#include "integration/core/MonoEventsBroadcaster.h"
#include "tests/engine/support/TempFolder.h"

using Core::MonoEventsBroadcaster;

TEST(MonoEventsBroadcaster, PassesOnEachFocusAndPauseChangeOnceInItsOrder) {
    Engine::Runtime runtime;
    auto& broadcaster = runtime.CreateScene("Splash")
                            .CreateGameObject("Broadcaster")
                            .AddComponent<MonoEventsBroadcaster>();
    EXPECT_EQ(broadcaster.ApplicationFocus.Count(), 1u) << "one empty listener from the start";
    EXPECT_EQ(broadcaster.ApplicationPause.Count(), 1u);
    // Sent before anyone subscribes, so `heard` must not contain a "blur" for it: a new listener
    // gets no earlier changes.
    runtime.SendApplicationFocus(false);  // heard by nobody but the empty listener

    std::vector<std::string> heard;
    auto focus = broadcaster.ApplicationFocus.Subscribe(
        [&](bool on) { heard.push_back(on ? "focus" : "blur"); });
    auto pause = broadcaster.ApplicationPause.Subscribe(
        [&](bool on) { heard.push_back(on ? "pause" : "resume"); });
    runtime.SendApplicationFocus(false);
    runtime.SendApplicationPause(true);
    runtime.SendApplicationPause(false);
    runtime.SendApplicationFocus(true);
    // Focus and pause write to one list, which checks the order across both events and that none
    // is passed on twice.
    EXPECT_EQ(heard, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    // It was created in "Splash" but has moved itself to the persistent scene, so unloading its
    // first scene does not take it away.
    EXPECT_EQ(broadcaster.GetGameObject().GetScene().GetName(), "DontDestroyOnLoad");
}

TEST(MonoEventsBroadcaster, TheProjectMakesOneUnaskedAndItOutlivesTheGameScene) {
    EngineTests::TempFolder data;
    Larkspindle::HeadlessGame game(LARKSPINDLE_ASSETS_DIR, data.Path(), 3);
    game.LoadScene("Game");
    game.RunFrames(2);
    Engine::Runtime& runtime = game.GetRuntime();
    auto* broadcaster = runtime.GetPersistentScene().FindObjectOfType<MonoEventsBroadcaster>();
    ASSERT_NE(broadcaster, nullptr) << "made when the project context started";
    // The object in the scene and the one the container hands out must be the same, or subscribers
    // would listen to a component other than the one found here.
    EXPECT_EQ(broadcaster, &runtime.GetModule<Engine::ProjectContext>()
                                .GetContainer()
                                .Resolve<MonoEventsBroadcaster>());
    // Kept for the comparison after the second load: listeners added again by the new scene would
    // raise the number, and lost ones would lower it.
    const size_t listeners = broadcaster->ApplicationPause.Count();
    EXPECT_GE(listeners, 2u) << "the mediation adapter listens";

    game.LoadScene("Game");
    game.RunFrames(2);
    EXPECT_EQ(runtime.GetPersistentScene().FindObjectOfType<MonoEventsBroadcaster>(), broadcaster);
    EXPECT_EQ(broadcaster->ApplicationPause.Count(), listeners);
}
