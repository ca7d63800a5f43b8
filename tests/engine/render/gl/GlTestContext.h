#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/ui/UiDrawList.h"
#include "engine/window/Window.h"
#include "platform/desktop/SdlWindow.h"

namespace Engine::Testing {

/// A hidden window of `width` x `height` with a current context of `api`, or nullptr with the
/// reason in `error`.
inline std::shared_ptr<Window> OpenHiddenWindow(int width, int height, GraphicsApi api,
                                                std::string& error) {
    WindowSettings settings;
    settings.width = width;
    settings.height = height;
    settings.hidden = true;
    settings.vsync = false;
    settings.allowOffscreen = true;
    settings.api = api;
    return Desktop::SdlWindow::Open(settings, error);
}

/// A runtime whose render world draws with the GL back end into a hidden window of
/// `width` x `height`. Fails the test (never skips it) when no such context can be made.
class GlFixture : public ::testing::Test {
  protected:
    void OpenGl(int width, int height, GraphicsApi api = GraphicsApi::OpenGl,
                RenderQuality quality = RenderQuality::High()) {
        std::string error;
        window = OpenHiddenWindow(width, height, api, error);
        ASSERT_NE(window, nullptr) << error;
        runtime = std::make_unique<Runtime>();
        runtime->GetScreen().width = width;
        runtime->GetScreen().height = height;
        ui = &runtime->AddModule(std::make_unique<UiDrawList>());
        auto glBackend = std::make_unique<GlRenderBackend>(window, std::move(quality));
        backend = glBackend.get();
        world = &runtime->AddModule(std::make_unique<RenderWorld>(*runtime, std::move(glBackend)));
        scene = &runtime->CreateScene("Test");
    }

    /// A mesh of `kind` and `size` at `position` in the test scene, lit, in `color`.
    MeshRenderer& AddMesh(MeshKind kind, const Vector3& size, const Vector3& position,
                          const Color& color) {
        GameObject& object = scene->CreateGameObject("Mesh");
        object.GetTransform().SetPosition(position);
        auto& renderer = object.AddComponent<MeshRenderer>();
        MeshShape shape;
        shape.kind = kind;
        shape.size = size;
        renderer.SetShape(shape);
        renderer.material.color = color;
        return renderer;
    }

    /// Runs one frame and reads its pixels.
    FramePixels DrawFrame() {
        runtime->RunFrame(1.0 / 60.0);
        FramePixels pixels;
        EXPECT_TRUE(backend->ReadFrame(pixels));
        return pixels;
    }

    /// The pixel at x, y (origin bottom-left) in 0..1.
    static Color PixelAt(const FramePixels& pixels, int x, int y) {
        const size_t at = (static_cast<size_t>(y) * pixels.width + x) * 4;
        return {pixels.rgba[at] / 255.0f, pixels.rgba[at + 1] / 255.0f,
                pixels.rgba[at + 2] / 255.0f, pixels.rgba[at + 3] / 255.0f};
    }

    static float Brightness(const Color& pixel) { return (pixel.r + pixel.g + pixel.b) / 3.0f; }

    void TearDown() override {
        runtime.reset();  // the back end goes before the window it draws into
        window.reset();
    }

    std::shared_ptr<Window> window;
    std::unique_ptr<Runtime> runtime;
    UiDrawList* ui = nullptr;
    RenderWorld* world = nullptr;
    GlRenderBackend* backend = nullptr;
    Scene* scene = nullptr;
};

}  // namespace Engine::Testing
