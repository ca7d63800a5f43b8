/*
 * Assembles a bowling lane purely for display: the pins and ball are meshes without colliders or
 * rigidbodies, so nothing reacts when the ball passes. The entry function hands the scene to one
 * builder after another, and the solid objects go through a common helper that creates the object,
 * places it and gives it a coloured mesh. After that only components act: the ball's motion sets
 * its position from game time, its trail follows, and the particle burst repeats by itself.
 */
#include "app/demos/RenderDemo.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDemoOverlay.h"

namespace Larkspindle {

using namespace Engine;

namespace {

/// Rolls the demo ball from side to side in front of the pins.
class DemoBallMotion : public Component {
  public:
    Vector3 centre{0.0f, 0.35f, 5.2f};
    void Update() override {
        // The position is computed from the game time and not added up per frame, so the path does
        // not depend on the frame rate. Around `centre`, x stays within -2.2 to 2.2 and z within
        // 4.2 to 6.2.
        const auto t = static_cast<float>(GetRuntime().GetTime().GameTime());
        GetTransform().SetPosition(
            centre + Vector3(std::sin(t * 1.6f) * 2.2f, 0.0f, std::cos(t * 0.8f) * 1.0f));
    }
};

// `position` is relative to `parent` when one is given. The renderer is returned so that callers
// can change further settings or reach the new object to attach components and children.
MeshRenderer& AddShape(Scene& scene, const std::string& name, MeshShape shape, const Color& color,
                       const Vector3& position, Transform* parent = nullptr) {
    GameObject& object = scene.CreateGameObject(name, parent);
    object.GetTransform().SetLocalPosition(position);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetShape(shape);
    renderer.material.color = color;
    return renderer;
}

MeshShape Shape(MeshKind kind, Vector3 size = Vector3(1.0f)) {
    MeshShape shape;
    shape.kind = kind;
    shape.size = size;
    return shape;
}

MeshShape PinShape() {
    // The profile starts and ends at radius 0, which closes the foot and the top of the head when
    // the outline is turned around the axis.
    MeshShape shape;
    shape.kind = MeshKind::Lathe;
    shape.segments = 28;
    // A skittle: flat foot, round belly, slim neck, round head; (radius, height) in metres.
    shape.profile = {{0.0f, 0.0f},    {0.09f, 0.0f},   {0.13f, 0.06f}, {0.16f, 0.18f},
                     {0.155f, 0.28f}, {0.12f, 0.40f},  {0.07f, 0.50f}, {0.065f, 0.56f},
                     {0.085f, 0.64f}, {0.085f, 0.70f}, {0.06f, 0.76f}, {0.0f, 0.79f}};
    return shape;
}

void BuildLighting(Scene& scene, RenderWorld& world) {
    GameObject& sun = scene.CreateGameObject("Sun");
    sun.GetTransform().SetEulerAngles({52.0f, -35.0f, 0.0f});
    auto& light = sun.AddComponent<Light>();
    light.color = {1.0f, 0.97f, 0.9f, 1.0f};
    light.intensity = 0.85f;
    light.shadowDistance = 26.0f;
    world.SetAmbientLight({0.42f, 0.45f, 0.52f, 1.0f});

    ShaderGlobals& globals = world.GetShaderGlobals();
    globals.SetColor("_ShadowColor", {0.52f, 0.56f, 0.78f, 1.0f});
    globals.SetColor("_SelfShadowColor", {0.66f, 0.70f, 0.88f, 1.0f});
    // The fog takes the sky's horizon colour so that the far ground fades into the sky without a
    // visible edge.
    globals.SetColor("_FogColor", world.GetSkybox().horizonColor);
    globals.SetFloat("_FogStart", 14.0f);
    globals.SetFloat("_FogLength", 34.0f);
    globals.SetInt("_CustomLut", 0);
    globals.SetInt("_LutColors", 32);
    globals.EnableKeyword("SCREENSPACE_FOG");
}

void BuildLane(Scene& scene) {
    // The ground lies 0.01 below the lane, as two planes at the same height would flicker where
    // they overlap.
    AddShape(scene, "Ground", Shape(MeshKind::Plane, {120.0f, 1.0f, 160.0f}),
             {0.46f, 0.80f, 0.42f, 1.0f}, {0.0f, -0.01f, 30.0f})
        .castShadows = false;
    AddShape(scene, "Lane", Shape(MeshKind::Plane, {5.0f, 1.0f, 60.0f}),
             {0.99f, 0.82f, 0.52f, 1.0f}, {0.0f, 0.0f, 22.0f})
        .castShadows = false;
    // Half the lane's width (2.5) plus half a rail's (0.15) gives 2.65, so each rail's inner side
    // meets the lane's edge. A height of 0.15 rests the rail on the lane's level.
    for (float side : {-1.0f, 1.0f}) {
        AddShape(scene, side < 0 ? "Rail L" : "Rail R", Shape(MeshKind::Box, {0.3f, 0.3f, 60.0f}),
                 {0.98f, 0.42f, 0.38f, 1.0f}, {side * 2.65f, 0.15f, 22.0f});
    }
}

void BuildPins(Scene& scene) {
    GameObject& rack = scene.CreateGameObject("Pins");
    rack.GetTransform().SetPosition({0.0f, 0.0f, 9.0f});
    const MeshShape pin = PinShape();
    MeshShape band = Shape(MeshKind::Cylinder);
    // Slightly wider than the neck, which is between 0.07 and 0.065 in radius where the band sits;
    // a smaller radius would hide the band inside the pin.
    band.radius = 0.072f;
    band.height = 0.05f;
    int index = 0;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column <= row; ++column) {
            // Relative to the rack, with each row centred: row 3 has x = -0.93, -0.31, 0.31 and
            // 0.93 at z = 1.65, which is 10.65 in the world.
            const Vector3 place((column - row * 0.5f) * 0.62f, 0.0f, row * 0.55f);
            MeshRenderer& body = AddShape(scene, "Pin (" + std::to_string(++index) + ")", pin,
                                          {0.97f, 0.97f, 0.97f, 1.0f}, place, &rack.GetTransform());
            // As a child of the pin, the band takes its place from the pin's foot and follows it
            // if the pin is moved.
            AddShape(scene, "Band", band, {0.95f, 0.18f, 0.22f, 1.0f}, {0.0f, 0.53f, 0.0f},
                     &body.GetTransform());
        }
    }
}

void BuildBallAndEffects(Scene& scene) {
    MeshShape sphere = Shape(MeshKind::Sphere);
    sphere.radius = 0.35f;
    sphere.segments = 32;
    // This starting place lasts only until the motion component's first update, which at time 0
    // puts the ball at z = 6.2.
    MeshRenderer& ball =
        AddShape(scene, "Ball", sphere, {0.16f, 0.42f, 1.0f, 1.0f}, {0.0f, 0.35f, 3.0f});
    ball.GetGameObject().SetTag("Ball");
    ball.GetGameObject().AddComponent<DemoBallMotion>();
    auto& trail = ball.GetGameObject().AddComponent<TrailRenderer>();
    trail.time = 0.45f;
    trail.startWidth = 0.5f;
    trail.startColor = {0.55f, 0.78f, 1.0f, 0.8f};
    // The same colour as the start but with zero alpha, so the trail fades out without changing
    // hue.
    trail.endColor = {0.55f, 0.78f, 1.0f, 0.0f};

    GameObject& burstObject = scene.CreateGameObject("Hit Burst");
    burstObject.GetTransform().SetPosition({0.0f, 0.6f, 9.6f});
    auto& burst = burstObject.AddComponent<ParticleSystem>();
    burst.count = 40;
    burst.speed = 4.5f;
    burst.spreadAngle = 55.0f;
    burst.gravity = 7.0f;
    burst.lifetime = 1.1f;
    burst.startSize = 0.28f;
    burst.endSize = 0.08f;
    burst.startColor = {1.0f, 0.86f, 0.2f, 1.0f};
    burst.endColor = {1.0f, 0.35f, 0.25f, 0.0f};
    // Longer than the 1.1 lifetime, so one burst has faded before the next begins.
    burst.repeatInterval = 1.4f;
    burst.Play();
}

void BuildCamera(Scene& scene) {
    GameObject& rig = scene.CreateGameObject("Camera Rig");
    rig.GetTransform().SetPosition({0.0f, 3.6f, 0.5f});
    GameObject& cameraObject = scene.CreateGameObject("Camera", &rig.GetTransform());
    // Aiming comes after the rig is placed and the camera attached, because the direction depends
    // on where the camera stands. From a height of 3.6 it looks down at about 22 degrees.
    cameraObject.GetTransform().LookAt({0.0f, 0.2f, 8.8f});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.fieldOfView = 58.0f;
}

/// The toolkit's demo overlay, arranged around the lane so the pins stay in view.
void BuildOverlay(Scene& scene) {
    UiDemoOverlay::Build(scene);
    // The overlay's parts are found by path; if one is absent, its adjustment is skipped and the
    // rest of the demo still builds.
    if (GameObject* list = scene.Find("UI Overlay/Scroll View")) {
        if (auto* rect = dynamic_cast<RectTransform*>(&list->GetTransform())) {
            // With both anchors and the pivot in the same corner, the size delta is the panel's
            // full size and the position is that corner's offset: x runs from 40 to 470, y from
            // 380 to 760.
            rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
            rect->SetPivot({0.0f, 0.0f});
            rect->SetSizeDelta({430.0f, 380.0f});
            rect->SetAnchoredPosition({40.0f, 380.0f});
        }
    }
    // Dark letters read better than white ones against the pale sky.
    if (GameObject* title = scene.Find("UI Overlay/Title/Label")) {
        if (auto* text = title->GetComponent<Text>()) text->color = {0.10f, 0.20f, 0.48f, 1.0f};
    }
}

}  // namespace

void BuildRenderDemo(Runtime& runtime, Scene& scene, const LaunchOptions& options) {
    // Ambient light, sky and shader globals belong to this module and not to the scene, so the
    // lighting step needs both.
    RenderWorld& world = runtime.GetModule<RenderWorld>();
    BuildLighting(scene, world);
    BuildCamera(scene);
    BuildLane(scene);
    BuildPins(scene);
    BuildBallAndEffects(scene);
    BuildOverlay(scene);
}

}  // namespace Larkspindle
