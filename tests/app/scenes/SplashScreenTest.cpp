/*
 * Drives the splash screen frame by frame while it loads the Game scene beside itself, and checks
 * when its bar, canvas and camera change. SplashWorld writes a tiny Game scene to a temporary
 * folder, adds the engine modules and builds the splash objects in code. Time passes only through
 * RunSeconds, at 60 frames a second, so the checks fall on known frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/scenes/SplashScreen.h"
#include "engine/core/Runtime.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/routines/CoroutineScheduler.h"
#include "engine/scenes/SceneManager.h"
#include "engine/threading/MainThreadQueue.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "tests/engine/support/TempFolder.h"

using Core::Scenes::SplashScreen;

namespace {

/// A splash scene built in code over a folder whose "Game" scene holds one object.
struct SplashWorld {
    SplashWorld() {
        // The scene file is in place before any frame runs, since the splash loads it by name.
        EngineTests::TempFolder::Write(folder / "Scenes" / "Game.json",
                                       R"({"scene": {"objects": [{"name": "Lane"}]}})");
        // The queue is kept by reference because ApplicationInfo takes it in its constructor, so
        // it has to be added first.
        auto& queue = runtime.AddModule(std::make_unique<Engine::MainThreadQueue>());
        runtime.AddModule(std::make_unique<Engine::Resources>(runtime, folder.Path()));
        Engine::ApplicationSettings settings;
        settings.dataFolder = folder.Path();
        application = &runtime.AddModule(std::make_unique<Engine::ApplicationInfo>(
            settings, runtime.GetLog(), queue, *Engine::CreatePlatform()));
        runtime.AddModule(std::make_unique<Engine::CoroutineScheduler>(runtime));
        runtime.AddModule(std::make_unique<Engine::TweenManager>(runtime));
        scenes = &runtime.AddModule(std::make_unique<Engine::SceneManager>(runtime));

        Engine::Scene& splash = runtime.CreateScene("Splash");
        Engine::RectTransform& root = Engine::RectTransform::Create(splash, "Splash Canvas");
        canvas = &root.GetGameObject().AddComponent<Engine::Canvas>();
        slider = &Engine::RectTransform::Create(splash, "Progress", &root)
                      .GetGameObject()
                      .AddComponent<Engine::Slider>();
        camera = &splash.CreateGameObject("Splash Camera").AddComponent<Engine::Camera>();
        screen = &splash.CreateGameObject("Splash").AddComponent<SplashScreen>();
        // `progress` is left unset on purpose: a test that wants the bar assigns `slider` itself
        // before the first frame.
        screen->canvas = canvas;
        screen->splashCamera = camera;
    }
    void RunSeconds(double seconds) {
        // Adding 0.5 rounds to the nearest whole frame, so a product just under a whole number
        // loses none. For example, 0.3 seconds gives 18.5, cut to 18 frames, and 1/60 gives one
        // frame.
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) runtime.RunFrame(1.0 / 60.0);
    }
    std::string Active() const { return runtime.GetActiveScene()->GetName(); }

    // Declared before the runtime and so destroyed after it, which keeps the files there for as
    // long as the modules exist. The raw pointers below refer to objects held by the runtime and
    // its scenes and own nothing.
    EngineTests::TempFolder folder;
    Engine::Runtime runtime;
    Engine::ApplicationInfo* application = nullptr;
    Engine::SceneManager* scenes = nullptr;
    Engine::Canvas* canvas = nullptr;
    Engine::Slider* slider = nullptr;
    Engine::Camera* camera = nullptr;
    SplashScreen* screen = nullptr;
};

}  // namespace

// The checks follow one run through its stages: loading, filling, full, and well after.
TEST(SplashScreen, LoadsTheGameBehindItsBarAndGetsOutOfTheWayOnceTheBarIsFull) {
    SplashWorld world;
    world.screen->progress = world.slider;
    world.RunSeconds(1.0 / 60.0);
    EXPECT_EQ(world.application->TargetFrameRate(), 60);
    EXPECT_FALSE(world.application->IsLogEnabled());

    // Three frames have now run. Game is already the active scene, while the splash scene is still
    // loaded and its canvas still covers the view.
    world.RunSeconds(2.0 / 60.0);
    ASSERT_NE(world.scenes->FindScene("Game"), nullptr) << "loaded next to the splash";
    EXPECT_EQ(world.Active(), "Game") << "active as soon as it has loaded";
    EXPECT_NE(world.scenes->FindScene("Splash"), nullptr);
    const float early = world.slider->GetValue();
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 0.9f);
    EXPECT_TRUE(world.canvas->GetGameObject().IsActiveSelf());

    // 21 frames in, about 0.35 seconds: the bar has moved on but is not full, so the splash camera
    // must still be on.
    world.RunSeconds(0.3);
    EXPECT_GT(world.slider->GetValue(), early);
    EXPECT_LT(world.slider->GetValue(), 1.0f);
    EXPECT_TRUE(world.camera->GetGameObject().IsActiveSelf());

    // 39 frames in, about 0.65 seconds: the bar is full, and the canvas and camera objects have
    // been switched off.
    world.RunSeconds(0.3);
    EXPECT_FLOAT_EQ(world.slider->GetValue(), 1.0f);
    EXPECT_FALSE(world.canvas->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(world.camera->GetGameObject().IsActiveSelf());

    // Another 90 frames would reveal a tween that starts again or sets the value back.
    world.RunSeconds(1.5);
    EXPECT_FLOAT_EQ(world.slider->GetValue(), 1.0f) << "the first run of the bar does not come back";
}

TEST(SplashScreen, WithoutABarTheSplashStillGetsOutOfTheWay) {
    // The slider exists in the scene but is never assigned to the screen, so its value must stay
    // at 0 while the rest of the splash runs as usual.
    SplashWorld world;
    world.RunSeconds(1.0);
    EXPECT_EQ(world.Active(), "Game");
    EXPECT_FALSE(world.canvas->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(world.camera->GetGameObject().IsActiveSelf());
    EXPECT_FLOAT_EQ(world.slider->GetValue(), 0.0f) << "a bar it was not given is left alone";
}
