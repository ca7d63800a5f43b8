/*
 * Builds a small scene in which a figure made of boxes keeps throwing balls, exercising the
 * animator from trigger to animation event. DemoThrower sets a trigger at a fixed pace, the
 * controller blends from idle to the throw clip, and the clip's event calls back into DemoThrower,
 * which launches a DemoBall. The object names, clip paths, trigger name and event name are plain
 * strings that must agree between the scene builder, the controller and the thrower.
 */
#include "app/demos/AnimatorDemo.h"

#include <cstdio>

#include "engine/animation/Animator.h"
#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace Larkspindle {

namespace {

using namespace Engine;

// Longer than the 0.9-second throw clip, which leaves time to settle before the next trigger; the
// shot transition starts only from Idle.
constexpr float ThrowInterval = 1.5f;
constexpr float BallSpeed = 6.0f;
// At 6 units per second a ball covers about 12 units before it is destroyed.
constexpr float BallLifetime = 2.0f;

/// Flies straight on from where the hand let it go, then goes away.
class DemoBall : public Component {
  public:
    Vector3 velocity{0.0f};
    void Update() override {
        const float step = GetRuntime().GetTime().DeltaTime();
        GetTransform().Translate(velocity * step);
        age_ += step;
        if (age_ >= BallLifetime) GetGameObject().Destroy();
    }

  private:
    float age_ = 0.0f;
};

/// Asks for a throw at a fixed pace and launches a ball from the hand at the release event.
class DemoThrower : public Component, public IAnimationEventReceiver {
  public:
    int released = 0;

    void Update() override {
        sinceThrow_ += GetRuntime().GetTime().DeltaTime();
        if (sinceThrow_ < ThrowInterval) return;
        // Resetting to zero drops any overshoot, so the real interval is 1.5 seconds rounded up to
        // a whole frame.
        sinceThrow_ = 0.0f;
        GetComponent<Animator>()->SetTrigger("Shot");
    }
    bool OnAnimationEvent(std::string_view function) override {
        // Events with other names are turned down before anything is counted or created.
        if (function != "Animation_OnBallThrow") return false;
        ++released;
        const Transform* hand = GetTransform().Find("Body/Shoulder/Arm/Hand");
        // The ball gets no parent, so the arm's follow-through does not drag it along.
        GameObject& ball = GetScene().CreateGameObject("Ball");
        ball.GetTransform().SetPosition(hand->GetPosition());
        ball.GetTransform().SetLocalScale(Vector3(0.25f));
        auto& renderer = ball.AddComponent<MeshRenderer>();
        renderer.mesh.kind = MeshKind::Sphere;
        renderer.material.color = Color(0.95f, 0.55f, 0.1f, 1.0f);
        // The direction comes from the thrower's root, not the hand, so the arm's angle at release
        // does not tilt the flight.
        ball.AddComponent<DemoBall>().velocity = GetTransform().Forward() * BallSpeed;
        return true;
    }
    void OnDestroy() override {
        std::printf("AnimatorDemo: %d balls released\n", released);
        std::fflush(stdout);
    }

  private:
    float sinceThrow_ = 0.0f;
};

// Position is relative to the parent. A zero size makes a bare joint with no renderer, as for the
// shoulder and hand, and its colour is then unused. Size goes into the mesh instead of the
// transform's scale, so children are not stretched.
GameObject& AddBox(Scene& scene, const char* name, Transform* parent, const Vector3& position,
                   const Vector3& size, const Color& color) {
    GameObject& part = scene.CreateGameObject(name, parent);
    part.GetTransform().SetLocalPosition(position);
    if (size != Vector3(0.0f)) {
        auto& renderer = part.AddComponent<MeshRenderer>();
        renderer.mesh.kind = MeshKind::Box;
        renderer.mesh.size = size;
        renderer.material.color = color;
    }
    return part;
}

RotationKey Turn(float time, float pitch, float yaw = 0.0f) {
    return {time, Math::Euler({pitch, yaw, 0.0f})};
}

}  // namespace

std::shared_ptr<AnimatorController> MakeDemoThrowerController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->SetName("DemoThrower");
    controller->parameters.push_back({"Shot", AnimatorParameterType::Trigger});

    AnimationClip idle{"Idle", 2.0f, true, {}, {}};
    AnimationTrack idleArm;
    idleArm.path = "Body/Shoulder";
    // The first and last keys are equal, so the looping clip has no jump where it restarts.
    idleArm.rotation = {Turn(0.0f, 0.0f), Turn(1.0f, 12.0f), Turn(2.0f, 0.0f)};
    idle.tracks.push_back(idleArm);

    // Wind up behind the body, whip forward over the head, let go at the top, settle.
    AnimationClip throwClip{"Throw", 0.9f, false, {}, {{0.45f, "Animation_OnBallThrow"}}};
    AnimationTrack throwArm;
    throwArm.path = "Body/Shoulder";
    // The release key at 0.45 matches the event time in the clip, so move both together. A pitch
    // of -150 is the same orientation as 210, which is 140 degrees on from 70. A shortest-path
    // blend therefore carries the arm through 180, straight up, instead of back down through 0.
    throwArm.rotation = {Turn(0.0f, 0.0f), Turn(0.3f, 70.0f), Turn(0.45f, -150.0f),
                         Turn(0.9f, 0.0f)};
    AnimationTrack throwBody;
    throwBody.path = "Body";
    // The body twists to 25 and then -15 degrees of yaw at the arm's key times, so the two tracks
    // stay in step.
    throwBody.rotation = {Turn(0.0f, 0.0f), Turn(0.3f, 0.0f, 25.0f), Turn(0.45f, 0.0f, -15.0f),
                          Turn(0.9f, 0.0f)};
    throwClip.tracks = {throwArm, throwBody};
    controller->clips = {idle, throwClip};

    AnimatorLayer layer;
    layer.name = "Base";
    layer.defaultState = "Idle";
    layer.states = {{"Idle", "Idle", 1.0f, {}}, {"Throw", "Throw", 1.0f, {}}};
    AnimatorTransition shot;
    shot.from = "Idle";
    shot.to = "Throw";
    shot.trigger = "Shot";
    shot.duration = 0.1f;
    AnimatorTransition settle;
    settle.from = "Throw";
    settle.to = "Idle";
    // No trigger is set here: the way back to Idle depends on the throw clip's progress alone.
    settle.hasExitTime = true;
    settle.duration = 0.2f;
    layer.transitions = {shot, settle};
    controller->layers.push_back(layer);
    return controller;
}

void BuildAnimatorDemo(Engine::Runtime&, Engine::Scene& scene, const LaunchOptions&) {
    GameObject& camera = scene.CreateGameObject("Camera");
    camera.GetTransform().SetPosition({3.5f, 2.2f, -3.5f});
    camera.GetTransform().LookAt({0.0f, 1.3f, 1.0f});
    camera.AddComponent<Camera>();
    GameObject& sun = scene.CreateGameObject("Sun");
    sun.GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun.AddComponent<Light>();
    // The box is 0.1 thick and centred at -0.05, so its top lies at height 0, where the legs' box
    // ends.
    AddBox(scene, "Floor", nullptr, {0.0f, -0.05f, 4.0f}, {8.0f, 0.1f, 14.0f},
           Color(0.45f, 0.7f, 0.4f, 1.0f));

    const Color shirt(0.2f, 0.45f, 0.85f, 1.0f);
    GameObject& thrower = scene.CreateGameObject("Thrower");
    AddBox(scene, "Legs", &thrower.GetTransform(), {0.0f, 0.45f, 0.0f}, {0.45f, 0.9f, 0.3f},
           Color(0.25f, 0.25f, 0.3f, 1.0f));
    GameObject& body = AddBox(scene, "Body", &thrower.GetTransform(), {0.0f, 1.25f, 0.0f},
                              {0.6f, 0.7f, 0.35f}, shirt);
    AddBox(scene, "Head", &body.GetTransform(), {0.0f, 0.55f, 0.0f}, {0.35f, 0.35f, 0.35f},
           Color(0.95f, 0.8f, 0.65f, 1.0f));
    // The names from here down form the path Body/Shoulder/Arm/Hand, which the clips and the ball
    // launch look up; renaming or reparenting a part breaks them.
    GameObject& shoulder =
        AddBox(scene, "Shoulder", &body.GetTransform(), {0.4f, 0.3f, 0.0f}, Vector3(0.0f), shirt);
    // The arm hangs from the shoulder so the shoulder's turn swings it.
    GameObject& arm = AddBox(scene, "Arm", &shoulder.GetTransform(), {0.0f, -0.35f, 0.0f},
                             {0.15f, 0.7f, 0.15f}, shirt);
    AddBox(scene, "Hand", &arm.GetTransform(), {0.0f, -0.4f, 0.0f}, Vector3(0.0f), shirt);
    thrower.AddComponent<Animator>().SetController(MakeDemoThrowerController());
    thrower.AddComponent<DemoThrower>();
}

// Counts releases, not balls still in flight, and gives 0 when the scene has no thrower.
int CountReleasedBalls(const Engine::Scene& scene) {
    const auto* thrower = scene.FindObjectOfType<DemoThrower>();
    return thrower ? thrower->released : 0;
}

}  // namespace Larkspindle
