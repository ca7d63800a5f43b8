#include <gtest/gtest.h>

#include "tests/engine/support/TempFolder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <regex>
#include <string>

#include "app/LaunchOptions.h"
#include "app/demos/PhysicsDemo.h"
#include "tests/engine/physics/PhysicsTestScene.h"

using namespace Engine;

namespace {

int RunDemoInProcess(int frames) {
    PhysicsTest::PhysicsTestScene world;
    Larkspindle::BuildPhysicsDemo(world.runtime, world.scene, Larkspindle::LaunchOptions{});
    EXPECT_EQ(Larkspindle::CountTiltedPins(world.scene), 0);  // all standing at the start
    for (int i = 0; i < frames; ++i) world.runtime.RunFrame(1.0 / 60.0);
    return Larkspindle::CountTiltedPins(world.scene);
}

std::string RunProgram(const std::string& arguments) {
    const std::string command = std::string(LARKSPINDLE_APP_PATH) + " " + arguments + " 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    std::array<char, 256> buffer{};
    while (pipe && fgets(buffer.data(), buffer.size(), pipe.get())) output += buffer.data();
    return output;
}

}  // namespace

TEST(PhysicsDemo, TheBallKnocksPinsOver) {
    const int tilted = RunDemoInProcess(600);
    EXPECT_GE(tilted, 3);
    EXPECT_LE(tilted, 10);
}

TEST(PhysicsDemo, EveryPinHasComeToRestWithinAFewSeconds) {
    PhysicsTest::PhysicsTestScene world;
    Larkspindle::BuildPhysicsDemo(world.runtime, world.scene, Larkspindle::LaunchOptions{});
    const auto pins = world.scene.Find("Pins")->GetComponentsInChildren<Rigidbody>();
    ASSERT_EQ(pins.size(), 10u);
    // The ball reaches the rack after about a second; five more seconds is enough for any
    // pin, however it was knocked, to be still on every axis.
    for (int i = 0; i < 6 * 60; ++i) world.runtime.RunFrame(1.0 / 60.0);
    for (const Rigidbody* pin : pins) {
        const Vector3 v = pin->GetVelocity();
        EXPECT_LT(std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}), 0.05f)
            << pin->GetPosition().x << " " << pin->GetPosition().z;
    }
}

TEST(PhysicsDemo, HeadlessRunPrintsTheTiltedPinCount) {
    EngineTests::TempFolder dataDir;  // a folder of its own: runs of the suite may overlap
    const std::string output =
        RunProgram("--headless --scene PhysicsDemo --frames 600 --assets '" +
                   std::string(LARKSPINDLE_ASSETS_DIR) + "' --data-dir '" + dataDir.Path().string() +
                   "'");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(
        output, match, std::regex(R"(PhysicsDemo: (\d+) of 10 pins tilted more than 30 degrees)")))
        << output;
    // The run is deterministic: the program reports what the same frames give here.
    EXPECT_EQ(std::stoi(match[1]), RunDemoInProcess(600));
}
