/*
 * Checks the render world's choices and the camera's pixel mapping without opening a window. The
 * fixture adds a RenderWorld module to a Runtime and then makes a scene; its tests change
 * components and query the world straight away. Frames are run only for object destruction and
 * screenshots, whose effects are checked after a frame. The projection tests use a Runtime and a
 * scene but no render world.
 */
#include <gtest/gtest.h>

#include "tests/engine/support/TempFolder.h"

#include <filesystem>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"

using namespace Engine;

namespace {

// Members initialise in declaration order, so the runtime must stay first: the other two are
// references obtained from it. Ownership of the module moves into the runtime with the unique_ptr.
struct RenderWorldFixture : ::testing::Test {
    Runtime runtime;
    RenderWorld& world = runtime.AddModule(std::make_unique<RenderWorld>(runtime));
    Scene& scene = runtime.CreateScene("Test");
};

}  // namespace

TEST_F(RenderWorldFixture, ComponentsTakePartOnlyWhileActiveAndEnabled) {
    GameObject& object = scene.CreateGameObject("Pin");
    auto& renderer = object.AddComponent<MeshRenderer>();
    auto& light = object.AddComponent<Light>();
    EXPECT_EQ(world.GetMeshRenderers(), std::vector<MeshRenderer*>{&renderer});
    EXPECT_EQ(world.GetSun(), &light);

    // No frame is run between a switch and its check, so activity and enabled state must take
    // effect at once.
    object.SetActive(false);
    EXPECT_TRUE(world.GetMeshRenderers().empty());
    EXPECT_EQ(world.GetSun(), nullptr);
    object.SetActive(true);
    // Only the renderer is switched off here, while its object stays active; either switch alone
    // has to remove it from the list.
    renderer.SetEnabled(false);
    EXPECT_TRUE(world.GetMeshRenderers().empty());
    renderer.SetEnabled(true);

    // Destruction is checked after a frame has run, unlike the switches above, which are checked
    // at once.
    object.Destroy();
    runtime.RunFrame(1.0 / 60.0);
    EXPECT_TRUE(world.GetMeshRenderers().empty());
    EXPECT_EQ(world.GetSun(), nullptr);
}

TEST_F(RenderWorldFixture, MainCameraIsTheEnabledOneWithTheHighestDepth) {
    auto& low = scene.CreateGameObject("Low").AddComponent<Camera>();
    auto& high = scene.CreateGameObject("High").AddComponent<Camera>();
    // The other camera keeps its default depth, which has to lie below 5 for this test to hold.
    high.depth = 5.0f;
    EXPECT_EQ(world.GetMainCamera(), &high);
    high.SetEnabled(false);
    EXPECT_EQ(world.GetMainCamera(), &low);
    low.SetEnabled(false);
    EXPECT_EQ(world.GetMainCamera(), nullptr);
}

TEST_F(RenderWorldFixture, EqualShapesShareOneMeshAndChangedShapesRebuild) {
    auto& a = scene.CreateGameObject("A").AddComponent<MeshRenderer>();
    auto& b = scene.CreateGameObject("B").AddComponent<MeshRenderer>();
    // Compares identity and not contents: two renderers with the same default shape must hand out
    // the very same mesh.
    EXPECT_EQ(a.GetMesh(), b.GetMesh());
    MeshShape ball;
    ball.kind = MeshKind::Sphere;
    b.SetShape(ball);
    EXPECT_NE(a.GetMesh(), b.GetMesh());
    // The new shape keeps its default size, so the sphere is one unit across and its top lies half
    // a unit above its centre.
    EXPECT_NEAR(b.GetMesh()->boundsMax.y, 0.5f, 1e-4f);
}

TEST_F(RenderWorldFixture, HeadlessScreenshotIsReportedAsNotWritten) {
    EngineTests::TempFolder temp;
    const auto path = temp.Path() / "larkspindle-headless-shot.png";
    int reports = 0;
    // Starts as true so that the final check passes only if the callback really ran and delivered
    // false.
    bool written = true;
    world.ScreenshotFinished.Add([&](const std::string&, bool ok) {
        ++reports;
        written = ok;
    });
    world.RequestScreenshot(path.string());
    // The second frame shows that the request is used up: a repeated report would raise the count
    // to 2.
    runtime.RunFrame(1.0 / 60.0);
    runtime.RunFrame(1.0 / 60.0);
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(written);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(RenderWorldFixture, MissingSkyboxFallsBackToTheDefaultGradient) {
    auto sky = std::make_shared<SkyboxMaterial>();
    // Turning the gradient off tells this sky apart from the default one, whose gradient is on.
    sky->gradient = false;
    world.SetSkybox(sky);
    EXPECT_FALSE(world.GetSkybox().gradient);
    world.SetSkybox(nullptr);
    EXPECT_TRUE(world.GetSkybox().gradient);
}

TEST(CameraProjection, MapsWorldDirectionsToTheMatchingScreenSides) {
    Runtime runtime;
    Scene& scene = runtime.CreateScene("Test");
    GameObject& rig = scene.CreateGameObject("Camera");
    auto& camera = rig.AddComponent<Camera>();
    // The unrotated camera looks along +z from z = -10, so each case point, at z = 0, lies 10
    // units ahead of it.
    rig.GetTransform().SetPosition({0, 2, -10});
    const Screen screen{540, 960};

    struct Case {
        Vector3 world;
        int xSide, ySide;  // -1 below/left of the centre, 0 on it, +1 above/right
    };
    const Case cases[] = {{{0, 2, 0}, 0, 0},
                          {{3, 2, 0}, 1, 0},
                          {{-3, 2, 0}, -1, 0},
                          {{0, 5, 0}, 0, 1},
                          {{0, -1, 0}, 0, -1}};
    for (const Case& c : cases) {
        const Vector3 pixel = camera.WorldToScreenPoint(c.world, screen);
        const auto side = [](float value, float centre) {
            // Less than half a pixel from the centre counts as on it, which absorbs rounding. On
            // this 540 x 960 screen the centre is (270, 480), so {3, 2, 0}, level with the camera,
            // must give sides 1 and 0.
            return std::abs(value - centre) < 0.5f ? 0 : (value > centre ? 1 : -1);
        };
        EXPECT_EQ(side(pixel.x, 270.0f), c.xSide) << c.world.x << "," << c.world.y;
        EXPECT_EQ(side(pixel.y, 480.0f), c.ySide) << c.world.x << "," << c.world.y;
        // Depth is measured along the view direction and not as straight distance: {3, 2, 0} is
        // about 10.44 units away, yet must read 10.
        EXPECT_NEAR(pixel.z, 10.0f, 1e-3f);
    }
    // Behind the camera reads as a negative distance.
    EXPECT_LT(camera.WorldToScreenPoint({0, 2, -20}, screen).z, 0.0f);
}

TEST(CameraProjection, ScreenRayPassesThroughTheWorldPointOfThatPixel) {
    Runtime runtime;
    Scene& scene = runtime.CreateScene("Test");
    GameObject& rig = scene.CreateGameObject("Camera");
    auto& camera = rig.AddComponent<Camera>();
    rig.GetTransform().SetPosition({1, 6, -8});
    // Pitch and yaw together make the round trip depend on the camera's rotation as well as its
    // position.
    rig.GetTransform().SetEulerAngles({30, 15, 0});
    const Screen screen{540, 960};
    const Vector3 target{2.5f, 0.0f, 4.0f};
    const Vector3 pixel = camera.WorldToScreenPoint(target, screen);
    // Only x and y of the pixel go in, so the ray has to recover the direction without the depth.
    const Camera::Ray ray = camera.ScreenPointToRay(Vector2(pixel), screen);
    const Vector3 toTarget = glm::normalize(target - ray.origin);
    // For unit vectors this bound allows an angle of about a quarter of a degree.
    EXPECT_GT(glm::dot(toTarget, ray.direction), 0.99999f);
}
