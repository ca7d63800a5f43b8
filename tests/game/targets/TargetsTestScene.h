#pragma once
// The throw's small world (physics, designer files, counted haptics) plus what the targets
// need: the shared random generator, a floor, and figures, crates and pins built in code.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/random/Random.h"
#include "engine/tween/TweenManager.h"
#include "game/targets/enemies/Bone.h"
#include "game/targets/enemies/Enemy.h"
#include "game/targets/enemies/Ragdoll.h"
#include "game/targets/skittles/Skittle.h"
#include "tests/game/throwing/ThrowingTestScene.h"

namespace TargetsTest {

constexpr float TickSeconds = 0.02f;

/// A figure of sphere bones without joints, so each bone's motion shows its own force.
struct Figure {
    Engine::GameObject* root = nullptr;
    Bowling::Ragdoll* ragdoll = nullptr;
    std::vector<Bowling::Bone*> bones;
};

struct TargetsTestScene : ThrowingTest::ThrowingTestScene {
    Engine::Random& random = runtime.AddModule(std::make_unique<Engine::Random>(5));
    Engine::TweenManager& tweens =
        runtime.AddModule(std::make_unique<Engine::TweenManager>(runtime));

    /// A static floor whose top is at y = 0.
    void AddFloor() {
        Engine::GameObject& floor = scene.CreateGameObject("Floor");
        auto& box = floor.AddComponent<Engine::BoxCollider>();
        box.SetSize({40.0f, 0.5f, 40.0f});
        box.SetCenter({0.0f, -0.25f, 0.0f});
    }

    /// A figure under `parent` at `position` with one bone (mass 1, radius 0.2) at each of
    /// `boneSpots` (local to the figure); `setUp` sees it complete before it wakes.
    Figure AddFigure(const Engine::Vector3& position, const std::vector<Engine::Vector3>& boneSpots,
                     const std::function<void(Figure&)>& setUp = {},
                     Engine::Transform* parent = nullptr) {
        Figure figure;
        figure.root = &scene.CreateGameObject("Figure", parent);
        figure.root->GetTransform().SetPosition(position);
        figure.root->BeginConstruction();
        figure.root->AddComponent<Bowling::Enemy>();
        figure.ragdoll = &figure.root->AddComponent<Bowling::Ragdoll>();
        for (size_t i = 0; i < boneSpots.size(); ++i) {
            Engine::GameObject& bone =
                scene.CreateGameObject("Bone " + std::to_string(i), &figure.root->GetTransform());
            bone.GetTransform().SetLocalPosition(boneSpots[i]);
            bone.AddComponent<Engine::Rigidbody>().SetKinematic(true);
            bone.AddComponent<Engine::SphereCollider>().SetRadius(0.2f);
            figure.bones.push_back(&bone.AddComponent<Bowling::Bone>());
        }
        if (setUp) setUp(figure);
        figure.root->FinishConstruction();
        return figure;
    }

    /// A pin standing at `position`, as the shipped pin is built.
    Bowling::Skittle& AddPin(const Engine::Vector3& position) {
        Engine::GameObject& pin = scene.CreateGameObject("Pin");
        pin.SetTag("Skittle");
        pin.GetTransform().SetPosition(position);
        pin.BeginConstruction();
        auto& body = pin.AddComponent<Engine::Rigidbody>();
        body.SetMass(4.0f);
        auto& capsule = pin.AddComponent<Engine::CapsuleCollider>();
        capsule.SetRadius(0.27f);
        capsule.SetHeight(1.5f);
        capsule.SetCenter({0.0f, 0.75f, 0.0f});
        auto& skittle = pin.AddComponent<Bowling::Skittle>();
        skittle.rigidbody = &body;
        skittle.stopVelocityOffset = Engine::Vector3(0.12f);
        pin.FinishConstruction();
        return skittle;
    }

    /// One physics tick on its own, so a force shows as exactly one tick's change of velocity.
    void Tick() { physics.OnPhysicsTick(TickSeconds); }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    int Pulses(Sdk::HapticsDevice::Impact impact) const { return haptics.GetCount(impact); }
};

}  // namespace TargetsTest
