/*
 * Draws small scenes through the GL back end into a hidden window and judges them by the pixels,
 * uniform values and draw counts that come out. The fixture makes a new context, runtime and empty
 * scene for each test, which adds its camera, meshes and lights before it asks for a frame.
 * DrawFrame steps the runtime by a sixtieth of a second and returns the pixels, so anything timed
 * is measured in frames. Most checks project a world point through the main camera and sample the
 * pixel there. Uniforms and draw counts are read only after a frame has been drawn, because
 * drawing is what fills them.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/render/gl/GlTestContext.h"

using namespace Engine;

namespace {

class SceneDrawing : public Testing::GlFixture {
  protected:
    // The size is square, so pixel (100, 100) is the middle of the picture and shows what the
    // camera looks at. A failed assertion inside OpenGl counts as fatal, and GoogleTest then
    // leaves out the test body, so the tests use the fixture's pointers without checking them.
    void SetUp() override { OpenGl(200, 200); }

    // Tests that project points dereference world->GetMainCamera() without a check, so they must
    // call this first.
    Camera& AddCamera(const Vector3& position, const Vector3& target) {
        GameObject& object = scene->CreateGameObject("Camera");
        object.GetTransform().SetPosition(position);
        // The turn depends on where the object stands, so the position has to be set before this.
        object.GetTransform().LookAt(target);
        return object.AddComponent<Camera>();
    }

    // Only the direction matters to the callers, so the position keeps its default; {90, 0, 0}
    // shines straight down.
    Light& AddSun(const Vector3& euler) {
        GameObject& object = scene->CreateGameObject("Sun");
        object.GetTransform().SetEulerAngles(euler);
        return object.AddComponent<Light>();
    }

    // Reads the value back from the linked program, which keeps it after the frame is over. For a
    // name that is not an active uniform GL reports an error and writes nothing, so the caller
    // sees the initial -1, which none of the tests expects.
    float UniformFloat(const std::string& name) const {
        float value = -1.0f;
        glGetUniformfv(backend->GetSurfaceProgram().Id(),
                       backend->GetSurfaceProgram().Location(name), &value);
        return value;
    }
    // Also serves the keywords, which arrive as 0 or 1; the initial -1 keeps a missing uniform
    // apart from one that is switched off.
    int UniformInt(const std::string& name) const {
        int value = -1;
        glGetUniformiv(backend->GetSurfaceProgram().Id(),
                       backend->GetSurfaceProgram().Location(name), &value);
        return value;
    }
    // GL writes the components one after another starting at x, so the uniform must have no more
    // than four. A shorter one would leave -1 in the rest.
    Vector4 UniformVector(const std::string& name) const {
        Vector4 value(-1.0f);
        glGetUniformfv(backend->GetSurfaceProgram().Id(),
                       backend->GetSurfaceProgram().Location(name), &value.x);
        return value;
    }
};

}  // namespace

TEST_F(SceneDrawing, ContextIsOpenGl33Core) {
    GLint major = 0;
    GLint minor = 0;
    GLint profile = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &profile);
    // Major and minor are joined into one number, so 3.3 gives 33 and 4.6 gives 46, and any later
    // context passes as well.
    EXPECT_GE(major * 10 + minor, 33);
    EXPECT_TRUE(profile & GL_CONTEXT_CORE_PROFILE_BIT);
}

TEST_F(SceneDrawing, GlobalShaderPropertiesReachTheSurfaceUniforms) {
    AddCamera({0, 1, -5}, {0, 0, 0});
    AddMesh(MeshKind::Box, Vector3(1.0f), {0, 0, 0}, Color::White());
    ShaderGlobals& globals = world->GetShaderGlobals();
    globals.SetFloat("_FogStart", 7.5f);
    globals.SetFloat("_FogLength", 21.0f);
    globals.SetColor("_FogColor", {0.25f, 0.5f, 0.75f, 1.0f});
    globals.SetColor("_SelfShadowColor", {0.1f, 0.2f, 0.3f, 1.0f});
    globals.SetInt("_LutColors", 16);
    globals.SetInt("_CustomLut", 1);
    globals.EnableKeyword("SCREENSPACE_FOG");
    // Setting a global does not touch the program by itself; the values are looked up below only
    // once a frame has carried them there.
    DrawFrame();
    EXPECT_FLOAT_EQ(UniformFloat("_FogStart"), 7.5f);
    EXPECT_FLOAT_EQ(UniformFloat("_FogLength"), 21.0f);
    EXPECT_EQ(UniformVector("_FogColor"), Vector4(0.25f, 0.5f, 0.75f, 1.0f));
    EXPECT_EQ(UniformVector("_SelfShadowColor"), Vector4(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_EQ(UniformInt("_LutColors"), 16);
    EXPECT_EQ(UniformInt("_CustomLut"), 1);
    EXPECT_EQ(UniformInt("SCREENSPACE_FOG"), 1);
    // Never set: the renderer's own tint stands in.
    EXPECT_EQ(UniformVector("_ShadowColor"),
              backend->GetGlobalFallbacks().GetColor("_ShadowColor").ToVector());

    // A program keeps its uniform values between frames, so a keyword that is merely no longer
    // sent would still read 1. The second frame shows that switching it off writes a 0.
    globals.DisableKeyword("SCREENSPACE_FOG");
    globals.SetFloat("_FogStart", 2.0f);
    DrawFrame();
    EXPECT_EQ(UniformInt("SCREENSPACE_FOG"), 0);
    EXPECT_FLOAT_EQ(UniformFloat("_FogStart"), 2.0f);
}

TEST_F(SceneDrawing, FogKeywordBlendsFarSurfacesIntoTheFogColour) {
    AddCamera({0, 0, -2}, {0, 0, 100});
    // The wall is 62 units from the camera, far beyond the 10 + 20 = 30 units given by the fog's
    // start and length below. Being unlit, it shows its plain red when there is no fog.
    AddMesh(MeshKind::Quad, {400, 400, 1}, {0, 0, 60}, {1, 0, 0, 1}).material.lit = false;
    ShaderGlobals& globals = world->GetShaderGlobals();
    globals.SetColor("_FogColor", {0, 0, 1, 1});
    globals.SetFloat("_FogStart", 10.0f);
    globals.SetFloat("_FogLength", 20.0f);
    // The fog colour and distances are already set here, so this frame also shows that they have
    // no effect until the keyword is on.
    const Color clear = PixelAt(DrawFrame(), 100, 100);
    EXPECT_GT(clear.r, 0.95f);
    globals.EnableKeyword("SCREENSPACE_FOG");
    const Color fogged = PixelAt(DrawFrame(), 100, 100);
    EXPECT_LT(fogged.r, 0.05f);
    EXPECT_GT(fogged.b, 0.95f);
}

TEST_F(SceneDrawing, SkyShowsTheTopColourAboveTheHorizonAndASolidSkyEverywhere) {
    // The camera looks level, which puts the horizon on the middle row; rows 199 and 0 are the
    // highest and lowest of the picture.
    AddCamera({0, 1, 0}, {0, 1, 10});
    auto sky = std::make_shared<SkyboxMaterial>();
    sky->topColor = {0.0f, 0.0f, 1.0f, 1.0f};
    sky->horizonColor = {1.0f, 1.0f, 1.0f, 1.0f};
    sky->bottomColor = {0.0f, 1.0f, 0.0f, 1.0f};
    world->SetSkybox(sky);
    FramePixels pixels = DrawFrame();
    const Color top = PixelAt(pixels, 100, 199);
    const Color middle = PixelAt(pixels, 100, 100);
    const Color bottom = PixelAt(pixels, 100, 0);
    // Between the white horizon and the blue top, blue stays at 1 while red falls, so the gap
    // between them tells how far the blend has gone: halfway is (0.5, 0.5, 1), a gap of 0.5.
    EXPECT_GT(top.b, top.r + 0.2f);  // bluer towards the top
    EXPECT_GT(Brightness(middle), 0.95f);
    EXPECT_GT(bottom.g, bottom.r + 0.2f);
    auto solid = std::make_shared<SkyboxMaterial>();
    // Without the gradient the top colour alone must fill the sky, so the other two colours are
    // left at their defaults.
    solid->gradient = false;
    solid->topColor = sky->topColor;
    world->SetSkybox(solid);
    pixels = DrawFrame();
    // The same three rows that differed under the gradient must now all be blue.
    for (int y : {0, 100, 199}) {
        const Color p = PixelAt(pixels, 100, y);
        EXPECT_LT(p.r, 0.01f);
        EXPECT_GT(p.b, 0.99f);
    }
}

TEST_F(SceneDrawing, RaisedBoxCastsAShadowDarkerThanTheSunlitFloor) {
    AddCamera({0, 6, -6}, {0, 0, 0});
    AddMesh(MeshKind::Plane, {20, 1, 20}, {0, 0, 0}, {0.9f, 0.8f, 0.6f, 1});
    // With the sun overhead the shadow is the square right below the box, which the camera
    // sees past the box's front edge.
    AddMesh(MeshKind::Box, {1.0f, 0.2f, 1.0f}, {0, 1.5f, 0}, {0.9f, 0.8f, 0.6f, 1});
    Light& sun = AddSun({90, 0, 0});
    const Camera& camera = *world->GetMainCamera();
    const Vector3 under = camera.WorldToScreenPoint({0, 0, 0}, runtime->GetScreen());
    // The box reaches only 0.5 from the centre along x, so a point at 2.5 on the same floor lies
    // well clear of its shadow.
    const Vector3 aside = camera.WorldToScreenPoint({2.5f, 0, 0}, runtime->GetScreen());
    const auto brightnessAt = [](const FramePixels& pixels, const Vector3& spot) {
        return Brightness(PixelAt(pixels, static_cast<int>(spot.x), static_cast<int>(spot.y)));
    };
    FramePixels pixels = DrawFrame();
    const float lit = brightnessAt(pixels, aside);
    const float shaded = brightnessAt(pixels, under);
    EXPECT_GT(lit, 0.6f);
    EXPECT_LT(shaded, lit - 0.1f);
    // With shadows off the two spots must match, which proves that the difference above came from
    // the shadow and not from the angle or the floor.
    sun.shadows = false;
    pixels = DrawFrame();
    EXPECT_NEAR(brightnessAt(pixels, under), brightnessAt(pixels, aside), 0.03f);
}

// The shadow map is redrawn every frame, also after the UI has drawn over a frame.
TEST_F(SceneDrawing, ShadowFollowsAMovingCasterFromFrameToFrame) {
    AddCamera({0, 6, -6}, {0, 0, 0});
    AddMesh(MeshKind::Plane, {20, 1, 20}, {0, 0, 0}, {0.9f, 0.8f, 0.6f, 1});
    MeshRenderer& box =
        AddMesh(MeshKind::Box, {1.0f, 0.2f, 1.0f}, {-2.0f, 1.5f, 0}, Color::White());
    AddSun({90, 0, 0});
    UiDrawList::Quad corner;
    corner.rect = {0, 0, 10, 10};
    // Gives the UI something to draw in each checked frame's corner, away from the sampled floor
    // spots, which lie on the middle row.
    ui->items.assign(1, corner);
    const Camera& camera = *world->GetMainCamera();
    const auto brightnessOnFloorAt = [&](const FramePixels& pixels, float x) {
        const Vector3 spot = camera.WorldToScreenPoint({x, 0, 0}, runtime->GetScreen());
        return Brightness(PixelAt(pixels, static_cast<int>(spot.x), static_cast<int>(spot.y)));
    };
    FramePixels pixels = DrawFrame();
    EXPECT_LT(brightnessOnFloorAt(pixels, -2.0f), brightnessOnFloorAt(pixels, 2.0f) - 0.1f);
    box.GetTransform().SetPosition({2.0f, 1.5f, 0});
    DrawFrame();
    pixels = DrawFrame();
    // The comparison is the mirror image of the one before the move. A shadow left behind at -2
    // would darken that side too, and the required gap of 0.1 would be missing.
    EXPECT_LT(brightnessOnFloorAt(pixels, 2.0f), brightnessOnFloorAt(pixels, -2.0f) - 0.1f);
}

// Surfaces are drawn in batches of alike materials; none may pick up the texture or shading
// of the batch drawn before it.
TEST_F(SceneDrawing, EachSurfaceKeepsItsOwnMaterialWhenDrawnInBatches) {
    AddCamera({0, 10, 0}, {0, 0, 0});
    // Makes a 2 x 2 image of one opaque colour, so the result does not depend on texture
    // coordinates or filtering.
    const auto solid = [](std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        auto image = std::make_shared<ImageData>();
        image->width = image->height = 2;
        for (int i = 0; i < 4; ++i) image->rgba.insert(image->rgba.end(), {r, g, b, 255});
        return image;
    };
    const auto red = solid(255, 0, 0);
    const auto blue = solid(0, 0, 255);
    // For these unlit boxes the expected colour is the texture times the material colour, or the
    // material colour alone without a texture. The last case has a red texture and a yellow
    // colour: (1, 0, 0) times (1, 1, 0) stays red.
    struct Case {
        float x;
        std::shared_ptr<ImageData> texture;
        Color color;
        bool lit;
        Color expected;
    };
    // Added in an order that interleaves textures and shading modes.
    const Case cases[] = {
        {-3.0f, red, Color::White(), false, {1, 0, 0, 1}},
        {-1.5f, nullptr, {0, 1, 0, 1}, false, {0, 1, 0, 1}},
        {0.0f, blue, Color::White(), false, {0, 0, 1, 1}},
        {1.5f, nullptr, Color::White(), false, {1, 1, 1, 1}},
        {3.0f, red, {1, 1, 0, 1}, false, {1, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        MeshRenderer& box = AddMesh(MeshKind::Box, {1, 1, 1}, {c.x, 0, 0}, c.color);
        box.material.texture = c.texture;
        box.material.lit = c.lit;
    }
    // Lit with no sun: only the ambient light reaches it, so it is darker than its colour.
    AddMesh(MeshKind::Box, {1, 1, 1}, {0, 0, 2.0f}, Color::White());
    const FramePixels pixels = DrawFrame();
    const Camera& camera = *world->GetMainCamera();
    const auto at = [&](const Vector3& point) {
        const Vector3 spot = camera.WorldToScreenPoint(point, runtime->GetScreen());
        return PixelAt(pixels, static_cast<int>(spot.x), static_cast<int>(spot.y));
    };
    for (const Case& c : cases) {
        // The camera looks straight down, so the point sampled is on the top face, half a unit
        // above the centre of the box.
        const Color p = at({c.x, 0.5f, 0});
        EXPECT_NEAR(p.r, c.expected.r, 0.02f) << "box at " << c.x;
        EXPECT_NEAR(p.g, c.expected.g, 0.02f) << "box at " << c.x;
        EXPECT_NEAR(p.b, c.expected.b, 0.02f) << "box at " << c.x;
    }
    EXPECT_LT(Brightness(at({0, 0.5f, 2.0f})), 0.8f);
    // The lower bound tells ambient light from none at all: a box drawn black would pass the check
    // above.
    EXPECT_GT(Brightness(at({0, 0.5f, 2.0f})), 0.2f);
}

// The colour-grading lookup is a strip of N slices of N x N: blue picks the slice, red the
// column and green the row. This one swaps red and green.
TEST_F(SceneDrawing, ColourGradingLookupRegradesTheFrameOnlyWhenSwitchedOn) {
    AddCamera({0, 0, -2}, {0, 0, 100});
    AddMesh(MeshKind::Quad, {400, 400, 1}, {0, 0, 10}, {1, 0, 0, 1}).material.lit = false;
    constexpr int N = 2;
    auto lut = std::make_shared<ImageData>();
    lut->width = N * N;
    lut->height = N;
    for (int row = 0; row < N; ++row) {
        for (int x = 0; x < N * N; ++x) {
            // Fits only N = 2, where the values 0 and 1 become 0 and 255; a value of 2 would no
            // longer fit into a byte.
            const auto level = [](int value) { return static_cast<std::uint8_t>(value * 255); };
            // Writes the row into red and the column into green, which is the swap. Pure red looks
            // up slice 0, column 1, row 0, so x is 1 and the entry is (0, 255, 0), green.
            lut->rgba.insert(lut->rgba.end(), {level(row), level(x % N), level(x / N), 255});
        }
    }
    ShaderGlobals& globals = world->GetShaderGlobals();
    globals.SetTexture("_ColorGrade_LUT", lut);
    globals.SetInt("_LutColors", N);
    // The table is in place but switched off, so the first frame must still show the quad's own
    // red.
    globals.SetInt("_CustomLut", 0);
    const Color plain = PixelAt(DrawFrame(), 100, 100);
    EXPECT_GT(plain.r, 0.95f);
    EXPECT_LT(plain.g, 0.05f);

    globals.SetInt("_CustomLut", 1);
    const Color graded = PixelAt(DrawFrame(), 100, 100);
    EXPECT_LT(graded.r, 0.05f);
    EXPECT_GT(graded.g, 0.95f);
    EXPECT_LT(graded.b, 0.05f);
}

// Blended surfaces are drawn after the opaque ones, far to near, whatever order they were
// added in, so each shows what lies behind it.
TEST_F(SceneDrawing, TransparentSurfacesBlendOverWhatLiesBehindThem) {
    AddCamera({0, 0, -5}, {0, 0, 10});
    const auto flat = [&](float z, const Color& color, bool transparent) {
        MeshRenderer& quad = AddMesh(MeshKind::Quad, {30, 30, 1}, {0, 0, z}, color);
        quad.material.lit = false;
        quad.material.transparent = transparent;
    };
    flat(0.0f, {1, 0, 0, 0.5f}, true);  // nearest, added first
    flat(4.0f, {0, 1, 0, 0.5f}, true);  // between
    flat(8.0f, {0, 0, 1, 1}, false);    // opaque back wall, added last
    const Color p = PixelAt(DrawFrame(), 100, 100);
    // Blue, then half green over it, then half red over that.
    EXPECT_NEAR(p.r, 0.5f, 0.02f);
    // Blue (0, 0, 1) becomes (0, 0.5, 0.5) under half green and (0.5, 0.25, 0.25) under half red.
    // With the two blended quads in the wrong order the result would be (0.25, 0.5, 0.25), so red
    // and green reveal the order.
    EXPECT_NEAR(p.g, 0.25f, 0.02f);
    EXPECT_NEAR(p.b, 0.25f, 0.02f);
}

// Effects are drawn in their colours over the scene and vanish with their particles.
TEST_F(SceneDrawing, ParticleBurstsAndTrailsShowInTheirColours) {
    AddCamera({0, 0, -10}, {0, 0, 0});
    const auto countPixels = [](const FramePixels& pixels, auto match) {
        int found = 0;
        for (int y = 0; y < pixels.height; ++y)
            for (int x = 0; x < pixels.width; ++x) found += match(PixelAt(pixels, x, y)) ? 1 : 0;
        return found;
    };
    const auto magenta = [](const Color& p) { return p.r > 0.8f && p.b > 0.8f && p.g < 0.3f; };
    // Yellow needs little blue and magenta a lot, so no pixel can count as both and the trail
    // cannot disturb the particle count.
    const auto yellow = [](const Color& p) { return p.r > 0.8f && p.g > 0.8f && p.b < 0.3f; };

    GameObject& burstObject = scene->CreateGameObject("Burst");
    auto& burst = burstObject.AddComponent<ParticleSystem>();
    burst.count = 40;
    burst.speed = 2.0f;
    burst.gravity = 0.0f;
    burst.spreadAngle = 180.0f;
    burst.lifetime = 0.5f;
    // Without variation all particles live exactly half a second, so the last check can expect
    // none at all.
    burst.lifetimeVariation = 0.0f;
    burst.startSize = burst.endSize = 1.0f;
    burst.startColor = burst.endColor = {1, 0, 1, 1};
    burst.Play();
    EXPECT_GT(countPixels(DrawFrame(), magenta), 100);

    GameObject& head = scene->CreateGameObject("Trail");
    auto& trail = head.AddComponent<TrailRenderer>();
    // Longer than the whole test, which runs for less than a second, so no part of the ribbon
    // fades before it is counted.
    trail.time = 10.0f;
    trail.startWidth = trail.endWidth = 0.5f;
    trail.startColor = trail.endColor = {1, 1, 0, 1};
    // Moves the head from x = -3 to 3 in steps of 0.6 and draws after each one, since the trail
    // can only follow positions it has seen in a frame.
    for (int i = 0; i <= 10; ++i) {
        head.GetTransform().SetPosition({-3.0f + 0.6f * i, -2.0f, 0});
        DrawFrame();
    }
    FramePixels pixels = DrawFrame();
    EXPECT_GT(countPixels(pixels, yellow), 500);  // a ribbon 6 units long, half a unit wide

    // Forty frames last about 0.67 seconds.
    for (int i = 0; i < 40; ++i) DrawFrame();  // well past the particles' half-second life
    EXPECT_EQ(countPixels(DrawFrame(), magenta), 0);
}

// Surfaces of one mesh, texture and shading are one instanced draw; each instance still shows
// at its own place, turn and size, in its own colour.
TEST_F(SceneDrawing, AlikeSurfacesShareOneDrawEachAtItsPlaceInItsColour) {
    AddCamera({0, 10, 0}, {0, 0, 0});
    const Color colors[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}, {1, 0, 1, 1}};
    for (int i = 0; i < 5; ++i) {
        MeshRenderer& box = AddMesh(MeshKind::Box, {1, 1, 1}, {-3.0f + 1.5f * i, 0, 0}, colors[i]);
        box.material.lit = false;
        // Only the middle box is turned and widened, so one shared draw has to carry a separate
        // transform for each instance and not just an offset.
        if (i == 2) {
            box.GetTransform().SetEulerAngles({0, 45, 0});
            box.GetTransform().SetLocalScale({1.4f, 1, 1.4f});
        }
    }
    const FramePixels pixels = DrawFrame();

    EXPECT_EQ(backend->GetDrawCounts().surfaces, 5);
    // Five boxes that differ only in colour and transform must need a single draw call.
    EXPECT_EQ(backend->GetDrawCounts().surfaceDraws, 1);
    const Camera& camera = *world->GetMainCamera();
    const auto at = [&](const Vector3& point) {
        const Vector3 spot = camera.WorldToScreenPoint(point, runtime->GetScreen());
        return PixelAt(pixels, static_cast<int>(spot.x), static_cast<int>(spot.y));
    };
    for (int i = 0; i < 5; ++i) {
        const Color p = at({-3.0f + 1.5f * i, 0.5f, 0});
        EXPECT_NEAR(p.r, colors[i].r, 0.02f) << "box " << i;
        EXPECT_NEAR(p.g, colors[i].g, 0.02f) << "box " << i;
        EXPECT_NEAR(p.b, colors[i].b, 0.02f) << "box " << i;
    }
    // Only the turned, widened middle box reaches this far along x (its corner is 0.99 from
    // its centre; unturned it would end at 0.7).
    const Color corner = at({0.9f, 0.5f, 0});
    // The top of the yellow box at 1.5 begins at x = 1.0, just beyond this spot, so blue with
    // hardly any red can only be the middle box.
    EXPECT_NEAR(corner.b, 1.0f, 0.02f);
    EXPECT_LT(corner.r, 0.05f);
}

// A caster out of the sun's view cannot darken anything the camera sees: it is left out of the
// shadow pass, and the shadows of the others stay.
TEST_F(SceneDrawing, ShadowCastersOutsideTheSunsViewAreLeftOut) {
    AddCamera({0, 6, -6}, {0, 0, 0});
    AddMesh(MeshKind::Plane, {20, 1, 20}, {0, 0, 0}, {0.9f, 0.8f, 0.6f, 1});
    AddMesh(MeshKind::Box, {1.0f, 0.2f, 1.0f}, {0, 1.5f, 0}, {0.9f, 0.8f, 0.6f, 1});
    // Stands 400 units to the side, far off the 20-unit floor that the camera looks at.
    AddMesh(MeshKind::Box, {1.0f, 1.0f, 1.0f}, {400, 0.5f, 0}, Color::White());
    AddSun({90, 0, 0});
    const FramePixels pixels = DrawFrame();

    EXPECT_EQ(backend->GetDrawCounts().culledCasters, 1);
    // The floor counts as a caster as well, so the two that remain are the floor and the near box.
    EXPECT_EQ(backend->GetDrawCounts().shadowCasters, 2);
    const Camera& camera = *world->GetMainCamera();
    const auto brightnessAt = [&](const Vector3& point) {
        const Vector3 spot = camera.WorldToScreenPoint(point, runtime->GetScreen());
        return Brightness(PixelAt(pixels, static_cast<int>(spot.x), static_cast<int>(spot.y)));
    };
    EXPECT_LT(brightnessAt({0, 0, 0}), brightnessAt({2.5f, 0, 0}) - 0.1f);
}
