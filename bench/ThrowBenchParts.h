#pragma once
// Pieces the throw benchmarks share: where the assets are, the ten-pin rack of the heavy stage,
// the game's default straight throw played to its verdict, and the bare-physics stand-ins.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Json.h"
#include "game/level/Stage.h"
#include "game/throwing/BezieControll.h"

namespace ThrowBench {

inline constexpr float TickSeconds = 0.02f;
/// Level 0 of the shipped catalogue opens on the full ten-pin rack.
inline constexpr const char* HeavyStage = "Stages/Stage_01";

inline std::filesystem::path AssetsRoot() {
    const char* overridden = std::getenv("LARKSPINDLE_ASSETS");
    return overridden && *overridden ? overridden : LARKSPINDLE_ASSETS_DIR;
}

inline Engine::Json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return Engine::Json::parse(in);
}

/// Pin positions of a stage template's skittle group, in stage coordinates.
inline std::vector<Engine::Vector3> PinPositions(const std::string& stagePath) {
    const Engine::Json stage = ReadJson(AssetsRoot() / (stagePath + ".json"));
    std::vector<Engine::Vector3> positions;
    for (const auto& child : stage["template"]["children"]) {
        if (child["name"] != "Skittles") continue;
        const auto& rack = child["position"];
        for (const auto& pin : child["children"]) {
            const auto& at = pin["position"];
            positions.emplace_back(rack[0].get<float>() + at[0].get<float>(), at[1].get<float>(),
                                   rack[2].get<float>() + at[2].get<float>());
        }
    }
    return positions;
}

/// Releases the aiming control's default straight throw in the running game and runs frames
/// until a stage has its verdict; returns the physics ticks that took and sets `fallen`.
template <class Game>
int ThrowToVerdict(Game& game, int& fallen) {
    const Engine::Time& time = game.GetRuntime().GetTime();
    auto* aiming =
        game.GetRuntime().GetActiveScene()->template FindObjectOfType<Bowling::BezieControll>();
    bool verdict = false;
    auto done = Bowling::Stage::OnStageCompleted.Subscribe([&](Bowling::Stage& stage) {
        verdict = true;
        fallen = stage.FallenSkittles();
    });
    const double start = time.GameTime();
    Bowling::BezieControll::OnShot.Invoke(true, aiming->GetStartBezieCurve());
    while (!verdict && time.GameTime() - start < 30.0) game.RunFrames(1);
    return static_cast<int>((time.GameTime() - start) / TickSeconds);
}

/// A pin as a plain dynamic body of the shipped pin's shape and mass.
inline void AddBarePin(Engine::Scene& scene, const Engine::Vector3& position) {
    Engine::GameObject& pin = scene.CreateGameObject("Pin");
    pin.GetTransform().SetPosition(position);
    auto& capsule = pin.AddComponent<Engine::CapsuleCollider>();
    capsule.SetRadius(0.27f);
    capsule.SetHeight(1.5f);
    capsule.SetCenter({0.0f, 0.75f, 0.0f});
    pin.AddComponent<Engine::Rigidbody>().SetMass(4.0f);
}

/// Drives a kinematic ball straight down the lane at throwing speed for `ticks` physics ticks.
inline void RollBall(Engine::Rigidbody& ball, Engine::PhysicsWorld& physics, int ticks) {
    for (int i = 0; i < ticks; ++i) {
        Engine::Transform& at = ball.GetTransform();
        at.SetPosition(at.GetPosition() + Engine::Vector3(0.0f, 0.0f, 20.0f * TickSeconds));
        physics.OnPhysicsTick(TickSeconds);
    }
}

}  // namespace ThrowBench
