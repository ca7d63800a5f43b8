/*
 * Draws the loaded scene through the OpenGL backend and checks the colour of single points where a
 * panel, button or note should be. SetUp opens the window, loads the scene and only then hands the
 * backend to the render world. Each test brings up an overlay by a level state or by taps, lets it
 * settle, takes a Picture and samples it with At. The derived fixtures differ only in the test-ad
 * mode, which decides whether a revive is offered and how it ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/RenderWorld.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/window/Window.h"
#include "game/ui/screens/DebugScreen.h"
#include "game/ui/screens/MenuScreen.h"
#include "game/ui/screens/RestartScreen.h"
#include "platform/desktop/SdlWindow.h"
#include "tests/game/ui/support/SceneFixture.h"

using Bowling::LevelState;

namespace {

/// The shipped scene drawn with OpenGL into a hidden portrait window, so the overlays can be
/// looked at pixel by pixel. Set LARKSPINDLE_OVERLAY_PICTURES to a folder to keep the pictures.
class OverlayPicturesTest : public GameTests::SceneFixture {
  protected:
    static constexpr int Width = 540;
    static constexpr int Height = 960;

    void SetUp() override {
        Engine::WindowSettings settings;
        settings.width = Width;
        settings.height = Height;
        settings.hidden = true;
        settings.vsync = false;
        settings.allowOffscreen = true;
        std::string error;
        window = Desktop::SdlWindow::Open(settings, error);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on without
        // a window.
        ASSERT_NE(window, nullptr) << "no OpenGL 3.3 core context: " << error;
        testers = true;  // the debug panel is among the pictures
        Load(0, ads);
        auto& world = game->GetRuntime().GetModule<Engine::RenderWorld>();
        auto gl = std::make_unique<Engine::GlRenderBackend>(window);
        // The render world takes ownership on the next line; this plain pointer is kept for
        // reading frames back and is valid only while the world holds the backend.
        backend = gl.get();
        world.SetBackend(std::move(gl));
    }
    void TearDown() override {
        // The game goes first and the window last, since the backend draws into that window.
        SceneFixture::TearDown();
        window.reset();
    }

    /// Draws a frame and returns its pixels; keeps a PNG when asked to.
    Engine::FramePixels Picture(const std::string& name) {
        auto& world = game->GetRuntime().GetModule<Engine::RenderWorld>();
        if (const char* keep = std::getenv("LARKSPINDLE_OVERLAY_PICTURES")) {
            // Requested before the frame is run, so that the saved picture comes from the same
            // frame as the returned pixels.
            world.RequestScreenshot((std::filesystem::path(keep) / (name + ".png")).string());
        }
        game->RunFrames(1);
        Engine::FramePixels pixels;
        EXPECT_TRUE(backend->ReadFrame(pixels));
        return pixels;
    }

    /// The colour at a point given as fractions of the window from its top-left corner.
    static Engine::Color At(const Engine::FramePixels& pixels, float x, float fromTop) {
        // Rows count from the bottom, as OpenGL reads them, hence the flip of fromTop. In a 540 by
        // 960 picture the point (0.5, 0.5) is column 270 of row 480, which is byte (480 * 540 +
        // 270) * 4 = 1037880. x must stay below 1 and fromTop above 0 to land inside the picture.
        const int px = static_cast<int>(x * pixels.width);
        const int py = static_cast<int>((1.0f - fromTop) * pixels.height);
        const size_t at = (static_cast<size_t>(py) * pixels.width + px) * 4;
        return {pixels.rgba[at] / 255.0f, pixels.rgba[at + 1] / 255.0f,
                pixels.rgba[at + 2] / 255.0f};
    }

    std::shared_ptr<Engine::Window> window;
    Engine::GlRenderBackend* backend = nullptr;
    std::string ads = "nofill";
};

/// The same with test ads that fill, so the dead overlay offers a revive.
class RevivePictureTest : public OverlayPicturesTest {
  protected:
    void SetUp() override {
        // Has to come before the base SetUp, which passes `ads` to Load.
        ads = "fill";
        OverlayPicturesTest::SetUp();
    }
};

bool IsWhite(const Engine::Color& c) {
    // Colours run from 0 to 1, so a channel passes from byte 243 upwards.
    return c.r > 0.95f && c.g > 0.95f && c.b > 0.95f;
}

}  // namespace

TEST_F(OverlayPicturesTest, TheDeadOverlayIsAWhitePanelOverADimmedSceneWithABlueRestartButton) {
    controller->SetCurrentLevelState(LevelState::Lose);
    RunSeconds(0.5f);
    const auto pixels = Picture("dead");
    EXPECT_TRUE(IsWhite(At(pixels, 0.15f, 0.45f))) << "the panel";
    const Engine::Color corner = At(pixels, 0.02f, 0.6f);
    // The three channels of pure white add up to 3, so a sum below 2 means an average brightness
    // under two thirds.
    EXPECT_LT(corner.r + corner.g + corner.b, 2.0f) << "the scene is dimmed around it";
    const Engine::Color button = At(pixels, 0.29f, 0.45f);
    // Comparing two channels accepts any clearly blue shade, so a small change of tint does not
    // break the test.
    EXPECT_GT(button.b, button.r + 0.3f) << "the restart button is blue, in the panel";
}

TEST_F(OverlayPicturesTest, TheMenuShowsTheSettingsRowAndTheDebugPanelOpensOverEverything) {
    auto& menu = Find<Bowling::MenuScreen>();
    Tap(*menu.settingsButton);
    RunSeconds(0.6f);
    const auto menuPixels = Picture("menu-settings");
    const Engine::Color vibro = At(menuPixels, 0.093f, 0.135f);
    EXPECT_GT(vibro.b, vibro.r + 0.3f) << "the blue vibration button slid out below the gear";

    // The settings row is still open here, so the panel has something to cover.
    Tap(*Find<Bowling::DebugScreen>().debugButton);
    game->RunFrames(2);
    const auto debugPixels = Picture("debug");
    const Engine::Color panel = At(debugPixels, 0.21f, 0.5f);
    EXPECT_LT(panel.r + panel.g + panel.b, 0.8f) << "the dark debug panel";
}

TEST_F(OverlayPicturesTest, TheResetQuestionIsADarkCardWithARedResetButton) {
    auto& debug = Find<Bowling::DebugScreen>();
    Tap(*debug.debugButton);
    Tap(*debug.resetToStartButton);
    game->RunFrames(2);
    const auto pixels = Picture("debug-confirm");
    const Engine::Color card = At(pixels, 0.2f, 0.38f);
    EXPECT_LT(card.r + card.g + card.b, 0.6f) << "the dark card";
    const Engine::Color reset = At(pixels, 0.3f, 0.535f);
    EXPECT_GT(reset.r, reset.g + 0.4f) << "the red reset button";
}

TEST_F(RevivePictureTest, TheReviveOfferShowsAnOrangeCountdownAndReviveButtonBelowThePanel) {
    RunSeconds(1.0f);  // the test ads load
    controller->SetCurrentLevelState(LevelState::Lose);
    // The countdown runs out about five seconds after the loss, so its ring is still partly filled
    // in this picture.
    RunSeconds(2.0f);
    const auto pixels = Picture("dead-revive");
    const Engine::Color ring = At(pixels, 0.592f, 0.6f);
    EXPECT_GT(ring.r, ring.b + 0.4f) << "the countdown's orange ring";
    const Engine::Color revive = At(pixels, 0.25f, 0.735f);
    EXPECT_GT(revive.r, revive.b + 0.4f) << "the orange revive button";
}

namespace {

/// Test ads whose shows fail, so the revive ends in the no-video note.
class FailedRevivePictureTest : public OverlayPicturesTest {
  protected:
    void SetUp() override {
        ads = "fail";
        OverlayPicturesTest::SetUp();
    }
};

}  // namespace

TEST_F(FailedRevivePictureTest, AFailedReviveShowsADarkNoteBelowTheReviveButton) {
    RunSeconds(1.0f);  // the test ads load
    controller->SetCurrentLevelState(LevelState::Lose);
    RunSeconds(0.5f);
    // Sampled before the tap at the very point where the note will appear; the check then asks
    // only for a clear darkening, whatever colour lies underneath.
    const Engine::Color before = At(Picture("dead-before-note"), 0.22f, 0.8125f);
    Tap(*Find<Bowling::RestartScreen>().continueByAdsButton);
    RunSeconds(0.5f);
    const Engine::Color note = At(Picture("dead-no-video"), 0.22f, 0.8125f);
    EXPECT_LT(note.r + note.g + note.b, before.r + before.g + before.b - 0.3f) << "the dark note";
}
