/*
 * Gives game tests a small but working engine: SetUp builds a runtime with its modules, registers
 * the component types and creates an empty scene. Tests then write their templates as JSON files
 * into a temporary folder, load them through `resources` and move time on with RunFrames or
 * RunSeconds. A derived fixture with its own SetUp has to call this one first, since the pointers
 * below are null until then.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/animation/RegisterAnimationTypes.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RegisterPhysicsTypes.h"
#include "engine/random/Random.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenManager.h"
#include "game/RegisterGameTypes.h"
#include "tests/engine/support/TempFolder.h"

namespace GameTests {

/// A runtime with the engine modules the game needs and an assets folder of the test's own,
/// where it writes the designer files it uses.
class GameFixture : public testing::Test {
  protected:
    void SetUp() override {
        runtime = std::make_unique<Engine::Runtime>();
        // A fixed seed makes the random numbers repeat from run to run.
        runtime->AddModule(std::make_unique<Engine::Random>(7));
        runtime->AddModule(std::make_unique<Engine::TweenManager>(*runtime));
        runtime->AddModule(std::make_unique<Engine::PhysicsWorld>());
        // The runtime owns the module; the pointer is a shortcut that stays valid until TearDown.
        resources =
            &runtime->AddModule(std::make_unique<Engine::Resources>(*runtime, assets.Path()));
        // Templates name their components by type, so the types have to be registered before a
        // test loads its first one.
        Engine::RegisterPhysicsTypes(resources->GetTypeRegistry());
        Engine::RegisterRenderTypes(resources->GetTypeRegistry());
        Engine::RegisterAnimationTypes(resources->GetTypeRegistry());
        Bowling::RegisterGameTypes(resources->GetTypeRegistry());
        scene = &runtime->CreateScene("Game");
    }
    // The runtime goes before the members are destroyed, so the assets folder still exists while
    // the modules shut down. `resources` and `scene` must not be used after this.
    void TearDown() override { runtime.reset(); }

    /// Writes `text` as the designer file of resource path `path`.
    void WriteAsset(const std::string& path, const std::string& text) {
        const std::filesystem::path file = assets.Path() / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete on disk before anything loads it.
        std::ofstream(file) << text;
    }
    /// A pin template at "Pins/Pin" and a stage template of the given floor depth and pin
    /// count at `path`.
    void WriteStage(const std::string& path, float depth, int pins) {
        WriteAsset("Pins/Pin", R"({"template": {"name": "Pin", "tag": "Skittle", "components": [
            {"type": "Rigidbody", "mass": 4, "isKinematic": true},
            {"type": "CapsuleCollider", "center": [0, 0.75, 0], "radius": 0.27, "height": 1.5},
            {"type": "Skittle", "rigidbody": "."}]}})");
        std::string pinNodes;
        // The pins stand in a row 1.2 apart, starting at -0.6 times their number: ten pins run
        // from x -6 to 4.8. The comma goes before each entry but the first, which keeps the JSON
        // list valid.
        for (int i = 0; i < pins; ++i) {
            pinNodes += (i ? "," : "") + std::string(R"({"instance": "Pins/Pin", "name": "Pin )") +
                        std::to_string(i) + R"(", "position": [)" +
                        std::to_string(i * 1.2 - pins * 0.6) + ", 0, 0]}";
        }
        const std::string d = std::to_string(depth);
        // The floor's centre lies at half the depth, so it reaches from z 0 to `depth`, and its
        // collider is lowered by half its thickness to put the top at y 0. The Stage finds its
        // parts by the child names "Start", "Camera" and "Floor", so the two must be changed
        // together. Tests rely on the marker positions given here.
        WriteAsset(path, R"({"template": {"name": "Stage", "components": [{"type": "Stage",
            "projectilePositionTransform": "Start", "cameraInitTransform": "Camera",
            "planeRenderer": "Floor"}], "children": [
            {"name": "Floor", "position": [0, 0, )" +
                             std::to_string(depth / 2) + R"(], "components": [
              {"type": "MeshRenderer", "mesh": {"kind": "Plane", "size": [16, 1, )" +
                             d + R"(]}},
              {"type": "BoxCollider", "center": [0, -0.25, 0], "size": [16, 0.5, )" +
                             d + R"(]}]},
            {"name": "Start", "position": [0, 0.45, 8]},
            {"name": "Camera", "position": [0, 6, -1], "rotation": [17, 0, 0]},
            {"name": "Skittles", "position": [0, 0, 40], "components": [{"type": "SkittlesContainer"}],
             "children": [)" +
                             pinNodes + "]}]}}");
    }
    void RunFrames(int count) {
        // The fixed step ties simulated time to the number of frames and not to the speed of the
        // machine.
        for (int i = 0; i < count; ++i) runtime->RunFrame(1.0 / 60.0);
    }
    // The added half rounds to the nearest frame, so 1.4 seconds give 84 frames even if the float
    // product falls slightly short.
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    EngineTests::TempFolder assets;
    std::unique_ptr<Engine::Runtime> runtime;
    Engine::Resources* resources = nullptr;
    Engine::Scene* scene = nullptr;
};

}  // namespace GameTests
