#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LaunchOptions.h"
#include "app/Launcher.h"
#include "engine/core/Runtime.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/threading/MainThreadQueue.h"
#include "game/throwing/ShootSystem.h"
#include "tests/app/GameProcess.h"
#include "tests/app/support/FakePlatform.h"
#include "tests/engine/support/TempFolder.h"

using AppTests::FakePlatform;
using EngineTests::TempFolder;
using Phase = Engine::PointerSample::Phase;

namespace {

std::vector<std::string> Join(std::vector<std::string> first,
                              const std::vector<std::string>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

/// The options the command line `arguments` gives, over the shipped assets.
Larkspindle::LaunchOptions Options(const std::vector<std::string>& arguments) {
    std::vector<std::string> all =
        Join({"larkspindle", "--assets", LARKSPINDLE_ASSETS_DIR}, arguments);
    std::vector<char*> argv;
    for (std::string& argument : all) argv.push_back(argument.data());
    Larkspindle::LaunchOptions options;
    EXPECT_FALSE(
        Larkspindle::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), options));
    return options;
}

}  // namespace

// The browser calls "run one frame" from its animation frames instead of a loop of the game's
// own: a plain test loop doing the same plays exactly the game the desktop's loop plays.
TEST(PlatformSeams, RunOneFrameFromATestLoopPlaysTheGameTheDesktopLoopPlays) {
    TempFolder folder;
    const std::vector<std::string> play{"--headless", "--autoplay", "--levels", "2", "--seed", "5"};
    const AppTests::GameExit desktop = AppTests::RunGameIn(
        folder, Join({"--assets", LARKSPINDLE_ASSETS_DIR},
                     Join(play, {"--data-dir", (folder / "desktop").string(), "--report",
                                 (folder / "desktop.jsonl").string()})));
    ASSERT_EQ(desktop.status, 0) << desktop.err;

    FakePlatform platform;
    platform.window.reset();
    const Larkspindle::LaunchOptions options =
        Options(Join(play, {"--data-dir", (folder / "loop").string(), "--report",
                            (folder / "loop.jsonl").string()}));
    EXPECT_EQ(Larkspindle::Launch(options, platform), 0);

    EXPECT_GT(platform.loop.calls, 100);
    const std::string report = TempFolder::Read(folder / "loop.jsonl");
    EXPECT_NE(report.find("\"result\""), std::string::npos) << report;
    EXPECT_EQ(report, TempFolder::Read(folder / "desktop.jsonl"));
}

// Everything the player does reaches the game through the window seam: a drag played by a fake
// window throws the ball, its close button ends the run, and every frame is shown through it;
// the game is heard through the platform's sound output.
TEST(PlatformSeams, AFakeWindowsDragThrowsAndItsCloseEndsTheRun) {
    TempFolder folder;
    FakePlatform platform;
    AppTests::FakeWindow& window = *platform.window;
    constexpr int DragStart = 150;
    constexpr int Steps = 12;
    window.Pointer(DragStart, Phase::Down, 270.0f, 300.0f);
    for (int step = 1; step <= Steps; ++step) {
        window.Pointer(DragStart + step, Phase::Move, 270.0f + 4.0f * step, 300.0f + 30.0f * step);
    }
    window.Pointer(DragStart + Steps + 1, Phase::Up, 318.0f, 660.0f);
    constexpr int CloseAt = 400;
    window.At(CloseAt, Engine::WindowEvent{Engine::WindowEvent::Kind::Quit});
    int shots = 0;
    const Engine::Subscription counting = Bowling::ShootSystem::OnShot.Subscribe([&] { ++shots; });

    const Larkspindle::LaunchOptions options =
        Options({"--frames", "2000", "--seed", "5", "--data-dir", folder.Path().string()});
    EXPECT_EQ(Larkspindle::Launch(options, platform), 0);

    EXPECT_EQ(shots, 1) << "the drag is one throw";
    EXPECT_EQ(platform.loop.calls, CloseAt + 1) << "the close ends the run after its frame";
    EXPECT_EQ(window.framesShown, CloseAt + 1);
    EXPECT_FALSE(platform.clipsRead.empty()) << "the throw is heard";
}

// What the game learns of the device and the addresses it opens go through the platform's seams;
// addresses reach the opener only once the application has checked them, and only in a run
// with a window.
TEST(PlatformSeams, DeviceFactsAndCheckedAddressesGoThroughThePlatform) {
    TempFolder data;
    for (const bool headless : {false, true}) {
        Engine::Runtime runtime;
        auto& queue = runtime.AddModule(std::make_unique<Engine::MainThreadQueue>());
        FakePlatform platform;
        Engine::ApplicationSettings settings;
        settings.dataFolder = data.Path();
        settings.headless = headless;
        Engine::ApplicationInfo info(settings, runtime.GetLog(), queue, platform);
        EXPECT_EQ(info.PlatformName(), "FakeOS");
        EXPECT_EQ(info.DeviceModel(), "Fake Phone 3");
        EXPECT_EQ(info.InternetReachability(),
                  Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
        std::string id;
        info.RequestAdvertisingIdentifier(
            [&](const std::string& answer, bool, const std::string&) { id = answer; });
        runtime.RunFrame(1.0 / 60.0);
        EXPECT_EQ(id, AppTests::FakeDeviceFacts::Id);
        EXPECT_FALSE(info.OpenAddress("file:///etc/passwd"));
        EXPECT_TRUE(info.OpenAddress("https://example.com/store"));
        EXPECT_EQ(platform.opened, headless ? std::vector<std::string>{}
                                            : std::vector<std::string>{"https://example.com/store"})
            << "headless " << headless;
    }
}
