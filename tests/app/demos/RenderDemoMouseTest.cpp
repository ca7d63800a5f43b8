/*
 * Checks that a mouse click travels from the SDL event queue through the window module and the UI
 * to a button's action. The fixture opens a hidden window, adds the modules and builds the render
 * demo. Click only queues events, so a test must run a frame before it looks for the effect. That
 * effect is read from the fill amount of a radial image in the demo.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>

#include "app/LaunchOptions.h"
#include "app/demos/RenderDemo.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/ui/AddUiModules.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/Window.h"
#include "engine/window/WindowModule.h"
#include "platform/desktop/SdlWindow.h"

using namespace Engine;

namespace {

/// The render demo in a (hidden) window, wired like the game: window events first, then the
/// UI, then the GL renderer.
class RenderDemoWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        WindowSettings settings;
        settings.hidden = true;
        settings.vsync = false;
        settings.allowOffscreen = true;
        std::string error;
        window = Desktop::SdlWindow::Open(settings, error);
        // A fatal failure here makes gtest skip the test body, so the tests can use the window
        // without checking it again. TearDown still runs.
        ASSERT_NE(window, nullptr) << "no window: " << error;
        runtime = std::make_unique<Runtime>();
        runtime->AddModule(std::make_unique<WindowModule>(*runtime, window, ::testing::TempDir()));
        AddUiModules(*runtime);
        runtime->AddModule(
            std::make_unique<RenderWorld>(*runtime, std::make_unique<GlRenderBackend>(window)));
        scene = &runtime->CreateScene("RenderDemo");
        Larkspindle::LaunchOptions options;
        Larkspindle::BuildRenderDemo(*runtime, *scene, options);
        // Drops events left in SDL's global queue, such as those from opening the window, so the
        // test's own clicks are the input that counts.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        for (int i = 0; i < 3; ++i) runtime->RunFrame(1.0 / 60.0);
    }

    // The runtime goes first, since its modules were built with the window and the GL backend
    // should be destroyed while that window still exists.
    void TearDown() override {
        runtime.reset();
        window.reset();
    }

    /// A left click at a point given in the game's pixels (origin bottom-left).
    void Click(const Vector2& pixel) {
        // SDL measures y down from the top, so the point is flipped with the window height. In a
        // window 960 high, y = 100 becomes 860.
        int width = 0;
        int height = 0;
        window->GetSize(width, height);
        // Press and release are queued together, so a single frame sees the complete click.
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = static_cast<int>(pixel.x);
            event.button.y = height - static_cast<int>(pixel.y);
            // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a
            // negative number on error.
            ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        }
    }

    // Returns the first filled image with a radial 360 fill, or null when there is none, which the
    // test checks before use.
    Image* RadialImage() const {
        for (Image* image : scene->FindObjectsOfType<Image>()) {
            if (image->type == Image::Type::Filled &&
                image->fillMethod == Image::FillMethod::Radial360)
                return image;
        }
        return nullptr;
    }

    std::shared_ptr<Window> window;
    std::unique_ptr<Runtime> runtime;
    // Owned by the runtime, so it is not valid after TearDown.
    Scene* scene = nullptr;
};

}  // namespace

TEST_F(RenderDemoWindow, AClickOnTheButtonInTheWindowRunsItsAction) {
    Button* button = scene->FindObjectOfType<Button>();
    Image* radial = RadialImage();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(radial, nullptr);
    const float before = radial->GetFillAmount();
    const Rect rect = button->GetGameObject().GetComponent<RectTransform>()->GetWorldRect();

    // The centre of the button's rectangle; one click there takes 0.1 off the fill.
    Click({rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f});
    runtime->RunFrame(1.0 / 60.0);
    EXPECT_NEAR(radial->GetFillAmount(), before - 0.1f, 1e-4f);

    // A click beside the button does nothing.
    Click({rect.x + rect.width * 0.5f, rect.y + rect.height + 40.0f});
    // The point is 40 pixels above the button's top edge. The expected value is still one step
    // below `before`, so a second run of the action would show.
    runtime->RunFrame(1.0 / 60.0);
    EXPECT_NEAR(radial->GetFillAmount(), before - 0.1f, 1e-4f);
}
