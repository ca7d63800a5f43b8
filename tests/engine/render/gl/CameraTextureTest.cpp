#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "tests/engine/render/gl/GlTestContext.h"

using namespace Engine;

namespace {

/// Two camera rigs far apart: the frame's camera over a green floor, and a preview camera
/// looking at a red box from close up, drawing into a texture.
class CameraTexture : public Testing::GlFixture {
  protected:
    void SetUp() override {
        // Has to come first, since it creates the scene that the helpers add objects to.
        OpenGl(160, 120);
        AddMesh(MeshKind::Plane, {40, 1, 40}, {0, 0, 0}, {0.1f, 0.8f, 0.2f, 1.0f});
        main = AddCamera({0, 10, -10}, {0, 0, 0});
        AddMesh(MeshKind::Box, {2, 2, 2}, {0, -100, 0}, {0.9f, 0.1f, 0.1f, 1.0f});
        // The box spans z from -1 to 1, so its front face is 3 units from this camera. The other
        // view is 100 units higher up.
        preview = AddCamera({0, -100, -4}, {0, -100, 0});
        preview->depth = 50;  // deeper than the frame's camera, yet it draws only its texture
        texture = std::make_shared<RenderTexture>(64, 48, 16);
        preview->targetTexture = texture;
    }

    Camera* AddCamera(const Vector3& position, const Vector3& target) {
        GameObject& object = scene->CreateGameObject("Camera");
        object.GetTransform().SetPosition(position);
        object.GetTransform().LookAt(target);
        return &object.AddComponent<Camera>();
    }
    // Unlit, so the colours read back are the ones given.
    void AddMesh(MeshKind kind, const Vector3& size, const Vector3& position, const Color& color) {
        GlFixture::AddMesh(kind, size, position, color).material.lit = false;
    }
    Color TexturePixel(int x, int y) const {
        const ImageData& image = *texture->GetImage();
        const size_t at = (static_cast<size_t>(y) * image.width + x) * 4;
        return {image.rgba[at] / 255.0f, image.rgba[at + 1] / 255.0f, image.rgba[at + 2] / 255.0f, 1.0f};
    }

    Camera* main = nullptr;
    Camera* preview = nullptr;
    std::shared_ptr<RenderTexture> texture;
};

}  // namespace

TEST_F(CameraTexture, ACameraWithATargetDrawsIntoItAndNotIntoTheFrame) {
    // Depth 50 would win, but having a target takes the preview out of the choice.
    EXPECT_EQ(world->GetMainCamera(), main);
    // Copied before the frame, so that a higher number afterwards proves the image was redrawn.
    const std::uint64_t before = texture->GetImage()->version;
    const FramePixels frame = DrawFrame();

    const Color centre = TexturePixel(32, 24);
    EXPECT_GT(centre.r, 0.7f) << "the box fills the middle of the texture";
    EXPECT_LT(centre.g, 0.3f);
    EXPECT_GT(texture->GetImage()->version, before);

    const Color floor = PixelAt(frame, 80, 30);
    EXPECT_GT(floor.g, 0.6f) << "the frame shows the main camera's floor";
    EXPECT_LT(floor.r, 0.3f);
}

TEST_F(CameraTexture, WithoutItsTargetTheCameraDrawsTheFrameAgain) {
    // Drops only the camera's reference; the fixture still holds the texture. From here on the
    // preview's depth of 50 counts.
    preview->targetTexture.reset();
    EXPECT_EQ(world->GetMainCamera(), preview);
    const FramePixels frame = DrawFrame();
    EXPECT_GT(PixelAt(frame, 80, 60).r, 0.7f);
}
