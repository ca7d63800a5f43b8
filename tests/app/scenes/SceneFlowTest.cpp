/*
 * Checks how one scene gives way to another: the shipped game's path from splash through loading
 * to the game, and the loader's own steps on small scene files written to a temporary folder. A
 * load in the background stops at 0.9 and is activated in a later frame, so the tests step frame
 * by frame and look at progress, active scene and routine state in between. The last test follows
 * a load that fails, through the log to the exit code.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/HeadlessGame.h"
#include "app/scenes/SceneLoader.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/routines/CoroutineScheduler.h"
#include "engine/scenes/SceneManager.h"
#include "engine/threading/MainThreadQueue.h"
#include "engine/ui/Slider.h"
#include "game/level/LevelController.h"
#include "tests/engine/support/TempFolder.h"

using Core::Scenes::SceneLoader;
using ::testing::HasSubstr;

namespace {

/// Scene loads over a folder of scene files, with routines to await them.
struct SceneRuntime {
    // The scene manager is already in the runtime at this point, because its member initialiser
    // runs before this body. Resources and the scheduler are added after it.
    SceneRuntime() {
        runtime.GetLog().OpenFile(folder.Path());
        runtime.AddModule(std::make_unique<Engine::Resources>(runtime, folder.Path()));
        runtime.AddModule(std::make_unique<Engine::CoroutineScheduler>(runtime));
    }
    // `objects` is pasted in as raw JSON and must be an array. With the default, the scene is
    // valid but empty.
    void Scene(const std::string& name, const std::string& objects = "[]") {
        EngineTests::TempFolder::Write(folder / "Scenes" / (name + ".json"),
                                       R"({"scene": {"objects": )" + objects + "}}");
    }
    std::string LogText() {
        // Flushed first, so that lines still held in memory are in the file when it is read.
        runtime.GetLog().Flush();
        return EngineTests::TempFolder::Read(folder / "larkspindle.log");
    }
    void RunFrame() { runtime.RunFrame(1.0 / 60.0); }

    EngineTests::TempFolder folder;
    Engine::Runtime runtime;
    // Built after `runtime`, which it joins, and before `loader`, which refers to it.
    Engine::SceneManager& scenes = runtime.AddModule(std::make_unique<Engine::SceneManager>(runtime));
    SceneLoader loader{scenes, runtime};
};

// An empty name stands for no active scene, so a comparison fails readably instead of crashing.
std::string Active(Engine::Runtime& runtime) {
    return runtime.GetActiveScene() ? runtime.GetActiveScene()->GetName() : "";
}

}  // namespace

TEST(SceneFlow, TheGameStartsInTheSplashAndPassesThroughLoadingIntoGame) {
    EngineTests::TempFolder data;
    Larkspindle::HeadlessGame game(LARKSPINDLE_ASSETS_DIR, data.Path(), 1);
    auto& scenes = game.GetRuntime().GetModule<Engine::SceneManager>();
    std::vector<std::string> loaded;
    auto subscription = scenes.SceneLoaded.Subscribe(
        [&](Engine::Scene& scene, Engine::LoadSceneMode) { loaded.push_back(scene.GetName()); });
    EXPECT_EQ(scenes.GetBuildList().front(), "Splash");

    game.LoadScene(scenes.GetBuildList().front());
    // Both loads have finished before a single frame is run; the game scene is still to come.
    EXPECT_EQ(loaded, (std::vector<std::string>{"Splash", "Loading"}));
    EXPECT_EQ(Active(game.GetRuntime()), "Loading");
    game.RunFrames(1);
    EXPECT_EQ(Active(game.GetRuntime()), "Loading") << "the game scene waits for its activation";
    const auto* bar = game.GetRuntime().GetActiveScene()->FindObjectOfType<Engine::Slider>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.9f) << "the loading bar shows the held load";

    game.RunFrames(1);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Splash", "Loading", "Game"}));
    EXPECT_EQ(Active(game.GetRuntime()), "Game");
    EXPECT_EQ(game.GetRuntime().GetScenes().size(), 1u) << "each load replaced the one before";
    EXPECT_NE(game.GetRuntime().GetActiveScene()->FindObjectOfType<Bowling::LevelController>(), nullptr);
}

TEST(SceneFlow, TheHeldLoadIsActivatedOnlyAfterNineTenthsInALaterFrame) {
    SceneRuntime world;
    world.Scene("Loading");
    world.Scene("Arena", R"([{"name": "Floor"}])");
    world.scenes.LoadScene("Loading");
    const Engine::RoutineHandle flow = world.runtime.GetModule<Engine::CoroutineScheduler>().StartRoutine(
        world.loader.LoadSceneAsync("Arena", Engine::LoadSceneMode::Single));
    // Nothing has been loaded yet: the progress moves only once a frame runs.
    EXPECT_EQ(world.scenes.LoadProgress(), 0.0f);
    EXPECT_TRUE(flow.IsRunning());

    // The first frame brings the load to 0.9 and ends the routine, yet the old scene stays active.
    // The second frame makes the switch, so code after the awaitable must not assume the new scene
    // is there.
    world.RunFrame();
    EXPECT_EQ(world.scenes.LoadProgress(), 0.9f);
    EXPECT_FALSE(flow.IsRunning()) << "released for activation: the awaitable is complete";
    EXPECT_EQ(Active(world.runtime), "Loading");

    world.RunFrame();
    EXPECT_EQ(Active(world.runtime), "Arena");
    EXPECT_EQ(world.scenes.FindScene("Loading"), nullptr);
}

TEST(SceneFlow, AFailedLoadIsLoggedAndEndsTheRunWithAFailure) {
    SceneRuntime world;
    world.Scene("Loading");
    // The file is valid JSON, so the failure comes from the unknown component type while the scene
    // is being built.
    world.Scene("Arena", R"([{"name": "Floor", "components": [{"type": "NoSuchComponent"}]}])");
    world.scenes.LoadScene("Loading");
    const Engine::RoutineHandle flow = world.runtime.GetModule<Engine::CoroutineScheduler>().StartRoutine(
        world.loader.LoadSceneAsync("Arena", Engine::LoadSceneMode::Single));
    // A good load needs two frames, as the test above shows, so five leave room for the failure to
    // be noticed.
    for (int i = 0; i < 5; ++i) world.RunFrame();
    EXPECT_FALSE(flow.IsRunning()) << "the flow ends instead of waiting for ever";
    // The failed load replaced nothing, so the loading scene is still active.
    EXPECT_EQ(Active(world.runtime), "Loading");
    EXPECT_THAT(world.LogText(), HasSubstr("scene 'Arena' did not load"));
    EXPECT_THAT(world.LogText(), HasSubstr("NoSuchComponent"));
    // Staying on the loading screen would leave the player stuck, so the run is asked to quit and
    // reports failure through its exit code.
    EXPECT_TRUE(world.runtime.IsQuitRequested());
    EXPECT_EQ(world.runtime.ExitCode(), 1);
}
