/*
 * Provides the world and the ball that throw tests share. `ThrowingTestScene` starts the engine
 * modules over a temporary asset folder, so tests can write their own templates with `Write` and
 * load them with `Ref`. `Ball` builds a ball, a hand and a leader in its scene: `Throw` sends the
 * leader along a curve with the ball following, and `Reset` brings both back to the hand.
 * `StubTarget` stands in the way and records hits. Nothing moves until `Frames` advances the
 * runtime.
 */
#pragma once
// A small world for the throw: physics, routines, designer files in a temporary folder, the
// object pool and a haptics device that counts pulses.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/animation/RegisterAnimationTypes.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RegisterPhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/resources/Resources.h"
#include "engine/routines/CoroutineScheduler.h"
#include "engine/tween/TweenManager.h"
#include "game/RegisterGameTypes.h"
#include "game/presentation/haptics/TapticBroker.h"
#include "game/presentation/pool/PoolManager.h"
#include "game/targets/IHittable.h"
#include "game/targets/SphereCaster.h"
#include "game/throwing/CurveMover.h"
#include "game/throwing/ProjectilePhysics.h"
#include "sdk/haptics/HapticsDevice.h"
#include "tests/engine/support/TempFolder.h"

namespace ThrowingTest {

constexpr double FrameSeconds = 1.0 / 60.0;

/// A pooled dot of scale 2 named "Dot".
inline const char* DotTemplate = R"({"template": {"name": "Dot", "scale": [2, 2, 2],
    "components": [{"type": "MeshRenderer"}, {"type": "PoolObject", "Name": "Dot"}]}})";

/// What a stub target was told.
struct HitReport {
    Engine::Vector3 hitPoint{0.0f};
    Engine::Vector3 velocity{0.0f};
};

/// A target of a chosen kind that records every hit it receives.
class StubTarget : public Engine::Component, public Bowling::IHittable {
  public:
    // The enum is written with its namespace because the member function `HittableType` hides the
    // plain name inside this class.
    Bowling::HittableType kind = Bowling::HittableType::Skittle;
    std::vector<HitReport> hits;

    Bowling::HittableType HittableType() const override { return kind; }
    Engine::Vector3 Position() const override { return GetTransform().GetPosition(); }
    // Stores hits in the order they arrive and does nothing else, so the target neither moves nor
    // disappears and can be hit repeatedly.
    void Hit(const Engine::Vector3& hitPoint, const Engine::Vector3& velocity) override {
        hits.push_back({hitPoint, velocity});
    }
};

// Members are initialised in the order they are declared, and later ones use earlier ones:
// `Resources` needs the folder's path, each module needs the runtime, and the pool needs the
// scene. Keep that order when adding a member. Destruction runs backwards, so the folder outlives
// the runtime that reads from it.
struct ThrowingTestScene {
    EngineTests::TempFolder folder;
    Engine::Runtime runtime;
    Engine::PhysicsWorld& physics = runtime.AddModule(std::make_unique<Engine::PhysicsWorld>());
    Engine::Resources& resources =
        runtime.AddModule(std::make_unique<Engine::Resources>(runtime, folder.Path()));
    Engine::CoroutineScheduler& routines =
        runtime.AddModule(std::make_unique<Engine::CoroutineScheduler>(runtime));
    Engine::TweenManager& tweens =
        runtime.AddModule(std::make_unique<Engine::TweenManager>(runtime));
    Sdk::HapticsDevice& haptics =
        runtime.AddModule(std::make_unique<Sdk::HapticsDevice>(runtime.GetLog()));
    Engine::Scene& scene = runtime.CreateScene("Test");
    Bowling::PoolManager& pool =
        scene.CreateGameObject("Pool").AddComponent<Bowling::PoolManager>();

    // The types must be registered before a test loads a template, since the JSON names its
    // components by type. The dot template is only written here; it is loaded when a test asks for
    // it.
    ThrowingTestScene() {
        Engine::RegisterPhysicsTypes(resources.GetTypeRegistry());
        Engine::RegisterRenderTypes(resources.GetTypeRegistry());
        Engine::RegisterAnimationTypes(resources.GetTypeRegistry());
        Bowling::RegisterGameTypes(resources.GetTypeRegistry());
        Bowling::TapticBroker::SetDevice(&haptics);
        // The broker's state is static and shared by all tests in the process, so the flag is set
        // explicitly rather than relying on what an earlier test left.
        Bowling::TapticBroker::TaptickDisabled = false;
        Write("Aim/Dot", DotTemplate);
    }
    // The haptics device belongs to the runtime, which is destroyed after this body has run.
    // Clearing the static pointer first keeps the broker from holding a dangling device.
    ~ThrowingTestScene() { Bowling::TapticBroker::SetDevice(nullptr); }

    // Takes the path without its extension: "Aim/Dot" becomes Aim/Dot.json in the temporary
    // folder, with the Aim directory created if needed. The stream is a temporary, so the file is
    // flushed and closed by the end of the statement and can be loaded straight away.
    void Write(const std::string& path, const std::string& text) const {
        const std::filesystem::path file = folder / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    template <class T>
    Engine::TemplateRef<T> Ref(const std::string& path) {
        return {path, resources.LoadTemplate(path)};
    }
    // Advances by fixed steps rather than real time: 60 frames are one second of game time however
    // long they take to compute.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.RunFrame(FrameSeconds);
    }

    /// A static box target of `kind` centred at `position`.
    StubTarget& AddTarget(Bowling::HittableType kind, const Engine::Vector3& position,
                          const Engine::Vector3& size = Engine::Vector3(1.0f)) {
        Engine::GameObject& object = scene.CreateGameObject("Target");
        object.GetTransform().SetPosition(position);
        object.AddComponent<Engine::BoxCollider>().SetSize(size);
        auto& target = object.AddComponent<StubTarget>();
        target.kind = kind;
        return target;
    }
};

/// The ball and its leader as the game wires them, with settings whose profiles all have
/// their own durations so the one in force shows.
struct Ball {
    std::shared_ptr<Bowling::ProjectileSettings> settings =
        std::make_shared<Bowling::ProjectileSettings>();
    Bowling::ProjectilePhysics* physics = nullptr;
    Bowling::CurveMover* leader = nullptr;
    Engine::Transform* hand = nullptr;

    Ball(Engine::Scene& scene, const Engine::Vector3& start, float radius = 0.25f) {
        // Builds a profile that falls linearly from 1 at the start to 0 at the end. Only the
        // duration differs between the four, so a stop that lasts 0.7 s, for instance, points to
        // the collision profile.
        const auto slowDown = [](float duration) {
            Engine::AnimationInfo info;
            info.duration = duration;
            info.curve = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
            return info;
        };
        settings->stopInfo = slowDown(0.5f);
        settings->stopByHumanInfo = slowDown(0.6f);
        settings->stopByCollisionInfo = slowDown(0.7f);
        settings->stopBySkittlesInfo = slowDown(0.8f);
        settings->speed = 10.0f;

        Engine::GameObject& holder = scene.CreateGameObject("Hand");
        holder.GetTransform().SetPosition(start);
        hand = &holder.GetTransform();

        Engine::GameObject& ball = scene.CreateGameObject("Ball");
        // Settings, body and collider are assigned before construction finishes, so the physics
        // component is complete by then. `SetParent` follows afterwards and places the finished
        // ball in the hand.
        ball.BeginConstruction();
        auto& body = ball.AddComponent<Engine::Rigidbody>();
        body.SetKinematic(true);
        auto& sphere = ball.AddComponent<Engine::SphereCollider>();
        sphere.SetRadius(radius);
        ball.AddComponent<Bowling::SphereCaster>();
        physics = &ball.AddComponent<Bowling::ProjectilePhysics>();
        physics->settings = settings;
        physics->rigidbody = &body;
        physics->collider = &sphere;
        ball.FinishConstruction();
        physics->SetParent(*hand);

        leader = &scene.CreateGameObject("Leader").AddComponent<Bowling::CurveMover>();
        leader->SetStartPosition(start);
    }

    /// Releases the ball along `curve` as the shooter does at the release frame.
    void Throw(const Bowling::BezieCurve& curve) {
        // The leader sets off first, and the ball is then given the leader's transform to follow.
        // Both take their pace from the same settings, so a test that changes the speed should do
        // it before this call.
        leader->StartMove(curve, settings->Speed());
        physics->StartMove(leader->GetTransform(), 0.0f);
    }
    /// Back in the hand, the leader at the hand, ready for another throw.
    void Reset() {
        physics->SetParent(*hand);
        leader->SetStartPosition(hand->GetPosition());
    }
    Engine::Vector3 Position() const { return physics->GetTransform().GetPosition(); }
};

/// A straight throw along +z of `length`, flown at `height`.
inline Bowling::BezieCurve Straight(float length, float height) {
    // The middle point lies halfway, so `Straight(20, 0.45)` gives the points (0, 0, 10) and (0,
    // 0, 20) with height 0.45.
    return {{0.0f, 0.0f, length / 2.0f}, {0.0f, 0.0f, length}, height};
}

}  // namespace ThrowingTest
