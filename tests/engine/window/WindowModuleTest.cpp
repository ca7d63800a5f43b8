/*
 * Checks how SDL window events turn into engine input, a quit request, screenshots and the back
 * action. The fixture opens a hidden window, adds a WindowModule and an InputSystem to a runtime
 * and listens to the input. A test pushes made-up events onto SDL's queue, and running a frame
 * makes the module read them. The pixel scaling test stands apart, since it calls a static
 * function and needs no window.
 */
#include <gtest/gtest.h>

#include "tests/engine/support/TempFolder.h"

#include <SDL2/SDL.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/window/Window.h"
#include "engine/window/WindowModule.h"
#include "platform/desktop/SdlWindow.h"

using namespace Engine;
using Phase = PointerSample::Phase;

namespace {

class RecordingListener : public InputSystem::Listener {
  public:
    void OnPointerSample(const PointerSample& sample) override { samples.push_back(sample); }
    void OnBack() override { ++backs; }
    std::vector<PointerSample> samples;
    int backs = 0;
};

/// A hidden window wired into a runtime the way the game does it, with a listener on the
/// pointer stream.
class WindowEvents : public ::testing::Test {
  protected:
    void SetUp() override {
        WindowSettings settings;
        settings.width = 540;
        settings.height = 960;
        settings.hidden = true;
        settings.vsync = false;
        settings.allowOffscreen = true;
        std::string error;
        // Open returns null on failure and puts the reason in `error`. The fatal assertion then
        // skips the rest of the setup and the test body.
        window = Desktop::SdlWindow::Open(settings, error);
        ASSERT_NE(window, nullptr) << "no window: " << error;
        runtime = std::make_unique<Runtime>();
        folder = temp.Path() / "window-module-shots";
        module = &runtime->AddModule(std::make_unique<WindowModule>(*runtime, window, folder));
        input = &runtime->AddModule(std::make_unique<InputSystem>());
        input->AddListener(listener);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // whatever opening the window queued
    }

    void TearDown() override {
        // TearDown runs even when SetUp stopped early, and then `input` is still null. The
        // listener is removed first because the input system dies with the runtime.
        if (input) input->RemoveListener(listener);
        // The module goes with the runtime, before the fixture gives up its own hold on the
        // window.
        runtime.reset();
        window.reset();
    }

    // SDL copies the event into its queue, so a local one will do. A result of 1 means it was
    // queued; 0 means a filter dropped it, and a negative value is an error.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    static SDL_Event MouseButton(Uint32 type, int x, int y) {
        // Zeroed first, so the fields a test does not set have a known value.
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        return event;
    }

    std::shared_ptr<Window> window;
    std::unique_ptr<Runtime> runtime;
    EngineTests::TempFolder temp;  // a folder of its own: runs of the suite may overlap
    std::filesystem::path folder;
    WindowModule* module = nullptr;
    InputSystem* input = nullptr;
    RecordingListener listener;
};

}  // namespace

TEST_F(WindowEvents, MouseClicksReachThePointerStreamInBottomLeftPixelsTheSameFrame) {
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 60));
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 140;
    motion.motion.y = 900;
    Push(motion);
    Push(MouseButton(SDL_MOUSEBUTTONUP, 140, 900));
    // One frame must deliver the three events, in the order in which they were pushed.
    runtime->RunFrame(1.0 / 60.0);

    ASSERT_EQ(listener.samples.size(), 3u);
    EXPECT_EQ(listener.samples[0].phase, Phase::Down);
    EXPECT_EQ(listener.samples[1].phase, Phase::Move);
    EXPECT_EQ(listener.samples[2].phase, Phase::Up);
    // SDL counts rows from the top of the window; the game counts from the bottom.
    EXPECT_NEAR(listener.samples[0].position.x, 100.0f, 1.0f);
    // Row 60 from the top of a window 960 high is 960 - 60 = 900 from the bottom, and row 900
    // becomes 60. The tolerance of one pixel accepts either way of counting the edge row.
    EXPECT_NEAR(listener.samples[0].position.y, 900.0f, 1.0f);
    EXPECT_NEAR(listener.samples[2].position.x, 140.0f, 1.0f);
    EXPECT_NEAR(listener.samples[2].position.y, 60.0f, 1.0f);
    EXPECT_EQ(runtime->GetScreen().width, 540);
    EXPECT_EQ(runtime->GetScreen().height, 960);
}

TEST_F(WindowEvents, ClosingTheWindowAsksTheRuntimeToQuit) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // Pushing the event changes nothing by itself; the request is made when the frame reads the
    // queue.
    EXPECT_FALSE(runtime->IsQuitRequested());
    runtime->RunFrame(1.0 / 60.0);
    EXPECT_TRUE(runtime->IsQuitRequested());
    EXPECT_TRUE(listener.samples.empty());
}

TEST_F(WindowEvents, F12AsksForAScreenshotInTheScreenshotFolder) {
    // Screenshots are announced by the render world, which the fixture does not add, so this test
    // brings its own.
    auto& world = runtime->AddModule(std::make_unique<RenderWorld>(*runtime));
    std::string requested;
    // The subscription is kept in a variable so that it lasts through the frame. The success flag
    // is ignored, because the path is what matters here.
    auto subscription = world.ScreenshotFinished.Subscribe(
        [&](const std::string& path, bool) { requested = path; });
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F12;
    Push(key);
    runtime->RunFrame(1.0 / 60.0);
    // The headless back end has no pixels, but the request names a PNG in the folder.
    ASSERT_FALSE(requested.empty());
    EXPECT_EQ(std::filesystem::path(requested).parent_path(), folder);
    EXPECT_EQ(std::filesystem::path(requested).extension(), ".png");
}

TEST(WindowModulePixels, HighDensityDisplaysScaleWindowCoordinatesToDrawablePixels) {
    struct Case {
        Vector2 window;
        int windowWidth, windowHeight, drawableWidth, drawableHeight;
        Vector2 pixels;
    };
    // Positions grow by drawable size over window size. In the third row 810 / 540 = 1.5, so (270,
    // 960) becomes (405, 1440). With a window size of 0 there is nothing to divide by, and the
    // position comes back unchanged.
    const Case cases[] = {
        {{10.0f, 20.0f}, 540, 960, 540, 960, {10.0f, 20.0f}},
        {{10.0f, 20.0f}, 540, 960, 1080, 1920, {20.0f, 40.0f}},
        {{270.0f, 960.0f}, 540, 960, 810, 1440, {405.0f, 1440.0f}},
        {{5.0f, 5.0f}, 0, 0, 100, 100, {5.0f, 5.0f}},  // a window being created has no size yet
    };
    for (const Case& c : cases) {
        PointerSample sample;
        sample.pointerId = 3;
        sample.phase = Phase::Up;
        sample.position = c.window;
        const PointerSample out = WindowModule::ToDrawablePixels(
            sample, c.windowWidth, c.windowHeight, c.drawableWidth, c.drawableHeight);
        EXPECT_EQ(out.position, c.pixels) << c.drawableWidth << "x" << c.drawableHeight;
        // The scaling must touch the position alone and pass the pointer id and phase through.
        EXPECT_EQ(out.pointerId, 3);
        EXPECT_EQ(out.phase, Phase::Up);
    }
}

TEST_F(WindowEvents, EscapeBackspaceAndThePhonesBackButtonAreTheBackActionOncePerPress) {
    const auto press = [](SDL_Scancode scancode, Uint8 repeat) {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.scancode = scancode;
        // SDL sets a nonzero repeat when the event comes from a key being held down and not from a
        // new press.
        key.key.repeat = repeat;
        return key;
    };
    struct Case {
        SDL_Scancode scancode;
        Uint8 repeat;
        int backs;
    };
    // The first three rows are the keys that mean back. A repeated Escape must add nothing, which
    // keeps a held key from going back several times, and an ordinary letter must not count.
    for (const Case& c : {Case{SDL_SCANCODE_ESCAPE, 0, 1}, Case{SDL_SCANCODE_BACKSPACE, 0, 1},
                          Case{SDL_SCANCODE_AC_BACK, 0, 1}, Case{SDL_SCANCODE_ESCAPE, 1, 0},
                          Case{SDL_SCANCODE_A, 0, 0}}) {
        // The listener is shared by the cases, so its count starts again for each of them.
        listener.backs = 0;
        Push(press(c.scancode, c.repeat));
        runtime->RunFrame(1.0 / 60.0);  // the window reads the key
        runtime->RunFrame(1.0 / 60.0);  // the input hands the press on
        EXPECT_EQ(listener.backs, c.backs)
            << SDL_GetScancodeName(c.scancode) << " repeat " << int{c.repeat};
    }
}
