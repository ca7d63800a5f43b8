#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/render/gl/GlTestContext.h"

using namespace Engine;

// A call that ES 3.0 lacks, or a format it does not take, leaves a GL error behind even where
// the picture still looks right; a frame that uses every part of the back end must leave none.

namespace {

struct ApiAndQuality {
    GraphicsApi api;
    bool multisampled;
};

void PrintTo(const ApiAndQuality& param, std::ostream* out) {
    *out << GraphicsApiName(param.api) << (param.multisampled ? ", multisampled" : "");
}

class FullFrame : public Testing::GlFixture, public ::testing::WithParamInterface<ApiAndQuality> {
  protected:
    void SetUp() override {
        const ApiAndQuality& param = GetParam();
        OpenGl(160, 120, param.api,
               param.multisampled ? RenderQuality::High() : RenderQuality::Low());
    }

    GameObject& AddObject(const Vector3& position) {
        GameObject& object = scene->CreateGameObject("Object");
        object.GetTransform().SetPosition(position);
        return object;
    }

    Camera& AddCamera(const Vector3& position, const Vector3& target) {
        GameObject& object = AddObject(position);
        object.GetTransform().LookAt(target);
        return object.AddComponent<Camera>();
    }

    /// Everything the back end draws: shadows, sky, opaque and blended surfaces, colour
    /// grading and fog, particles, a trail, a camera drawing into a texture and a UI image.
    void BuildEverything() {
        AddCamera({0, 4, -8}, {0, 0, 0});
        AddObject({0, 5, 0}).AddComponent<Light>().GetTransform().SetEulerAngles({50, -30, 0});
        AddMesh(MeshKind::Plane, {20, 1, 20}, {0, 0, 0}, {0.9f, 0.8f, 0.6f, 1});
        AddMesh(MeshKind::Box, {1, 1, 1}, {0, 0.5f, 0}, {0.9f, 0.2f, 0.2f, 1});
        AddMesh(MeshKind::Sphere, {1, 1, 1}, {1.5f, 0.5f, 0}, {0.2f, 0.4f, 1, 0.5f});
        auto& particles = AddObject({-1.5f, 0.5f, 0}).AddComponent<ParticleSystem>();
        particles.count = 16;
        particles.Play();
        trail = &AddObject({0, 1, -1}).AddComponent<TrailRenderer>();
        Camera& preview = AddCamera({0, 2, -4}, {0, 0, 0});
        preview.targetTexture = std::make_shared<RenderTexture>(32, 32, 16);

        auto lut = std::make_shared<ImageData>();
        lut->width = 4;
        lut->height = 2;
        lut->rgba.assign(4 * 2 * 4, 200);
        ShaderGlobals& globals = world->GetShaderGlobals();
        globals.SetTexture("_ColorGrade_LUT", lut);
        globals.SetInt("_LutColors", 2);
        globals.SetInt("_CustomLut", 1);
        globals.EnableKeyword("SCREENSPACE_FOG");

        UiDrawList::Quad image;
        image.rect = {4, 4, 24, 24};
        image.color = {0, 1, 0, 1};
        image.shape = UiDrawList::Shape::RoundedRectangle;
        image.cornerRadius = 4;
        image.image = preview.targetTexture->GetImage();
        ui->AddQuad(image);
    }

    TrailRenderer* trail = nullptr;
};

TEST_P(FullFrame, LeavesNoGlErrorAndDrawsTheScene) {
    // Building the back end (shadow map, programs, samplers) made its calls already.
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << GraphicsApiName(GetParam().api);
    BuildEverything();
    FramePixels pixels;
    // The first frames also build the programs that wait for a frame without them.
    for (int frame = 0; frame < 4; ++frame) {
        trail->GetTransform().SetPosition({static_cast<float>(frame) * 0.3f, 1, -1});
        pixels = DrawFrame();
        ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR))
            << GraphicsApiName(GetParam().api) << ", frame " << frame;
    }
    ASSERT_EQ(pixels.width, 160);
    // The grading table turns every surface into its one grey; the sky is not graded.
    const Color centre = PixelAt(pixels, 80, 60);
    EXPECT_NEAR(centre.r, 200 / 255.0f, 0.02f);
    EXPECT_NEAR(centre.g, 200 / 255.0f, 0.02f);
    EXPECT_NEAR(centre.b, 200 / 255.0f, 0.02f);
    // The UI image in the bottom-left corner shows the preview camera's picture, green-tinted.
    const Color corner = PixelAt(pixels, 14, 14);
    EXPECT_GT(corner.g, 0.3f);
    EXPECT_LT(corner.r, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Apis, FullFrame,
                         ::testing::Values(ApiAndQuality{GraphicsApi::OpenGl, false},
                                           ApiAndQuality{GraphicsApi::OpenGl, true},
                                           ApiAndQuality{GraphicsApi::OpenGlEs, false},
                                           ApiAndQuality{GraphicsApi::OpenGlEs, true}),
                         [](const auto& info) {
                             return std::string(info.param.api == GraphicsApi::OpenGlEs
                                                    ? "OpenGlEs"
                                                    : "OpenGl") +
                                    (info.param.multisampled ? "Multisampled" : "OneSample");
                         });

}  // namespace
